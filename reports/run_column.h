#pragma once
// The Time and Run columns of every table and worksheet that lists the plan's
// levels, so that they all agree with each other and with the plan item's
// rows.
//
// Feed it every level of the plan in order, printed or not. Time is the stay
// as entered (J-factor minutes taken out, CRunColumn counts them). Run is the
// level's run time less the run origin and less the minutes taken out since
// that origin: the diver's clock as entered, from the start of the dive. The
// origin is the first level; a level at the surface shows its own run from
// the current origin and then becomes the origin of the levels after it,
// with the minutes taken out starting again from none, since the run times
// after it already include what came before. A stop never resets anything:
// the minutes taken out of the bottom are still missing when the diver
// reaches the stops. Minutes; nothing fails.

#include "model/duvra_doc.h"

struct CRunColumnEntry {
    double m_dTime = 0.0;
    double m_dRun = 0.0;
};

class CRunColumn {
public:
    explicit CRunColumn(const CDuvraDoc& doc) : m_Doc(doc) {}

    // The entry of the next level of the walk.
    CRunColumnEntry Next(const CDescentData& level);

private:
    const CDuvraDoc& m_Doc;
    bool m_bStarted = false;
    double m_dOrigin = 0.0;
    double m_dRemoved = 0.0;
};
