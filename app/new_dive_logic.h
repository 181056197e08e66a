#pragma once
// The rules of the New Dive Profile dialog (CNewDiveDlg, dialog 141) and of
// the gas panel that the New Stop Data and Modify Waypoint dialogs inherit:
// the entry record with its defaults, the exchange of its fields, which gas
// controls are open for the chosen family, the mix kept at 100 % while the
// diver types, the totals and partial pressures, and the check on OK.
//
// The window fills its combo boxes from WorkloadNames/GasListNames, attaches
// its controls, subclasses the numeric edits listed by GetNumEdits, gives
// each read-out of GetReadOuts room for its widest text, calls
// InitDialog, applies GetControlStates after it and after every handler, and
// forwards its events to the On... handlers.

#include "dialogs/dialog_logic.h"
#include "resources/string_ids.h"
#include "model/level_data.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CTemplateData;

// ---- control ids ----
inline constexpr int kIdcAltitude = 2705;  // the depth in the waypoint dialogs
inline constexpr int kIdcDepth = 2705;
inline constexpr int kIdcRate = 2721;
inline constexpr int kIdcTemperature = 2722;
inline constexpr int kIdcWorkload = 2729;
inline constexpr int kIdcPenetration = 2730;  // radio group No, Yes
inline constexpr int kIdcGasFamily = 2750;    // radio group Air .. 100% Oxygen
inline constexpr int kIdcSeaWater = 2756;     // radio group Sea Water, Fresh Water
inline constexpr int kIdcFreshWater = 2757;
inline constexpr int kIdcGasList[kGasLists] = {2758, 2759, 2760, 2761};
inline constexpr int kIdcFraction[kMixGases] = {1335, 1324, 1319, 1330, 1313, 1309};
inline constexpr int kIdcFractionSpin[kMixGases] = {6224, 6225, 6226, 6227, 6228, 6229};
inline constexpr int kIdcGasLabel[kMixGases] = {1337, 1326, 1321, 1332, 1315, 1311};
inline constexpr int kIdcPartialPressure[kMixGases] = {1336, 1325, 1320, 1331, 1314, 1310};
inline constexpr int kIdcPartialPressureTotal = 1342;
inline constexpr int kIdcJFactor[kMixGases] = {1350, 1351, 1352, 1353, 1354, 1355};
inline constexpr int kIdcFractionTotal = 1341;
inline constexpr int kIdcAltitudeSpin = 6221;
inline constexpr int kIdcRateSpin = 6222;
inline constexpr int kIdcTemperatureSpin = 6223;
inline constexpr int kIdcStopTemperatureSpin = 6230;  // in the waypoint dialogs


// A read-out of an entry dialog and the widest text it shows, in either unit
// system: its largest value as the dialog writes it. The window gives each
// read-out room for that text.
struct CReadOut {
    int id = 0;
    std::string widest;
};

class CNewDiveLogic : public CDialogLogic {
public:
    // The record starts from the template: the first descent row's rate, the
    // descent workload (when the workload defaults are on), the thermal
    // record's water temperature, air. `surfaceMode` is the New Dive
    // Profile dialog's own (altitude, penetration and water type are
    // exchanged).
    CNewDiveLogic(bool defaultsEnabled, bool metric, const CTemplateData& tmpl, bool surfaceMode = true);

    // ---- what the window shows ----
    static std::vector<std::string> WorkloadNames();
    // An empty first line, then the list's entries by name ("Gas Mix #n"
    // for an entry without one).
    std::vector<std::string> GasListNames(int list) const;
    // The mix that choosing line `selection` of a list gives, as the diver
    // reads it; false for the empty first line and past the list's end.
    bool GetListEntryMix(int list, int selection, double (&mix)[kMixGases]) const;
    std::string GetCaption(const std::string& dialogCaption) const;
    virtual std::vector<CNumEditSetup> GetNumEdits() const;
    virtual std::vector<CControlState> GetControlStates() const;
    virtual std::vector<CReadOut> GetReadOuts() const;

