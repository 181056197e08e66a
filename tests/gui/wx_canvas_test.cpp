// The wx canvas on a bitmap: every primitive covers the pixels the layouts
// count, and no more.

#include "draw/ui/wx_canvas.h"
#include "draw/ui/wx_font.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <array>
#include <functional>

namespace {

constexpr CColour kRed{255, 0, 0};
constexpr CColour kDarkGrey{64, 64, 64};
constexpr CColour kGreen{0, 255, 0};
constexpr CColour kBlue{0, 0, 200};

// "Arial" at normal weight with this character height in pixels.
LOGFONT ArialFont(int pixels)
{
    LOGFONT font;
    font.lfHeight = -pixels;
    font.lfWeight = 400;
    SetFaceName(font, "Arial");
    return font;
}

wxImage CanvasPicture(const std::function<void(CWxCanvas&)>& paint, wxColour background = *wxWHITE)
{
    wxBitmap bitmap(60, 40, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        CWxCanvas canvas(dc);
        paint(canvas);
    }
    return bitmap.ConvertToImage();
}

std::array<int, 3> At(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

TEST(WxCanvas, RectanglesAndLinesCoverThePixelsTheLayoutCounts)
{
    constexpr std::array<int, 3> kWhite{255, 255, 255}, kRed3{255, 0, 0}, kGrey{64, 64, 64};
    const wxImage image = CanvasPicture([](CWxCanvas& canvas) {
        canvas.FillRect({2, 3, 6, 8}, kRed);
        canvas.FrameRect({10, 10, 20, 16}, kDarkGrey);
        canvas.DrawLine({30, 2}, {30, 6}, kRed);    // downwards
        canvas.DrawLine({33, 6}, {33, 2}, kRed);    // upwards
        canvas.DrawLine({40, 20}, {44, 20}, kRed);  // to the right
        canvas.FillRect({50, 5, 50, 9}, kRed);      // empty
    });
    const struct {
        int x, y;
        std::array<int, 3> colour;
    } cases[] = {
        {2, 3, kRed3},    {5, 7, kRed3},     {6, 7, kWhite},   {5, 8, kWhite},   {1, 3, kWhite},
        {10, 10, kGrey},  {19, 15, kGrey},   {19, 10, kGrey},  {10, 15, kGrey},  {11, 11, kWhite},
        {20, 12, kWhite}, {15, 16, kWhite},  {30, 2, kRed3},   {30, 5, kRed3},   {30, 6, kWhite},
        {33, 6, kRed3},   {33, 3, kRed3},    {33, 2, kWhite},  {40, 20, kRed3},  {43, 20, kRed3},
        {44, 20, kWhite}, {40, 21, kWhite},  {50, 6, kWhite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(image, c.x, c.y), c.colour) << "(" << c.x << ", " << c.y << ")";
}

TEST(WxCanvas, TextIsBlackOnWhatLiesBehindItAndStaysInItsRectangle)
{
    CSize size;
    const wxImage image = CanvasPicture(
        [&size](CWxCanvas& canvas) {
            size = canvas.MeasureText(" 0000.00  ", ArialFont(14));
            canvas.SetFont(ArialFont(14));
            canvas.DrawText({5, 5, 35, 25}, "88.88", TextAlign::RightTop);
        },
        wxColour(0, 0, 255));
    // Arial's characters are 14 pixels high; the line adds its leading.
    EXPECT_GE(size.cy, 15);
    EXPECT_LE(size.cy, 18);
    EXPECT_GT(size.cx, 50);
    EXPECT_LT(size.cx, 75);

    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const auto [r, g, b] = At(image, x, y);
            if (b == 255 && r == 0 && g == 0)
                continue;  // the background shows through
            const bool inside = x >= 5 && x < 35 && y >= 5 && y < 25;
            EXPECT_TRUE(inside) << "(" << x << ", " << y << ")";
            EXPECT_EQ(r, g);  // black blended into blue: no red or green of its own
            ++ink;
        }
    }
    EXPECT_GT(ink, 20);
}

TEST(WxCanvas, TextTakesTheColourSet)
{
    const wxImage image = CanvasPicture([](CWxCanvas& canvas) {
        canvas.SetFont(ArialFont(20));
        canvas.SetTextColour({0, 0, 200});
        canvas.TextOut({2, 2}, "WWW");
    });
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const auto [r, g, b] = At(image, x, y);
            if (r == 255 && g == 255 && b == 255)
                continue;
            EXPECT_EQ(r, g);  // blue blended into white
            EXPECT_GT(b, r);
            ++ink;
        }
    }
    EXPECT_GT(ink, 20);
}

