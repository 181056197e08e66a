#include "draw/scaled_canvas.h"

#include "tests/draw/recording_canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A device whose text is `bias` times as wide as a font's height says: one
// that makes more (or less) of a nominal size than the layout did. A
// character is half the font's height wide, times the bias; font heights
// are in `fontUnits` to a device unit.
class CBiasedDevice : public CRecordingCanvas {
public:
    CBiasedDevice(double bias, int fontUnits) : m_dBias(bias), m_nFontUnits(fontUnits) {}
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        const double height = std::abs(font.lfHeight) / static_cast<double>(m_nFontUnits);
        return {static_cast<int>(text.size() * height * m_dBias / 2), static_cast<int>(height)};
    }

private:
    double m_dBias;
    int m_nFontUnits;
};

// The layout's measure: a character is half the height wide.
class CHalfHeightMeasure : public ITextMeasure {
public:
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        const int height = std::abs(font.lfHeight);
        return {static_cast<int>(text.size()) * height / 2, height};
    }
};

LOGFONT Font(int height)
{
    LOGFONT font;
    font.lfHeight = height;
    SetFaceName(font, "Arial");
    return font;
}

}  // namespace

// Twips onto a 96 dots-per-inch window scrolled by (10, 20) pixels.
TEST(ScaledCanvas, PointsLandAtTheOriginPlusTheScaledPositionRounded)
{
    CRecordingCanvas device;
    CScaledCanvas canvas(device, 96.0 / 1440.0, {-10, -20});
    canvas.TextOut({1440, 2880}, "Run");
    canvas.FillRect({0, 0, 1440, 720}, {1, 2, 3});
    canvas.TextOut({7, 8}, "a");  // 0.47 and 0.53 pixels
    EXPECT_EQ(device.ops, (std::vector<std::string>{"textout 86,172 'Run'", "fill -10,-20,86,28 1/2/3",
                                                    "textout -10,-19 'a'"}));
}

// A rule one twip thick, or shorter than a pixel, still shows; a box smaller
// than a pixel gets one; nothing is drawn for what covers nothing.
TEST(ScaledCanvas, NothingDrawnVanishesForBeingSmall)
{
    CRecordingCanvas device;
    CScaledCanvas canvas(device, 1.0 / 15.0, {0, 0});
    canvas.DrawLine({0, 300}, {2880, 300}, {});
    canvas.DrawLine({30, 0}, {30, -5}, {});
    canvas.DrawLine({30, 0}, {33, 0}, {});
    canvas.DrawLine({30, 30}, {30, 30}, {});
    canvas.FillRect({0, 0, 4, 4}, {});
    canvas.FillRect({0, 0, 0, 400}, {});
    EXPECT_EQ(device.ops, (std::vector<std::string>{"line 0,20,192,20 0/0/0", "line 2,0,2,-1 0/0/0",
                                                    "line 2,0,3,0 0/0/0", "fill 0,0,1,1 0/0/0"}));
    CScaledCanvas none(device, 0.0, {0, 0});
    none.DrawLine({0, 0}, {100, 0}, {});
    none.TextOut({0, 0}, "x");
    EXPECT_EQ(device.ops.size(), 4u);
}

// A 10-point font (200 twips) on half-size paper is 100 units high; in
// sixteenths of a unit, 1600. A device that draws its fonts a third too
// large gets them a quarter smaller, so a line measures what the layout
// measured; measurements come back in twips.
TEST(ScaledCanvas, FontsScaleWithTheDrawingAndAreCompensatedForTheDevice)
{
    const CHalfHeightMeasure layout;
    struct Case {
        double bias;
        int fontUnits;
        const ITextMeasure* layout;
        int height;
    };
    const Case cases[] = {
        {1.0, 1, nullptr, -100}, {1.0, 16, nullptr, -1600}, {4.0 / 3.0, 1, nullptr, -100},
        {4.0 / 3.0, 1, &layout, -75}, {0.8, 16, &layout, -2000}, {1.0, 1, &layout, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bias << " " << c.fontUnits << (c.layout ? " compensated" : ""));
        CBiasedDevice device(c.bias, c.fontUnits);
        CScaledCanvas canvas(device, 0.5, {0, 0}, c.fontUnits, c.layout);
        canvas.SetFont(Font(-200));
        EXPECT_EQ(device.ops, std::vector<std::string>{"font " + std::to_string(-c.height)});
        EXPECT_EQ(canvas.GetDeviceFont(Font(-200)).lfHeight, c.height);
        if (c.layout && c.fontUnits == 1) {
            EXPECT_EQ(canvas.MeasureText("abcd", Font(-200)).cx, layout.MeasureText("abcd", Font(-200)).cx);
        }
    }
    // A font too small for the device still has a size.
    CRecordingCanvas device;
    CScaledCanvas tiny(device, 0.001, {0, 0});
    EXPECT_EQ(tiny.GetDeviceFont(Font(-140)).lfHeight, -1);
}

