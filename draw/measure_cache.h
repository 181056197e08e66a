#pragma once
// A text measure that remembers what it measured: a report of a few hundred
// bail-out cases measures the same figures in the same fonts thousands of
// times (each line as it is laid out, again for the report's width, again
// for every line drawn), and a toolkit measure lays each one out anew. The
// answers are the measure's own, so nothing laid out or drawn changes.
//
// The text and every field of the font that can change a measure (height,
// width, weight, italic, underline, strike-out, pitch and family, face) make
// the key. The memory is bounded: past kMaxEntries answers it starts again.
// Nothing fails; not for use from more than one thread.

#include "draw/canvas.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

class CMeasureCache : public ITextMeasure {
public:
    static constexpr std::size_t kMaxEntries = 1 << 16;

    // `measure` must not be null.
    explicit CMeasureCache(std::unique_ptr<const ITextMeasure> measure);

    CSize MeasureText(const std::string& text, const LOGFONT& font) const override;

private:
    std::unique_ptr<const ITextMeasure> m_pMeasure;
    mutable std::unordered_map<std::string, CSize> m_Sizes;
    mutable std::string m_Key;
};
