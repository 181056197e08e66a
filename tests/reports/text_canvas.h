#pragma once
// A canvas that keeps only the text drawn on it, as lines: every piece of
// text with where it was drawn, in which colour and font, gathered by its y
// and sorted by x. Characters drawn one at a time (text with runs) join the
// piece before them when they start where it ends, so a line reads as the
// cells a person sees. Measures with the report tests' fixed twips metrics.

#include "shared/twips_measure.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

struct CTextPiece {
    int x = 0;
    int right = 0;  // x plus the measured width
    std::string text;
    CColour colour;
    LOGFONT font;
};

class CTextCanvas : public ICanvas {
public:
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        return CTwipsMeasure().MeasureText(text, font);
    }
    void SetFont(const LOGFONT& font) override { m_Font = font; }
    void SetTextColour(CColour colour) override { m_Colour = colour; }
    void FillRect(const CRect&, CColour) override { ++m_nShapes; }
    void FrameRect(const CRect&, CColour) override { ++m_nShapes; }
    void DrawLine(CPoint, CPoint, CColour) override { ++m_nShapes; }
    void DrawPolyline(const std::vector<CPoint>&, CColour) override { ++m_nShapes; }
    void DrawEllipse(const CRect&, CColour, CColour) override { ++m_nShapes; }
    void DrawText(const CRect& rect, const std::string& text, TextAlign) override
    {
        TextOut({rect.left, rect.top}, text);
    }
    void TextOut(CPoint at, const std::string& text) override
    {
        m_Pieces.push_back({at.x, at.x + MeasureText(text, m_Font).cx, text, m_Colour, m_Font, at.y});
    }
    int GetAscent(const LOGFONT& font) const override { return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight; }
    void SetClip(const CRect&) override {}
    void ResetClip() override {}

    // Top to bottom; each line left to right, joined pieces merged. A
    // merged piece keeps the colour and font of its first character.
    std::vector<std::vector<CTextPiece>> Lines() const
    {
        std::map<int, std::vector<const Drawn*>> byY;
        for (const Drawn& d : m_Pieces)
            byY[d.y].push_back(&d);
        std::vector<std::vector<CTextPiece>> lines;
        for (auto& [y, drawn] : byY) {
            std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn* a, const Drawn* b) { return a->x < b->x; });
            std::vector<CTextPiece> line;
            for (const Drawn* d : drawn) {
                if (!line.empty() && line.back().right == d->x && IsOneCharacter(d->text)) {
                    line.back().text += d->text;
                    line.back().right = d->right;
                    continue;
                }
                line.push_back({d->x, d->right, d->text, d->colour, d->font});
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // Each line as its pieces' texts separated by " | ".
    std::vector<std::string> Text() const
    {
        std::vector<std::string> out;
        for (const auto& line : Lines()) {
            std::string text;
            for (const CTextPiece& piece : line)
                text += (text.empty() ? "" : " | ") + piece.text;
            out.push_back(text);
        }
        return out;
    }

    int m_nShapes = 0;

private:
    static bool IsOneCharacter(const std::string& text)
    {
        int characters = 0;
        for (char c : text)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return characters == 1;
    }

    struct Drawn : CTextPiece {
        int y = 0;
        Drawn(int x, int right, std::string text, CColour colour, LOGFONT font, int y)
            : CTextPiece{x, right, std::move(text), colour, font}, y(y)
        {
        }
    };
    std::vector<Drawn> m_Pieces;
    LOGFONT m_Font;
    CColour m_Colour;
};
