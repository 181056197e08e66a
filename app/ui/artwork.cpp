/*
 * Draws the program's pictures with a wxGraphicsContext onto a wxImage, then makes a bitmap of it.
 * Toolbar images and the icon go through Icon, which clears a transparent square and scales a
 * fixed 24-unit design space to the pixel size asked for. This lets every drawing routine use the
 * same coordinates at any size. The helpers Path, Pen, Text and Page build the shapes that
 * PaintCommand combines for each command id. The splash is drawn on its own opaque image, with
 * every position a fraction of its width or height.
 */
#include "app/ui/artwork.h"

#include "resources/command_ids.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/image.h>

#include <memory>

namespace {

// The shared palette as RGB components; the pictures below use these unless a case gives a colour
// of its own.
const wxColour kInk(40, 52, 70);
const wxColour kSea(28, 110, 170);
const wxColour kDeep(12, 44, 92);
const wxColour kPaper(250, 250, 246);
const wxColour kFolder(230, 180, 60);
const wxColour kGreen(40, 150, 80);
const wxColour kRed(200, 60, 50);
const wxColour kAmber(240, 180, 30);

// Draws on a transparent square of `size` pixels in a 24-unit space.
template <class Paint>
wxBitmap Icon(int size, Paint paint)
{
    wxImage image(size, size);
    // A new wxImage has no alpha channel; adding one and zeroing every alpha byte makes the square
    // fully transparent, so only what paint draws shows.
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), size * size, static_cast<unsigned char>(0));
    {
        // A context made on an image writes its drawing back only when it is destroyed, so it
        // lives in this inner scope and is gone before the bitmap is made.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // With size 16 the scale is 16/24, about 0.667, so the design's far edge at 24 lands on
        // pixel 16.
        gc->Scale(size / 24.0, size / 24.0);
        paint(*gc);
    }
    return wxBitmap(image);
}

// Joins the points with straight lines in the order given, starting at the first; close adds the
// segment back to it. An empty list gives an empty path.
wxGraphicsPath Path(wxGraphicsContext& gc, std::initializer_list<wxPoint2DDouble> points, bool close = false)
{
    wxGraphicsPath path = gc.CreatePath();
    bool first = true;
    for (const wxPoint2DDouble& p : points) {
        if (first)
            path.MoveToPoint(p);
        else
            path.AddLineToPoint(p);
        first = false;
    }
    if (close)
        path.CloseSubpath();
    return path;
}

void Pen(wxGraphicsContext& gc, const wxColour& colour, double width)
{
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour).Width(width).Join(wxJOIN_ROUND).Cap(wxCAP_ROUND)));
}

void Text(wxGraphicsContext& gc, const wxString& text, double size, const wxColour& colour, double cx, double cy)
{
    // The font is asked for by pixel height with zero width, truncated to an int, in the scaled
    // space.
    gc.SetFont(wxFontInfo(wxSize(0, static_cast<int>(size))).Bold().Family(wxFONTFAMILY_SWISS), colour);
    double w = 0, h = 0;
    // The measured extent centres the text on (cx, cy): text 8 wide and 12 high at (12, 12) starts
    // at (8, 6).
    gc.GetTextExtent(text, &w, &h);
    gc.DrawText(text, cx - w / 2, cy - h / 2);
}

void Page(wxGraphicsContext& gc, double x, double y, double w, double h)
{
    Pen(gc, kInk, 1.2);
    gc.SetBrush(wxBrush(kPaper));
    // A sheet with its top-right corner cut 5 units in, then a stroke for the fold. Page(gc, 5, 2,
    // 14, 20) runs (5,2), (14,2), (19,7), (19,22), (5,22).
    gc.DrawPath(Path(gc, {{x, y}, {x + w - 5, y}, {x + w, y + 5}, {x + w, y + h}, {x, y + h}}, true));
    gc.StrokePath(Path(gc, {{x + w - 5, y}, {x + w - 5, y + 5}, {x + w, y + 5}}));
}

// A dive profile: down, along the bottom, up in steps.
void Profile(wxGraphicsContext& gc, const wxColour& colour, double width)
{
    Pen(gc, colour, width);
    gc.StrokePath(Path(gc, {{3, 6}, {7, 17}, {13, 17}, {16, 12}, {18, 12}, {19, 9}, {21, 9}, {21.5, 6}}));
}

// A small badge with a number, for the scaling and interval buttons.
void NumberBadge(wxGraphicsContext& gc, const wxString& number, const wxColour& colour)
{
    // Two-digit numbers take the smaller 11-unit font to fit the square; every badge is centred at
    // (12, 15), below the drawing above it.
    Text(gc, number, number.length() > 1 ? 11 : 13, colour, 12, 15);
}

