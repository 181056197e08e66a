/*
 * Maps each settings command id to an application handler, an optional document handler and a
 * menu-state function, all held in the kCommands table. The application handlers edit a
 * CTemplateData through ISettingsDialogs and return true on OK. The document handlers reuse them
 * and then update the document's calculation interval, tissue display, ascent pressure, dive panes
 * and recalculation. The Run and Update entry points look up the id with Find and dispatch to the
 * entry. Until SetSettingsHost installs a host, GetSettingsHost returns a built-in host whose
 * dialogs all cancel and which reports no dive panes.
 */
#include "settings/settings_commands.h"

#include "model/duvra_doc.h"
#include "model/plan_values.h"
#include "model/template_data.h"
#include "model/update_hints.h"
#include "platform/cmd_ui.h"
#include "resources/command_ids.h"
#include "settings/algorithm_logic.h"
#include "settings/compartment_logic.h"
#include "settings/gas_list_logic.h"
#include "settings/jfactor_logic.h"
#include "settings/rgbm_logic.h"
#include "settings/scaling_logic.h"

#include <algorithm>
#include <iterator>

namespace {

// ---- the stand-in host ----

class CStandInHost : public ISettingsHost {
public:
    // The dialogs all return false, so every command run through this host behaves as if
    // cancelled.
    ISettingsDialogs& Dialogs() override { return m_dialogs; }
    std::unique_ptr<IDivePanes> ActiveDivePanes() override { return nullptr; }

private:
    CCancellingDialogs m_dialogs;
};

// Returned by GetSettingsHost whenever g_host is null.
CStandInHost g_standIn;
ISettingsHost* g_host = nullptr;

// ---- the records' dialogs ----
// Each runs its dialog on a copy of its record; on OK the copy goes back and
// the template is marked modified. True on OK.

bool EditAlgorithm(int, CTemplateData& t, ISettingsDialogs& d)
{
    CAlgorithmLogic dlg(t.m_bMetric);
    dlg.m_Record = t.m_AlgorithmDefaults;
    // The lambda holds d by reference, so it may only be called while this run of the dialog is
    // under way.
    dlg.SetShowWarnings([&d] { d.RunRgbmWarnings(); });
    if (!d.RunAlgorithm(dlg))
        return false;
    // Unlike the other editors, the record goes back through StoreAlgorithmChoice rather than a
    // plain assignment.
    StoreAlgorithmChoice(t, dlg.m_Record);
    return true;
}

// Only a changed parameter marks the template modified.
bool EditRgbm(int, CTemplateData& t, ISettingsDialogs& d)
{
    CRgbmLogic dlg;
    dlg.m_Params = t.m_AlgorithmDefaults.m_Rgbm;
    if (!d.RunRgbm(dlg))
        return false;
    // With equal parameters, OK leaves the template's modified flag as it was, yet the function
    // still returns true.
    if (dlg.m_Params != t.m_AlgorithmDefaults.m_Rgbm) {
        t.m_AlgorithmDefaults.m_Rgbm = dlg.m_Params;
        t.SetModified();
    }
    return true;
}

// Shared by EditJFactors and DocJFactors. `chosen` is written only on OK, so on Cancel the
// caller's value is untouched.
bool RunJFactorDialog(CTemplateData& t, ISettingsDialogs& d, CJFactorDefaults& chosen)
{
    CJFactorLogic dlg(t.m_bMetric);
    dlg.m_Record = t.m_JFactorDefaults;
    if (!d.RunJFactor(dlg))
        return false;
    chosen = dlg.m_Record;
    return true;
}

bool EditJFactors(int, CTemplateData& t, ISettingsDialogs& d)
{
    CJFactorDefaults chosen;
    if (!RunJFactorDialog(t, d, chosen))
        return false;
    t.m_JFactorDefaults = chosen;
    t.SetModified();
    return true;
}

bool EditHalfTimes(int, CTemplateData& t, ISettingsDialogs& d)
{
    CHalfTimeLogic dlg(t.m_bMetric);
    // The dialog is given the current algorithm together with the compartment table it edits.
    dlg.m_nAlgorithm = t.m_AlgorithmDefaults.m_nAlgorithm;
    dlg.m_Table = t.m_CompartmentTable;
    if (!d.RunHalfTime(dlg))
        return false;
    t.m_CompartmentTable = dlg.m_Table;
    t.SetModified();
    return true;
}

bool EditABValues(int, CTemplateData& t, ISettingsDialogs& d)
{
    CABValuesLogic dlg(t.m_bMetric, t.m_AlgorithmDefaults.m_nAlgorithm);
    dlg.m_Table = t.m_CompartmentTable;
    if (!d.RunABValues(dlg))
        return false;
    t.m_CompartmentTable = dlg.m_Table;
    t.SetModified();
    return true;
}

bool EditScaling(int, CTemplateData& t, ISettingsDialogs& d)
{
    CScalingLogic dlg(t.m_bMetric);
    dlg.m_Record = t.m_ScalingDefaults;
    if (!d.RunScaling(dlg))
        return false;
    t.m_ScalingDefaults = dlg.m_Record;
    t.SetModified();
    return true;
}

bool EditCustomGases(int, CTemplateData& t, ISettingsDialogs& d)
{
    CCustomGasLogic dlg(t.m_bMetric);
    dlg.m_Mixes = t.m_GasMixTable;
    if (!d.RunCustomGas(dlg))
        return false;
    t.m_GasMixTable = dlg.m_Mixes;
    t.SetModified();
    return true;
}

// The gas-list dialogs point at their own list, so it is filled in place.
template <typename Logic, typename Mix, std::size_t N>
bool EditGasList(CTemplateData& t, Mix (&list)[N], ISettingsDialogs& d, bool (ISettingsDialogs::*run)(Logic&))
{
    Logic dlg(t.m_bMetric);
    // Copies N entries into dlg.m_Mixes, which must hold at least N mixes; the copy back on OK
    // writes every entry of dlg.m_Mixes into `list`.
    std::copy(std::begin(list), std::end(list), std::begin(dlg.m_Mixes));
    if (!(d.*run)(dlg))
        return false;
    std::copy(std::begin(dlg.m_Mixes), std::end(dlg.m_Mixes), std::begin(list));
    t.SetModified();
    return true;
}

bool EditNitrox(int, CTemplateData& t, ISettingsDialogs& d)
{
    return EditGasList(t, t.m_NitroxMixes, d, &ISettingsDialogs::RunNitrox);
}

bool EditTrimix(int, CTemplateData& t, ISettingsDialogs& d)
{
    return EditGasList(t, t.m_TrimixMixes, d, &ISettingsDialogs::RunTrimix);
}

bool EditHeliox(int, CTemplateData& t, ISettingsDialogs& d)
{
    return EditGasList(t, t.m_HelioxMixes, d, &ISettingsDialogs::RunHeliox);
}

template <typename Record, Record CTemplateData::*field, bool (ISettingsDialogs::*run)(int, Record&)>
bool EditSheet(int id, CTemplateData& t, ISettingsDialogs& d)
{
    // Checked before anything is copied, so a runner without this sheet reports Cancel and leaves
    // the template unmarked.
    if (!d.HasDefaultsSheet(id))
        return false;
    // The sheet edits a local copy, so Cancel leaves the template field unchanged.
    Record copy = t.*field;
    if (!(d.*run)(t.m_bMetric, copy))
        return false;
    t.*field = copy;
    t.SetModified();
    return true;
}

// ---- the toggles and option buttons ----
// The application's handlers; they return true as the dialogs' OK does.

bool ToggleUnits(int, CTemplateData& t, ISettingsDialogs&)
{
    // Any value other than 1 becomes 1, and 1 becomes 0.
    t.m_bMetric = t.m_bMetric == 1 ? 0 : 1;
    // Called after the flag flips, so the template's values are converted into the new unit
    // system.
    t.ApplyUnitSystem();
    t.SetModified();
    return true;
}

bool ToggleAutoScale(int, CTemplateData& t, ISettingsDialogs&)
{
    // Same rule as the units toggle: 1 becomes 0, and anything else becomes 1.
    t.m_ScalingDefaults.m_bAutoScale = t.m_ScalingDefaults.m_bAutoScale == 1 ? 0 : 1;
    t.SetModified();
    return true;
}

bool ToggleRealTime(int, CTemplateData& t, ISettingsDialogs&)
{
    t.m_ScalingDefaults.m_bRealTime = t.m_ScalingDefaults.m_bRealTime == 1 ? 0 : 1;
    t.SetModified();
    return true;
}

// The interval a Calc Interval command sets in `t`.
CLength CalcIntervalOf(int id, const CTemplateData& t)
{
    // The second argument of CLength is the unit flag. For example, in a metric template the 3 ft
    // item gives 1 m and the 10 ft item gives 3 m, while the 1 ft and 2 ft items stay in feet in
    // both systems.
    const bool metric = t.m_bMetric == 1;
    switch (id) {
    case ID_CALC_INTERVAL_1FT: return CLength(1.0, 0);
    case ID_CALC_INTERVAL_2FT: return CLength(2.0, 0);
    case ID_CALC_INTERVAL_3FT: return metric ? CLength(1.0, 1) : CLength(3.0, 0);
    // Any id without its own case, including the 10 ft item, lands here.
    default: return metric ? CLength(3.0, 1) : CLength(10.0, 0);
    }
}

bool SetCalcInterval(int id, CTemplateData& t, ISettingsDialogs&)
{
    t.m_ScalingDefaults.m_CalcInterval = CalcIntervalOf(id, t);
    t.SetModified();
    return true;
}

// Any id other than 15, 30 or 60 maps to 90.
int TissueScaleOf(int id)
{
    switch (id) {
    case ID_TISSUE_SCALING_15: return 15;
    case ID_TISSUE_SCALING_30: return 30;
    case ID_TISSUE_SCALING_60: return 60;
    default: return 90;
    }
}

bool SetTissueScale(int id, CTemplateData& t, ISettingsDialogs&)
{
    t.m_ScalingDefaults.m_nTissueScale = TissueScaleOf(id);
    t.SetModified();
    return true;
}

// Returns whatever the open dialog reports, so only a completed load triggers the document's
// follow-up work.
bool LoadTemplate(int, CTemplateData& t, ISettingsDialogs&) { return t.DoOpenDialog(); }

bool SaveTemplateAs(int, CTemplateData& t, ISettingsDialogs&) { return t.DoSaveAsDialog(); }

bool ResetAll(int, CTemplateData& t, ISettingsDialogs&)
{
    t.ResetToDefaults();
    return true;
}

// ---- the document's own versions ----

void DocAlgorithm(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    if (!EditAlgorithm(id, doc.m_Template, d))
        return;
    // Tissue data is shown only when the template's model is not the bubble model; it is set
    // before recalculating.
    doc.Computation().m_bShowTissueData = !IsBubbleModel(doc.m_Template);
    doc.Recalculate();
}

// The computation puts the new factors on the waypoints as entered.
void DocJFactors(int, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    // Does the same as EditJFactors and then recalculates, because this entry has its own document
    // handler.
    CTemplateData& t = doc.m_Template;
    CJFactorDefaults chosen;
    if (!RunJFactorDialog(t, d, chosen))
        return;
    t.m_JFactorDefaults = chosen;
    t.SetModified();
    doc.Recalculate();
}

void DocAltitude(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    using Edit = bool (*)(int, CTemplateData&, ISettingsDialogs&);
    constexpr Edit edit =
        EditSheet<CAltitudeDefaults, &CTemplateData::m_AltitudeDefaults, &ISettingsDialogs::RunAltitudeSheet>;
    if (!edit(id, doc.m_Template, d))
        return;
    // The ascent pressure is refreshed before Recalculate so the computation uses the newly edited
    // altitude values.
    doc.UpdateAscentPressure();
    doc.Recalculate();
}

// The targets change only what the optimiser composes: a plan without
// optimised mixes has nothing to compute again.
void DocGasOptimization(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    using Edit = bool (*)(int, CTemplateData&, ISettingsDialogs&);
    constexpr Edit edit =
        EditSheet<CGasOptDefaults, &CTemplateData::m_GasOptDefaults, &ISettingsDialogs::RunGasOptSheet>;
    if (!edit(id, doc.m_Template, d))
        return;
    // Only the optimiser is rerun, not a full recalculation.
    if (doc.IsGasOptimizationOn())
        doc.RunGasOptimization();
}

// The scaling record takes what the dive window shows, so the dialog opens
// on the graph's present ticks.
void CopyPanesIntoTemplate(CTemplateData& t, const IDivePanes& panes)
{
    // The calculation interval and the real-time flag are left as the template holds them.
    CScalingDefaults& s = t.m_ScalingDefaults;
    s.m_bAutoScale = panes.IsAutoScale() ? 1 : 0;
    // The depth is read in the template's unit system: 1 when metric, otherwise 0.
    s.m_DepthPerTick = panes.GetDepthPerTick(t.m_bMetric == 1 ? 1 : 0);
    s.m_dMinutesPerTick = panes.GetMinutesPerTick();
    s.m_nTissueScale = panes.GetTissueScale();
}

void TakeCalcInterval(CDuvraDoc& doc)
{
    const CLength& interval = doc.m_Template.m_ScalingDefaults.m_CalcInterval;
    // An unchanged interval touches nothing. A change marks a recalculation as pending and redraws
    // all views.
    if (interval == doc.m_CalcInterval)
        return;
    doc.m_CalcInterval = interval;
    doc.m_bRecalcPending = true;
    doc.UpdateAllViews(nullptr, kHintRedraw);
}

void DocScaling(int, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes* panes)
{
    // Without a dive window the dialog is not opened at all.
    if (!panes)
        return;
    CTemplateData& t = doc.m_Template;
    CopyPanesIntoTemplate(t, *panes);
    // Taken after copying the panes, so "changed" below means changed from what the window showed.
    const CScalingDefaults before = t.m_ScalingDefaults;
    CScalingLogic dlg(t.m_bMetric);
    dlg.m_Record = before;
    if (!d.RunScaling(dlg))
        return;
    const CScalingDefaults& after = dlg.m_Record;
    t.m_ScalingDefaults = after;
    if (after.m_nTissueScale != before.m_nTissueScale)
        panes->SetTissueScale(after.m_nTissueScale);
    // Only the parts that changed are pushed to the panes.
    if (after.m_bAutoScale != before.m_bAutoScale)
        panes->SetAutoScale(after.m_bAutoScale != 0);
    // New ticks are applied only in manual mode. For example, with automatic scaling left on,
    // edited ticks are stored in the template but never reach the graph.
    if (after.m_bAutoScale == 0 &&
        (after.m_DepthPerTick != before.m_DepthPerTick || after.m_dMinutesPerTick != before.m_dMinutesPerTick)) {
        panes->SetScale(after.m_DepthPerTick, after.m_dMinutesPerTick);
        doc.UpdateAllViews(nullptr, kHintRedraw);
    }
    TakeCalcInterval(doc);
    // The template is marked modified and the plan recalculated even when OK changed nothing.
    t.SetModified();
    doc.Recalculate();
}

void DocAutoScale(int, CDuvraDoc& doc, ISettingsDialogs&, IDivePanes* panes)
{
    if (!panes)
        return;
    CTemplateData& t = doc.m_Template;
    CopyPanesIntoTemplate(t, *panes);
    CScalingDefaults& s = t.m_ScalingDefaults;
    // Any nonzero value counts as on and becomes 0.
    s.m_bAutoScale = s.m_bAutoScale ? 0 : 1;
    panes->SetAutoScale(s.m_bAutoScale != 0);
    // When switching to manual, the graph is given the ticks just read from it, so it keeps its
    // present scale.
    if (!s.m_bAutoScale)
        panes->SetScale(s.m_DepthPerTick, s.m_dMinutesPerTick);
    doc.UpdateAllViews(nullptr, kHintRedraw);
    t.SetModified();
    doc.Recalculate();
}

// Whatever interval the plan had, it starts again from the factory step of
// the new unit system, in the template as in the plan.
void DocToggleUnits(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    CTemplateData& t = doc.m_Template;
    ToggleUnits(id, t, d);
    // Whatever interval was set before, the factory step of the new unit system replaces it;
    // AdoptTemplate then copies it into the document.
    const CLength interval = FactoryInterval(t.m_bMetric == 1 ? 1 : 0);
    t.m_ScalingDefaults.m_CalcInterval = interval;
    AdoptTemplate(doc);
    doc.UpdateAllViews(nullptr, kHintUnitsChanged);
    doc.Recalculate();
}

void DocCalcInterval(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    // The template is changed first, so TakeCalcInterval compares the new interval with the
    // document's.
    SetCalcInterval(id, doc.m_Template, d);
    TakeCalcInterval(doc);
    doc.Recalculate();
}

// A picture setting: the plan is not computed again.
void DocTissueScale(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes* panes)
{
    // Tissue scale is a display setting, so the plan is not recalculated.
    SetTissueScale(id, doc.m_Template, d);
    if (panes)
        panes->SetTissueScale(doc.m_Template.m_ScalingDefaults.m_nTissueScale);
}

void DocLoadTemplate(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    if (LoadTemplate(id, doc.m_Template, d)) {
        AdoptTemplate(doc);
        doc.UpdateAllViews(nullptr, kHintUnitsChanged);
        doc.Recalculate();
    }
    // The title is reset whether or not the load completed.
    doc.SetTitle(doc.m_strPlainTitle);
}

void DocSaveTemplateAs(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    SaveTemplateAs(id, doc.m_Template, d);
    doc.SetTitle(doc.m_strPlainTitle);
}

void DocResetAll(int id, CDuvraDoc& doc, ISettingsDialogs& d, IDivePanes*)
{
    // The whole template is replaced, so AdoptTemplate carries the interval, tissue display and
    // ascent pressure into the document.
    ResetAll(id, doc.m_Template, d);
    AdoptTemplate(doc);
    doc.Recalculate();
}

// ---- menu item states ----

void Enabled(int, const CTemplateData&, const ISettingsDialogs&, CCmdUI& ui) { ui.Enable(); }

void SheetState(int id, const CTemplateData&, const ISettingsDialogs& d, CCmdUI& ui)
{
    // Disabled whenever the runner has no sheet for this id.
    ui.Enable(d.HasDefaultsSheet(id));
}

void RgbmState(int, const CTemplateData& t, const ISettingsDialogs&, CCmdUI& ui) { ui.Enable(IsBubbleModel(t)); }

void UnitsState(int, const CTemplateData& t, const ISettingsDialogs&, CCmdUI& ui) { ui.SetCheck(t.m_bMetric == 1); }

void AutoScaleState(int, const CTemplateData& t, const ISettingsDialogs&, CCmdUI& ui)
{
    ui.SetCheck(t.m_ScalingDefaults.m_bAutoScale == 1);
}

// The bubble model computes at its own pace and draws no live tissues.
void RealTimeState(int, const CTemplateData& t, const ISettingsDialogs&, CCmdUI& ui)
{
    // Enabled only when the template does not use the bubble model.
    ui.Enable(!IsBubbleModel(t));
    ui.SetCheck(t.m_ScalingDefaults.m_bRealTime == 1);
}

void CalcIntervalState(int id, const CTemplateData& t, const ISettingsDialogs&, CCmdUI& ui)
{
    ui.Enable(!IsBubbleModel(t));
    // The stored interval is compared as a length against the one this item would set, so in a
    // metric template 3 m checks the 10 ft item.
    ui.SetCheck(t.m_ScalingDefaults.m_CalcInterval == CalcIntervalOf(id, t));
}

void TissueScaleState(int id, const CTemplateData& t, const ISettingsDialogs&, CCmdUI& ui)
{
    ui.SetCheck(t.m_ScalingDefaults.m_nTissueScale == TissueScaleOf(id));
}

// In a dive window the button shows what the graph does.
void DocAutoScaleState(const CDuvraDoc& doc, const IDivePanes* panes, CCmdUI& ui)
{
    // With a dive window open, the check follows the graph itself rather than the template.
    ui.SetCheck(panes ? panes->IsAutoScale() : doc.m_Template.m_ScalingDefaults.m_bAutoScale == 1);
}

// ---- the table ----

using AppRun = bool (*)(int, CTemplateData&, ISettingsDialogs&);
using DocRun = void (*)(int, CDuvraDoc&, ISettingsDialogs&, IDivePanes*);
using AppUpdate = void (*)(int, const CTemplateData&, const ISettingsDialogs&, CCmdUI&);

// One row of kCommands; `app` and `update` are called without a null check, so every row needs
// them.
struct CSettingsCommand {
    int id;
    AppRun app;
    // Null: the application's handler, and on OK the plan is computed again.
    DocRun doc;
    AppUpdate update;
};

// Builds a row whose menu state follows HasDefaultsSheet. Without a document handler, the plan is
// recalculated after OK.
template <typename Record, Record CTemplateData::*field, bool (ISettingsDialogs::*run)(int, Record&)>
constexpr CSettingsCommand Sheet(int id, DocRun doc = nullptr)
{
    return {id, EditSheet<Record, field, run>, doc, SheetState};
}

// Find takes the first match, so each id is listed only once.
constexpr CSettingsCommand kCommands[] = {
    Sheet<CCnsDefaults, &CTemplateData::m_CnsDefaults, &ISettingsDialogs::RunCnsSheet>(ID_DEFAULTS_CNS_LIMITS),
    {ID_DEFAULTS_CUSTOM_GASES, EditCustomGases, nullptr, Enabled},
    Sheet<CGasOptDefaults, &CTemplateData::m_GasOptDefaults, &ISettingsDialogs::RunGasOptSheet>(
        ID_DEFAULTS_GAS_OPTIMIZATION, DocGasOptimization),
    {ID_DEFAULTS_NITROX, EditNitrox, nullptr, Enabled},
    {ID_DEFAULTS_TRIMIX, EditTrimix, nullptr, Enabled},
    {ID_DEFAULTS_HELIOX, EditHeliox, nullptr, Enabled},
    Sheet<CDecoDefaults, &CTemplateData::m_DecoDefaults, &ISettingsDialogs::RunDecoSheet>(ID_DEFAULTS_DECOMPRESSION),
    Sheet<CPersonalDefaults, &CTemplateData::m_PersonalDefaults, &ISettingsDialogs::RunPersonalSheet>(
        ID_DEFAULTS_PERSONAL),
    Sheet<CEndDefaults, &CTemplateData::m_EndDefaults, &ISettingsDialogs::RunEndSheet>(ID_DEFAULTS_END_LIMITS),
    Sheet<CPpo2Defaults, &CTemplateData::m_Ppo2Defaults, &ISettingsDialogs::RunPpo2Sheet>(ID_DEFAULTS_PPO2_LIMITS),
    Sheet<CAscDescDefaults, &CTemplateData::m_AscDescDefaults, &ISettingsDialogs::RunAscDescSheet>(
        ID_DEFAULTS_ASCENT_DESCENT),
    Sheet<CRebreatherDefaults, &CTemplateData::m_RebreatherDefaults, &ISettingsDialogs::RunRebreatherSheet>(
        ID_DEFAULTS_REBREATHER),
    Sheet<CRmvDefaults, &CTemplateData::m_RmvDefaults, &ISettingsDialogs::RunRmvSheet>(ID_DEFAULTS_RMV),
    Sheet<CThermalDefaults, &CTemplateData::m_ThermalDefaults, &ISettingsDialogs::RunThermalSheet>(
        ID_DEFAULTS_THERMAL),
    Sheet<CWorkloadDefaults, &CTemplateData::m_WorkloadDefaults, &ISettingsDialogs::RunWorkloadSheet>(
        ID_DEFAULTS_WORKLOAD),
    {ID_DEFAULTS_JFACTORS, EditJFactors, DocJFactors, Enabled},
    {ID_DEFAULTS_AB_VALUES, EditABValues, nullptr, Enabled},
    {ID_DEFAULTS_HALF_TIMES, EditHalfTimes, nullptr, Enabled},
    {ID_DEFAULTS_ALGORITHM, EditAlgorithm, DocAlgorithm, Enabled},
    Sheet<CAltitudeDefaults, &CTemplateData::m_AltitudeDefaults, &ISettingsDialogs::RunAltitudeSheet>(
        ID_DEFAULTS_ALTITUDE, DocAltitude),
    {ID_DEFAULTS_RGBM, EditRgbm, nullptr, RgbmState},
    {ID_FILE_SCALING, EditScaling, DocScaling, Enabled},

    {ID_UNITS_TOGGLE, ToggleUnits, DocToggleUnits, UnitsState},
    {ID_AUTOMATIC_SCALING, ToggleAutoScale, DocAutoScale, AutoScaleState},
    {ID_REAL_TIME_GRAPHICS, ToggleRealTime, nullptr, RealTimeState},
    {ID_CALC_INTERVAL_1FT, SetCalcInterval, DocCalcInterval, CalcIntervalState},
    {ID_CALC_INTERVAL_2FT, SetCalcInterval, DocCalcInterval, CalcIntervalState},
    {ID_CALC_INTERVAL_3FT, SetCalcInterval, DocCalcInterval, CalcIntervalState},
    {ID_CALC_INTERVAL_10FT, SetCalcInterval, DocCalcInterval, CalcIntervalState},
    {ID_TISSUE_SCALING_15, SetTissueScale, DocTissueScale, TissueScaleState},
    {ID_TISSUE_SCALING_30, SetTissueScale, DocTissueScale, TissueScaleState},
    {ID_TISSUE_SCALING_60, SetTissueScale, DocTissueScale, TissueScaleState},
    {ID_TISSUE_SCALING_90, SetTissueScale, DocTissueScale, TissueScaleState},
    {ID_FILE_LOAD_TEMPLATE, LoadTemplate, DocLoadTemplate, Enabled},
    {ID_FILE_SAVE_TEMPLATE_AS, SaveTemplateAs, DocSaveTemplateAs, Enabled},
    {ID_DEFAULTS_RESET_ALL, ResetAll, DocResetAll, Enabled},
};

// A linear search over the table; returns null for an unknown id.
const CSettingsCommand* Find(int id)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const CSettingsCommand& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : it;
}

}  // namespace

