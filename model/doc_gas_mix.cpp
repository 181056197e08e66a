#include "model/duvra_doc.h"

#include "model/physics.h"
#include "model/unit_labels.h"

#include <algorithm>

void CDuvraDoc::ComputeBestGasMix(double& fO2, double& fN2, double& fHe, double f4, double f5, double f6,
                                  double maxPPO2, double endLimitFeet, const CLength& depth, int mixType) const
{
    fO2 = std::min(PartialPressureToFraction(maxPPO2, depth, m_dSurfacePressure, m_wFreshWater), 1.0);
    const double o2 = RoundPercentTenth(fO2);

    switch (mixType) {
    case kMixNitrox:
        fN2 = (100.0 - o2) / 100.0;
        break;
    case kMixHeliox:
        fHe = (100.0 - o2) / 100.0;
        break;
    case kMixTrimix:
    case kMixCustom: {
        CLength depthCopy = depth;
        const double d = depthCopy.GetValueIn(0);
        // ComputeEND solved for nitrogen, so the proposal sits exactly on the
        // END limit: air is the reference, whose narcotic sum is 3.26 with
        // oxygen counted and 3.26 x 0.79 without.
        const double ratio = (endLimitFeet + 33.08) / (d + 33.08);
        const double others = 0.12 * f4 + 1.32 * f5 + 8.9 * f6;
        if (m_Template.m_CnsDefaults.m_bOxygenNarcotic)
            fN2 = ratio - (3.26 * fO2 + others) / 3.26;
        else
            fN2 = 0.79 * ratio - others / 3.26;
        // Where even no nitrogen exceeds the limit, no nitrogen is the least
        // narcotic mix there is; a negative fraction cannot be blended.
        fN2 = std::max(fN2, 0.0);

        // Helium takes what the other gases leave, so the mix never adds up
        // to more than 100 %.
        const double n2 = RoundPercentTenth(fN2);
        const double others4to6 = RoundPercentTenth(f4) + RoundPercentTenth(f5) + RoundPercentTenth(f6);
        if (o2 + n2 + others4to6 >= 100.0) {
            fN2 = std::max(100.0 - o2 - others4to6, 0.0) / 100.0;
            fHe = 0.0;
        } else {
            fHe = (100.0 - o2 - others4to6 - n2) / 100.0;
        }
        break;
    }
    default:
        break;
    }
}
