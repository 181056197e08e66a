/*
 * Sets up a new plan in two calls around the New Dive Profile dialog. PrepareNewPlan empties the
 * document, copies the default template and puts it at sea level with rested tissues. FillNewPlan
 * then takes the dive site and conditions from the dialog's level data and derives the surface and
 * ambient pressures from the altitude. It builds the first surface level, appends it and makes it
 * the computation's current level. FillNewPlan reads m_Template, so PrepareNewPlan must run first.
 */
#include "model/duvra_doc.h"

#include "model/level_data.h"
#include "model/plan_values.h"

#include <algorithm>

void CDuvraDoc::PrepareNewPlan()
{
    DeleteContents();
    // The template is copied before SetTitle because the shown title carries the template's name.
    m_Template.Copy(g_DefaultTemplate);
    SetTitle(m_strPlainTitle);
    m_Altitude = CLength(0.0, 0);
    m_dSurfacePressure = 1.0;
    m_Computation.ResetTissues(m_dSurfacePressure);
    // The ascent target is the ascent pressure times m_dSurfacePressure, so it is recomputed after
    // the pressure is reset.
    UpdateAscentPressure();
    if (IsBubbleModel(m_Template))
        m_Computation.m_bShowTissueData = false;
}

void CDuvraDoc::FillNewPlan(const CLevelData& data, const CLength& altitude)
{
    // Any nonzero water type is stored as 1 and zero as 0; for example, 2 becomes 1.
    m_wFreshWater = static_cast<WORD>(data.m_nWaterType != 0);
    m_nPenetration = data.m_nPenetration;
    m_Altitude = altitude;
    // The template's Calc Interval buttons hold for the plans made from it.
    m_CalcInterval = m_Template.m_ScalingDefaults.m_CalcInterval;
    m_MaxDepth = CLength(0.0, 0);
    m_dTotalTime = 0.0;
    m_bRecalcPending = false;
    m_Computation.m_bComputationOK = true;

    CLength site(altitude);
    m_dSurfacePressure = AltitudeToPressure(site);
    UpdateAscentPressure();
    // The ambient pressure at zero depth follows from the site's pressure and water type, and the
    // inspired inert pressure the computation starts from is taken from it.
    m_dStepAmbient = DepthToPartialPressure(1.0, CLength(0.0, 0), m_dSurfacePressure, m_wFreshWater);
    m_Computation.m_dInspiredInert = CDiveComputation::GetInspiredPressure(0.79, m_dStepAmbient);

    auto first = std::make_unique<CDescentData>();
    first->m_Depth = CLength(0.0, 0);
    first->m_Rate = data.m_Rate;
    std::copy(std::begin(data.m_dFraction), std::end(data.m_dFraction), first->m_dFraction);
    // The workload is clamped to 0..5 (7 becomes 5, -1 becomes 0), and negative gas family and
    // list values become 0, so the WORD casts never wrap.
    first->m_wOptions[kOptionWorkload] = static_cast<WORD>(std::clamp(data.m_nWorkload, 0, 5));
    first->m_wOptions[kOptionGasFamily] = static_cast<WORD>(std::max(0, data.m_nGasFamily));
    for (int i = 0; i < kGasLists; ++i)
        first->m_wOptions[kOptionGasList + i] = static_cast<WORD>(std::max(0, data.m_nGasList[i]));
    CDiveComputation::SetLevelPPO2(m_Plan, first.get(), first.get());
    first->m_dTemperature = data.m_dTemperature;
    first->m_wPenetration = static_cast<WORD>(data.m_nPenetration != 0);
    // The physiology factor is computed last, from the level as filled above.
    first->m_dPhysiologyFactor = ComputeLevelPhysiologyFactor(first.get());
    // AddLevel takes ownership and returns the stored level; the computation only borrows it as
    // its current level.
    CDescentData* added = AddLevel(std::move(first));
    m_Computation.m_pCurrentLevel = added;

    m_Computation.m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
    // The computation stands where the new plan does: at its site, at the
    // surface, with rested tissues.
    m_WorkingCopy.m_Figures = m_Plan.m_Figures;
    m_Computation.ResetTissues();
    // The first level keeps the tissue state of the freshly reset computation.
    std::copy(std::begin(m_Computation.m_Tissue), std::end(m_Computation.m_Tissue), std::begin(added->m_Tissue));
}
