#pragma once
// The user interface the model reaches through GetUI(), shown with wx.
// Every message box and file prompt runs through RunModalDialog under the
// names below, so a dialog script can answer them too. Message boxes are
// wx's generic message dialog (a wxMessageDialogBase), which shows the
// icon asked for.

#include "platform/ui.h"

class CMainFrame;

class CWxUserInterface : public UserInterface {
public:
    static constexpr const char* kMessageBoxName = "MessageBox";
    static constexpr const char* kOpenFileName = "OpenFile";
    static constexpr const char* kSaveFileName = "SaveFile";

    MsgResult MessageBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                         MsgIcon icon = MsgIcon::None, const std::string& caption = {}) override;
    void Beep(BeepKind kind) override;
    void SetStatusText(const std::string& text) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    std::optional<std::string> PromptOpenFile(const FilePrompt& prompt) override;
    std::optional<std::string> PromptSaveFile(const FilePrompt& prompt) override;

private:
    static CMainFrame* MainFrame();
    std::optional<std::string> PromptFile(const FilePrompt& prompt, bool save);
};