// ---- the runner's sheets, until a runner has them ----

bool ISettingsDialogs::HasDefaultsSheet(int) const { return false; }
// The base versions report Cancel, so a runner that overrides none of these leaves every sheet
// command without effect.
bool ISettingsDialogs::RunCnsSheet(int, CCnsDefaults&) { return false; }
bool ISettingsDialogs::RunDecoSheet(int, CDecoDefaults&) { return false; }
bool ISettingsDialogs::RunGasOptSheet(int, CGasOptDefaults&) { return false; }
bool ISettingsDialogs::RunPersonalSheet(int, CPersonalDefaults&) { return false; }
bool ISettingsDialogs::RunEndSheet(int, CEndDefaults&) { return false; }
bool ISettingsDialogs::RunPpo2Sheet(int, CPpo2Defaults&) { return false; }
bool ISettingsDialogs::RunAscDescSheet(int, CAscDescDefaults&) { return false; }
bool ISettingsDialogs::RunRebreatherSheet(int, CRebreatherDefaults&) { return false; }
bool ISettingsDialogs::RunRmvSheet(int, CRmvDefaults&) { return false; }
bool ISettingsDialogs::RunThermalSheet(int, CThermalDefaults&) { return false; }
bool ISettingsDialogs::RunWorkloadSheet(int, CWorkloadDefaults&) { return false; }
bool ISettingsDialogs::RunAltitudeSheet(int, CAltitudeDefaults&) { return false; }

