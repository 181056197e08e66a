/*
 * Records every call in m_calls and answers from two first-in-first-out queues filled beforehand
 * by the Answer methods: one queue for question message boxes and one for file prompts. Each
 * prompt takes the answer at the front. A file answer scripted for the other kind of prompt (open
 * or save) counts as missing. Each call is recorded before its answer is checked, so a call that
 * throws still shows in Calls() and Messages(). WaitDepth is begins minus ends, so a balanced test
 * sees 0. Clear drops the calls, any unused answers and the depth together.
 */
#include "platform/scripted_ui.h"

void CScriptedUserInterface::AnswerMessage(MsgResult answer, std::string expect)
{
    m_messages.push_back({answer, std::move(expect)});
}

void CScriptedUserInterface::AnswerOpenFile(std::optional<std::string> path)
{
    m_files.push_back({false, std::move(path)});
}

void CScriptedUserInterface::AnswerSaveFile(std::optional<std::string> path)
{
    m_files.push_back({true, std::move(path)});
}

MsgResult CScriptedUserInterface::MessageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                             const std::string&)
{
    m_calls.push_back({Call::Message, text, buttons, icon});
    // A plain notice asks nothing; only questions take scripted answers.
    if (buttons == MsgButtons::OK)
        return MsgResult::OK;
    if (m_messages.empty())
        throw CUnscriptedQuestion("unscripted question: " + text);
    MessageAnswer next = m_messages.front();
    m_messages.pop_front();
    // An empty expect accepts any question; otherwise it is a substring test, so "Save" matches
    // "Save changes?". The answer is already popped, so a mismatch uses it up.
    if (!next.expect.empty() && text.find(next.expect) == std::string::npos)
        throw CUnscriptedQuestion("expected a message containing \"" + next.expect + "\", got: " + text);
    return next.answer;
}

void CScriptedUserInterface::Beep(BeepKind kind)
{
    Call call{Call::Beep};
    call.beep = kind;
    m_calls.push_back(call);
}

void CScriptedUserInterface::SetStatusText(const std::string& text)
{
    m_calls.push_back({Call::Status, text});
}

void CScriptedUserInterface::BeginWaitCursor()
{
    ++m_waitDepth;
    m_calls.push_back({Call::WaitBegin});
}

void CScriptedUserInterface::EndWaitCursor()
{
    --m_waitDepth;
    m_calls.push_back({Call::WaitEnd});
}

std::optional<std::string> CScriptedUserInterface::AnswerFile(bool save, const FilePrompt& prompt)
{
    Call call{save ? Call::SaveFile : Call::OpenFile, prompt.title};
    call.prompt = prompt;
    m_calls.push_back(call);
    // On a kind mismatch the answer stays at the front, and a later prompt of the right kind can
    // still take it.
    if (m_files.empty() || m_files.front().save != save)
        throw CUnscriptedQuestion("unscripted file prompt: " + prompt.title);
    auto path = m_files.front().path;
    m_files.pop_front();
    return path;
}

std::optional<std::string> CScriptedUserInterface::PromptOpenFile(const FilePrompt& prompt)
{
    return AnswerFile(false, prompt);
}

std::optional<std::string> CScriptedUserInterface::PromptSaveFile(const FilePrompt& prompt)
{
    return AnswerFile(true, prompt);
}

std::vector<std::string> CScriptedUserInterface::Messages() const
{
    std::vector<std::string> texts;
    for (const Call& call : m_calls)
        if (call.kind == Call::Message)
            texts.push_back(call.text);
    return texts;
}

void CScriptedUserInterface::Clear()
{
    m_calls.clear();
    m_messages.clear();
    m_files.clear();
    m_waitDepth = 0;
}
