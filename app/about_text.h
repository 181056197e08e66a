#pragma once
// The texts and the placement of the windows that present the program: the
// About box's version line, the splash picture's position and the help
// window's.

#include <optional>
#include <string>
#include <string_view>

inline constexpr char kProductName[] = "Duvra";
inline constexpr char kLegalCopyright[] = "Copyright \u00a9 the Duvra developers";

// The build date ("2026-12-12", as the build records it) written with the
// About box's date format (string 57347, "%B %d, %Y"): "December 12, 2026"
// in English whatever the desktop's language. A date that does not read is
// shown as it is.
std::string FormatBuildDate(std::string_view isoDate);

// The About box's text (string 57346): name, version, build date and
// copyright, on three lines.
std::string FormatAboutVersion(const std::string& name, const std::string& version, const std::string& buildDate,
                               const std::string& copyright);

struct CScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const CScreenRect&, const CScreenRect&) = default;
};

// The splash window is the picture with a 7-pixel frame, centred on its
// owner (or on the screen when it has none) and kept on the screen: moved
// back inside from the right and bottom, and never left of or above the
// screen's corner.
CScreenRect PlaceSplash(int pictureWidth, int pictureHeight, const std::optional<CScreenRect>& owner,
                        int screenWidth, int screenHeight);

// Where a window of `window`'s size (the help window) opens over `owner`
// on a screen whose usable area is `area`: centred on the owner, moved and
// if need be shrunk so that all of it lies in the area.
CScreenRect PlaceOnScreen(const CScreenRect& window, const CScreenRect& owner, const CScreenRect& area);

// How long the splash stays when nothing dismisses it, in milliseconds.
inline constexpr int kSplashMilliseconds = 6000;
