/*
 * Builds the About box's texts and places the splash and help windows, with no shared state.
 * FormatBuildDate checks a fixed yyyy-mm-dd shape before handing the numbers to FormatLongDate.
 * FormatAboutVersion fills the resource format's %s markers in a fixed field order.
 */
#include "app/about_text.h"

#include "model/long_date.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <charconv>

namespace {

// True only when all of `text` is one number. For example, "03" gives 3, while "3a" or an empty
// view fail.
bool ReadNumber(std::string_view text, int& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::string FormatBuildDate(std::string_view isoDate)
{
    int year = 0, month = 0, day = 0;
    // Example: "2024-03-05" gives 2024, 3 and 5. "2024/03/05" fails the dash check and comes back
    // unchanged.
    if (isoDate.size() != 10 || isoDate[4] != '-' || isoDate[7] != '-' || !ReadNumber(isoDate.substr(0, 4), year) ||
        !ReadNumber(isoDate.substr(5, 2), month) || !ReadNumber(isoDate.substr(8, 2), day) || month < 1 ||
        month > 12 || day < 1 || day > 31)
        return std::string(isoDate);

    return FormatLongDate(year, month, day);
}

std::string FormatAboutVersion(const std::string& name, const std::string& version, const std::string& buildDate,
                               const std::string& copyright)
{
    const std::string* fields[] = {&name, &version, &buildDate, &copyright};
    const std::string& format = LoadResourceString(IDS_ABOUT_VERSION);
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%s") == 0 && next < std::size(fields)) {
            out += *fields[next++];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

CScreenRect PlaceSplash(int pictureWidth, int pictureHeight, const std::optional<CScreenRect>& owner,
                        int screenWidth, int screenHeight)
{
    CScreenRect splash{0, 0, pictureWidth + 7, pictureHeight + 7};
    const CScreenRect area = owner.value_or(CScreenRect{0, 0, screenWidth, screenHeight});
    splash.x = area.x + (area.width - splash.width) / 2;
    splash.y = area.y + (area.height - splash.height) / 2;
    // The clamp is against the whole screen from 0, even with an owner. A 400x300 picture gives
    // 407x307; over an owner at x 900, 200 wide, x is first 797, then 617 on a 1024-wide screen.
    splash.x = std::max(0, std::min(splash.x, screenWidth - splash.width));
    splash.y = std::max(0, std::min(splash.y, screenHeight - splash.height));
    return splash;
}

CScreenRect PlaceOnScreen(const CScreenRect& window, const CScreenRect& owner, const CScreenRect& area)
{
    CScreenRect placed;
    placed.width = std::clamp(window.width, 0, std::max(0, area.width));
    placed.height = std::clamp(window.height, 0, std::max(0, area.height));
    placed.x = owner.x + (owner.width - placed.width) / 2;
    placed.y = owner.y + (owner.height - placed.height) / 2;
    // Example: an 800-wide window over an owner at x 1000, 400 wide, on a 1280-wide area from 0,
    // starts at 800 and is moved back to 480.
    placed.x = std::clamp(placed.x, area.x, area.x + area.width - placed.width);
    placed.y = std::clamp(placed.y, area.y, area.y + area.height - placed.height);
    return placed;
}
