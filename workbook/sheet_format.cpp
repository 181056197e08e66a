/*
 * Builds cell colours from 0x00BBGGRR values or from the writers' palette indexes, and combines
 * partial font settings. AppliedTo lays a change over a complete font, Merge folds a later change
 * into an earlier one, and Forget drops fields so the cell's font decides them again.
 */
#include "workbook/sheet_format.h"

CSheetColour CSheetColour::FromRgb(std::uint32_t bgr)
{
    if (bgr > 0xFFFFFFu)
        throw CSheetError("colour " + std::to_string(bgr) + " is no RGB value");
    CSheetColour colour;
    colour.m_automatic = false;
    colour.m_bgr = bgr;
    return colour;
}

// Every named entry goes through FromRgb, so it is stored like any explicit colour; only index 0
// stays automatic.
CSheetColour CSheetColour::FromIndex(int index)
{
    // The entries of the spreadsheet's standard palette.
    switch (index) {
    case kSheetColourDefault:
        return {};
    case kSheetRed:
        return FromRgb(0x0000FF);
    case kSheetBlue:
        return FromRgb(0xFF0000);
    case kSheetGreen:
        return FromRgb(0x008000);
    case kSheetGrey:
        return FromRgb(0xC0C0C0);
    default:
        throw CSheetError("no palette colour " + std::to_string(index));
    }
}

CSheetFont CSheetFontChange::AppliedTo(CSheetFont font) const
{
    if (size)
        font.size = *size;
    if (bold)
        font.bold = *bold;
    if (italic)
        font.italic = *italic;
    if (colour)
        font.colour = *colour;
    return font;
}

void CSheetFontChange::Merge(const CSheetFontChange& newer)
{
    if (newer.size)
        size = newer.size;
    if (newer.bold)
        bold = newer.bold;
    if (newer.italic)
        italic = newer.italic;
    if (newer.colour)
        colour = newer.colour;
}

// Only whether each field of `fields` is set matters, not the value it holds.
void CSheetFontChange::Forget(const CSheetFontChange& fields)
{
    if (fields.size)
        size.reset();
    if (fields.bold)
        bold.reset();
    if (fields.italic)
        italic.reset();
    if (fields.colour)
        colour.reset();
}
