#include "platform/ui.h"

#include "platform/scripted_ui.h"

namespace {

// Answers plain messages, refuses every question: code that runs without the
// program (tools, tests that installed nothing) must never wait for a person.
class CSilentUserInterface : public UserInterface {
public:
    MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon, const std::string&) override
    {
        if (buttons == MsgButtons::OK)
            return MsgResult::OK;
        throw CUnscriptedQuestion("question with nobody to answer it: " + text);
    }
    void Beep(BeepKind) override {}
    void SetStatusText(const std::string&) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    std::optional<std::string> PromptOpenFile(const FilePrompt& prompt) override
    {
        throw CUnscriptedQuestion("file prompt with nobody to answer it: " + prompt.title);
    }
    std::optional<std::string> PromptSaveFile(const FilePrompt& prompt) override
    {
        throw CUnscriptedQuestion("file prompt with nobody to answer it: " + prompt.title);
    }
};

UserInterface* g_ui = nullptr;

}  // namespace

UserInterface& GetUI()
{
    static CSilentUserInterface standIn;
    return g_ui ? *g_ui : standIn;
}

void SetUI(UserInterface* ui)
{
    g_ui = ui;
}
