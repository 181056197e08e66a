#pragma once
// The pages of the Altitude sheet (Post-Dive, Pre-Dive) and of the Ascent /
// Descent sheet (Descent, Ascent). Altitudes and depths are lengths, shown in
// feet or metres with the page; rates are lengths per minute; the cabin
// pressure is held in bar and shown in atmospheres on an imperial page.
//
// Rate rows are contiguous: each descent row starts where the row above ends
// (its "from" is a read-out), each ascent row ends where the row above starts.
// An enabled row's depth may not lie above the row before it; every row's
// rate, enabled or not, must lie from 1 to 150 ft/min (1 to 46 m/min), in the
// unit system the rate is held in: a rate left as shown is held to the limits
// it was stored under, not to the other system's.

#include "model/default_records.h"
#include "settings/default_pages/defaults_page.h"

// ---- dialog ids ----
inline constexpr int kIddPreDive = 191;
inline constexpr int kIddPostDive = 192;
inline constexpr int kIddDescent = 207;
inline constexpr int kIddAscent = 208;

// ---- control ids ----
inline constexpr int kIdcInitialAltitude = 3301;
inline constexpr int kIdcFinalAltitude = 3302;
inline constexpr int kIdcTravelTime = 3303;
inline constexpr int kIdcCabinPressure = 3304;
inline constexpr int kIdcAscentAltitude = 3305;

inline constexpr int kIdcDescentEnabled = 1921;  // + row, rows 0 to 4
inline constexpr int kIdcDescentFrom = 1926;     // a read-out
inline constexpr int kIdcDescentRate = 1931;
inline constexpr int kIdcDescentTo = 1936;
inline constexpr int kIdcAscentEnabled = 1901;
inline constexpr int kIdcAscentFrom = 1906;
inline constexpr int kIdcAscentRate = 1911;
inline constexpr int kIdcAscentTo = 1916;        // a read-out

class CPreDivePageLogic : public CDefaultsPageLogic {
public:
    CPreDivePageLogic(CAltitudeDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The two altitudes and the travel time.
    void OnReset() override;

private:
    CAltitudeDefaults* m_pRecord;
};

class CPostDivePageLogic : public CDefaultsPageLogic {
public:
    CPostDivePageLogic(CAltitudeDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The ascent altitude (270 m on a metric page) and the cabin pressure.
    void OnReset() override;

private:
    CAltitudeDefaults* m_pRecord;
};

// The five rows of one half of the rate record.
class CRatePageLogic : public CDefaultsPageLogic {
public:
    using Half = CRateRow (CAscDescDefaults::*)[CAscDescDefaults::kRows];

    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // All five rows of this half; the other half stays.
    void OnReset() override;
    // A depth typed into rows 0 to 3 shows at once as the next row's
    // read-out, when it parses as a number.
    void OnTextChanged(int id) override;

protected:
    struct Ids {
        int enabled, from, to, rate;
    };
    // `descent`: the rows' "to" is typed and the next "from" follows it;
    // otherwise "from" is typed and the next "to" follows it.
    CRatePageLogic(CAscDescDefaults* record, int units, int dialogId, std::string caption, Half half,
                   bool descent, Ids ids);

private:
    CRateRow (&Rows() const)[CAscDescDefaults::kRows] { return m_pRecord->*m_half; }
    // The typed depth of a row and its read-out.
    int TypedId(int row) const { return (m_bDescent ? m_ids.to : m_ids.from) + row; }
    int FollowerId(int row) const { return (m_bDescent ? m_ids.from : m_ids.to) + row; }

    CAscDescDefaults* m_pRecord;
    Half m_half;
    bool m_bDescent;
    Ids m_ids;
};

class CDescentPageLogic : public CRatePageLogic {
public:
    CDescentPageLogic(CAscDescDefaults* record, int units);
};

class CAscentPageLogic : public CRatePageLogic {
public:
    CAscentPageLogic(CAscDescDefaults* record, int units);
};
