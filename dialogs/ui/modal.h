#pragma once
// Every dialog of the program is run through RunModalDialog. With a dialog
// script installed the dialog is never shown: the script answers for it by the
// dialog's name, so tests and unattended runs never wait for a person.

#include <functional>
#include <map>
#include <string>
#include <vector>

class wxDialog;
class wxWindow;

class CDialogScript {
public:
    // Acts on the dialog as a person would (fills in fields) and returns the
    // id of the button that closes it. Used for every showing of that dialog.
    using Handler = std::function<int(wxDialog&)>;

    void On(const std::string& name, Handler handler);
    // Closes the dialog with `id` and leaves its fields as they are.
    void Answer(const std::string& name, int id);
    bool Has(const std::string& name) const { return m_handlers.count(name) != 0; }

    // Throws CUnscriptedQuestion for a dialog no handler was given for, and
    // for an answer of OK the dialog refuses (a person would still see it).
    int Run(wxDialog& dlg);

    // The names of the dialogs asked, in order, scripted or not.
    const std::vector<std::string>& Asked() const { return m_asked; }

private:
    std::map<std::string, Handler> m_handlers;
    std::vector<std::string> m_asked;
};

// The script in force, or null for dialogs shown to the person.
CDialogScript* GetDialogScript();
void SetDialogScript(CDialogScript* script);

int RunModalDialog(wxDialog& dlg);

// Hands the keys back to `window`, a control or a top-level window, once a
// window the person went to from it (a dialog, the help book, the print
// preview) is gone: a window manager gives them to the window used last
// instead, wherever it stands. Its top-level window comes to the front and
// the control takes the focus; nothing for a window gone (null), disabled
// or not on the screen.
void GiveKeysBack(wxWindow* window);
