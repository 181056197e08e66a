#pragma once
// The pages of the Decompression sheet: up to four decompression gases with
// the depth band each is breathed in, the stop spacing, last stop and deep
// stops, and the air breaks taken while breathing oxygen.
//
// Gas fractions are held as fractions and shown as percentages (0 to 100,
// nothing outside that range is read even where it would round into it).
// Depths are lengths in the page's unit system. A gas row's "to" is not typed:
// it is the "From" of the nearest enabled row above that has one. On OK a
// row whose mix is neither empty nor 100 % refuses with "Mix total must be
// 100%.". The stop lengths are picked from lists of the page's units and
// stored in those units; a length held in the other system shows the entry
// nearest it.

#include "model/default_records.h"
#include "settings/default_pages/defaults_page.h"

// ---- dialog ids ----
inline constexpr int kIddDecoGases = 195;
inline constexpr int kIddDecoStops = 196;
inline constexpr int kIddAirBreaks = 197;

// ---- control ids ----
inline constexpr int kDecoGasRows = 4;
inline constexpr int kDecoGases = 5;  // oxygen, nitrogen, helium, neon, argon
inline constexpr int kIdcDecoEnabled = 1214;  // + row
inline constexpr int kIdcDecoFraction[kDecoGases] = {1335, 1324, 1319, 1330, 1309};  // + row
inline constexpr int kIdcDecoTotal = 1341;    // + row, a read-out
inline constexpr int kIdcDecoFrom = 1204;     // + row
inline constexpr int kIdcDecoTo = 1208;       // + row, a read-out
inline constexpr int kIdcStopInterval = 1202;
inline constexpr int kIdcLastStop = 1203;
inline constexpr int kIdcDeepStops = 6233;
inline constexpr int kIdcFirstDeepStopTime = 6234;
inline constexpr int kIdcOtherDeepStopTime = 6235;
inline constexpr int kIdcAirBreakLength = 1200;
inline constexpr int kIdcAirBreakInterval = 1201;
inline constexpr int kIdcAirBreakN2 = 1212;
inline constexpr int kIdcAirBreakO2 = 1213;

// The stop-interval and last-stop lists of a unit system, in feet or metres.
const std::vector<double>& StopIntervalChoices(bool metric);
const std::vector<double>& LastStopChoices(bool metric);

class CDecoGasesPageLogic : public CDefaultsPageLogic {
public:
    CDecoGasesPageLogic(CDecoDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // All four rows: enabled, fractions, "From" and "to".
    void OnReset() override;
    // Each row's mix totals 0 or 100 % (to the whole percent).
    std::optional<COkRefusal> CheckOnOK() const override;

    // A typed percentage saves the page (its checks may speak) and shows the
    // row's new total; a typed "From" or a row switched on or off shows at
    // once the "to" of every row below. Text that is no number changes no
    // read-out.
    void OnTextChanged(int id) override;
    void OnClicked(int id) override;

private:
    void ShowTotal(int row);
    void ShowDerivedToDepths();

    CDecoDefaults* m_pRecord;
};

class CDecoStopsPageLogic : public CDefaultsPageLogic {
public:
    CDecoStopsPageLogic(CDecoDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The stop interval, last stop and the three deep-stop fields.
    void OnReset() override;

private:
    CDecoDefaults* m_pRecord;
};

class CAirBreaksPageLogic : public CDefaultsPageLogic {
public:
    CAirBreaksPageLogic(CDecoDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The break's length and interval and its two fractions.
    void OnReset() override;
    // Typing one fraction shows the other as the rest of 100 %.
    void OnTextChanged(int id) override;

private:
    CDecoDefaults* m_pRecord;
    bool m_bBalancing = false;
};
