#include "dialogs/ui/modal.h"

#include "dialogs/ui/wx_string.h"
#include "platform/scripted_ui.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <vector>

namespace {
CDialogScript* g_script = nullptr;
}

void CDialogScript::On(const std::string& name, Handler handler)
{
    m_handlers[name] = std::move(handler);
}

void CDialogScript::Answer(const std::string& name, int id)
{
    On(name, [id](wxDialog&) { return id; });
}

int CDialogScript::Run(wxDialog& dlg)
{
    const std::string name = FromWx(dlg.GetName());
    m_asked.push_back(name);
    auto it = m_handlers.find(name);
    if (it == m_handlers.end())
        throw CUnscriptedQuestion("unscripted dialog \"" + name + "\": " + FromWx(dlg.GetTitle()));

    // What showing does before the person sees the dialog: its fields are
    // filled from the data it edits.
    dlg.InitDialog();
    const int id = it->second(dlg);
    // What the OK button does: the fields go back into the data. Validators
    // are not asked, since a refusal would show a message box of wx's own.
    // A dialog that refuses stays open before a person; an answer of OK it
    // refused would pass half-read data on as accepted.
    if (id == dlg.GetAffirmativeId() && !dlg.TransferDataFromWindow())
        throw CUnscriptedQuestion("dialog \"" + name + "\" refused OK: " + FromWx(dlg.GetTitle()));
    dlg.SetReturnCode(id);
    return id;
}

CDialogScript* GetDialogScript()
{
    return g_script;
}

void SetDialogScript(CDialogScript* script)
{
    g_script = script;
}

namespace {

// After help was asked from a dialog, the window used last is the help
// window, and the window the dialog came from would answer neither Enter
// nor Escape until clicked. A dialog that showed gives the keys back to that
// window as it goes: to the control that had them as it opened, or else to
// the dialog it came up over, which finds its own control again.
class CKeysBack {
public:
    explicit CKeysBack(wxDialog& dlg) : m_back(wxWindow::FindFocus()), m_dialog(&dlg)
    {
        if (!m_back && !Running().empty())
            m_back = Running().back();
        if (!m_back)
            m_back = dlg.GetParent();
        dlg.Bind(wxEVT_SHOW, &CKeysBack::OnShow, this);
        Running().emplace_back(&dlg);
    }
    ~CKeysBack()
    {
        Running().pop_back();
        if (m_dialog)
            m_dialog->Unbind(wxEVT_SHOW, &CKeysBack::OnShow, this);
        if (m_bShown)
            GiveKeysBack(m_back);
    }
    CKeysBack(const CKeysBack&) = delete;
    CKeysBack& operator=(const CKeysBack&) = delete;

private:
    // The dialogs running, innermost last.
    static std::vector<wxWeakRef<wxWindow>>& Running()
    {
        static std::vector<wxWeakRef<wxWindow>> running;
        return running;
    }
    void OnShow(wxShowEvent& event)
    {
        event.Skip();
        m_bShown = m_bShown || event.IsShown();
    }

    wxWeakRef<wxWindow> m_back;
    wxWeakRef<wxDialog> m_dialog;
    bool m_bShown = false;
};

}  // namespace

void GiveKeysBack(wxWindow* window)
{
    if (!window || !window->IsEnabled() || !window->IsShownOnScreen())
        return;
    wxGetTopLevelParent(window)->Raise();
    if (!window->IsTopLevel())
        window->SetFocus();
}

int RunModalDialog(wxDialog& dlg)
{
    CKeysBack keys(dlg);
    if (g_script)
        return g_script->Run(dlg);
    return dlg.ShowModal();
}
