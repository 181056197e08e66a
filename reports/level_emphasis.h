#pragma once
// How a level's status stands out in a row of the profile tables, the DECO
// Stops table and the worksheet's profile table: its depth and time cells,
// its gas percentage cells and its Status cell. The printed tables and the
// worksheet map these to their own fonts and colours; the table is the one
// place that says which status is emphasised how.
//
// Plain colours leave the cell's own colour (black, or green for a surface
// depth). A status the table does not name is not emphasised. Nothing fails.

enum class EEmphasisColour { Plain, Green, Blue, Red };

struct CEmphasis {
    EEmphasisColour m_Colour = EEmphasisColour::Plain;
    bool m_bBold = false;
    bool m_bItalic = false;
    friend bool operator==(const CEmphasis&, const CEmphasis&) = default;
};

// Depth and time at the level: bold for a user waypoint, blue bold for a
// stop, red bold for a deep stop.
CEmphasis GetLevelCellEmphasis(int status);
// The gas percentages: red where a default deco gas is switched to.
CEmphasis GetLevelGasEmphasis(int status);
// The Status cell: green bold at the surface, bold for a user waypoint, blue
// bold for a stop, red bold italic for a default deco gas change, red bold
// for a deep stop.
CEmphasis GetLevelStatusEmphasis(int status);
