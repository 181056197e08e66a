/*
 * Builds the bubble's read-out texts, each a number with one decimal and a unit label from the
 * string table. Also keeps the bubble's state, where Track reports only what changed.
 */
#include "app/simple_bubble.h"

#include "dialogs/number_text.h"
#include "model/units.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

std::string FormatDepthReadout(double feet, bool metric)
{
    const double shown = metric ? FeetToMetres(feet) : feet;
    return FormatDouble("%.1lf", shown) + " " + LoadResourceString(metric ? IDS_METRE_LABEL : IDS_FEET_LABEL);
}

std::string FormatMinutesReadout(double minutes)
{
    return FormatDouble("%.1f", minutes) + " " + LoadResourceString(IDS_MIN_LABEL);
}

CSimpleBubbleState::TrackResult CSimpleBubbleState::Track(CPoint screen, const std::string& text, long data)
{
    TrackResult result;
    if (m_bHidden) {
        m_bHidden = false;
        result.bShow = true;
    }
    m_position = screen;
    // Equal text leaves bResize false, so the window only moves.
    if (text != m_strText) {
        m_strText = text;
        result.bResize = true;
    }
    m_lData = data;
    return result;
}
