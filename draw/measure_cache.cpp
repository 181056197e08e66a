/*
 * Answers text measures from a map keyed by the font's layout fields and the text, asking the
 * wrapped measure only on a miss and then storing its answer. The key is rebuilt in m_Key on every
 * call. When the map holds kMaxEntries answers, it is emptied before the next insert.
 */
#include "draw/measure_cache.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

void AppendBytes(std::string& key, const void* bytes, std::size_t count)
{
    key.append(static_cast<const char*>(bytes), count);
}

}  // namespace

CMeasureCache::CMeasureCache(std::unique_ptr<const ITextMeasure> measure) : m_pMeasure(std::move(measure))
{
    if (!m_pMeasure)
        throw std::invalid_argument("a measure cache needs a measure");
}

CSize CMeasureCache::MeasureText(const std::string& text, const LOGFONT& font) const
{
    m_Key.clear();
    AppendBytes(m_Key, &font.lfHeight, sizeof font.lfHeight);
    AppendBytes(m_Key, &font.lfWidth, sizeof font.lfWidth);
    AppendBytes(m_Key, &font.lfWeight, sizeof font.lfWeight);
    const char flags[] = {static_cast<char>(font.lfItalic), static_cast<char>(font.lfUnderline),
                          static_cast<char>(font.lfStrikeOut), static_cast<char>(font.lfPitchAndFamily)};
    AppendBytes(m_Key, flags, sizeof flags);
    // The face up to its end (it fills its field when it is that long).
    AppendBytes(m_Key, font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
    // The face can hold no zero byte, so this byte ends it unambiguously: face "Ab" with text "c"
    // and face "A" with text "bc" get different keys.
    m_Key.push_back('\0');
    m_Key += text;

    const auto found = m_Sizes.find(m_Key);
    if (found != m_Sizes.end())
        return found->second;
    const CSize size = m_pMeasure->MeasureText(text, font);
    if (m_Sizes.size() >= kMaxEntries)
        m_Sizes.clear();
    m_Sizes.emplace(m_Key, size);
    return size;
}
