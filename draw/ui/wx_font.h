#pragma once
// A wx font for a logical font description, drawn with the face that
// stands in for the one named (GetStandInFace), so that text takes the same
// room on every machine.

#include "draw/profile_font.h"

#include <wx/font.h>

// A negative height is the characters' height in pixels (the em, without the
// line's leading), a positive one the height of the whole line; 0 takes the
// toolkit's normal size. A weight of 0 is normal. `ppi` is the resolution of
// the device drawn on.
wxFont MakeWxFont(const LOGFONT& font, int ppi);
