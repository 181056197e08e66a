#pragma once
// A sheet canvas that measures with the layout tests' fixed metrics (six
// units a character, a line three units taller than the font) and keeps
// what was drawn: every fill with its colour, every text with the font,
// colour and clip it was drawn in, and each call as a line of text.

#include "tests/draw/fixed_measure.h"
#include "workbook/sheet_painter.h"

#include <optional>
#include <string>
#include <vector>

class CRecordingSheetCanvas : public ISheetCanvas {
public:
    struct Fill {
        CRect rect;
        CColour colour;
    };
    struct Text {
        CPoint at;
        std::string text;
        int height = 0;  // of the font's characters
        bool bold = false;
        bool italic = false;
        CColour colour;
        std::optional<CRect> clip;
        bool centred = false;  // a heading, centred in `box`
        CRect box;
    };

    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        return CFixedMeasure().MeasureText(text, font);
    }
    void SetFont(const LOGFONT& font) override
    {
        m_font = font;
        calls.push_back("font");
    }
    void SetTextColour(CColour colour) override
    {
        m_colour = colour;
        calls.push_back("colour");
    }
    void FillRect(const CRect& rect, CColour colour) override
    {
        fills.push_back({rect, colour});
        calls.push_back("fill");
    }
    void FrameRect(const CRect&, CColour) override { calls.push_back("frame"); }
    void DrawLine(CPoint, CPoint, CColour) override { calls.push_back("line"); }
    void DrawPolyline(const std::vector<CPoint>&, CColour) override { calls.push_back("polyline"); }
    void DrawEllipse(const CRect&, CColour, CColour) override { calls.push_back("ellipse"); }
    void DrawText(const CRect& rect, const std::string& text, TextAlign) override
    {
        Text drawn = Current({rect.left, rect.top}, text);
        drawn.centred = true;
        drawn.box = rect;
        texts.push_back(drawn);
        calls.push_back("drawtext");
    }
    void TextOut(CPoint at, const std::string& text) override
    {
        texts.push_back(Current(at, text));
        calls.push_back("textout");
    }
    // The font's character height: the measure's extra units lie below.
    int GetAscent(const LOGFONT& font) const override { return -font.lfHeight; }
    void SetClip(const CRect& rect) override
    {
        m_clip = rect;
        calls.push_back("clip");
    }
    void ResetClip() override
    {
        m_clip.reset();
        calls.push_back("noclip");
    }

    // The texts drawn in cells (not headings), in order.
    std::vector<const Text*> CellTexts() const
    {
        std::vector<const Text*> found;
        for (const Text& text : texts)
            if (!text.centred)
                found.push_back(&text);
        return found;
    }
    const Text* FindText(const std::string& text) const
    {
        for (const Text& drawn : texts)
            if (drawn.text == text)
                return &drawn;
        return nullptr;
    }
    bool HasFill(const CRect& rect, CColour colour) const
    {
        for (const Fill& fill : fills)
            if (fill.rect == rect && fill.colour == colour)
                return true;
        return false;
    }

    std::vector<Fill> fills;
    std::vector<Text> texts;
    std::vector<std::string> calls;

private:
    Text Current(CPoint at, const std::string& text) const
    {
        Text drawn;
        drawn.at = at;
        drawn.text = text;
        drawn.height = -m_font.lfHeight;
        drawn.bold = m_font.lfWeight >= 700;
        drawn.italic = m_font.lfItalic != 0;
        drawn.colour = m_colour;
        drawn.clip = m_clip;
        return drawn;
    }

    LOGFONT m_font;
    CColour m_colour;
    std::optional<CRect> m_clip;
};