// A line is drawn as the device context draws it, pixel for pixel, on a
// window's context and on one scaled and moved as a print preview's page is.
TEST(WxCanvas, TextOutDrawsWhatTheDeviceContextDraws)
{
    const LOGFONT font = ArialFont(15);
    const auto picture = [&font](bool canvasDraws, double scale) {
        wxBitmap bitmap(120, 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetUserScale(scale, scale);
            dc.SetDeviceOrigin(3, 2);
            if (canvasDraws) {
                CWxCanvas canvas(dc);
                canvas.SetFont(font);
                canvas.SetTextColour(kBlue);
                canvas.TextOut({4, 6}, "Run Time 21.5");
            } else {
                dc.SetFont(MakeWxFont(font, dc.GetPPI().y));
                dc.SetTextForeground(wxColour(kBlue.r, kBlue.g, kBlue.b));
                dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                dc.DrawText("Run Time 21.5", 4, 6);
            }
        }
        return bitmap.ConvertToImage();
    };
    for (const double scale : {1.0, 0.6}) {
        SCOPED_TRACE(scale);
        const wxImage drawn = picture(true, scale);
        const wxImage expected = picture(false, scale);
        int ink = 0, differ = 0;
        for (int y = 0; y < drawn.GetHeight(); ++y)
            for (int x = 0; x < drawn.GetWidth(); ++x) {
                ink += At(drawn, x, y) != std::array<int, 3>{255, 255, 255};
                differ += At(drawn, x, y) != At(expected, x, y);
            }
        EXPECT_GT(ink, 30);
        EXPECT_EQ(differ, 0);
    }
}

// Text stands on the baseline its font's ascent says, whatever the size: in
// sixteenths of a pixel, as the report canvas makes its fonts, from 12 to 14
// pixels, the lowest row of a line of flat-footed letters is the ascent's
// last row below the point the text was drawn from.
TEST(WxCanvas, TextStandsOnTheBaselineItsAscentGives)
{
    constexpr int kSixteenths = 16;
    for (int height = 12 * kSixteenths; height <= 14 * kSixteenths; ++height) {
        SCOPED_TRACE(height);
        LOGFONT font = ArialFont(height);
        int ascent = 0;
        wxBitmap bitmap(80, 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            CWxCanvas canvas(dc, dc.GetPPI().y * kSixteenths);
            ascent = canvas.GetAscent(font);
            canvas.SetFont(font);
            canvas.TextOut({2, 5}, "HHLLIE");
        }
        const wxImage image = bitmap.ConvertToImage();
        int lowest = -1;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) < 128)
                    lowest = y;
        EXPECT_EQ(lowest, 5 + ascent - 1);
    }
    // A canvas asked for several fonts' ascents, each more than once, gives
    // each font its own, as a canvas asked for that font alone does.
    wxBitmap bitmap(8, 8, 24);
    wxMemoryDC dc(bitmap);
    const int ppi = dc.GetPPI().y * kSixteenths;
    const auto alone = [&dc, ppi](int height) { return CWxCanvas(dc, ppi).GetAscent(ArialFont(height)); };
    CWxCanvas canvas(dc, ppi);
    for (int height : {12 * kSixteenths, 20 * kSixteenths, 12 * kSixteenths, 20 * kSixteenths})
        EXPECT_EQ(canvas.GetAscent(ArialFont(height)), alone(height)) << height;
    EXPECT_LT(alone(12 * kSixteenths), alone(20 * kSixteenths));
}

// Two fonts that name no face differ by their family alone: each is drawn
// in its own stand-in.
TEST(WxCanvas, FontsWithoutAFaceAreTakenByTheirFamily)
{
    LOGFONT mono;
    mono.lfHeight = -14;
    mono.lfPitchAndFamily = 0x30;  // modern
    LOGFONT serif = mono;
    serif.lfPitchAndFamily = 0x10;  // roman
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    CWxCanvas canvas(dc);
    const int monoWidth = canvas.MeasureText("iiiiiiii", mono).cx;
    const int serifWidth = canvas.MeasureText("iiiiiiii", serif).cx;
    EXPECT_GT(monoWidth, serifWidth + 20);
}

// Markers and the ceiling curve of the profile graph: nothing reaches past
// the clip, and a marker's middle takes its fill.
TEST(WxCanvas, EllipsesAndPolylinesStayInsideTheClip)
{
    const wxImage image = CanvasPicture([](CWxCanvas& canvas) {
        canvas.SetClip({0, 0, 30, 40});
        canvas.DrawEllipse({5, 5, 16, 16}, kGreen, kDarkGrey);
        canvas.DrawPolyline({{0, 30}, {20, 35}, {59, 20}}, kRed);
        canvas.DrawEllipse({40, 5, 51, 16}, kGreen, kDarkGrey);  // clipped away
        canvas.ResetClip();
        canvas.DrawLine({40, 30}, {45, 30}, kRed);  // the clip is gone
    });
    EXPECT_EQ(At(image, 10, 10), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(At(image, 45, 10), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(At(image, 42, 30), (std::array<int, 3>{255, 0, 0}));
    int curve = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const auto [r, g, b] = At(image, x, y);
            const bool red = r > 200 && g < 100 && b < 100;
            if (!red || (y == 30 && x >= 40 && x < 45))
                continue;
            EXPECT_LT(x, 30) << "(" << x << ", " << y << ")";
            ++curve;
        }
    EXPECT_GT(curve, 15);
}

}  // namespace
