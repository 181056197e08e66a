/*
 * Reads and writes the four Page Setup keys in profile section "PageSetup" and binds the same
 * fields to the dialog. Each time defaults to 0, the file's time, when its key is absent.
 */
#include "draw/page_setup.h"

#include "platform/profile.h"

namespace {

constexpr char kSection[] = "PageSetup";

}  // namespace

void CPageSetupSettings::LoadSettings()
{
    m_strHeader = GetProfileString(kSection, "Header", "File: &f");
    m_strFooter = GetProfileString(kSection, "Footer", "Page: &p");
    m_nHeaderTime = GetProfileInt(kSection, "HeaderTime", kPageTimeFile);
    m_nFooterTime = GetProfileInt(kSection, "FooterTime", kPageTimeFile);
}

void CPageSetupSettings::SaveSettings() const
{
    WriteProfileString(kSection, "Header", m_strHeader);
    WriteProfileString(kSection, "Footer", m_strFooter);
    WriteProfileInt(kSection, "HeaderTime", m_nHeaderTime);
    WriteProfileInt(kSection, "FooterTime", m_nFooterTime);
}

void CPageSetupSettings::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, kPageSetupFooter, m_strFooter);
    DDX_Text(dx, kPageSetupHeader, m_strHeader);
    // Each radio exchange is given its group's first button id, whose index 0 is the file time.
    DDX_Radio(dx, kPageSetupFooterFileTime, m_nFooterTime);
    DDX_Radio(dx, kPageSetupHeaderFileTime, m_nHeaderTime);
}