// Falls back to the built-in host while no host is installed or after SetSettingsHost(nullptr).
ISettingsHost& GetSettingsHost() { return g_host ? *g_host : g_standIn; }

void SetSettingsHost(ISettingsHost* host) { g_host = host; }

bool IsSettingsCommand(int id) { return Find(id) != nullptr; }

bool RunAppSettingsCommand(int id, CTemplateData& tmpl, ISettingsDialogs& dialogs)
{
    const CSettingsCommand* command = Find(id);
    if (!command)
        return false;
    // The handler's OK or Cancel result is dropped; true here only means the id was found.
    command->app(id, tmpl, dialogs);
    return true;
}

bool UpdateAppSettingsCommand(int id, const CTemplateData& tmpl, const ISettingsDialogs& dialogs, CCmdUI& ui)
{
    const CSettingsCommand* command = Find(id);
    if (!command)
        return false;
    command->update(id, tmpl, dialogs, ui);
    return true;
}

bool RunDocSettingsCommand(int id, CDuvraDoc& doc, ISettingsDialogs& dialogs, IDivePanes* panes)
{
    const CSettingsCommand* command = Find(id);
    if (!command)
        return false;
    // A document handler decides on recalculation itself. Otherwise the plan is recalculated only
    // when the application handler returns true.
    if (command->doc)
        command->doc(id, doc, dialogs, panes);
    else if (command->app(id, doc.m_Template, dialogs))
        doc.Recalculate();
    return true;
}

bool UpdateDocSettingsCommand(int id, const CDuvraDoc& doc, const ISettingsDialogs& dialogs, const IDivePanes* panes,
                              CCmdUI& ui)
{
    const CSettingsCommand* command = Find(id);
    if (!command)
        return false;
    // This is the only command whose state reads the panes rather than the template.
    if (id == ID_AUTOMATIC_SCALING)
        DocAutoScaleState(doc, panes, ui);
    else
        command->update(id, doc.m_Template, dialogs, ui);
    return true;
}

void AdoptTemplate(CDuvraDoc& doc)
{
    const CTemplateData& t = doc.m_Template;
    // Same tissue rule as DocAlgorithm, and the document takes the template's interval without the
    // pending flag or redraw that TakeCalcInterval adds.
    doc.Computation().m_bShowTissueData = !IsBubbleModel(t);
    doc.m_CalcInterval = t.m_ScalingDefaults.m_CalcInterval;
    doc.UpdateAscentPressure();
    doc.SetTitle(doc.m_strPlainTitle);
}
