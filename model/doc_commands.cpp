#include "model/duvra_doc.h"

#include "model/plan_values.h"
#include "model/update_hints.h"
#include "platform/app_services.h"
#include "platform/cmd_ui.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

// An optimisation cannot be taken back, so a plan with unsaved changes is
// offered for saving first. False when the person cancelled or the save
// failed.
bool ContinueAfterSaving(CDuvraDoc& doc)
{
    if (!doc.IsModified())
        return true;
    const std::string question = "Save changes to " + doc.m_strPlainTitle + "?";
    switch (GetUI().MessageBox(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
    case MsgResult::Yes: return doc.OnFileSave();
    case MsgResult::No: return true;
    default: return false;
    }
}

}  // namespace

void CDuvraDoc::OnToolsGasOptimization()
{
    if (!ContinueAfterSaving(*this))
        return;
    if (IsGasOptimizationOn()) {
        GetUI().MessageBox(LoadResourceString(IDS_CANNOT_REMOVE_OPTIMIZATION), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    // A plan the optimiser refuses stays as it was, not optimised: with the
    // flag set, every later recalculation would be refused again.
    if (!EndsAtSurface(m_Levels)) {
        GetUI().MessageBox(LoadResourceString(IDS_NOT_AT_SURFACE), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    m_bGasOptimized = true;
    RunGasOptimization();
}

void CDuvraDoc::OnToggleWarnings() { m_bWarningsEnabled = !m_bWarningsEnabled; }

void CDuvraDoc::OnUpdateToggleWarnings(CCmdUI& cmdUI) const { cmdUI.SetCheck(m_bWarningsEnabled); }

void CDuvraDoc::OnToggleDefaults()
{
    m_bDefaultsEnabled = !m_bDefaultsEnabled;
    // The computation puts the J-factors on the waypoints as entered, or
    // takes them off.
    Recalculate();
}

void CDuvraDoc::OnToggle3DView()
{
    if (!IsBubbleModel(m_Template))
        GetAppServices().Set3DView(!GetAppServices().Get3DView());
    UpdateAllViews(nullptr, kHint3DViewSwitched);
}

void CDuvraDoc::OnUpdateToggle3DView(CCmdUI& cmdUI) const
{
    cmdUI.Enable(!IsBubbleModel(m_Template));
}

void CDuvraDoc::OnToggleDeepStops()
{
    if (IsBubbleModel(m_Template))
        return;
    CDecoDefaults& deco = m_Template.m_DecoDefaults;
    deco.m_bDeepStops = deco.m_bDeepStops ? 0 : 1;
    // The post-dive ascent altitude's default follows the deep-stop setting.
    m_Template.m_AltitudeDefaults.OnDeepStopsChanged(deco.m_bDeepStops);
    UpdateAscentPressure();
    Recalculate();
}

void CDuvraDoc::OnUpdateToggleDeepStops(CCmdUI& cmdUI) const
{
    const bool bubbleModel = IsBubbleModel(m_Template);
    cmdUI.Enable(!bubbleModel);
    if (!bubbleModel)
        cmdUI.SetCheck(m_Template.m_DecoDefaults.m_bDeepStops != 0);
}
