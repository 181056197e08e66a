/*
 * Reads and writes one plan level's record and derives the level's equivalent air and narcotic
 * depths. Serialize writes a version-2 record, and reads its second block only when the stored
 * version is above 1. LoadOld reads the older bare-number layout, which matches Serialize's first
 * block without the version word. GetEAD and GetEND convert the depth to feet, apply the free
 * formulas and return the result in the current unit system through InCurrentUnits.
 */
#include "model/descent_data.h"

#include <algorithm>
#include <iterator>

DUVRA_IMPLEMENT_SERIAL(CDescentData, 13)

namespace {

constexpr WORD kRecordVersion = 2;

CLength InCurrentUnits(double feet)
{
    // Unit setting 1 gives metres with code 1; any other setting gives feet with code 0.
    if (CLength::GetDefaultUnits() == 1)
        return CLength(FeetToMetres(feet), 1);
    return CLength(feet, 0);
}

}  // namespace

void CDescentData::Serialize(CArchive& ar)
{
    // Several fields appear twice in the record; files carry both copies and
    // the later one wins on reading.
    if (ar.IsStoring()) {
        ar << kRecordVersion << m_wKind << m_Depth << m_Rate << m_dStayTime;
        for (WORD option : m_wOptions)
            ar << option;
        for (double fraction : m_dFraction)
            ar << fraction;
        ar << m_dTemperature << m_wPenetration << m_dLevelFactor << m_dPhysiologyFactor
           << m_dTravelFactor;

        ar << m_dRunTime << m_wOptions[kOptionWorkload] << m_dTravelTime << m_dWork[kWorkPpo2Departure]
           << m_dWork[kWorkOtuDeparture] << m_dInspiredInert << m_LastStepDepth << m_dTravelFactor
           << m_dWork[kWorkPpo2Arrival] << m_dWork[kWorkOtuArrival]
           << m_dExtra << m_wPenetration;
        // Each of the 32 compartments is written as its flag followed by its four tensions, the
        // order the read loop expects.
        for (int i = 0; i < kTissueCompartments; ++i) {
            const CTissueLoad& t = m_Tissue[i];
            ar << m_wTissueFlag[i] << t.m_dN2 << t.m_dHe << t.m_dAr << t.m_dNe;
        }
        return;
    }

    WORD version = 0;
    ar >> version >> m_wKind >> m_Depth >> m_Rate >> m_dStayTime;
    for (WORD& option : m_wOptions)
        ar >> option;
    for (double& fraction : m_dFraction)
        ar >> fraction;
    ar >> m_dTemperature >> m_wPenetration >> m_dLevelFactor >> m_dPhysiologyFactor >> m_dTravelFactor;
    // A version-1 or older record ends here, so run time, work figures and tissue state keep
    // whatever values the object already held.
    if (version <= 1)
        return;

    ar >> m_dRunTime >> m_wOptions[kOptionWorkload] >> m_dTravelTime >> m_dWork[kWorkPpo2Departure] >>
        m_dWork[kWorkOtuDeparture] >> m_dInspiredInert >> m_LastStepDepth >> m_dTravelFactor >>
        m_dWork[kWorkPpo2Arrival] >> m_dWork[kWorkOtuArrival] >> m_dExtra >> m_wPenetration;
    for (int i = 0; i < kTissueCompartments; ++i) {
        CTissueLoad& t = m_Tissue[i];
        ar >> m_wTissueFlag[i] >> t.m_dN2 >> t.m_dHe >> t.m_dAr >> t.m_dNe;
    }
}

void CDescentData::LoadOld(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    // Old files held bare numbers: the lengths keep their unit codes.
    double depth = 0.0;
    double rate = 0.0;
    // No version word comes before these fields, so the choice between this reader and Serialize
    // has to be made outside it.
    ar >> m_wKind >> depth >> rate >> m_dStayTime;
    m_Depth = depth;
    m_Rate = rate;
    for (WORD& option : m_wOptions)
        ar >> option;
    for (double& fraction : m_dFraction)
        ar >> fraction;
    ar >> m_dTemperature >> m_wPenetration >> m_dLevelFactor >> m_dPhysiologyFactor >> m_dTravelFactor;
}

void ClearTissueState(CDescentData& level)
{
    std::fill(std::begin(level.m_Tissue), std::end(level.m_Tissue), CTissueLoad{});
    std::fill(std::begin(level.m_wTissueFlag), std::end(level.m_wTissueFlag), WORD{0});
}

bool CDescentData::IsAtSurface() const { return m_Depth == CLength(); }

CLength CDescentData::GetEAD() const
{
    return InCurrentUnits(ComputeEAD(m_dFraction[kGasO2], InFeet(m_Depth)));
}

CLength CDescentData::GetEND(bool oxygenNarcotic) const
{
    const double* f = m_dFraction;
    return InCurrentUnits(ComputeEND(f[0], f[1], f[2], f[3], f[4], f[5], InFeet(m_Depth), oxygenNarcotic));
}

// Example: 32% oxygen at 99 ft gives 132 x 0.68 / 0.79 - 33 ≈ 80.6 ft.
double ComputeEAD(double oxygen, double depth) { return (depth + 33.0) * (1.0 - oxygen) / 0.79 - 33.0; }

double ComputeEND(double f1, double f2, double f3, double f4, double f5, double f6, double depth,
                  bool oxygenNarcotic)
{
    const double k = oxygenNarcotic ? 3.26 : 0.0;
    // Helium's weight is 0, so it adds nothing to the sum. Example without oxygen narcosis: 21%
    // O2, 35% N2 and 44% He at 165 ft give a sum of 1.141 and a ratio of 1.141 / 2.5754 ≈ 0.443,
    // so the result is 198.08 x 0.443 - 33.08 ≈ 54.7 ft.
    const double sum = k * f1 + 3.26 * f2 + 0.0 * f3 + 0.12 * f4 + 1.32 * f5 + 8.9 * f6;
    // Air is the reference: its narcotic sum is 3.26 with oxygen counted, and
    // only its nitrogen's 3.26 x 0.79 without.
    const double airSum = oxygenNarcotic ? 3.26 : 3.26 * 0.79;
    return sum / airSum * (depth + 33.08) - 33.08;
}
