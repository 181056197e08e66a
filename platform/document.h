#pragma once
// Document base: a title, a path, a modified flag and the observers (views)
// that receive its update hints. A hint may carry a payload (what a report
// command asks for, say); the sender owns it and it lives only as long as
// the broadcast, so an observer copies what it keeps. Nothing here fails.

#include <functional>
#include <string>
#include <vector>

class CDocumentBase;

// What a hint carries beside its number. Observers find out what it is with
// dynamic_cast.
class CHintPayload {
public:
    virtual ~CHintPayload() = default;
};

class CDocObserver {
public:
    virtual ~CDocObserver() = default;
    // sender is the observer that caused the change, or null.
    virtual void OnUpdate(CDocObserver* sender, long hint) = 0;
    // The hint with its payload (null when it carries none). Observers that
    // read no payload leave this to OnUpdate.
    virtual void OnUpdateWith(CDocObserver* sender, long hint, const CHintPayload* /*payload*/)
    {
        OnUpdate(sender, hint);
    }
};

class CDocumentBase {
public:
    CDocumentBase() = default;
    virtual ~CDocumentBase() = default;
    CDocumentBase(const CDocumentBase&) = delete;
    CDocumentBase& operator=(const CDocumentBase&) = delete;

    void AddObserver(CDocObserver* observer);
    void RemoveObserver(CDocObserver* observer);
    const std::vector<CDocObserver*>& GetObservers() const { return m_observers; }

    // Every observer but the sender receives the hint and its payload.
    // Observers may remove themselves (or others) while the hint is being
    // delivered.
    void UpdateAllViews(CDocObserver* sender, long hint = 0, const CHintPayload* payload = nullptr);

    bool IsModified() const { return m_bModified; }
    // Whoever shows the flag (a window title's "*") is told of every change
    // of it, whoever makes the change.
    virtual void SetModifiedFlag(bool modified = true);
    void SetModifiedListener(std::function<void(bool modified)> listener) { m_onModified = std::move(listener); }

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& title) { m_strTitle = title; }

    const std::string& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const std::string& path) { m_strPathName = path; }

private:
    std::vector<CDocObserver*> m_observers;
    bool m_bModified = false;
    std::function<void(bool)> m_onModified;
    std::string m_strTitle;
    std::string m_strPathName;
};

// The window side's document object, for windows that know it only as the
// toolkit's document: the model document it owns.
class IDocumentHolder {
public:
    virtual ~IDocumentHolder() = default;
    virtual CDocumentBase& GetHeldDocument() = 0;
};
