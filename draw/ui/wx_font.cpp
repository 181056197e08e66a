/*
 * Builds a wxFont from a LOGFONT: a negative height becomes points at the resolution given, a
 * positive one a pixel size.
 */
#include "draw/ui/wx_font.h"

#include "dialogs/ui/wx_string.h"

#include <algorithm>

namespace {

// Pango sizes fonts in points of 1/72 inch.
constexpr double kPointsPerInch = 72.0;
constexpr int kDefaultPpi = 96;
constexpr int kNormalWeight = 400;

}  // namespace

wxFont MakeWxFont(const LOGFONT& font, int ppi)
{
    wxFontInfo info;
    if (font.lfHeight < 0)
        info = wxFontInfo(-static_cast<double>(font.lfHeight) * kPointsPerInch / (ppi > 0 ? ppi : kDefaultPpi));
    else if (font.lfHeight > 0)
        info = wxFontInfo(wxSize(0, font.lfHeight));
    info.FaceName(ToWx(GetStandInFace(font))).Italic(font.lfItalic != 0).Underlined(font.lfUnderline != 0);
    wxFont out(info);
    // A weight above 1000 is capped; 0 or less means normal.
    out.SetNumericWeight(font.lfWeight > 0 ? std::min<int>(font.lfWeight, 1000) : kNormalWeight);
    return out;
}

