#pragma once
// The settings dialogs as the program shows them: each Run builds the wx
// window around the rules it is given and runs it through RunModalDialog,
// so a dialog script answers for it in tests and unattended runs.

#include "settings/settings_commands.h"

class wxWindow;

class CWxSettingsDialogs : public ISettingsDialogs {
public:
    bool RunAlgorithm(CAlgorithmLogic& dlg) override;
    void RunRgbmWarnings() override;
    bool RunRgbm(CRgbmLogic& dlg) override;
    bool RunJFactor(CJFactorLogic& dlg) override;
    bool RunHalfTime(CHalfTimeLogic& dlg) override;
    bool RunABValues(CABValuesLogic& dlg) override;
    bool RunScaling(CScalingLogic& dlg) override;
    bool RunCustomGas(CCustomGasLogic& dlg) override;
    bool RunNitrox(CNitroxLogic& dlg) override;
    bool RunTrimix(CTrimixLogic& dlg) override;
    bool RunHeliox(CHelioxLogic& dlg) override;
    bool RunContingency(CContingencyLogic& dlg) override;
    bool RunReserveGasRule(CReserveGasRuleLogic& dlg) override;

    bool HasDefaultsSheet(int command) const override;
    bool RunCnsSheet(int units, CCnsDefaults& record) override;
    bool RunDecoSheet(int units, CDecoDefaults& record) override;
    bool RunGasOptSheet(int units, CGasOptDefaults& record) override;
    bool RunPersonalSheet(int units, CPersonalDefaults& record) override;
    bool RunEndSheet(int units, CEndDefaults& record) override;
    bool RunPpo2Sheet(int units, CPpo2Defaults& record) override;
    bool RunAscDescSheet(int units, CAscDescDefaults& record) override;
    bool RunRebreatherSheet(int units, CRebreatherDefaults& record) override;
    bool RunRmvSheet(int units, CRmvDefaults& record) override;
    bool RunThermalSheet(int units, CThermalDefaults& record) override;
    bool RunWorkloadSheet(int units, CWorkloadDefaults& record) override;
    bool RunAltitudeSheet(int units, CAltitudeDefaults& record) override;

private:
    // The program's main window, which the dialogs are centred on.
    static wxWindow* Parent();
};
