#include "dialogs/ui/modal.h"

#include "dialogs/ui/wx_string.h"
#include "platform/scripted_ui.h"

#include <wx/dialog.h>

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

int RunModalDialog(wxDialog& dlg)
{
    if (g_script)
        return g_script->Run(dlg);
    return dlg.ShowModal();
}
