/*
 * Tests CMeasureCache against a measure that counts its calls: the cache must give back exactly
 * what its inner measure gives and ask it once per distinct text and font, and past kMaxEntries
 * entries it forgets all it held. A counter shared by reference lets one test count both direct
 * calls and calls made through the cache.
 */
#include "draw/measure_cache.h"

#include "draw/profile_font.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Measures a character as a tenth of the font's height plus the weight's
// hundreds, and counts how often it was asked.
class CCountingMeasure : public ITextMeasure {
public:
    explicit CCountingMeasure(int& calls) : m_nCalls(calls) {}
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        ++m_nCalls;
        // Each font field the tests vary changes the width, so a cache that kept fewer of them in
        // its key would return a stale size. Font(-200) gives 20 + 4 + 0 + 'A' (65) = 89 a
        // character, so "12.5" is 356 wide.
        const int perCharacter = -font.lfHeight / 10 + font.lfWeight / 100 + font.lfItalic + font.lfFaceName[0];
        return {static_cast<int>(text.size()) * perCharacter, -font.lfHeight};
    }

private:
    // Held by reference, so the instance the cache owns counts into the test's own variable.
    int& m_nCalls;
};

LOGFONT Font(int height, const char* face = "Arial")
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = 400;
    SetFaceName(font, face);
    return font;
}

}  // namespace

TEST(MeasureCache, AnswersAsItsMeasureAndAsksItOnceForEachTextAndFont)
{
    int calls = 0;
    const CCountingMeasure direct(calls);
    CMeasureCache cache(std::make_unique<CCountingMeasure>(calls));

    LOGFONT bold = Font(-200);
    bold.lfWeight = 700;
    LOGFONT italic = Font(-200);
    italic.lfItalic = 1;
    const LOGFONT fonts[] = {Font(-200), Font(-240), bold, italic, Font(-200, "Arial Narrow")};
    for (const LOGFONT& font : fonts)
        for (const char* text : {"12.5", "12.50", ""}) {
            calls = 0;
            const CSize expected = direct.MeasureText(text, font);
            EXPECT_EQ(cache.MeasureText(text, font), expected) << text;
            EXPECT_EQ(cache.MeasureText(text, font), expected) << text;
            // Two calls a round: the direct one and only the first of the two cached ones. The
            // empty text is cached like any other.
            EXPECT_EQ(calls, 2) << "once directly, once through the cache: " << text;
        }
}

TEST(MeasureCache, StartsAgainPastItsBound)
{
    int calls = 0;
    CMeasureCache cache(std::make_unique<CCountingMeasure>(calls));
    const LOGFONT font = Font(-200);
    // kMaxEntries + 1 distinct texts, one more than the bound, so the last of them passes it.
    for (std::size_t i = 0; i <= CMeasureCache::kMaxEntries; ++i)
        cache.MeasureText(std::to_string(i), font);
    EXPECT_EQ(calls, int(CMeasureCache::kMaxEntries) + 1);
    cache.MeasureText(std::to_string(CMeasureCache::kMaxEntries), font);  // kept after the start again
    cache.MeasureText("0", font);                                          // gone with the rest
    EXPECT_EQ(calls, int(CMeasureCache::kMaxEntries) + 2);
}
