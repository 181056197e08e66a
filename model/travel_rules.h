#pragma once
// The travel rules a plan edit and the computation share: how long a travel
// takes, and which rate a waypoint is offered for leaving it.
//
// Depths are lengths; a rate is a length per minute; times are minutes.
// Nothing here fails or shows a message: a rate of 0 leaves a distance
// undivided, as the unit values divide.

#include "model/units.h"

class CDescentData;
class CTemplateData;

// Minutes to travel `distance` at `rate`: the distance is taken into the
// rate's unit and divided by it, except that a rate of 0 leaves it undivided
// (100 ft at 0 ft/min take 100 minutes). Time never runs backwards, whatever
// sign a rate read from a file carries.
double TravelMinutes(CLength distance, const CLength& rate);
// The same between two depths.
double TravelMinutes(const CLength& from, const CLength& to, const CLength& rate);

// The rate offered for leaving a waypoint at `depth` towards the level at
// `next`: the template's descent rate for the depth when the next level is
// deeper, its ascent rate otherwise. With no level after it (`next` null),
// the descent rate at the surface, where a dive starts, and the ascent rate
// below it.
CLength OfferedRate(const CTemplateData& tmpl, const CLength& depth, const CLength* next);

// Two rates the entry dialogs would show alike (to a twentieth of a foot
// per minute): a rate shown in the other unit system and read back is still
// the rate it was.
bool IsSameRate(const CLength& a, const CLength& b);

// The rate `level` leaves with once a level at `next` follows it. A rate
// still at the one offered for the other direction (the template's ascent
// rate for its depth before a deeper level, its descent rate before a
// shallower one) turns into this direction's; any other rate, which the
// diver typed, is kept, as it is before a level at the same depth.
CLength RateTowards(const CTemplateData& tmpl, const CDescentData& level, const CLength& next);
