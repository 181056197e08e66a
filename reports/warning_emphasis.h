#pragma once
// Which figures of a dive warn, and how loudly: the CNS clock, the highest,
// lowest and a level's PPO2, and the deepest END. The printed tables, the
// bail-out table and the worksheets show these as the one classification
// says, each in its own fonts and colours (reports/table_layout.h, the
// worksheet's SetEmphasis); this is the one place that sets the bands.
//
// A figure that warns is red; one at or past the hard limit is bold red as
// well. Pressures are judged in bar, whatever unit they are printed in. A
// value that compares with nothing (NaN) does not warn. Nothing fails.

#include "reports/level_emphasis.h"

// Red from 90 %, bold from 100 %.
CEmphasis GetCnsEmphasis(double percent);
// Red from 1.5 bar, bold from 1.6.
CEmphasis GetHighestPPO2Emphasis(double bar);
// Red at 0.2 bar and below, bold at 0.15 and below.
CEmphasis GetLowestPPO2Emphasis(double bar);
// A PPO2 of a level row: the lowest PPO2's bands up to 0.2 bar, the highest
// PPO2's above, so that 1.6 is bold red as in the summary.
CEmphasis GetRowPPO2Emphasis(double bar);
// END class 1 (GetEndClass, reports/profile_table.h) red, 2 bold red; any
// other class does not warn.
CEmphasis GetEndEmphasis(int endClass);