    // ---- events ----
    // The controls are filled without their change notifications doing
    // anything; the window's text setter must not raise them either. The
    // record's family list selects the entry that is its gas, or none, and
    // every other list none: a level the computation or the optimiser gave
    // a gas of its own holds the entries of the level it was copied from.
    void OnInitDialog();
    // A gas family radio was clicked. Nitrox and heliox without a list entry
    // keep no gas they do not show: it is set to 0 and the family's inert
    // gas makes the mix up to 100 %.
    void OnGasFamily(int family);
    // A list combo is dropping down: its family's radio is selected.
    void OnGasListDropDown(int list);
    // An entry of a list combo was chosen.
    void OnGasListSelect(int list);
    // The text of a fraction edit changed (typed or spun). A mix changed
    // from a list entry is no longer that entry: the combo is cleared, and
    // the mix is kept at 100 % as without an entry.
    void OnFractionChanged(int gas);
    void OnWaterType(int waterType);
    // True when the dialog may close with OK: the mix of the fraction edits
    // totals 100 % (rounded to a whole percent), a trimix leaves its helium
    // no less than none, and every field exchanged.
    virtual bool OnOK();

    // ---- the values ----
    // Stores the depth of the waypoint before and offers the rate for
    // leaving this one at its depth towards m_NextDepth (OfferedRate).
    void SetPreviousDepth(const CLength& previous);
    // The rate offered for leaving the waypoint at its depth.
    CLength GetOfferedRate() const;
    const CLength& GetAltitude() const { return m_Altitude; }
    // A fraction as the diver enters it; the plan holds it so, and only a
    // computation puts the J-factors on.
    double GetPlainFraction(int gas) const;
    void SetPlainFraction(int gas, double value);
    // The fractions summed.
    double GetPlainTotal() const;
    // The level's depth as entered, in feet.
    double GetPlainDepthFeet() const;

    void DoDataExchange(CDataExchange& dx) override;

    CLevelData m_Level;
    bool m_bDefaultsEnabled;
    bool m_bSurfaceMode;
    CLength m_Altitude;
    CLength m_PreviousDepth;
    // The depth of the waypoint that follows; none at the end of the plan.
    std::optional<CLength> m_NextDepth;
    double m_dSurfacePressure;

protected:
    const CTemplateData& Template() const { return m_Template; }
    bool IsBubbleModel() const;
    // Writes the fraction edits from the record, without their change
    // notifications doing anything.
    void WriteFractions();
    // The read-outs that follow the depth and the gas: the fraction total
    // and the partial pressures, and whatever a dialog adds to them.
    virtual void RefreshTotals();
    // The depth and the mix the partial-pressure read-outs are taken at: the
    // record's.
    virtual CLength PressureDepth() const;
    virtual double PressureFraction(int gas) const;
    // Rewrites one control from the record.
    void Reload(const std::function<void(CDataExchange&)>& exchange);
    // True while the dialog writes its own controls.
    bool IsUpdating() const { return m_bUpdating; }

    // A value shown as it is held. Text that still reads as what was shown
    // keeps the held value exactly, so the rounding of what is shown cannot
    // wear a value down OK after OK. Returns the value as shown, for the
    // range checks.
    double ExchangeKept(CDataExchange& dx, int id, double& held,
                        const std::function<void(CDataExchange&, double&)>& exchange);
    void ExchangeKeptLength(CDataExchange& dx, int id, CLength& held, CLength* shown = nullptr);
    // One fraction edit, "%.1f" percent as entered.
    double ExchangeFraction(CDataExchange& dx, int gas);
    // A time at depth, as entered. Returns the time as shown.
    double ExchangeTime(CDataExchange& dx, int id, double& held);
    // What the control showed when last loaded, if it still shows it.
    bool ShowsLoadedText(int id);
    void RememberShownText(int id);

private:
    void ApplyFamilyRule(int family);
    void ApplyListEntry(int list);
    // Whether `mix` is the record's, gas for gas.
    bool IsLevelGas(const double (&mix)[kMixGases]) const;
    void SelectListsOfGas();
    void BalanceAfterEdit(int gas);

    const CTemplateData& m_Template;
    bool m_bUpdating = false;
    std::map<int, std::string> m_shownText;
};

// The deepest a waypoint may be entered, and the next dive's maximum depth.
const CLength& GetMaxEntryDepth();

// The largest partial pressure a read-out shows, in bar: a gas alone at the
// deepest a waypoint may be entered, in sea water from sea level.
double GetLargestPartialPressure();
// The widest of the texts "%.0f %%" gives the J-factors a template takes
// (the J-factor read-outs).
std::string WidestJFactorText();

// Which list combo belongs to a gas family; -1 for Air and 100% Oxygen.
int GasListOfFamily(int family);
// The most a rate may be, per minute, in the dialog's unit system: 150 ft,
// and 46 m where the metric rate rows use that.
CLength MaxRate(bool metric);
