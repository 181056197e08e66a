#pragma once
// The window of one page of a DEFAULTS sheet: it builds the controls its page
// logic lays out (rows from top to bottom; rows of equal length line up as a
// grid; questionnaire groups stand side by side), hands them to the logic and
// passes on what the person does: typing in an edit, clicking a check box or a
// radio button. Every rule is the logic's; the window holds no value.
//
// The logic outlives the window (the sheet that owns both destroys its
// windows first).

#include "dialogs/ui/default_dialog.h"
#include "settings/default_pages/defaults_page.h"

class wxSizer;
class wxStaticText;

class CDefaultsPageWindow : public CDefaultPage {
public:
    // `book`: the sheet's book control, the page's parent.
    CDefaultsPageWindow(wxWindow* book, CDefaultsPageLogic& page);

    CDefaultsPageLogic& GetPageLogic() const { return m_page; }

    // The page logic answers for the window wherever the window is driven.
    void DoDataExchange(CDataExchange& dx) override { m_page.DoDataExchange(dx); }
    void OnReset() override { m_page.OnReset(); }
    void OnSetActive() override { m_page.OnSetActive(); }
    bool OnKillActive() override { return m_page.OnKillActive(); }
    std::optional<COkRefusal> CheckOnOK() const override { return m_page.CheckOnOK(); }

private:
    wxSizer* BuildLayout(const CPageLayout& layout);
    wxSizer* BuildGrid(const CPageLayout& layout, std::size_t& row);
    wxSizer* BuildRadioGroup(const CPageControl& control);
    wxWindow* BuildControl(const CPageControl& control, bool heading);
    wxStaticText* BuildText(const std::string& text, bool heading);

    void OnText(wxCommandEvent& event);
    void OnClick(wxCommandEvent& event);

    CDefaultsPageLogic& m_page;
};