namespace {

// A device on which a W is three times as wide as the layout has it, and an
// i one unit wider; it counts what it measured.
class CWideWDevice : public CRecordingCanvas {
public:
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        ++measures;
        const int height = std::abs(font.lfHeight);
        int width = 0;
        for (char c : text)
            width += c == 'W' ? height * 3 / 2 : c == 'i' ? height / 2 + 1 : height / 2;
        return {width, height};
    }
    mutable int measures = 0;
};

}  // namespace

// A line the device would draw wider than the layout measured it is drawn
// in a font small enough to keep to its width, on the baseline of the font
// set (its top lower by the ascents' difference, here the character heights
// 100 and 33), and the font set comes back; a line that keeps to it (within
// a unit and a hundredth) or a single letter is drawn as it is.
TEST(ScaledCanvas, TextThatWouldRunWiderThanItsLayoutIsDrawnSmaller)
{
    const CHalfHeightMeasure layout;
    CWideWDevice device;
    CScaledCanvas canvas(device, 0.5, {0, 0}, 1, &layout);
    canvas.SetFont(Font(-200));
    canvas.TextOut({0, 0}, "WWWW");
    canvas.TextOut({0, 40}, "abc");
    canvas.TextOut({0, 80}, "ii");
    canvas.TextOut({0, 120}, "W");
    EXPECT_EQ(device.ops, (std::vector<std::string>{"font 100", "font 33", "textout 0,67 'WWWW'", "font 100",
                                                    "textout 0,20 'abc'", "textout 0,40 'ii'", "textout 0,60 'W'"}));
}

// Each line is fitted once for each font it is drawn in: drawn again in the
// first font it takes that font's fit, not the last one's, without the
// device measuring it again (a sample line and two measures a font). The
// device hears of a font or colour only when it changes.
TEST(ScaledCanvas, ALineIsFittedOnceForEachFontAndTheDeviceToldOnlyOfChanges)
{
    const CHalfHeightMeasure layout;
    CWideWDevice device;
    CScaledCanvas canvas(device, 0.5, {0, 0}, 1, &layout);
    canvas.SetFont(Font(-200));
    canvas.SetTextColour({255, 0, 0});
    canvas.TextOut({0, 0}, "WWWW");
    canvas.SetFont(Font(-300));
    canvas.SetTextColour({255, 0, 0});
    canvas.TextOut({0, 0}, "WWWW");
    canvas.SetFont(Font(-200));
    canvas.SetFont(Font(-200));
    canvas.SetTextColour({0, 0, 255});
    canvas.TextOut({0, 0}, "WWWW");
    EXPECT_EQ(device.ops, (std::vector<std::string>{"font 100", "textcolour 255/0/0", "font 33", "textout 0,67 'WWWW'",
                                                    "font 100", "font 150", "font 50", "textout 0,100 'WWWW'",
                                                    "font 150", "font 100", "textcolour 0/0/255", "font 33",
                                                    "textout 0,67 'WWWW'", "font 100"}));
    EXPECT_EQ(device.measures, 6);
}

namespace {

// A W three times as wide as the layout has it, as on CWideWDevice, on a
// device that draws a font only in whole steps of 10 units, rounding a
// height up as a screen rounds a small font to whole pixels: a font scaled
// down by the overrun can still come out too wide.
class CSteppedFontDevice : public CRecordingCanvas {
public:
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        const int height = (std::abs(font.lfHeight) + 9) / 10 * 10;
        int width = 0;
        for (char c : text)
            width += c == 'W' ? height * 3 / 2 : height / 2;
        return {width, height};
    }
};

}  // namespace

// The font scaled down by the overrun is measured again and made smaller
// until the line keeps to its width: WWWW wants 200 units; font 33 would
// draw it 240 wide, font 27 draws it 180, lowered by the 73 its ascent falls
// short of the font set.
TEST(ScaledCanvas, TextIsMadeSmallerUntilTheDeviceDrawsItWithinItsWidth)
{
    const CHalfHeightMeasure layout;
    CSteppedFontDevice device;
    CScaledCanvas canvas(device, 0.5, {0, 0}, 1, &layout);
    canvas.SetFont(Font(-200));
    canvas.TextOut({0, 0}, "WWWW");
    EXPECT_EQ(device.ops, (std::vector<std::string>{"font 100", "font 27", "textout 0,73 'WWWW'", "font 100"}));
}
