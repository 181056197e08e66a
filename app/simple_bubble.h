#pragma once
// CSimpleBubble without its window: the read-out texts the profile graph
// shows beside the pointer, and the bubble's own small state. The window
// (a borderless pop-up that never takes the focus) asks Track what to do and
// paints GetText centred on its pale yellow background.

#include "draw/geometry.h"

#include <string>

inline constexpr CColour kBubbleBackground{255, 255, 112};

// "12.5 ft" or "3.8 m" for a depth in feet.
std::string FormatDepthReadout(double feet, bool metric);
// "7.5 min".
std::string FormatMinutesReadout(double minutes);

class CSimpleBubbleState {
public:
    struct TrackResult {
        bool bShow = false;    // it was hidden: show it again
        bool bResize = false;  // new text: resize to fit it and repaint
    };

    // Moves the bubble to `screen` with `text`; the same text only moves it.
    TrackResult Track(CPoint screen, const std::string& text, long data);
    void Hide() { m_bHidden = true; }

    bool IsHidden() const { return m_bHidden; }
    const std::string& GetText() const { return m_strText; }
    CPoint GetPosition() const { return m_position; }
    long GetData() const { return m_lData; }

    // The window's size for text of this width: the text plus six borders,
    // and one height for every text: the font's height and leading plus six
    // borders.
    static int GetWidth(int textWidth, int borderWidth) { return textWidth + 6 * borderWidth; }
    static int GetHeight(int fontHeight, int externalLeading, int borderHeight)
    {
        return fontHeight + externalLeading + 6 * borderHeight;
    }

private:
    bool m_bHidden = true;
    std::string m_strText;
    CPoint m_position;
    long m_lData = 0;
};
