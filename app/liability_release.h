#pragma once
// The user agreement and liability release shown at every start: its text,
// read from LIABILIT.DAT beside the program, is shown a page at a time
// (pages end at form feeds); agreeing records the page on view and the
// initials the person typed.

#include "dialogs/control_access.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Controls of the release dialog.
inline constexpr int kLiabilityInitials = 3100;
inline constexpr int kLiabilityBack = 3101;
inline constexpr int kLiabilityText = 3102;
inline constexpr int kLiabilityPrint = 3103;

inline constexpr char kLiabilityFileName[] = "LIABILIT.DAT";
inline constexpr char kCannotDisplayRelease[] = "Could not display the Duvra Liability Release.";
inline constexpr char kCannotPrintRelease[] = "Could not print the Duvra Liability Release.";

// Paging over the release text held in memory.
class CLiabilityText {
public:
    // The largest text taken, in bytes.
    static constexpr std::size_t kMaxSize = 65534;

    // False, and nothing held, for an empty text or one above kMaxSize.
    bool Load(std::vector<char> bytes);
    std::size_t GetSize() const { return m_text.size(); }

    // Shows the page that starts at `offset`; an offset outside the text
    // shows the first page. The offset equal to the size shows the empty
    // page after the text.
    void StartAt(long long offset);
    // The text from the page's start up to the form feed that ends it, or
    // to the end of the text.
    std::string_view GetPage() const;
    std::size_t GetPageOffset() const { return m_nPage; }
    // The page before the one on view; false on the first page.
    bool Back();

private:
    std::size_t PageEnd() const;

    std::vector<char> m_text;
    std::size_t m_nPage = 0;
};

// The page as a text box shows it: line ends as '\n' alone.
std::string DisplayText(std::string_view page);

// What the release dialog does, on its controls.
class CLiabilityRelease {
public:
    explicit CLiabilityRelease(std::string path) : m_strFile(std::move(path)) {}

    // Reads the text and opens at the page last agreed to (profile
    // "Liability"/"Code"). False when the file is missing, unreadable, empty
    // or too large: the person has been told, and the program ends.
    bool Open();
    void ShowPage(IControlAccess& controls) const;
    // The previous page, with the initials box cleared and focused; nothing
    // on the first page.
    void OnBack(IControlAccess& controls);
    // Records the page on view and the initials typed into the box.
    void OnAgree(const IControlAccess& controls) const;
    // LIABILIT.TXT beside the release when it can be read, else the release.
    std::string GetPrintFile() const;

    const CLiabilityText& Text() const { return m_text; }
    const std::string& GetFile() const { return m_strFile; }

private:
    std::string m_strFile;
    CLiabilityText m_text;
};

// The printed pages of a text file: form feeds start new pages; line ends
// as '\n' alone. False when the file cannot be read.
bool ReadPrintPages(const std::string& path, std::vector<std::string>& pages);
