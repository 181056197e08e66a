#include "app/about_text.h"

#include <gtest/gtest.h>

TEST(AboutText, VersionLineCarriesNameVersionBuildDateAndCopyright)
{
    EXPECT_EQ(FormatAboutVersion("Duvra", "0.1.0", FormatBuildDate("2026-03-07"), "Copyright the Duvra developers"),
              "Duvra Version 0.1.0\rThis version built on March 07, 2026\rCopyright the Duvra developers");
}

TEST(AboutText, BuildDateIsWrittenInEnglishOrShownAsGiven)
{
    struct Case {
        const char* iso;
        const char* shown;
    };
    const Case cases[] = {
        {"2026-12-12", "December 12, 2026"},
        {"2025-01-31", "January 31, 2025"},
        {"2025-13-01", "2025-13-01"},
        {"unknown", "unknown"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatBuildDate(c.iso), c.shown) << c.iso;
}

TEST(SplashPlacement, CentresOnTheOwnerAndStaysOnTheScreen)
{
    struct Case {
        std::optional<CScreenRect> owner;
        int screenWidth, screenHeight;
        int x, y;
    };
    // The picture is 393 x 293: the window 400 x 300.
    const Case cases[] = {
        {CScreenRect{100, 50, 1000, 700}, 1920, 1080, 400, 250},
        {std::nullopt, 1920, 1080, 760, 390},               // no owner: the screen's centre
        {CScreenRect{-500, -400, 600, 500}, 1920, 1080, 0, 0},      // owner off the top left
        {CScreenRect{1700, 900, 600, 500}, 1920, 1080, 1520, 780},  // owner off the bottom right
        {std::nullopt, 320, 240, 0, 0},                     // screen smaller than the picture
    };
    for (const Case& c : cases) {
        const CScreenRect splash = PlaceSplash(393, 293, c.owner, c.screenWidth, c.screenHeight);
        EXPECT_EQ(splash.width, 400);
        EXPECT_EQ(splash.height, 300);
        EXPECT_EQ(splash.x, c.x);
        EXPECT_EQ(splash.y, c.y);
    }
    EXPECT_EQ(kSplashMilliseconds, 6000);
}

TEST(PlaceOnScreen, AWindowOpensOverItsOwnerAndWhollyOnTheScreen)
{
    const CScreenRect screen{0, 0, 1280, 1024};
    struct Case {
        CScreenRect window, owner, placed;
    };
    const Case cases[] = {
        // Centred on the owner where it fits.
        {{0, 0, 900, 650}, {100, 100, 1100, 800}, {200, 175, 900, 650}},
        // An owner near the edge: moved back onto the screen.
        {{0, 0, 900, 650}, {900, 700, 1100, 800}, {380, 374, 900, 650}},
        {{0, 0, 900, 650}, {-600, -500, 400, 300}, {0, 0, 900, 650}},
        // Larger than the screen: shrunk to it.
        {{0, 0, 1600, 1200}, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOnScreen(c.window, c.owner, screen), c.placed) << c.owner.x << "," << c.owner.y;
    // A second screen to the right: the window stays on the owner's.
    const CScreenRect right{1280, 0, 1920, 1080};
    EXPECT_EQ(PlaceOnScreen({0, 0, 900, 650}, {3000, 900, 400, 300}, right), (CScreenRect{2300, 430, 900, 650}));
}
