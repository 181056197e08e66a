#pragma once
// The page header and footer settings of File > Page Setup: two texts and,
// for each, whether the time printed with it is the file's or the
// system's. Kept in profile section "PageSetup", read once at start-up and
// written once at exit.

#include "dialogs/data_exchange.h"

#include <string>

// Controls of the Page Setup dialog.
inline constexpr int kPageSetupHeader = 1019;
inline constexpr int kPageSetupHeaderFileTime = 1020;  // first of the header's time group
inline constexpr int kPageSetupHeaderSystemTime = 1021;
inline constexpr int kPageSetupFooter = 1022;
inline constexpr int kPageSetupFooterFileTime = 1023;  // first of the footer's time group
inline constexpr int kPageSetupFooterSystemTime = 1024;

// Time choices: the index of the selected button of its group.
inline constexpr int kPageTimeNone = -1;
inline constexpr int kPageTimeFile = 0;
inline constexpr int kPageTimeSystem = 1;

class CPageSetupSettings {
public:
    // "Header" ("File: &f"), "Footer" ("Page: &p"), "HeaderTime" and
    // "FooterTime" (0).
    void LoadSettings();
    // All four keys, whatever they hold.
    void SaveSettings() const;

    // The dialog's fields: footer text, header text, footer time, header
    // time, in that order. A stored time other than 0 or 1 selects no
    // button, and no selected button stores -1.
    void DoDataExchange(CDataExchange& dx);

    std::string m_strFooter;
    std::string m_strHeader;
    int m_nFooterTime = kPageTimeNone;
    int m_nHeaderTime = kPageTimeNone;
};
