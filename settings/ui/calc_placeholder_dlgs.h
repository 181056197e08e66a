#pragma once
// The two Tools windows that only show what is to come: gas consumption and
// the import from a dive computer. Each shows its caption and text and
// closes with "Close" or the Enter key; nothing is computed or stored.

#include "settings/ui/calc_dialog.h"

inline constexpr const char* kGasConsumptionCaption = "TOOLS: Gas Consumption  ( not supported in V1.7x )";
inline constexpr const char* kImportCaption = "Tools, Import from Dive Computer (Inactive)";
inline constexpr const char* kImportText =
    "This screen will contain the interface tools for downloading your submersible dive computer into Duvra.";

class CGasConsumptionDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "GasConsumption";

    explicit CGasConsumptionDlg(bool metric);
};

class CImportDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "Import";

    explicit CImportDlg(bool metric);
};
