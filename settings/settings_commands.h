#pragma once
// The Defaults menu, the template commands of the File menu and the option
// buttons of the toolbar, each handled twice: by the application on the
// template it edits (the active document's, else the program's default
// template) and by the dive document on its own template, which then
// computes the plan again. A settings command copies one record out of the
// template, lets its dialog edit the copy and, on OK, writes it back and
// marks the template modified; Cancel leaves record and flag as they were.
//
// The dialogs are run through ISettingsDialogs (the wx windows in the
// program, a fake in tests); the scaling commands of a document read and set
// the panes of the active dive window through IDivePanes, which is null when
// the active window shows the plan some other way. Nothing here fails: a
// dialog that is not available yet runs as if cancelled and its command is
// shown disabled.
//
// Lengths keep their own unit; the calculation intervals are compared as
// lengths (3 m is not 10 ft).

#include "model/default_records.h"

#include <memory>

class CABValuesLogic;
class CAlgorithmLogic;
class CCmdUI;
class CContingencyLogic;
class CCustomGasLogic;
class CDuvraDoc;
class CHalfTimeLogic;
class CHelioxLogic;
class CJFactorLogic;
class CNitroxLogic;
class CReserveGasRuleLogic;
class CRgbmLogic;
class CScalingLogic;
class CTemplateData;
class CTrimixLogic;

// What a dive window shows that the scaling commands read and set: the
// profile graph's automatic scaling and tick sizes, and the tissue view's
// scale.
class IDivePanes {
public:
    virtual ~IDivePanes() = default;

    virtual bool IsAutoScale() const = 0;
    // On: the graph fits its ticks to the plan at once. Off: it keeps the
    // ticks it shows until told others.
    virtual void SetAutoScale(bool on) = 0;
    // The depth per tick in `units` (1 metric), and the minutes per tick.
    virtual CLength GetDepthPerTick(int units) const = 0;
    virtual double GetMinutesPerTick() const = 0;
    // New ticks; the graph scrolls to its start and repaints.
    virtual void SetScale(const CLength& depthPerTick, double minutesPerTick) = 0;
    // Pixels per bar of tension; the view repaints.
    virtual int GetTissueScale() const = 0;
    virtual void SetTissueScale(int pixelsPerBar) = 0;
};

// Runs the settings dialogs modally. Each is handed its rules with the
// record to edit already in them and returns true when it closed with OK,
// the edited record then being in the rules.
class ISettingsDialogs {
public:
    virtual ~ISettingsDialogs() = default;

    virtual bool RunAlgorithm(CAlgorithmLogic& dlg) = 0;
    // The restrictions of the bubble model; returns when they were read.
    virtual void RunRgbmWarnings() = 0;
    virtual bool RunRgbm(CRgbmLogic& dlg) = 0;
    virtual bool RunJFactor(CJFactorLogic& dlg) = 0;
    virtual bool RunHalfTime(CHalfTimeLogic& dlg) = 0;
    virtual bool RunABValues(CABValuesLogic& dlg) = 0;
    virtual bool RunScaling(CScalingLogic& dlg) = 0;
    virtual bool RunCustomGas(CCustomGasLogic& dlg) = 0;
    virtual bool RunNitrox(CNitroxLogic& dlg) = 0;
    virtual bool RunTrimix(CTrimixLogic& dlg) = 0;
    virtual bool RunHeliox(CHelioxLogic& dlg) = 0;
    // Asked by the table and worksheet commands.
    virtual bool RunContingency(CContingencyLogic& dlg) = 0;
    virtual bool RunReserveGasRule(CReserveGasRuleLogic& dlg) = 0;

    // The DEFAULTS property sheets, each on a copy of its record and the
    // template's unit flag (1 metric). A runner that has no sheet for a
    // command says so here; its commands are then shown disabled and run as
    // if cancelled.
    virtual bool HasDefaultsSheet(int command) const;
    virtual bool RunCnsSheet(int units, CCnsDefaults& record);
    virtual bool RunDecoSheet(int units, CDecoDefaults& record);
    virtual bool RunGasOptSheet(int units, CGasOptDefaults& record);
    virtual bool RunPersonalSheet(int units, CPersonalDefaults& record);
    virtual bool RunEndSheet(int units, CEndDefaults& record);
    virtual bool RunPpo2Sheet(int units, CPpo2Defaults& record);
    virtual bool RunAscDescSheet(int units, CAscDescDefaults& record);
    virtual bool RunRebreatherSheet(int units, CRebreatherDefaults& record);
    virtual bool RunRmvSheet(int units, CRmvDefaults& record);
    virtual bool RunThermalSheet(int units, CThermalDefaults& record);
    virtual bool RunWorkloadSheet(int units, CWorkloadDefaults& record);
    virtual bool RunAltitudeSheet(int units, CAltitudeDefaults& record);
};

// Cancels every dialog and has no sheet: the dialogs while no program runs,
// and the base of a runner that answers only some of them.
class CCancellingDialogs : public ISettingsDialogs {
public:
    bool RunAlgorithm(CAlgorithmLogic&) override { return false; }
    void RunRgbmWarnings() override {}
    bool RunRgbm(CRgbmLogic&) override { return false; }
    bool RunJFactor(CJFactorLogic&) override { return false; }
    bool RunHalfTime(CHalfTimeLogic&) override { return false; }
    bool RunABValues(CABValuesLogic&) override { return false; }
    bool RunScaling(CScalingLogic&) override { return false; }
    bool RunCustomGas(CCustomGasLogic&) override { return false; }
    bool RunNitrox(CNitroxLogic&) override { return false; }
    bool RunTrimix(CTrimixLogic&) override { return false; }
    bool RunHeliox(CHelioxLogic&) override { return false; }
    bool RunContingency(CContingencyLogic&) override { return false; }
    bool RunReserveGasRule(CReserveGasRuleLogic&) override { return false; }
};

// What the commands need of the running program.
class ISettingsHost {
public:
    virtual ~ISettingsHost() = default;
    virtual ISettingsDialogs& Dialogs() = 0;
    // The panes of the active child window when it is a dive window; null
    // when no window is active or the active one is not a dive window. The
    // caller keeps them for the length of one command.
    virtual std::unique_ptr<IDivePanes> ActiveDivePanes() = 0;
};

// The host installed by the program; until one is, every dialog is
// cancelled and no dive window is active.
ISettingsHost& GetSettingsHost();
void SetSettingsHost(ISettingsHost* host);  // null restores the stand-in

// Whether `id` is one of the commands below (the Tools calculators are not).
bool IsSettingsCommand(int id);

// The application's handler on `tmpl`. False for a command not in the table.
bool RunAppSettingsCommand(int id, CTemplateData& tmpl, ISettingsDialogs& dialogs);
bool UpdateAppSettingsCommand(int id, const CTemplateData& tmpl, const ISettingsDialogs& dialogs, CCmdUI& ui);

// The document's handler on its own template. `panes`: the active dive
// window's, or null. False for a command not in the table.
bool RunDocSettingsCommand(int id, CDuvraDoc& doc, ISettingsDialogs& dialogs, IDivePanes* panes);
bool UpdateDocSettingsCommand(int id, const CDuvraDoc& doc, const ISettingsDialogs& dialogs, const IDivePanes* panes,
                              CCmdUI& ui);

// What a document's template commands leave behind, whichever replaced or
// reshaped its template (Load Template, Reset All, the units toggle): the
// tissue views on unless the bubble model computes, the document's
// calculation interval the template's, the ascent pressure of the template's
// post-dive altitude, and the title naming the template.
void AdoptTemplate(CDuvraDoc& doc);
