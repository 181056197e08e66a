/*
 * Each drawing call appends one string to the public ops vector, built with the Rect and Rgb
 * helpers. MeasureText and GetAscent append nothing, so a test's expected list holds only what was
 * drawn. Text sizes come from CFixedMeasure, the same metrics a layout test uses.
 */
#pragma once
// A canvas that measures with fixed metrics and writes down every call, one
// line each, so that a test can compare what a painter drew with what it
// should have: "fill 60,0,310,38 255/255/255" is a rectangle filled white.

#include "tests/draw/fixed_measure.h"

#include <string>
#include <vector>

class CRecordingCanvas : public ICanvas {
public:
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        // A temporary CFixedMeasure is enough, since it holds no state.
        return CFixedMeasure().MeasureText(text, font);
    }
    // Only the height is written, as a positive number: a font of height -200 records "font 200".
    // A change of face or weight alone records the same line.
    void SetFont(const LOGFONT& font) override { ops.push_back("font " + std::to_string(-font.lfHeight)); }
    void SetTextColour(CColour c) override { ops.push_back("textcolour " + Rgb(c)); }
    void FillRect(const CRect& r, CColour c) override { ops.push_back("fill " + Rect(r) + Rgb(c)); }
    void FrameRect(const CRect& r, CColour c) override { ops.push_back("frame " + Rect(r) + Rgb(c)); }
    void DrawLine(CPoint from, CPoint to, CColour c) override
    {
        ops.push_back("line " + Rect({from.x, from.y, to.x, to.y}) + Rgb(c));
    }
    void DrawPolyline(const std::vector<CPoint>& points, CColour c) override
    {
        std::string op = "polyline ";
        for (CPoint p : points)
            op += std::to_string(p.x) + "," + std::to_string(p.y) + " ";
        ops.push_back(op + Rgb(c));
    }
    void DrawEllipse(const CRect& r, CColour fill, CColour rim) override
    {
        ops.push_back("ellipse " + Rect(r) + Rgb(fill) + " rim " + Rgb(rim));
    }
    void DrawText(const CRect& r, const std::string& text, TextAlign align) override
    {
        // Any alignment other than RightTop and LeftTop is recorded as centre.
        const char* how = align == TextAlign::RightTop ? "right " : align == TextAlign::LeftTop ? "left " : "centre ";
        // Rect ends in a space, so the quoted text follows it directly, as in "left 0,0,10,10
        // 'x'".
        ops.push_back(how + Rect(r) + "'" + text + "'");
    }
    void TextOut(CPoint at, const std::string& text) override
    {
        ops.push_back("textout " + std::to_string(at.x) + "," + std::to_string(at.y) + " '" + text + "'");
    }
    // The font's character height: the measure's extra units lie below.
    int GetAscent(const LOGFONT& font) const override { return -font.lfHeight; }
    void SetClip(const CRect& r) override { ops.push_back("clip " + Rect(r)); }
    void ResetClip() override { ops.push_back("noclip"); }

    std::vector<std::string> ops;

private:
    static std::string Rect(const CRect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + " ";
    }
    // Channels are joined by slashes with no trailing space: red is "255/0/0".
    static std::string Rgb(CColour c)
    {
        return std::to_string(c.r) + "/" + std::to_string(c.g) + "/" + std::to_string(c.b);
    }
};
