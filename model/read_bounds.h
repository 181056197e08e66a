#pragma once
// The checks a plan or template read from a file passes before anything of it
// is used: every number is a number (no NaN, no infinity); depths, rates and
// stays are not negative; gas fractions lie between 0 and 1 (a level's up to
// 1 plus the largest gas J-factor, which its stored fractions carry);
// J-factors lie in the J-factor dialog's range; the gas-optimisation targets
// and, unless the bubble model computes, the half-times and b values lie
// where their pages and dialogs keep them; and depths, rates, stays and
// altitudes stay within the plan limits (plan_limits.h). Such values are
// nothing the program writes, so a file holding one is damaged: each check
// throws CArchiveException, which the readers report as "Unsupported file
// format." and which leaves the document or template as it was.

#include "model/units.h"

class CDescentData;
class CTemplateData;

namespace read_bounds {

void CheckNumber(double value, const char* what);
// Feet from 0 to the deepest a plan may be.
void CheckDepth(const CLength& depth, const char* what);
// Feet from 0 to the deepest a computation of such a plan reaches.
void CheckComputedDepth(const CLength& depth, const char* what);
void CheckAltitude(const CLength& altitude, const char* what);

// Every stored field of a level, new or old record.
void CheckLevel(const CDescentData& level);
// Every field the template stream stores.
void CheckTemplate(const CTemplateData& tmpl);

}  // namespace read_bounds
