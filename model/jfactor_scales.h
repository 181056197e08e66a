#pragma once
// The J-factors as multipliers, and a waypoint's entered values against the
// values it is computed with.
//
// While the defaults are on, the user's and the optimiser's waypoints are
// computed and drawn with their depth, stay (below the surface) and every gas
// but hydrogen multiplied by 1 + the template's factor; the diver's own values
// stay in the level's entered record (CDescentData::m_Entered). A factor of
// -100 % or less (only a damaged file holds one) counts as none. The depth
// factor's number is a fraction whatever unit it is held in.
//
// A shown value that is no longer the entered one times its scale was edited
// on screen or in a dialog, with the scales in force: it is taken back to an
// entered value by dividing, choosing the shortest decimal that gives the
// shown value back exactly, so a typed 130 ft stays 130 ft. Nothing here
// fails.

#include "model/descent_data.h"

class CTemplateData;

struct CJFactorScales {
    double m_dDepth = 1.0;
    double m_dStay = 1.0;
    // Indexed by gas, kGasO2 .. kGasAr; hydrogen's is always 1.
    double m_dGas[kMixGases] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

    // The template's factors.
    static CJFactorScales Of(const CTemplateData& tmpl);

    bool IsIdentity() const;
    bool operator==(const CJFactorScales& other) const;
};

// The level's values as entered, given the scales its shown values were
// made with: each value whose entered record times its scale is what is
// shown comes from the record, every other one from the shown value divided
// by its scale.
CEnteredLevel EnteredOf(const CDescentData& level, const CJFactorScales& scales);

// The level's shown depth, stay and gases from its entered record.
void ShowEntered(CDescentData& level, const CJFactorScales& scales);

// Whether the level is a waypoint of the diver's or of the optimiser's: a
// level that keeps an entered record and takes the J-factors.
bool IsEnteredWaypoint(const CDescentData& level);
