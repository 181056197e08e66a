#pragma once
// A user interface that records every call and answers from a script, for
// tests and for running the program unattended. A message box that only offers
// OK is answered OK and takes no scripted answer; any question or file prompt
// that was not scripted throws CUnscriptedQuestion at once.

#include "platform/ui.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

class CUnscriptedQuestion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CScriptedUserInterface : public UserInterface {
public:
    struct Call {
        enum Kind { Message, Beep, Status, WaitBegin, WaitEnd, OpenFile, SaveFile } kind;
        std::string text{};  // message text, status text or prompt title
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        BeepKind beep = BeepKind::Simple;
        FilePrompt prompt{};  // for file prompts
    };

    // Answers are used in the order given, by questions only (message boxes
    // with more than an OK button). An answer whose `expect` is not empty must
    // be contained in the question's text, else the call throws.
    void AnswerMessage(MsgResult answer, std::string expect = {});
    void AnswerOpenFile(std::optional<std::string> path);
    void AnswerSaveFile(std::optional<std::string> path);

    MsgResult MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& caption) override;
    void Beep(BeepKind kind) override;
    void SetStatusText(const std::string& text) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    std::optional<std::string> PromptOpenFile(const FilePrompt& prompt) override;
    std::optional<std::string> PromptSaveFile(const FilePrompt& prompt) override;

    const std::vector<Call>& Calls() const { return m_calls; }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> Messages() const;
    bool AllAnswersUsed() const { return m_messages.empty() && m_files.empty(); }
    int WaitDepth() const { return m_waitDepth; }
    void Clear();

private:
    struct MessageAnswer {
        MsgResult answer;
        std::string expect;
    };
    struct FileAnswer {
        bool save;
        std::optional<std::string> path;
    };
    std::optional<std::string> AnswerFile(bool save, const FilePrompt& prompt);

    std::vector<Call> m_calls;
    std::deque<MessageAnswer> m_messages;
    std::deque<FileAnswer> m_files;
    int m_waitDepth = 0;
};
