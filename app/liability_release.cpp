/*
 * Shows the liability release one page at a time, with pages separated by form feeds. Agreement is
 * recorded in the profile's "Liability" section. CLiabilityText holds the whole file and the byte
 * offset where the current page starts; stepping back and restoring a stored offset change only
 * that offset. ReadPrintPages splits a text into pages separately for printing.
 */
#include "app/liability_release.h"

#include "model/stored_file.h"
#include "platform/profile.h"
#include "platform/ui.h"

#include <algorithm>
#include <fstream>

namespace {

constexpr char kFormFeed = '\f';
constexpr char kSection[] = "Liability";

// A print file is a short text; anything far larger is not one.
constexpr std::size_t kMaxPrintFileSize = 1u << 20;

// Any outcome of ReadStoredFile other than Read counts as failure. The bytes are copied as chars.
bool ReadBytes(const std::string& path, std::size_t limit, std::vector<char>& out)
{
    std::vector<BYTE> bytes;
    if (ReadStoredFile(path, limit, bytes) != StoredFileRead::Read)
        return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace

bool CLiabilityText::Load(std::vector<char> bytes)
{
    m_text.clear();
    m_nPage = 0;
    // Refused input still clears the previous text and page, leaving an empty text.
    if (bytes.empty() || bytes.size() > kMaxSize)
        return false;
    m_text = std::move(bytes);
    return true;
}

void CLiabilityText::StartAt(long long offset)
{
    // An offset outside the text starts at the first page. An offset equal to the text's length is
    // allowed and gives an empty page.
    m_nPage = offset < 0 || offset > static_cast<long long>(m_text.size()) ? 0 : static_cast<std::size_t>(offset);
}

std::size_t CLiabilityText::PageEnd() const
{
    // Without a further form feed, the page runs to the end of the text.
    const auto end = std::find(m_text.begin() + static_cast<std::ptrdiff_t>(m_nPage), m_text.end(), kFormFeed);
    return static_cast<std::size_t>(end - m_text.begin());
}

std::string_view CLiabilityText::GetPage() const
{
    return std::string_view(m_text.data() + m_nPage, PageEnd() - m_nPage);
}

bool CLiabilityText::Back()
{
    if (m_nPage == 0)
        return false;
    // The character before the page is taken as the form feed that ends the
    // previous page; that page starts after the form feed before it.
    std::size_t start = m_nPage - 1;
    // Example: in "A", form feed, "B", form feed, "C", the pages start at 0, 2 and 4. Back from 4
    // stops at 2, and from 2 walks down to 0.
    while (start > 0 && m_text[start - 1] != kFormFeed)
        --start;
    m_nPage = start;
    return true;
}

std::string DisplayText(std::string_view page)
{
    std::string out;
    out.reserve(page.size());
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '\r') {
            out += '\n';
            // A CR LF pair becomes one line break, and so does a lone CR.
            if (i + 1 < page.size() && page[i + 1] == '\n')
                ++i;
        } else {
            out += page[i];
        }
    }
    return out;
}

bool CLiabilityRelease::Open()
{
    std::vector<char> bytes;
    // One byte more than the limit is read, so that a file just too large is
    // refused rather than cut.
    if (!ReadBytes(m_strFile, CLiabilityText::kMaxSize + 1, bytes) || !m_text.Load(std::move(bytes))) {
        GetUI().MessageBox(kCannotDisplayRelease, MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    m_text.StartAt(GetProfileInt(kSection, "Code", 0));
    return true;
}

void CLiabilityRelease::ShowPage(IControlAccess& controls) const
{
    controls.SetText(kLiabilityText, DisplayText(m_text.GetPage()));
}

void CLiabilityRelease::OnBack(IControlAccess& controls)
{
    if (!m_text.Back())
        return;
    ShowPage(controls);
    // The initials are cleared on every step back, so they must be typed again.
    controls.SetText(kLiabilityInitials, "");
    controls.SetFocus(kLiabilityInitials);
}

void CLiabilityRelease::OnAgree(const IControlAccess& controls) const
{
    // The stored offset is what Open hands to StartAt next time, so the release reopens at the
    // page agreed to.
    WriteProfileString(kSection, "Code", std::to_string(m_text.GetPageOffset()));
    WriteProfileString(kSection, "Initials", controls.GetText(kLiabilityInitials));
}

std::string CLiabilityRelease::GetPrintFile() const
{
    const std::size_t slash = m_strFile.rfind('/');
    const std::size_t dot = m_strFile.rfind('.');
    // Example: "dir/REL.DOC" gives "dir/REL.TXT" when that file opens. In "v1.0/REL" the last dot
    // lies before the slash, so the name stays.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return m_strFile;
    const std::string text = m_strFile.substr(0, dot + 1) + "TXT";
    return std::ifstream(text, std::ios::binary).is_open() ? text : m_strFile;
}

bool ReadPrintPages(const std::string& path, std::vector<std::string>& pages)
{
    std::vector<char> bytes;
    if (!ReadBytes(path, kMaxPrintFileSize, bytes))
        return false;
    pages.clear();
    // Line breaks are made uniform before splitting. A text without form feeds is one page, and a
    // trailing form feed adds an empty last page.
    const std::string text = DisplayText(std::string_view(bytes.data(), bytes.size()));
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(kFormFeed, start);
        pages.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}
