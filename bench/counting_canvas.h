#pragma once
// A canvas for the benchmarks that draws nothing and counts what it was
// handed: what a painter itself costs. Text is measured at fixed metrics.

#include "draw/canvas.h"

#include <string>
#include <vector>

class CCountingCanvas : public ICanvas {
public:
    CSize MeasureText(const std::string& text, const LOGFONT& font) const override
    {
        return {7 * static_cast<int>(text.size()), -font.lfHeight * 5 / 4};
    }
    void SetFont(const LOGFONT&) override {}
    void SetTextColour(CColour) override {}
    void FillRect(const CRect&, CColour) override { ++calls; }
    void FrameRect(const CRect&, CColour) override { ++calls; }
    void DrawLine(CPoint, CPoint, CColour) override { ++calls; }
    void DrawPolyline(const std::vector<CPoint>&, CColour) override { ++calls; }
    void DrawEllipse(const CRect&, CColour, CColour) override { ++calls; }
    void DrawText(const CRect&, const std::string&, TextAlign) override { ++calls; }
    void TextOut(CPoint, const std::string&) override { ++calls; }
    int GetAscent(const LOGFONT& font) const override { return -font.lfHeight; }
    void SetClip(const CRect&) override {}
    void ResetClip() override {}

    // Drawing calls so far.
    long calls = 0;
};
