#pragma once
// The three axes of a chart (0 = x, 1 = y, 2 = z), their ticks and labels,
// and the grids and walls on the box's planes.
//
// An axis runs from the transform's scale minimum to its own maximum (the
// box maximum given to NewChart3D until SetAxisMax changes it). It is drawn
// as a line through the two intercept coordinates, ticks and labels on the
// side facing away from the middle of the box on screen.
//
// Planes are named by the two axes they contain: 0 = x-y (the floor),
// 1 = x-z, 2 = y-z. Each is drawn on whichever of its two box faces is
// farther from the viewer, so a grid or wall never covers the surface.

#include "chart3d/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CChart3D;
class CTransform3D;

struct CAxisTick {
    double value;
    bool major;
    std::string label;  // set on labelled (major) ticks only
};

class CAxes3D {
public:
    CAxes3D(const CAxes3D&) = delete;
    CAxes3D& operator=(const CAxes3D&) = delete;

    void SetAxisMax(int axis, double max);

    // Ticks at origin + k * step inside the axis range; every perMajor-th
    // of them, counted from the origin, is a major tick that carries a label
    // (perMajor below 1 counts as 1). minorLength and majorLength are tick
    // lengths as fractions of the box edge on screen; 0 keeps the default
    // (0.015 and 0.03). Labels show the value with at most `decimals`
    // decimals, trailing zeros dropped. A step of 0 or less draws no ticks.
    void SetAxisTics(int axis, double origin, double step, int perMajor, double minorLength,
                     double majorLength, int decimals);

    void SetAxisColor(int axis, const CColor3D& colour);
    void SetAxisTicColor(int axis, const CColor3D& colour);
    void SetAxisTitleColor(int axis, const CColor3D& colour);

    // show: non-zero draws labels at the major ticks.
    // source: 0 numbers; otherwise texts[k] on the k-th major tick (counted
    //   from the axis minimum) for k below count, the number beyond.
    // gap: extra pixels between a tick's end and its label.
    // reserved: kept for the caller's layout; labels are always horizontal.
    // points: label height in points at 96 pixels an inch, scaled further by
    //   SetAxisLabelsSize.
    void SetAxisLabels(int axis, int show, int source, int gap, int reserved, int points,
                       const CColor3D& colour, const char* const* texts, int count);
    void SetAxisLabelsSize(int axis, double factor);

    // The axis passes through these two coordinates of the other axes, taken
    // in x, y, z order: (y, z) for axis 0, (x, z) for 1, (x, y) for 2.
    // Until set they are the box minima.
    void SetAxisIntercept(int axis, double first, double second);

    // Grid lines on a plane: firstAxis / secondAxis non-zero draws lines at
    // the ticks of the plane's first / second axis (x and y for the floor),
    // width in pixels (at least 1), style 0 solid and otherwise dotted;
    // allTicks 0 puts lines at major ticks only, otherwise at every tick.
    void SetPlaneGrid(int plane, int firstAxis, int secondAxis, const CColor3D& colour,
                      double width, int style, int allTicks);
    // Fills the plane with `fill` and outlines it with `border`.
    void SetWallPlane(int plane, const CColor3D& fill, const CColor3D& border);

    // Not called by every user of the chart: an axis has no title until set.
    // The built-in font covers digits, '.', '-', '+', space and the letters of
    // "Time", "Compartment" and "Tissue Pressure"; other characters show as a
    // hollow box.
    void SetAxisTitle(int axis, const std::string& title);

    // The ticks the chart draws on an axis, minimum first.
    std::vector<CAxisTick> GetAxisTicks(int axis) const;

private:
    friend class CChart3D;
    CAxes3D(const point3Dtype& max, const CTransform3D* transform, std::uint64_t* revision);
    void Touch() { ++*m_pRevision; }
    static bool Valid(int index) { return index >= 0 && index < 3; }
    double AxisMin(int axis) const;

    struct CAxis {
        double max = 0.0;
        double origin = 0.0;
        double step = 0.0;
        int perMajor = 1;
        double minorLength = 0.0;
        double majorLength = 0.0;
        int decimals = 0;
        CColor3D colour;
        CColor3D ticColour;
        CColor3D titleColour;
        bool showLabels = true;
        bool textLabels = false;
        int gap = 0;
        int points = 7;
        double labelsSize = 1.0;
        CColor3D labelColour;
        std::vector<std::string> texts;
        bool interceptSet = false;
        double intercept[2] = {0.0, 0.0};
        std::string title;
    };
    struct CPlane {
        bool grid[2] = {false, false};
        CColor3D gridColour;
        int gridWidth = 1;
        bool dotted = false;
        bool allTicks = false;
        bool wall = false;
        CColor3D fill;
        CColor3D border;
    };

    std::array<CAxis, 3> m_axes;
    std::array<CPlane, 3> m_planes;
    const CTransform3D* m_pTransform;
    std::uint64_t* m_pRevision;
};