void PaintCommand(wxGraphicsContext& gc, int command)
{
    switch (command) {
    case ID_FILE_NEW:
        Page(gc, 5, 2, 14, 20);
        Pen(gc, kGreen, 2.2);
        gc.StrokePath(Path(gc, {{12, 9}, {12, 17}}));
        gc.StrokePath(Path(gc, {{8, 13}, {16, 13}}));
        break;
    case ID_FILE_OPEN:
        Pen(gc, kInk, 1.2);
        gc.SetBrush(wxBrush(kFolder));
        gc.DrawPath(Path(gc, {{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 19}, {2, 19}}, true));
        gc.SetBrush(wxBrush(wxColour(250, 210, 100)));
        gc.DrawPath(Path(gc, {{2, 19}, {5, 11}, {23, 11}, {20, 19}}, true));
        break;
    case ID_FILE_SAVE:
        Pen(gc, kInk, 1.2);
        gc.SetBrush(wxBrush(kSea));
        gc.DrawRoundedRectangle(3, 3, 18, 18, 2);
        gc.SetBrush(wxBrush(kPaper));
        gc.DrawRectangle(7, 3, 10, 7);
        gc.SetBrush(wxBrush(wxColour(200, 205, 215)));
        gc.DrawRectangle(6, 14, 12, 7);
        break;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
        // Print and preview share the case but not the drawing: a sheet in a printer, or a page
        // under a magnifying glass.
        if (command == ID_FILE_PRINT) {
            Page(gc, 7, 2, 10, 8);
            Pen(gc, kInk, 1.2);
            gc.SetBrush(wxBrush(wxColour(150, 160, 175)));
            gc.DrawRoundedRectangle(2, 9, 20, 9, 2);
            gc.SetBrush(wxBrush(kPaper));
            gc.DrawRectangle(6, 15, 12, 7);
        } else {
            Page(gc, 3, 2, 14, 19);
            Pen(gc, kInk, 2.0);
            gc.SetBrush(wxBrush(wxColour(200, 230, 250, 200)));
            gc.DrawEllipse(10, 10, 8, 8);
            gc.StrokePath(Path(gc, {{17, 17}, {22, 22}}));
        }
        break;
    case ID_APP_ABOUT:
        Pen(gc, kDeep, 1.2);
        gc.SetBrush(wxBrush(kSea));
        gc.DrawEllipse(2, 2, 20, 20);
        Text(gc, "i", 15, *wxWHITE, 12, 12);
        break;
    case ID_CONTEXT_HELP:
        Pen(gc, kInk, 1.4);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawPath(Path(gc, {{3, 2}, {3, 16}, {6.5, 12.5}, {9, 18}, {11, 17}, {8.5, 11.5}, {13, 11.5}}, true));
        Text(gc, "?", 13, kSea, 18, 10);
        break;
    case ID_ASCENT_TO_SURFACE:
        Pen(gc, kSea, 1.6);
        gc.StrokePath(Path(gc, {{2, 4}, {6, 3}, {10, 4}, {14, 3}, {18, 4}, {22, 3}}));
        Pen(gc, kGreen, 2.4);
        gc.StrokePath(Path(gc, {{12, 21}, {12, 8}}));
        gc.StrokePath(Path(gc, {{7, 13}, {12, 8}, {17, 13}}));
        break;
    case ID_INSERT_WAYPOINT:
        Profile(gc, kSea, 1.8);
        Pen(gc, kDeep, 1.2);
        gc.SetBrush(wxBrush(kAmber));
        gc.DrawEllipse(10, 14, 6, 6);
        Pen(gc, kGreen, 2.0);
        gc.StrokePath(Path(gc, {{18, 16}, {18, 22}}));
        gc.StrokePath(Path(gc, {{15, 19}, {21, 19}}));
        break;
    case ID_RECALC: {
        Pen(gc, kSea, 2.4);
        wxGraphicsPath arc = gc.CreatePath();
        // Radius 8 about the centre, from 0.5 to 5.2 radians, leaving a gap near angle zero where
        // the filled arrowhead goes.
        arc.AddArc(12, 12, 8, 0.5, 5.2, true);
        gc.StrokePath(arc);
        gc.SetBrush(wxBrush(kSea));
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.FillPath(Path(gc, {{21, 3}, {21, 10}, {14, 9}}, true));
        break;
    }
    case ID_TOOLS_DEEP_STOPS:
        Pen(gc, kDeep, 2.0);
        gc.StrokePath(Path(gc, {{3, 4}, {3, 20}, {8, 20}, {8, 15}, {13, 15}, {13, 10}, {18, 10}, {18, 5}, {21, 5}}));
        break;
    case ID_WARNINGS_ENABLED:
        Pen(gc, kInk, 1.2);
        gc.SetBrush(wxBrush(kAmber));
        gc.DrawPath(Path(gc, {{12, 2}, {22, 21}, {2, 21}}, true));
        Text(gc, "!", 13, kInk, 12, 14);
        break;
    case ID_DEFAULTS_ENABLED:
        Page(gc, 4, 2, 16, 20);
        Pen(gc, kGreen, 1.8);
        // Three rows at 8, 13 and 18: each tick dips 1.5 units below its row and rises 1.5 above
        // it.
        for (double y : {8.0, 13.0, 18.0})
            gc.StrokePath(Path(gc, {{7, y}, {8.5, y + 1.5}, {11, y - 1.5}}));
        Pen(gc, kInk, 1.2);
        for (double y : {8.0, 13.0, 18.0})
            gc.StrokePath(Path(gc, {{13, y}, {17, y}}));
        break;
    case ID_REAL_TIME_GRAPHICS:
        Pen(gc, kInk, 1.4);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawEllipse(2, 2, 20, 20);
        Pen(gc, kRed, 2.0);
        gc.StrokePath(Path(gc, {{12, 12}, {12, 5}}));
        gc.StrokePath(Path(gc, {{12, 12}, {17, 14}}));
        break;
    case ID_TISSUE_SCALING_15:
    case ID_TISSUE_SCALING_30:
    case ID_TISSUE_SCALING_60:
    case ID_TISSUE_SCALING_90: {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(120, 180, 220)));
        // Bars 4.2 units apart from x = 2; (i % 3) * 1.5 lowers the top while shrinking the height
        // by as much, so every bar ends at y = 8. Bar 2 starts at 5 with height 3.
        for (int i = 0; i < 5; ++i)
            gc.DrawRectangle(2 + i * 4.2, 2 + (i % 3) * 1.5, 3, 6 - (i % 3) * 1.5);
        const wxString numbers[] = {"15", "30", "60", "90"};
        // The index counts from the first of the four commands, so their ids must be consecutive
        // in this order for 15, 30, 60 and 90 to match.
        NumberBadge(gc, numbers[command - ID_TISSUE_SCALING_15], kDeep);
        break;
    }
    case ID_CALC_INTERVAL_10FT:
    case ID_CALC_INTERVAL_3FT:
    case ID_CALC_INTERVAL_2FT:
    case ID_CALC_INTERVAL_1FT: {
        Pen(gc, kInk, 1.2);
        gc.StrokePath(Path(gc, {{3, 2}, {3, 8}}));
        gc.StrokePath(Path(gc, {{21, 2}, {21, 8}}));
        gc.StrokePath(Path(gc, {{3, 5}, {21, 5}}));
        const wxString numbers[] = {"10", "3", "2", "1"};
        // The same holds for the interval commands: consecutive ids, from 10 down to 1.
        NumberBadge(gc, numbers[command - ID_CALC_INTERVAL_10FT], kGreen);
        break;
    }
    case ID_UNITS_TOGGLE:
        Text(gc, "ft", 10, kInk, 7, 7);
        Text(gc, "m", 11, kSea, 17, 17);
        Pen(gc, kInk, 1.2);
        gc.StrokePath(Path(gc, {{4, 20}, {20, 4}}));
        break;
    case ID_AUTOMATIC_SCALING:
        Pen(gc, kSea, 2.0);
        gc.StrokePath(Path(gc, {{4, 4}, {20, 20}}));
        gc.StrokePath(Path(gc, {{4, 10}, {4, 4}, {10, 4}}));
        gc.StrokePath(Path(gc, {{14, 20}, {20, 20}, {20, 14}}));
        Text(gc, "A", 9, kInk, 17, 6);
        break;
    case ID_3D_VIEW:
        Pen(gc, kDeep, 1.5);
        gc.SetBrush(wxBrush(wxColour(120, 180, 220)));
        gc.DrawPath(Path(gc, {{4, 8}, {12, 4}, {20, 8}, {12, 12}}, true));
        gc.SetBrush(wxBrush(kSea));
        gc.DrawPath(Path(gc, {{4, 8}, {12, 12}, {12, 21}, {4, 17}}, true));
        gc.SetBrush(wxBrush(kDeep));
        gc.DrawPath(Path(gc, {{12, 12}, {20, 8}, {20, 17}, {12, 21}}, true));
        break;
    // A command without a case of its own gets a plain outlined paper square.
    default:
        Pen(gc, kInk, 1.2);
        gc.SetBrush(wxBrush(kPaper));
        gc.DrawRectangle(4, 4, 16, 16);
        break;
    }
}

}  // namespace

