// The widest figure each calculator's read-outs can show, as the windows
// make room for it: at the ends of what the fields' checks let through, in
// either unit system.

#include "settings/gas_mixing.h"
#include "settings/oxygen_calculators.h"
#include "settings/unit_conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using Make = std::function<std::unique_ptr<CCalculatorFields>()>;

template <typename Logic, typename... Args>
Make Of(Args... args)
{
    return [=] { return std::make_unique<Logic>(args...); };
}

struct WidestCase {
    const char* calculator;
    Make make;
    int id;
    const char* widest;  // one of the longest texts named for the read-out
};

TEST(ReadOutExtremes, TheWidestFigureOfEachReadOut)
{
    const WidestCase cases[] = {
        // Oxygen at the deepest (1000 ft) beside a nitrogen typed as -0.4999 %.
        {"Tools", Of<CToolsLogic>(false, true), CToolsLogic::kIdcPartialPressure[kGasO2], "31.80"},
        {"Tools", Of<CToolsLogic>(false, true), CToolsLogic::kIdcCnsRate, "100.00"},
        // The longest exposure, just above 0.6 bar.
        {"Tools", Of<CToolsLogic>(false, true), CToolsLogic::kIdcMaxTime, "714.29"},
        {"Tools", Of<CToolsLogic>(false, true), CToolsLogic::kIdcOtuRate, "30.99"},
        // Argon at the deepest, oxygen not narcotic.
        {"Tools", Of<CToolsLogic>(false, true), CToolsLogic::kIdcEnd, "3041.05"},
        {"Tools", Of<CToolsLogic>(false, true), CToolsLogic::kIdcEad, "1281.13"},
        {"Tools", Of<CToolsLogic>(false, true), CToolsLogic::kIdcTotal, "600%"},
        {"EAD & END", Of<CEadEndLogic>(true, true), CEadEndLogic::kIdcEnd, "3564.3"},
        {"CNS & OTU", Of<CCnsOtuLogic>(true), CCnsOtuLogic::kIdcMaxTime, "714.29"},
        {"Partial Pressures", Of<CPartialPressuresLogic>(false), CPartialPressuresLogic::kIdcResult, "31.64"},
        // From 5000 psi of nitrogen to 5000 psi of oxygen topped up with a
        // nitrox of 99.4999 %, each percentage typed just within its check.
        {"Partial Pressure", Of<CGasMixPpLogic>(false), CGasMixLogic::kIdcAddOxygen, "-1010000.00"},
        {"Partial Pressure", Of<CGasMixPpLogic>(true), CGasMixLogic::kIdcAddTopUp, "-1010000.00"},
        {"Partial Pressure", Of<CGasMixPpLogic>(false), CGasMixLogic::kIdcAddHelium, "-5050.00"},
        {"Partial Pressure", Of<CGasMixPpLogic>(false), CGasMixLogic::kIdcDesiredTotal, "500%"},
        {"Partial Pressure", Of<CGasMixPpLogic>(false), CGasMixPpLogic::kIdcTopUpLabel, "EANx 99"},
        {"Partial Pressure", Of<CGasMixPpLogic>(false), CGasMixPpLogic::kIdcDesiredPressure, "344.75"},
        // The same by volume from and to 10000 cubic feet, topped up with air.
        {"Molecular Weight", Of<CGasMixMwLogic>(false), CGasMixLogic::kIdcAddOxygen, "-362014.68"},
        {"Molecular Weight", Of<CGasMixMwLogic>(false), CGasMixLogic::kIdcAddArgon, "-285991.60"},
        {"Molecular Weight", Of<CGasMixMwLogic>(false), CGasMixMwLogic::kIdcOxygenWeight, "-474.2"},
        {"Molecular Weight", Of<CGasMixMwLogic>(false), CGasMixMwLogic::kIdcArgonWeight, "-467.3"},
        {"Molecular Weight", Of<CGasMixMwLogic>(false), CGasMixMwLogic::kIdcDesiredVolume, "283160.00"},
        // 5000 psi in atmospheres by the table, back in psi, with the
        // ten-thousandth more the table's factors need.
        {"Units Conversion", Of<CUnitsConversionLogic>(), CUnitsConversionLogic::kIdcGasPsi, "5000.7800"},
        // 1000 ft of sea water in fresh water.
        {"Units Conversion", Of<CUnitsConversionLogic>(), CUnitsConversionLogic::kIdcFeet, "1024.9025"},
        {"Units Conversion", Of<CUnitsConversionLogic>(), CUnitsConversionLogic::kIdcFahrenheit, "212.0212"},
        {"Units Conversion", Of<CUnitsConversionLogic>(), CUnitsConversionLogic::kIdcKilograms, "454.0454"},
        {"Volumes", Of<CVolumesLogic>(false), CVolumesLogic::kIdcLitres, "283160.0000"},
        // 5000 psi from -40 to 212 F, in bar by the metric offset and back.
        {"Volumes", Of<CVolumesLogic>(false), CVolumesLogic::kIdcCvResult, "8004.2918"},
        {"Volumes", Of<CVolumesLogic>(false), CVolumesLogic::kIdcCpResult, "453299.0558"},
        // 10000 cubic feet from 1000 ft to the surface, in litres.
        {"Volumes", Of<CVolumesLogic>(true), CVolumesLogic::kIdcDcResult, "8863766.0606"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.calculator << " " << c.id);
        std::size_t longest = 0;
        bool named = false;
        for (const auto& [id, text] : c.make()->ReadOutExtremes()) {
            if (id != c.id)
                continue;
            longest = std::max(longest, text.size());
            named |= text == c.widest;
        }
        EXPECT_TRUE(named);
        EXPECT_EQ(longest, std::string(c.widest).size());
    }
}

}  // namespace
