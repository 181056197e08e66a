#include "app/ui/wx_user_interface.h"

#include "app/ui/file_prompt.h"
#include "app/ui/main_frame.h"
#include "app/ui/paint_now.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_string.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
// After msgdlg.h, which declares the base it derives from.
#include <wx/generic/msgdlgg.h>
#include <wx/utils.h>

namespace {

long ButtonStyle(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK: return wxOK;
    case MsgButtons::OKCancel: return wxOK | wxCANCEL;
    case MsgButtons::YesNo: return wxYES_NO;
    case MsgButtons::YesNoCancel: return wxYES_NO | wxCANCEL;
    }
    return wxOK;
}

long IconStyle(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return wxICON_NONE;
    case MsgIcon::Stop: return wxICON_ERROR;
    case MsgIcon::Exclamation: return wxICON_WARNING;
    case MsgIcon::Question: return wxICON_QUESTION;
    case MsgIcon::Information: return wxICON_INFORMATION;
    }
    return wxICON_NONE;
}

MsgResult ToResult(int id, MsgButtons buttons)
{
    // A box closed from the title bar or with Escape answers with what the
    // box itself offers: OK when OK is all there is, No when there is no
    // Cancel to give.
    switch (id) {
    case wxID_OK: return MsgResult::OK;
    case wxID_YES: return MsgResult::Yes;
    case wxID_NO: return MsgResult::No;
    default: break;
    }
    if (buttons == MsgButtons::OK)
        return MsgResult::OK;
    if (buttons == MsgButtons::YesNo)
        return MsgResult::No;
    return MsgResult::Cancel;
}

std::string ChosenPath(const wxFileDialog& dlg)
{
    // GTK's chooser has no path until it has been on screen; a dialog
    // answered by a script holds the folder and the typed name in wx's own
    // fields instead.
    wxString path = dlg.GetPath();
    if (path.empty() && !dlg.GetFilename().empty())
        path = wxFileName(dlg.GetDirectory(), dlg.GetFilename()).GetFullPath();
    return FromWx(path);
}

}  // namespace

CMainFrame* CWxUserInterface::MainFrame()
{
    if (!wxTheApp)
        return nullptr;
    auto* frame = dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow());
    return frame && !frame->IsBeingDeleted() ? frame : nullptr;
}

MsgResult CWxUserInterface::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                       const std::string& caption)
{
    // GTK's own message dialog shows no icon; wx's generic one takes the
    // information, exclamation, question and stop icons from the icon theme.
    wxGenericMessageDialog dlg(nullptr, ToWx(text), caption.empty() ? wxString("Duvra") : ToWx(caption),
                               ButtonStyle(buttons) | IconStyle(icon));
    dlg.SetName(kMessageBoxName);
    wxBusyCursorSuspender normalCursor;
    return ToResult(RunModalDialog(dlg), buttons);
}

void CWxUserInterface::Beep(BeepKind)
{
    wxBell();
}

void CWxUserInterface::SetStatusText(const std::string& text)
{
    CMainFrame* frame = MainFrame();
    if (!frame)
        return;
    // A computation reports while it holds the thread. Its texts are kept in
    // the bar and shown once it gives the thread back (or with the live
    // paints of a long one); painting the window for each text cost more than
    // the computation.
    if (frame->GetStatusBarText() != text)
        frame->SetStatusBarText(text);
    FlushPaintNow();
}

void CWxUserInterface::BeginWaitCursor()
{
    wxBeginBusyCursor();
}

void CWxUserInterface::EndWaitCursor()
{
    // wx keeps a plain count that would go below zero and swallow the next
    // Begin; an unmatched End is a harmless no-op instead.
    if (wxIsBusy())
        wxEndBusyCursor();
}

std::optional<std::string> CWxUserInterface::PromptOpenFile(const FilePrompt& prompt)
{
    return PromptFile(prompt, false);
}

std::optional<std::string> CWxUserInterface::PromptSaveFile(const FilePrompt& prompt)
{
    return PromptFile(prompt, true);
}

std::optional<std::string> CWxUserInterface::PromptFile(const FilePrompt& prompt, bool save)
{
    const std::string wildcard = BuildWildcard(prompt.filters);
    const long style = save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    std::string folder = prompt.initialFolder;
    std::string name = prompt.initialName;
    for (;;) {
        wxFileDialog dlg(nullptr, prompt.title.empty() ? wxString(wxFileSelectorPromptStr) : ToWx(prompt.title),
                         ToWx(folder), ToWx(name),
                         wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : ToWx(wildcard), style);
        // GTK's file dialog ignores a name given to its constructor.
        dlg.SetName(save ? kSaveFileName : kOpenFileName);
        int answer;
        {
            wxBusyCursorSuspender normalCursor;
            answer = RunModalDialog(dlg);
        }
        if (answer != wxID_OK)
            return std::nullopt;
        const std::string path = ChosenPath(dlg);
        if (path.empty())
            return std::nullopt;
        if (!save)
            return path;

        // The dialog asked about replacing the name as typed; the name with
        // the extension added has not been asked about yet.
        const std::string full = WithDefaultExtension(path, prompt.defaultExtension);
        if (full == path || !wxFileExists(ToWx(full)))
            return full;
        const wxFileName file(ToWx(full));
        if (MessageBox(FromWx(file.GetFullName()) + " already exists.\nDo you want to replace it?",
                       MsgButtons::YesNo, MsgIcon::Exclamation, prompt.title) == MsgResult::Yes)
            return full;
        folder = FromWx(file.GetPath());
        name = FromWx(file.GetFullName());
    }
}
