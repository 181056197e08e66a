#pragma once
// The one way toolkit-free code reaches the person at the screen: message
// boxes, beeps, the status bar, the wait cursor and file prompts. The program
// installs a wx implementation; tests install CScriptedUserInterface.

#include <optional>
#include <string>
#include <vector>

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Stop, Exclamation, Question, Information };
enum class MsgResult { OK, Cancel, Yes, No };
enum class BeepKind { Simple, Stop, Exclamation, Question, Information };

struct FileFilter {
    std::string description;  // "Dive Profile Files (*.DPD)"
    std::string pattern;      // "*.DPD"; matched without regard to case
};

struct FilePrompt {
    std::string title{};
    std::vector<FileFilter> filters{};
    std::string initialFolder{};
    std::string initialName{};
    std::string defaultExtension{};  // ".DPD", added to a name typed without one
};

class UserInterface {
public:
    virtual ~UserInterface() = default;
    virtual MsgResult MessageBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                                 MsgIcon icon = MsgIcon::None, const std::string& caption = {}) = 0;
    virtual void Beep(BeepKind kind) = 0;
    // Shown at once, also while a computation holds the thread.
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // The chosen path, or nothing when the person cancels.
    virtual std::optional<std::string> PromptOpenFile(const FilePrompt& prompt) = 0;
    virtual std::optional<std::string> PromptSaveFile(const FilePrompt& prompt) = 0;
};

// The interface currently installed. Until one is installed, a silent stand-in
// answers OK to plain messages and fails every question (it throws), so that
// nothing waits for a person who is not there.
UserInterface& GetUI();
void SetUI(UserInterface* ui);  // null restores the stand-in

// Wait cursor for the life of a scope.
class CWaitCursor {
public:
    CWaitCursor() { GetUI().BeginWaitCursor(); }
    ~CWaitCursor() { GetUI().EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
