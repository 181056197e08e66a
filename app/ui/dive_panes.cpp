/*
 * Carries the scaling commands to a dive window's panes, holding only its frame: each call reaches
 * the profile view's scale or the tissue view through it.
 */
#include "app/ui/dive_panes.h"

#include "app/profile_scale.h"
#include "app/ui/duvra_frame.h"
#include "app/ui/duvra_view.h"
#include "app/ui/tissue_view.h"

bool CDivePanes::IsAutoScale() const { return m_frame.GetProfileView()->GetScale()->IsAutoScale(); }

void CDivePanes::SetAutoScale(bool on)
{
    CDuvraView* view = m_frame.GetProfileView();
    view->GetScale()->SetAutoScale(on);
    // Turning automatic scaling on fits the graph at once; turning it off keeps the present ticks.
    // Either way the graph is redrawn.
    if (on)
        view->AutoScale();
    view->Redraw();
}

CLength CDivePanes::GetDepthPerTick(int units) const
{
    const CProfileScale& scale = *m_frame.GetProfileView()->GetScale();
    // The tick is read in the scale's own units, metric or not, then converted to the units asked
    // for.
    CLength depth(scale.GetDepthPerTic(), scale.IsMetric() ? 1 : 0);
    depth.SetUnits(units);
    return depth;
}

double CDivePanes::GetMinutesPerTick() const { return m_frame.GetProfileView()->GetScale()->GetMinutesPerTic(); }

void CDivePanes::SetScale(const CLength& depthPerTick, double minutesPerTick)
{
    m_frame.GetProfileView()->SetScale(depthPerTick, minutesPerTick);
}

int CDivePanes::GetTissueScale() const { return m_frame.GetTissueView()->GetLogic().GetScale(); }

void CDivePanes::SetTissueScale(int pixelsPerBar) { m_frame.GetTissueView()->SetScale(pixelsPerBar); }
