#pragma once
// Which place of the help book answers the person who asks about something:
// a click in help mode, F1, or a dialog's Help button. The book keeps the
// table and the rule it follows (context.txt beside its contents); this
// reads the table and applies it. Toolkit-free: a window is given by its
// name, a page of a DEFAULTS sheet by the id of its layout, a command by its
// id. A place is a file of the book, with an anchor in it or without.
//
// Reading a table does not fail: a line it cannot read is skipped and its
// number reported.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The table's file, in the book's folder.
inline constexpr char kHelpContextFile[] = "context.txt";
// The place that answers when nothing asked about has one of its own.
inline constexpr char kHelpFirstPage[] = "index.html";

// One thing asked about, or one of the windows it lies in.
struct CHelpSubject {
    enum Kind { Window, Page, Command };
    Kind kind = Window;
    std::string key;  // a window's name; a page's or command's id in digits

    static CHelpSubject OfWindow(std::string name) { return {Window, std::move(name)}; }
    static CHelpSubject OfPage(int layoutId) { return {Page, std::to_string(layoutId)}; }
    static CHelpSubject OfCommand(int command) { return {Command, std::to_string(command)}; }
    bool operator<(const CHelpSubject& other) const
    {
        return kind != other.kind ? kind < other.kind : key < other.key;
    }
};

class CHelpContexts {
public:
    // With no table every question gets the first page.
    CHelpContexts() = default;

    // The lines of `text` as the book writes them: "#" starts a comment line;
    // each other line that is not blank is "window NAME PLACE",
    // "page ID PLACE" or "command ID PLACE", with words for the reader after
    // the place. The numbers of the lines (from 1) it could not read go to
    // `unread`.
    static CHelpContexts Parse(std::string_view text, std::vector<int>* unread = nullptr);

    // The place of the first of `subjects` (what was asked about, then the
    // windows around it, innermost first) that has one; the first page when
    // none has.
    std::string PlaceFor(const std::vector<CHelpSubject>& subjects) const;
    // The place the table gives `subject`, empty when it gives none.
    std::string PlaceOf(const CHelpSubject& subject) const;

    const std::map<CHelpSubject, std::string>& GetEntries() const { return m_places; }

private:
    std::map<CHelpSubject, std::string> m_places;
};
