#pragma once
// The unit-aware exchanges and checks shared by CDefaultDialog and
// CDefaultPage. Values are held in one base unit (feet, pounds, bar, degrees
// Fahrenheit, cubic feet, fractions) and shown and read in the window's unit
// system. Each exchange takes optional printf-style formats, imperial then
// metric; a null format takes the kind's default.
//
// A page keeps the default decimals; a dialog may change them before its
// exchange runs.

#include "dialogs/data_exchange.h"
#include "model/units.h"

class CUnitDataExchange {
public:
    // `units` is a unit code as templates and documents hold it: 1 metric,
    // any other code imperial, as CLength reads it.
    explicit CUnitDataExchange(int units) : m_bMetric(units == 1) {}
    virtual ~CUnitDataExchange() = default;

    bool IsMetric() const { return m_bMetric; }
    int GetUnits() const { return m_bMetric ? 1 : 0; }
    void SetUnits(int units) { m_bMetric = units == 1; }

    // Loading converts the bound length itself into the window's unit;
    // saving stores the number with the window's unit code. "%.0lf" both.
    void DDX_Length(CDataExchange& dx, int id, CLength& value, const char* fmtImperial = nullptr,
                    const char* fmtMetric = nullptr) const;
    // As DDX_Length, "%.1lf" / "%.2lf".
    void DDX_LengthFine(CDataExchange& dx, int id, CLength& value, const char* fmtImperial = nullptr,
                        const char* fmtMetric = nullptr) const;
    // Feet, shown in metres when metric. "%.0lf" both.
    void DDX_Distance(CDataExchange& dx, int id, double& feet, const char* fmtImperial = nullptr,
                      const char* fmtMetric = nullptr) const;
    // Pounds, shown in kilograms when metric. "%.0lf" / "%.1lf", or the
    // weight decimals and one more.
    void DDX_Weight(CDataExchange& dx, int id, double& pounds, const char* fmtImperial = nullptr,
                    const char* fmtMetric = nullptr) const;
    // Bar, shown in atmospheres when imperial. "%.2lf", or the pressure decimals.
    void DDX_Pressure(CDataExchange& dx, int id, double& bar, const char* fmtImperial = nullptr,
                      const char* fmtMetric = nullptr) const;
    // Bar, shown in psi when imperial. "%.0lf" / "%.2lf".
    void DDX_GaugePressure(CDataExchange& dx, int id, double& bar, const char* fmtImperial = nullptr,
                           const char* fmtMetric = nullptr) const;
    // Degrees Fahrenheit, shown in Celsius when metric. "%.0lf" / "%.1lf".
    void DDX_Temperature(CDataExchange& dx, int id, double& degreesF, const char* fmtImperial = nullptr,
                         const char* fmtMetric = nullptr) const;
    // Cubic feet, shown in litres when metric. "%.2lf" both.
    void DDX_Volume(CDataExchange& dx, int id, double& cubicFeet, const char* fmtImperial = nullptr,
                    const char* fmtMetric = nullptr) const;
    // A fraction shown as a percentage rounded to one decimal, "%.0f"; the
    // number read is stored divided by 100.
    void DDX_Percent(CDataExchange& dx, int id, double& fraction, const char* format = nullptr) const;
    // A read-out: the fraction as a percentage rounded to two decimals,
    // "%.2lf". Saving reads nothing back and leaves the fraction as it is.
    void DDX_PercentFine(CDataExchange& dx, int id, double& fraction, const char* fmtImperial = nullptr,
                         const char* fmtMetric = nullptr) const;

    // Range checks, on saving only. Each failure shows the range in the unit
    // the control shows ("Please enter a number between %1 and %2.").
    //
    // Checked only when min <= max, which lets a caller switch the check off.
    void DDV_LengthRange(CDataExchange& dx, const CLength& value, const CLength& min, const CLength& max) const;
    // Checked whatever the limits: with min above max every value fails.
    void DDV_LengthRangeAlways(CDataExchange& dx, const CLength& value, const CLength& min,
                               const CLength& max) const;
    // The fraction, as a percent, within the limits (no rounding first);
    // "Please enter an integer between %1 and %2.".
    void DDV_PercentRange(CDataExchange& dx, double fraction, int minPercent, int maxPercent) const;
    void DDV_TemperatureRange(CDataExchange& dx, double degreesF, double minF, double maxF) const;
    void DDV_GaugePressureRange(CDataExchange& dx, double bar, double minBar, double maxBar) const;

    // The unit labels of the window's label controls, in its unit system.
    void SetUnitLabels(IControlAccess& controls) const;

protected:
    bool m_bMetric;
    int m_nPressureDecimals = 2;
    int m_nWeightDecimals = 0;

private:
    using Conversion = double (*)(double);
    // Every converted kind goes through here: the held value converted to
    // the shown unit on loading, the number read converted back on saving.
    void ExchangeConverted(CDataExchange& dx, int id, double& held, Conversion toShown, Conversion fromShown,
                           const char* format) const;
    const char* PickFormat(const char* fmtImperial, const char* fmtMetric, const char* defImperial,
                           const char* defMetric) const;
    void ExchangeLength(CDataExchange& dx, int id, CLength& value, const char* format) const;
    void CheckLengthRange(CDataExchange& dx, const CLength& value, const CLength& min, const CLength& max) const;
};