wxBitmap ToolbarImage(int command, int size)
{
    return Icon(size, [command](wxGraphicsContext& gc) { PaintCommand(gc, command); });
}

wxBitmap ProgramIcon(int size)
{
    return Icon(size, [](wxGraphicsContext& gc) {
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(kDeep).Width(1.0)));
        // The gradient spans the whole 24-unit height; the rounded square is inset one unit from
        // each edge.
        gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, 24, wxColour(90, 170, 220), kDeep));
        gc.DrawRoundedRectangle(1, 1, 22, 22, 4);
        Profile(gc, *wxWHITE, 2.0);
    });
}

wxBitmap SplashPicture(const wxSize& size)
{
    // No alpha here: the two gradient rectangles below cover every pixel.
    wxImage image(size);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        const double w = size.x, h = size.y;
        // The surface line sits at 28% of the height: y = 84 on a 480 x 300 picture, with the
        // bottom at 258.
        const double surface = h * 0.28;

        // Sky, then the sea darkening with depth.
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(gc->CreateLinearGradientBrush(0, 0, 0, surface, wxColour(205, 232, 248), wxColour(150, 205, 240)));
        gc->DrawRectangle(0, 0, w, surface);
        gc->SetBrush(gc->CreateLinearGradientBrush(0, surface, 0, h, wxColour(30, 130, 190), wxColour(6, 28, 70)));
        gc->DrawRectangle(0, surface, w, h - surface);

        // The plan: a descent, the bottom, stops on the way up.
        const double x0 = w * 0.08, bottom = h * 0.86;
        // The corners are fractions of the size, so the plan keeps its shape at any size; it
        // starts and ends on the surface line.
        wxGraphicsPath plan = gc->CreatePath();
        plan.MoveToPoint(x0, surface);
        plan.AddLineToPoint(w * 0.2, bottom);
        plan.AddLineToPoint(w * 0.5, bottom);
        plan.AddLineToPoint(w * 0.6, h * 0.62);
        plan.AddLineToPoint(w * 0.68, h * 0.62);
        plan.AddLineToPoint(w * 0.72, h * 0.5);
        plan.AddLineToPoint(w * 0.8, h * 0.5);
        plan.AddLineToPoint(w * 0.83, h * 0.39);
        plan.AddLineToPoint(w * 0.92, h * 0.39);
        plan.AddLineToPoint(w * 0.94, surface);
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(255, 255, 255, 220)).Width(3.0).Join(wxJOIN_ROUND)));
        gc->StrokePath(plan);
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(255, 210, 90)).Width(1.5)));
        gc->SetBrush(wxBrush(wxColour(255, 210, 90)));
        // Markers, 8-pixel circles, sit where the plan reaches and leaves the bottom and where it
        // reaches each of the three stops.
        for (const wxPoint2DDouble& p : {wxPoint2DDouble(w * 0.2, bottom), wxPoint2DDouble(w * 0.5, bottom),
                                         wxPoint2DDouble(w * 0.6, h * 0.62), wxPoint2DDouble(w * 0.72, h * 0.5),
                                         wxPoint2DDouble(w * 0.83, h * 0.39)})
            gc->DrawEllipse(p.m_x - 4, p.m_y - 4, 8, 8);

        // Bubbles rising from the bottom.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(wxColour(255, 255, 255, 150)).Width(1.2)));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        // Each row holds x and y as fractions, then a radius in pixels that does not scale.
        const double bubbles[][3] = {{0.36, 0.78, 5}, {0.38, 0.7, 4}, {0.35, 0.62, 3}, {0.37, 0.55, 2.5}};
        for (const auto& b : bubbles)
            gc->DrawEllipse(w * b[0] - b[2], h * b[1] - b[2], 2 * b[2], 2 * b[2]);

        // Font heights follow the picture's height: 51 and 16 pixels on a 300-pixel picture.
        gc->SetFont(wxFontInfo(wxSize(0, static_cast<int>(h * 0.17))).Bold().Family(wxFONTFAMILY_SWISS), kDeep);
        gc->DrawText("Duvra", w * 0.07, h * 0.03);
        gc->SetFont(wxFontInfo(wxSize(0, static_cast<int>(h * 0.055))).Family(wxFONTFAMILY_SWISS), kDeep);
        double tw = 0, th = 0;
        // Measured so that the subtitle's right end lands at 93% of the width.
        gc->GetTextExtent("Dive planning workstation", &tw, &th);
        gc->DrawText("Dive planning workstation", w * 0.93 - tw, h * 0.1);
    }
    return wxBitmap(image);
}
