/*
 * Checks how a template is written to and read from its byte stream, a .DPT file, a plan file and
 * the file dialogs. StreamBytes builds the expected stream by hand, section by section, and
 * ChangeEveryField gives every stored field a distinct value, so a byte comparison against Stored
 * output pins the layout down field by field. The TemplateFile fixture gives each test its own
 * temporary home folder and installs the scripted user interface, memory profile and app services.
 * It also restores the default template, default length units and g_dTemplateVersion afterwards,
 * since loads change those globals. Failing loads are judged by a State snapshot taken before the
 * call and compared after it.
 */
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include "tests/model/old_layouts.h"
#include "tests/model/record_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Texts the scripted user interface is expected to have shown: a rejected stream, a file that
// cannot be opened, and a save that cannot create its file.
const char* const kUnsupported = "Unsupported file format.";
const char* const kNotLoaded = "Template file could not be loaded.";
const char* const kNotSaved = "Template file could not be saved.";

using CStreamBytes = CRecordBytes;

// Variations StreamBytes applies to build older or altered streams; the defaults give the current
// layout, which the factory test shows to match TrySerialize's output byte for byte.
struct StreamForm {
    // Text after the fixed header words; "2.20" makes the 32-character header the factory test
    // checks, and the loader parses it into g_dTemplateVersion.
    std::string version = "2.20";
    // The header-version test leaves the schema word out for "2.00" and for a version text that is
    // no number.
    bool schemaWord = true;
    WORD tagOffset = 0;  // added to every section tag
    // Below 2, StreamBytes writes four trimix mixes instead of five.
    WORD trimixVersion = 2;
    // Version 1 writes no deep-stop fields, version 2 adds the deep-stop flag and length, and
    // version 3 adds the two deep-stop times.
    WORD decoVersion = 3;
    // Below 2 the algorithm section holds only the algorithm number, with no bubble-model block.
    WORD algorithmVersion = 2;
    // Below 2 the bubble-model block ends before m_dBFac.
    WORD rgbmVersion = 2;
    // Passed to every CRecordBytes::Length call; with version 1 the loader takes only each
    // length's number and keeps the field's own unit code, as the older-versions test shows.
    WORD lengthVersion = 2;
};

// The current stream of a template, section by section as the file layout
// lists them.
std::vector<BYTE> StreamBytes(const CTemplateData& t, const StreamForm& form = {})
{
    // Each writer call appends to one buffer and returns the builder, so calls chain; the
    // comma-joined statements below are only sequenced writes of a tag, a version word and fields.
    CStreamBytes b;
    const WORD lv = form.lengthVersion;
    // Routes every length through one encoding version, so a single StreamForm field changes the
    // form of all lengths in the stream at once.
    auto length = [&](const CLength& l) { b.Length(l, lv); };
    // The loader does not compare tags, so a stream with every tag shifted by 100 still loads.
    auto tag = [&](WORD t) { b.Word(static_cast<WORD>(t + form.tagOffset)); };

    // The fixed words and "2.20" take 32 bytes, and with 0x1A the header is 33 bytes, the first
    // term of the factory test's count.
    b.Raw("Duvra Template Data Version " + form.version).Byte(0x1A);
    // The loader expects this word from header version 2.10 up.
    if (form.schemaWord)
        b.Word(2);
    // Tags 2 and 3 carry no version word: the factory name takes 8 bytes, a length byte and
    // DEFAULT's seven letters, and the metric flag is a bare 4-byte int.
    tag(2), b.String(t.m_strName);
    tag(3), b.Int(t.m_bMetric);

    // From tag 4 on every section starts with its record version word; here 2 + 17 adjust doubles
    // × 8 + 8 + 4 gives the 150 bytes the factory test counts.
    tag(4), b.Word(1);
    for (double d : t.m_CnsDefaults.m_dAdjust)
        b.Double(d);
    b.Double(t.m_CnsDefaults.m_dHalfTime).Int(t.m_CnsDefaults.m_bOxygenNarcotic);

    tag(5), b.Word(1);
    // Each custom mix is a row with its own version word 1, its fractions, then its name.
    for (const CCustomGasMix& mix : t.m_GasMixTable.m_Mix) {
        b.Word(1);
        for (double f : mix.m_dFraction)
            b.Double(f);
        b.String(mix.GetName());
    }

    tag(6), b.Word(1);
    for (const CHelioxMix& mix : t.m_HelioxMixes)
        b.Word(1).Double(mix.m_dOxygen).Double(mix.m_dHelium).String(mix.GetName());

    tag(7), b.Word(form.trimixVersion);
    // A version-1 record stops after four trimix mixes; the loader then keeps the fifth mix's
    // earlier values and still reads the following sections from the right place.
    for (int i = 0; i < (form.trimixVersion < 2 ? 4 : 5); ++i) {
        const CTrimixMix& mix = t.m_TrimixMixes[i];
        b.Word(1).Double(mix.m_dOxygen).Double(mix.m_dNitrogen).Double(mix.m_dHelium).String(mix.GetName());
    }

    const CDecoDefaults& d = t.m_DecoDefaults;
    tag(8), b.Word(form.decoVersion);
    for (const CDecoGasRow& row : d.m_Gas) {
        b.Word(1).Int(row.m_bEnabled);
        for (double f : row.m_dFraction)
            b.Double(f);
        // Switch and end depths are lengths, so they follow the chosen length version.
        length(row.m_SwitchDepth), length(row.m_EndDepth);
    }
    // Fields every deco version carries: mode, stop interval, last stop and the air-break
    // settings.
    b.Int(d.m_nMode), length(d.m_StopInterval), length(d.m_LastStop);
    b.Double(d.m_dAirBreakO2).Double(d.m_dAirBreakN2).Int(d.m_nAirBreakLength).Int(d.m_nAirBreakInterval);
    // Fields only version 2 or later carries; an older record leaves them as the loading template
    // had them.
    if (form.decoVersion >= 2)
        b.Int(d.m_bDeepStops), length(d.m_DeepStopLength);
    if (form.decoVersion >= 3)
        b.Int(d.m_nFirstDeepStopTime).Int(d.m_nOtherDeepStopTime);

    // Personal defaults: the enabled flag, then one int per choice.
    tag(9), b.Word(1).Int(t.m_PersonalDefaults.m_bEnabled);
    for (int c : t.m_PersonalDefaults.m_nChoice)
        b.Int(c);

    // END and PPO2 limits share the CLimitDefaults layout; the pointer comparison picks tag 10 for
    // END and 11 for PPO2.
    for (const CLimitDefaults* limits : {static_cast<const CLimitDefaults*>(&t.m_EndDefaults),
                                         static_cast<const CLimitDefaults*>(&t.m_Ppo2Defaults)}) {
        tag(limits == &t.m_EndDefaults ? 10 : 11), b.Word(1);
        // Each phase row has its own version word before caution, warning and stop; the workload
        // lengths that follow have none.
        for (const CEndRow& row : limits->m_Phase)
            b.Word(1), length(row.m_Caution), length(row.m_Warning), length(row.m_Stop);
        for (const CLength& l : limits->m_Workload)
            length(l);
    }

    tag(12), b.Word(1);
    // The two arrays decay to pointers to their first rows, so descents are written first, then
    // ascents, five rows each.
    for (const auto* rows : {t.m_AscDescDefaults.m_Descent, t.m_AscDescDefaults.m_Ascent})
        for (int i = 0; i < 5; ++i)
            b.Word(1).Int(rows[i].m_bEnabled), length(rows[i].m_From), length(rows[i].m_To), length(rows[i].m_Rate);

    const CRebreatherDefaults& rb = t.m_RebreatherDefaults;
    tag(13), b.Word(1);
    for (const CRebreatherRow& row : rb.m_Phase)
        b.Word(1).Double(row.m_dDesiredPPO2).Double(row.m_dVariation);
    // The four rebreather settings follow the phase rows.
    b.Int(rb.m_nType).Int(rb.m_nDecoPurge).Int(rb.m_nSwitchPurge).Int(rb.m_nSwitchPurgeSpan);

    const CRmvDefaults& rmv = t.m_RmvDefaults;
    // Only the first work modifier is stored; the others stay outside the stream, which two tests
    // below rely on.
    tag(14), b.Word(1).Double(rmv.m_dRmv).Int(rmv.m_bFullFaceMask).Int(rmv.m_bComms).Double(rmv.m_dWorkModifier[0]);

    const CContingencyDefaults& c = t.m_ContingencyDefaults;
    // Contingency: mode, time increment and depth increment, then iterations and the two flags.
    tag(15), b.Word(1).Int(c.m_nMode).Int(c.m_nTimeIncrement), length(c.m_DepthIncrement);
    b.Int(c.m_nIterations).Int(c.m_bPlusMinus).Int(c.m_bShortTable);

    tag(16), b.Word(1).Int(t.m_ThermalDefaults.m_bEnabled);
    for (int choice : t.m_ThermalDefaults.m_nChoice)
        b.Int(choice);
    b.Double(t.m_ThermalDefaults.m_dWaterTemperature);

    const CWorkloadDefaults& w = t.m_WorkloadDefaults;
    // Workload: two flags, then one level per phase.
    tag(17), b.Word(1).Int(w.m_bEnabled).Int(w.m_bBoosterEnabled);
    for (int level : w.m_nPhaseLevel)
        b.Int(level);

    const CJFactorDefaults& j = t.m_JFactorDefaults;
    tag(18), b.Word(1);
    for (double f : j.m_dFactor)
        b.Double(f);
    // J-factors: the factor table, a depth factor stored as a length, then two extra doubles.
    length(j.m_DepthFactor), b.Double(j.m_dExtra[0]).Double(j.m_dExtra[1]);

    const CGasOptDefaults& g = t.m_GasOptDefaults;
    tag(19), b.Word(1);
    // Gas optimisation: PPO2 rows (desired, minimum, maximum), END rows (desired, maximum), then
    // usable flags, each row with its own version word.
    for (const CGasOptPhaseRow& row : g.m_Phase)
        b.Word(1).Double(row.m_dDesiredPPO2).Double(row.m_dMinimumPPO2).Double(row.m_dMaximumPPO2);
    for (const CGasOptEndRow& row : g.m_End)
        b.Word(1), length(row.m_DesiredEND), length(row.m_MaximumEND);
    for (const CGasOptUseRow& row : g.m_Usable) {
        b.Word(1);
        for (int flag : row.m_bUsable)
            b.Int(flag);
    }

    tag(20), b.Word(1);
    // All on-gassing values row by row, then all off-gassing values; two tables of 32 rows by 12
    // give 2 + 768 × 8 = 6146 bytes, the largest term in the factory test's sum.
    for (const auto& row : t.m_CompartmentTable.m_dTable)
        for (double v : row)
            b.Double(v);
    for (const auto& row : t.m_CompartmentTable.m_dOffGas)
        for (double v : row)
            b.Double(v);

    const CScalingDefaults& s = t.m_ScalingDefaults;
    // Scaling: auto-scale flag, minutes per tick, two lengths, the real-time flag and the tissue
    // scale.
    tag(21), b.Word(1).Int(s.m_bAutoScale).Double(s.m_dMinutesPerTick), length(s.m_DepthPerTick),
        length(s.m_CalcInterval), b.Int(s.m_bRealTime).Int(s.m_nTissueScale);

    const CAltitudeDefaults& a = t.m_AltitudeDefaults;
    // Altitude: two altitudes, travel time, the post-dive ascent altitude and cabin pressure.
    tag(22), b.Word(1), length(a.m_InitialAltitude), length(a.m_FinalAltitude), b.Double(a.m_dTravelTime),
        length(a.m_AscentAltitude), b.Double(a.m_dCabinPressure);

    const CRgbmParams& p = t.m_AlgorithmDefaults.m_Rgbm;
    // The bubble-model block, with its own version word, follows the algorithm number only from
    // algorithm version 2, and m_dBFac only from bubble-model version 2.
    tag(23), b.Word(form.algorithmVersion).Int(t.m_AlgorithmDefaults.m_nAlgorithm);
    if (form.algorithmVersion >= 2) {
        b.Word(form.rgbmVersion).Double(p.m_dBFTP).Double(p.m_dBSTP).Double(p.m_dEBV).Double(p.m_dRTNBS);
        b.Double(p.m_dFSBTTP).Double(p.m_dHBMR).Double(p.m_dNBMR);
        if (form.rgbmVersion >= 2)
            b.Double(p.m_dBFac);
    }

    // Nitrox mixes form the last section; the long-name test edits the last name here by counting
    // back from the end.
    tag(24), b.Word(1);
    for (const CNitroxMix& mix : t.m_NitroxMixes)
        b.Word(1).Double(mix.m_dOxygen).Double(mix.m_dNitrogen).String(mix.GetName());

    // End mark after the last section; the truncation test shows a current stream still loads with
    // this word cut off.
    b.Word(1);
    return b.Bytes();
}

// Gives every stored field a value of its own, lengths in both units; gas
// fractions and J-factors stay in the ranges a file may hold. Two templates
// changed with different seeds differ in every value; with different unit
// systems their lengths' unit codes are opposite throughout.
void ChangeEveryField(CTemplateData& t, int metric, double seed = 0.125)
{
    // value() returns seed + 1.0625 × n on its nth call, so with seed 0.125 the values run 1.1875,
    // 2.25, 3.3125, and no two fields share one.
    double next = seed;
    auto value = [&next] { return next += 1.0625; };
    // Fractions rise by 1/128 a call from seed / 8; with seed 0.125 the first is 0.015625 +
    // 0.0078125 = 0.0234375.
    double nextFraction = seed / 8.0;
    auto fraction = [&nextFraction] { return nextFraction += 0.0078125; };
    // J-factors rise by 0.0625 from 0.45 below seed / 8; with seed 0.125 the first is -0.371875,
    // near the ±0.5 the bounds test probes.
    double nextFactor = seed / 8.0 - 0.45;
    auto factor = [&nextFactor] { return nextFactor += 0.0625; };
    // Each length takes code lengths % 2 before the increment, so the first gets `metric`, the
    // next 1 - metric, and so on.
    int lengths = metric;
    auto length = [&](CLength& l) { l = CLength(value(), lengths++ % 2); };
    int counter = 2;
    // flag() cycles 3, 4, 5, 6, 0, 1, 2 and repeats; it serves for flags, choices and the digits
    // in mix names.
    auto flag = [&counter] { return ++counter % 7; };

    // SaveToFile replaces this name with the file name, as the round-trip test shows.
    t.m_strName = "CHANGED NAME";
    t.m_bMetric = metric;
    for (double& d : t.m_CnsDefaults.m_dAdjust)
        d = value();
    t.m_CnsDefaults.m_dHalfTime = value();
    t.m_CnsDefaults.m_bOxygenNarcotic = 0;
    for (CCustomGasMix& mix : t.m_GasMixTable.m_Mix) {
        for (double& f : mix.m_dFraction)
            f = fraction();
        mix.SetName("Custom " + std::to_string(flag()));
    }
    for (CHelioxMix& mix : t.m_HelioxMixes)
        mix.m_dOxygen = fraction(), mix.m_dHelium = fraction(), mix.SetName("Hlx " + std::to_string(flag()));
    for (CTrimixMix& mix : t.m_TrimixMixes)
        mix.m_dOxygen = fraction(), mix.m_dNitrogen = fraction(), mix.m_dHelium = fraction(),
        mix.SetName(std::string(40, static_cast<char>('a' + flag())));
    for (CNitroxMix& mix : t.m_NitroxMixes)
        mix.m_dOxygen = fraction(), mix.m_dNitrogen = fraction(), mix.SetName("EANx " + std::to_string(flag()));
    CDecoDefaults& d = t.m_DecoDefaults;
    for (CDecoGasRow& row : d.m_Gas) {
        row.m_bEnabled = flag();
        for (double& f : row.m_dFraction)
            f = fraction();
        length(row.m_SwitchDepth), length(row.m_EndDepth);
    }
    d.m_nMode = 3;
    length(d.m_StopInterval), length(d.m_LastStop), length(d.m_DeepStopLength);
    d.m_dAirBreakO2 = fraction(), d.m_dAirBreakN2 = fraction();
    // Deep stops off here, so a target that turned them on shows whether a deco record of a given
    // version read the flag.
    d.m_nAirBreakLength = flag(), d.m_nAirBreakInterval = 30, d.m_bDeepStops = 0;
    d.m_nFirstDeepStopTime = 3, d.m_nOtherDeepStopTime = 2;
    t.m_PersonalDefaults.m_bEnabled = 0;
    for (int& c : t.m_PersonalDefaults.m_nChoice)
        c = flag();
    for (CLimitDefaults* limits : {static_cast<CLimitDefaults*>(&t.m_EndDefaults),
                                   static_cast<CLimitDefaults*>(&t.m_Ppo2Defaults)}) {
        for (CEndRow& row : limits->m_Phase)
            length(row.m_Caution), length(row.m_Warning), length(row.m_Stop);
        for (CLength& l : limits->m_Workload)
            length(l);
    }
    for (auto* rows : {t.m_AscDescDefaults.m_Descent, t.m_AscDescDefaults.m_Ascent})
        for (int i = 0; i < 5; ++i)
            rows[i].m_bEnabled = flag(), length(rows[i].m_From), length(rows[i].m_To), length(rows[i].m_Rate);
    CRebreatherDefaults& rb = t.m_RebreatherDefaults;
    for (CRebreatherRow& row : rb.m_Phase)
        row.m_dDesiredPPO2 = value(), row.m_dVariation = value();
    rb.m_nType = 1, rb.m_nDecoPurge = 25, rb.m_nSwitchPurge = 30, rb.m_nSwitchPurgeSpan = 60;
    t.m_RmvDefaults.m_dRmv = value();
    t.m_RmvDefaults.m_bFullFaceMask = 1;
    t.m_RmvDefaults.m_bComms = 0;
    t.m_RmvDefaults.m_dWorkModifier[0] = value();
    CContingencyDefaults& c = t.m_ContingencyDefaults;
    c.m_nMode = 3, c.m_nTimeIncrement = 20, c.m_nIterations = 10, c.m_bPlusMinus = 1, c.m_bShortTable = 1;
    length(c.m_DepthIncrement);
    t.m_ThermalDefaults.m_bEnabled = 0;
    for (int& choice : t.m_ThermalDefaults.m_nChoice)
        choice = flag();
    t.m_ThermalDefaults.m_dWaterTemperature = value();
    t.m_WorkloadDefaults.m_bEnabled = 0;
    t.m_WorkloadDefaults.m_bBoosterEnabled = 0;
    for (int& level : t.m_WorkloadDefaults.m_nPhaseLevel)
        level = flag() % 6;
    for (double& f : t.m_JFactorDefaults.m_dFactor)
        f = factor();
    // Drawn from factor() to stay in the J-factor range, yet it takes the next unit code like
    // every other length.
    t.m_JFactorDefaults.m_DepthFactor = CLength(factor(), lengths++ % 2);
    t.m_JFactorDefaults.m_dExtra[0] = value(), t.m_JFactorDefaults.m_dExtra[1] = value();
    // Gas-optimisation targets as the phase pages keep them: minimum, desired
    // and not-to-exceed in order, the desired END short of the other.
    double nextPPO2 = 0.2 + seed / 8.0;
    // Each call rises by 0.0625, so minimum < desired < maximum in every phase; with seed 0.125
    // the first phase gets 0.278125, 0.340625 and 0.403125.
    auto ppo2 = [&nextPPO2] { return nextPPO2 += 0.0625; };
    for (int i = 0; i < kPhases; ++i) {
        CGasOptDefaults& g = t.m_GasOptDefaults;
        g.m_Phase[i].m_dMinimumPPO2 = ppo2(), g.m_Phase[i].m_dDesiredPPO2 = ppo2();
        g.m_Phase[i].m_dMaximumPPO2 = ppo2();
        length(g.m_End[i].m_DesiredEND), length(g.m_End[i].m_MaximumEND);
        // The desired END is drawn before the maximum and so is smaller, but consecutive lengths
        // carry opposite unit codes; a quarter keeps it below the maximum even in metres against
        // feet, since a metre is under four feet.
        g.m_End[i].m_DesiredEND *= 0.25;
        for (int& use : g.m_Usable[i].m_bUsable)
            use = flag() % 2;
    }
    for (auto& row : t.m_CompartmentTable.m_dTable)
        for (double& v : row)
            v = value();
    for (auto& row : t.m_CompartmentTable.m_dOffGas)
        for (double& v : row)
            v = value();
    CScalingDefaults& s = t.m_ScalingDefaults;
    s.m_bAutoScale = 0, s.m_dMinutesPerTick = value(), s.m_bRealTime = 1, s.m_nTissueScale = 45;
    length(s.m_DepthPerTick), length(s.m_CalcInterval);
    CAltitudeDefaults& a = t.m_AltitudeDefaults;
    length(a.m_InitialAltitude), length(a.m_FinalAltitude), length(a.m_AscentAltitude);
    a.m_dTravelTime = value(), a.m_dCabinPressure = value();
    t.m_AlgorithmDefaults.m_nAlgorithm = 3;
    CRgbmParams& p = t.m_AlgorithmDefaults.m_Rgbm;
    // All eight bubble-model parameters, m_dBFac included, get distinct values, so a load that
    // skips any of them shows in the bytes.
    for (double* d : {&p.m_dBFTP, &p.m_dBSTP, &p.m_dEBV, &p.m_dRTNBS, &p.m_dFSBTTP, &p.m_dHBMR, &p.m_dNBMR, &p.m_dBFac})
        *d = value();
}

// Serializes t into a new archive and returns its bytes; tests compare these buffers to judge
// whether two templates hold the same stored state. A failed serialize is reported, yet the buffer
// is still returned.
std::vector<BYTE> Stored(CTemplateData& t)
{
    CArchive ar;
    EXPECT_TRUE(t.TrySerialize(ar));
    return ar.GetBuffer();
}

// Reads t from bytes through TrySerialize, with no file involved, and returns whether the stream
// was accepted.
bool Load(CTemplateData& t, std::vector<BYTE> bytes)
{
    CArchive ar(std::move(bytes));
    return t.TrySerialize(ar);
}

// Returns the whole file; a file that cannot be opened yields an empty vector.
std::vector<BYTE> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// Creates or truncates the file and writes the bytes unchanged.
void WriteFile(const fs::path& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class TemplateFile : public testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep concurrent runs and different tests out of each
        // other's folders; remove_all first clears a folder left by an earlier run.
        m_dir = fs::temp_directory_path() /
                ("duvra-template-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // Home is the test folder, so the dialogs' TEMPLATE folder is made under it.
        m_services.m_strHome = m_dir.string();
        SetUI(&m_ui);
        SetProfile(&m_profile);
        SetAppServices(&m_services);
        // Loads change the default template, the default length units and g_dTemplateVersion, so
        // their values are kept here for TearDown.
        m_savedDefault.Copy(g_DefaultTemplate);
        m_units = CLength::GetDefaultUnits();
        m_version = g_dTemplateVersion;
    }
    void TearDown() override
    {
        SetUI(nullptr);
        SetProfile(nullptr);
        SetAppServices(nullptr);
        // Restoring the globals keeps one test's loads from changing the next test's starting
        // state.
        g_DefaultTemplate.Copy(m_savedDefault);
        CLength::SetDefaultUnits(m_units);
        g_dTemplateVersion = m_version;
        fs::remove_all(m_dir);
    }

    // Absolute path of a name inside the test folder, the form the template keeps in m_strPath.
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    // The program's state that a failed load must leave alone.
    struct State {
        std::vector<BYTE> stream;
        std::string path;
        int modified;
        int units;
        double version;
    };
    // Snapshots the stored bytes, path and modified flag with the two globals a load sets, so
    // ExpectState can show a failed load touched none of them.
    State StateOf(CTemplateData& t) { return {Stored(t), t.m_strPath, t.m_bModified, CLength::GetDefaultUnits(), g_dTemplateVersion}; }
    void ExpectState(CTemplateData& t, const State& before)
    {
        // Comparing the whole stored stream means a change to any stored field fails the check.
        EXPECT_TRUE(Stored(t) == before.stream) << "the template changed";
        EXPECT_EQ(t.m_strPath, before.path);
        EXPECT_EQ(t.m_bModified, before.modified);
        EXPECT_EQ(CLength::GetDefaultUnits(), before.units);
        EXPECT_EQ(g_dTemplateVersion, before.version);
    }

    fs::path m_dir;
    CScriptedUserInterface m_ui;
    CMemoryProfile m_profile;
    CFakeAppServices m_services;
    CTemplateData m_savedDefault;
    int m_units = 0;
    double m_version = 0.0;
};

using Messages = std::vector<std::string>;

}  // namespace

// ---- the stream as written ----

TEST_F(TemplateFile, FactoryTemplateIsStoredExactlyAsTheLayoutSays)
{
    // A default-constructed template holds the factory values.
    CTemplateData t;
    const std::vector<BYTE> stored = Stored(t);

    // Header, schema, 23 tags and the end mark, then each section's content.
    const std::size_t sections = 8 + 4 + 150 + 174 + 114 + 184 + 402 + 50 + 298 + 298 + 542 + 90 + 26 + 38 + 50 +
                                 26 + 82 + 330 + 6146 + 54 + 66 + 72 + 106;
    // 33 header bytes, 2 for the schema word, 2 for each of the 23 tags 2 to 24 and 2 for the end
    // mark, plus the section contents: 9393 bytes in all.
    EXPECT_EQ(stored.size(), 33 + 2 + 23 * 2 + 2 + sections);
    EXPECT_EQ(std::string(stored.begin(), stored.begin() + 32), "Duvra Template Data Version 2.20");
    EXPECT_EQ(stored[32], 0x1A);
    // This full comparison ties StreamBytes to the real writer; the tests that build altered
    // streams depend on it.
    EXPECT_TRUE(stored == StreamBytes(t));
}

TEST_F(TemplateFile, ChangedTemplateIsStoredExactlyAsTheLayoutSays)
{
    CTemplateData t;
    // With every field distinct, a field written in the wrong place or skipped changes the bytes.
    ChangeEveryField(t, 1);
    t.m_RmvDefaults.m_dWorkModifier[5] = 0.5;  // not part of the stored record
    EXPECT_TRUE(Stored(t) == StreamBytes(t));
}

// ---- round trips ----

TEST_F(TemplateFile, ChangedTemplateSurvivesAFileInEitherUnitSystem)
{
    // Both unit systems, so lengths of both unit codes and both m_bMetric values go through a real
    // file.
    for (int metric : {0, 1}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        CTemplateData saved;
        ChangeEveryField(saved, metric);
        saved.m_bModified = 1;
        // The path has no extension, so SaveToFile appends .DPT and names the template after the
        // file in upper case.
        ASSERT_TRUE(saved.SaveToFile(PathOf("changed")));
        EXPECT_EQ(saved.m_strPath, PathOf("changed.DPT"));
        EXPECT_EQ(saved.m_strName, "CHANGED");
        EXPECT_EQ(saved.m_bModified, 0);

        // Opposite units and a cleared version first, so the checks below show the load set them
        // from the file.
        CLength::SetDefaultUnits(1 - metric);
        g_dTemplateVersion = 0.0;
        CTemplateData loaded;
        loaded.m_bModified = 1;
        ASSERT_TRUE(loaded.LoadFromFile(PathOf("changed.DPT")));
        EXPECT_TRUE(Stored(loaded) == Stored(saved));
        EXPECT_EQ(loaded.m_strPath, PathOf("changed.DPT"));
        EXPECT_EQ(loaded.m_strName, "CHANGED");
        EXPECT_EQ(loaded.m_bMetric, metric);
        EXPECT_EQ(loaded.m_bModified, 0);
        EXPECT_EQ(loaded.m_bReadHeader, 0);
        EXPECT_EQ(CLength::GetDefaultUnits(), metric);
        EXPECT_EQ(g_dTemplateVersion, 2.2);
        // The 40-character trimix name and the last ascent rate's unit code, each written last in
        // its section, survive the trip.
        EXPECT_EQ(loaded.m_TrimixMixes[4].GetName(), saved.m_TrimixMixes[4].GetName());
        EXPECT_EQ(loaded.m_AscDescDefaults.m_Ascent[4].m_Rate.GetUnits(),
                  saved.m_AscDescDefaults.m_Ascent[4].m_Rate.GetUnits());
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(TemplateFile, FieldsOutsideTheStreamKeepTheLoadingTemplatesValues)
{
    // The target holds its own values in fields the stream lacks before StreamBytes of the source
    // is loaded into it.
    CTemplateData source;
    ChangeEveryField(source, 0);
    CTemplateData target;
    target.m_RmvDefaults.m_dWorkModifier[3] = 0.75;
    target.m_Length = CLength(5, 1);
    ASSERT_TRUE(Load(target, StreamBytes(source)));
    // The stored first work modifier is read; the fourth and m_Length are not in the stream and
    // keep the target's values.
    EXPECT_EQ(target.m_RmvDefaults.m_dWorkModifier[0], source.m_RmvDefaults.m_dWorkModifier[0]);
    EXPECT_EQ(target.m_RmvDefaults.m_dWorkModifier[3], 0.75);
    EXPECT_EQ(target.m_Length.GetUnits(), 1);
}

TEST_F(TemplateFile, LongNamesInAStreamAreCutToForty)
{
    CTemplateData withLong;
    // Oxygen of the same mix, written before its name, checks that the edit leaves the rest of the
    // row intact.
    withLong.m_NitroxMixes[3].m_dOxygen = 0.5;
    std::vector<BYTE> longer = StreamBytes(withLong);
    // Replace the last nitrox name ("EANx 40") by 60 characters.
    const std::string name(60, 'n');
    // The stream ends with the last nitrox name, a length byte and seven letters, then the 2-byte
    // end mark, so the length byte sits 10 bytes from the end.
    const std::size_t at = longer.size() - 2 - 8;
    ASSERT_EQ(longer[at], 7);
    // Removes the length byte and old name while keeping the end mark, then puts a length byte of
    // 60 and the 60 letters in their place.
    longer.erase(longer.begin() + static_cast<long>(at), longer.end() - 2);
    longer.insert(longer.begin() + static_cast<long>(at), static_cast<BYTE>(name.size()));
    longer.insert(longer.begin() + static_cast<long>(at) + 1, name.begin(), name.end());

    CTemplateData loaded;
    ASSERT_TRUE(Load(loaded, longer));
    // The loader keeps the first 40 characters and still reads the rest of the stream.
    EXPECT_EQ(loaded.m_NitroxMixes[3].GetName(), std::string(40, 'n'));
    EXPECT_EQ(loaded.m_NitroxMixes[3].m_dOxygen, 0.5);
}

// ---- older and altered streams ----

TEST_F(TemplateFile, HeaderVersionDecidesTheSchemaWordAndTagsAreNotChecked)
{
    // Each case is a header version, whether its stream carries the schema word, a tag offset, and
    // the value g_dTemplateVersion must end with.
    const struct {
        std::string version;
        bool schemaWord;
        WORD tagOffset;
        double parsed;
    } cases[] = {
        {"2.00", false, 0, 2.0},
        {"2.10", true, 0, 2.1},
        {"2.20", true, 0, 2.2},
        {"2.20", true, 100, 2.2},
        {"3.00", true, 0, 3.0},
        {"x.yz", false, 0, 0.0},  // no number: read as the layout without the schema word
    };
    // Every stream holds the same changed template, so a load that reads the wrong layout shows in
    // the stored bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version + (c.tagOffset ? " with altered tags" : ""));
        CTemplateData source;
        ChangeEveryField(source, 1);
        StreamForm form;
        form.version = c.version;
        form.schemaWord = c.schemaWord;
        form.tagOffset = c.tagOffset;
        CTemplateData loaded;
        ASSERT_TRUE(Load(loaded, StreamBytes(source, form)));
        EXPECT_TRUE(Stored(loaded) == Stored(source));
        // The parsed header version is left in g_dTemplateVersion, 0 when the text is no number.
        EXPECT_EQ(g_dTemplateVersion, c.parsed);
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(TemplateFile, OlderRecordVersionsLeaveTheirMissingFieldsAsTheyWere)
{
    CTemplateData source;
    ChangeEveryField(source, 0);

    // Differs from the 3 ChangeEveryField gives the target, so the algorithm-version-1 case shows
    // the number itself is read.
    source.m_AlgorithmDefaults.m_nAlgorithm = 1;

    // Fills the target with another seed and the opposite units, marks the fields older records
    // lack, then loads the source in the given form.
    auto loadInto = [&](CTemplateData& target, const StreamForm& form) {
        ChangeEveryField(target, 1, 0.5);  // every field differs from the source's
        target.m_TrimixMixes[4].SetName("kept");
        target.m_DecoDefaults.m_bDeepStops = 1;
        target.m_DecoDefaults.m_DeepStopLength = CLength(12, 1);
        target.m_DecoDefaults.m_nFirstDeepStopTime = 7;
        target.m_AlgorithmDefaults.m_Rgbm.m_dBFTP = 11.5;
        target.m_AlgorithmDefaults.m_Rgbm.m_dBFac = 0.25;
        EXPECT_TRUE(Load(target, StreamBytes(source, form)));
    };

    StreamForm trimix1;
    trimix1.trimixVersion = 1;
    CTemplateData t1;
    loadInto(t1, trimix1);
    // The four written trimix mixes are read, the fifth keeps its mark, and the sections after it
    // still line up.
    EXPECT_EQ(t1.m_TrimixMixes[3].GetName(), source.m_TrimixMixes[3].GetName());
    EXPECT_EQ(t1.m_TrimixMixes[3].m_dHelium, source.m_TrimixMixes[3].m_dHelium);
    EXPECT_EQ(t1.m_TrimixMixes[4].GetName(), "kept");
    EXPECT_EQ(t1.m_NitroxMixes[0].GetName(), source.m_NitroxMixes[0].GetName()) << "later sections still line up";

    StreamForm deco1;
    deco1.decoVersion = 1;
    CTemplateData d1;
    loadInto(d1, deco1);
    // Air-break values exist in version 1 and are read; the deep-stop flag, length and first time
    // keep the target's marks.
    EXPECT_EQ(d1.m_DecoDefaults.m_dAirBreakN2, source.m_DecoDefaults.m_dAirBreakN2);
    EXPECT_EQ(d1.m_DecoDefaults.m_bDeepStops, 1);
    EXPECT_FALSE(d1.m_DecoDefaults.m_DeepStopLength != CLength(12, 1));
    EXPECT_EQ(d1.m_DecoDefaults.m_nFirstDeepStopTime, 7);
    EXPECT_EQ(d1.m_PersonalDefaults.m_nChoice[0], source.m_PersonalDefaults.m_nChoice[0]);

    StreamForm deco2;
    deco2.decoVersion = 2;
    CTemplateData d2;
    loadInto(d2, deco2);
    // Version 2 reads the deep-stop flag and length, 0 and the source's length, but not the first
    // deep-stop time.
    EXPECT_EQ(d2.m_DecoDefaults.m_bDeepStops, 0);
    EXPECT_FALSE(d2.m_DecoDefaults.m_DeepStopLength != source.m_DecoDefaults.m_DeepStopLength);
    EXPECT_EQ(d2.m_DecoDefaults.m_nFirstDeepStopTime, 7);

    StreamForm algorithm1;
    algorithm1.algorithmVersion = 1;
    CTemplateData a1;
    loadInto(a1, algorithm1);
    // Algorithm version 1 carries the number only; the bubble-model values keep the target's, and
    // nitrox, which follows, is still aligned.
    EXPECT_EQ(a1.m_AlgorithmDefaults.m_nAlgorithm, 1);
    EXPECT_EQ(a1.m_AlgorithmDefaults.m_Rgbm.m_dBFTP, 11.5);
    EXPECT_EQ(a1.m_NitroxMixes[3].GetName(), source.m_NitroxMixes[3].GetName());

    StreamForm rgbm1;
    rgbm1.rgbmVersion = 1;
    CTemplateData r1;
    loadInto(r1, rgbm1);
    // Bubble-model version 1 carries the first seven parameters; m_dBFac keeps the target's.
    EXPECT_EQ(r1.m_AlgorithmDefaults.m_Rgbm.m_dBFTP, source.m_AlgorithmDefaults.m_Rgbm.m_dBFTP);
    EXPECT_EQ(r1.m_AlgorithmDefaults.m_Rgbm.m_dNBMR, source.m_AlgorithmDefaults.m_Rgbm.m_dNBMR);
    EXPECT_EQ(r1.m_AlgorithmDefaults.m_Rgbm.m_dBFac, 0.25);

    StreamForm lengths1;
    lengths1.lengthVersion = 1;
    CTemplateData l1;
    loadInto(l1, lengths1);
    // Rebuilt with the target's seed and units to learn which unit code each stop length had
    // before the load.
    CTemplateData unitsOfTarget;
    ChangeEveryField(unitsOfTarget, 1, 0.5);
    for (int r = 0; r < 4; ++r) {
        CLength got = l1.m_EndDefaults.m_Phase[r].m_Stop;
        CLength sent = source.m_EndDefaults.m_Phase[r].m_Stop;
        // A version-1 length brings only its number: the field keeps the target's unit code,
        // opposite to the source's, and takes the number unchanged in that unit.
        EXPECT_EQ(got.GetUnits(), unitsOfTarget.m_EndDefaults.m_Phase[r].m_Stop.GetUnits()) << "row " << r;
        EXPECT_NE(got.GetUnits(), sent.GetUnits()) << "row " << r;
        EXPECT_EQ(got.GetValueIn(got.GetUnits()), sent.GetValueIn(sent.GetUnits())) << "row " << r;
    }
}

// ---- version 1.1 ----

using namespace old_layouts;

TEST_F(TemplateFile, Version11FileLoadsIntoTheCurrentRecords)
{
    // With its header, as a file on disk holds it.
    WriteFile(m_dir / "old.dpt", Version11File(true));
    CTemplateData t;
    // Values the old file does not carry, with units the conversions keep.
    t.m_DecoDefaults.m_DeepStopLength = CLength(9, 1);
    t.m_DecoDefaults.m_nOtherDeepStopTime = 2;
    t.m_EndDefaults.SetMetricDefaults();
    t.m_GasOptDefaults.m_End[2].m_MaximumEND = CLength(50, 1);
    t.m_ScalingDefaults.SetMetricDefaults();
    t.m_AlgorithmDefaults.m_Rgbm.m_dEBV = 8000;

    ASSERT_TRUE(t.LoadFromFile(PathOf("old.dpt")));
    EXPECT_TRUE(m_ui.Messages().empty());
    // A version 1.1 load sets g_dTemplateVersion to 1.1 and the default units to the file's,
    // metric here.
    EXPECT_EQ(g_dTemplateVersion, 1.1);
    EXPECT_EQ(t.m_strPath, PathOf("old.dpt"));
    EXPECT_EQ(t.m_strName, "OLDNAME");
    EXPECT_EQ(t.m_bMetric, 1);
    EXPECT_EQ(CLength::GetDefaultUnits(), 1);

    // Checks a length's unit code and its value in that unit.
    auto expectLength = [](const CLength& l, double value, int units, const std::string& what) {
        CLength copy(l);
        EXPECT_EQ(copy.GetUnits(), units) << what;
        EXPECT_EQ(copy.GetValueIn(units), value) << what;
    };

    EXPECT_EQ(t.m_CnsDefaults.m_dAdjust[0], 0.01);
    EXPECT_EQ(t.m_CnsDefaults.m_dAdjust[16], 0.01 * 17);
    EXPECT_EQ(t.m_CnsDefaults.m_dHalfTime, 90);
    EXPECT_EQ(t.m_CnsDefaults.m_bOxygenNarcotic, 0);

    EXPECT_EQ(t.m_GasMixTable.m_Mix[0].GetName(), "Mix one");
    EXPECT_EQ(t.m_GasMixTable.m_Mix[1].GetName(), std::string(40, 'L'));
    EXPECT_EQ(t.m_GasMixTable.m_Mix[3].m_dFraction[4], 0.1 * 3 + 0.01 * 4);
    EXPECT_EQ(t.m_HelioxMixes[3].m_dHelium, 0.8 - 0.01 * 3);
    EXPECT_EQ(t.m_HelioxMixes[3].GetName(), "Hlx old 3");
    EXPECT_EQ(t.m_TrimixMixes[4].m_dOxygen, 0.1 + 0.01 * 4);
    EXPECT_EQ(t.m_TrimixMixes[4].m_dHelium, 0.3 + 0.01 * 4);
    EXPECT_EQ(t.m_TrimixMixes[4].GetName(), "Tmx old 4");
    EXPECT_EQ(t.m_NitroxMixes[2].m_dNitrogen, 0.5 - 0.1 * 2);
    EXPECT_EQ(t.m_NitroxMixes[2].GetName(), "EANx old 2");

    const CDecoDefaults& d = t.m_DecoDefaults;
    EXPECT_EQ(d.m_Gas[1].m_bEnabled, 1);
    EXPECT_EQ(d.m_Gas[3].m_dFraction[4], 0.05 * 4 + 0.001 * 4);
    expectLength(d.m_Gas[3].m_SwitchDepth, 103, 0, "row 4 switch");
    expectLength(d.m_Gas[3].m_EndDepth, 53, 0, "row 4 end");
    EXPECT_EQ(d.m_nMode, 2);
    expectLength(d.m_StopInterval, 5, 0, "stop interval");
    expectLength(d.m_LastStop, 15, 0, "last stop");
    EXPECT_EQ(d.m_dAirBreakO2, 0.3);
    EXPECT_EQ(d.m_dAirBreakN2, 0.7);
    EXPECT_EQ(d.m_nAirBreakLength, 4);
    EXPECT_EQ(d.m_nAirBreakInterval, 15);
    EXPECT_EQ(d.m_bDeepStops, 1);
    // The old file carries no deep-stop length, so the value and metres set before the load
    // remain.
    expectLength(d.m_DeepStopLength, 9, 1, "deep-stop length keeps its value");
    EXPECT_EQ(d.m_nOtherDeepStopTime, 2);

    EXPECT_EQ(t.m_PersonalDefaults.m_bEnabled, 0);
    EXPECT_EQ(t.m_PersonalDefaults.m_nChoice[10], 11 % 3);

    expectLength(t.m_EndDefaults.m_Phase[3].m_Stop, 111, 0, "END row 4 stop");
    // Where the field held metres before the load, the old file's number is taken in metres; the
    // other lengths here come out with code 0.
    expectLength(t.m_EndDefaults.m_Workload[5], 12.5, 1, "END workload keeps metres");
    expectLength(t.m_Ppo2Defaults.m_Phase[0].m_Caution, 110, 0, "PPO2 row 1 caution");
    expectLength(t.m_Ppo2Defaults.m_Workload[1], 11.5, 0, "PPO2 workload");

    const CRateRow& ascent5 = t.m_AscDescDefaults.m_Ascent[4];
    EXPECT_EQ(ascent5.m_bEnabled, 1);
    expectLength(ascent5.m_From, 90, 0, "ascent 5 from");
    expectLength(ascent5.m_To, 95, 0, "ascent 5 to");
    expectLength(ascent5.m_Rate, 39, 0, "ascent 5 rate");
    expectLength(t.m_AscDescDefaults.m_Descent[0].m_Rate, 30, 0, "descent 1 rate");

    EXPECT_EQ(t.m_RebreatherDefaults.m_Phase[3].m_dVariation, 0.02 * 4);
    EXPECT_EQ(t.m_RebreatherDefaults.m_nType, 1);
    EXPECT_EQ(t.m_RebreatherDefaults.m_nSwitchPurgeSpan, 30);

    EXPECT_EQ(t.m_RmvDefaults.m_dRmv, 0.7);
    EXPECT_EQ(t.m_RmvDefaults.m_bComms, 1);
    EXPECT_EQ(t.m_RmvDefaults.m_dWorkModifier[5], 0.1 * 6);

    EXPECT_EQ(t.m_ContingencyDefaults.m_nMode, 2);
    expectLength(t.m_ContingencyDefaults.m_DepthIncrement, 20, 0, "contingency depth");
    EXPECT_EQ(t.m_ContingencyDefaults.m_nIterations, 3);
    EXPECT_EQ(t.m_ContingencyDefaults.m_bShortTable, 1);

    EXPECT_EQ(t.m_ThermalDefaults.m_bEnabled, 0);
    EXPECT_EQ(t.m_ThermalDefaults.m_nChoice[0], 1);
    EXPECT_EQ(t.m_ThermalDefaults.m_dWaterTemperature, 55.5);
    EXPECT_EQ(t.m_WorkloadDefaults.m_nPhaseLevel[3], 4);

    EXPECT_EQ(t.m_JFactorDefaults.m_dFactor[kJFactorBottomTime], 0.05 * 5 - 0.2);
    expectLength(t.m_JFactorDefaults.m_DepthFactor, 0.35, 0, "J-factor depth");
    EXPECT_EQ(t.m_JFactorDefaults.m_dExtra[1], 9.5);

    const CGasOptDefaults& g = t.m_GasOptDefaults;
    EXPECT_EQ(g.m_Phase[3].m_dMaximumPPO2, 1.5 + 0.03);
    expectLength(g.m_End[2].m_DesiredEND, 102, 0, "desired END");
    expectLength(g.m_End[2].m_MaximumEND, 142, 1, "maximum END keeps metres");
    EXPECT_EQ(g.m_Usable[3].m_bUsable[4], 1);

    EXPECT_EQ(t.m_CompartmentTable.m_dTable[0][0], 0.25);
    // [31][11] is value 31 × 12 + 11 = 383 counted from zero; the off-gas table follows the first
    // 384 values, so its last value is number 767.
    EXPECT_EQ(t.m_CompartmentTable.m_dTable[31][11], 0.5 * 383 + 0.25);
    EXPECT_EQ(t.m_CompartmentTable.m_dOffGas[31][11], 0.5 * 767 + 0.25);

    const CScalingDefaults& s = t.m_ScalingDefaults;
    EXPECT_EQ(s.m_bAutoScale, 0);
    EXPECT_EQ(s.m_dMinutesPerTick, 4);
    expectLength(s.m_DepthPerTick, 50, 0, "depth per tick");
    expectLength(s.m_CalcInterval, 2, 1, "calculation interval keeps metres");
    EXPECT_EQ(s.m_bRealTime, 1);
    EXPECT_EQ(s.m_nTissueScale, 40);

    const CAltitudeDefaults& a = t.m_AltitudeDefaults;
    expectLength(a.m_InitialAltitude, 1000, 0, "initial altitude");
    expectLength(a.m_FinalAltitude, 2000, 0, "final altitude");
    EXPECT_EQ(a.m_dTravelTime, 45);
    expectLength(a.m_AscentAltitude, 3000, 0, "ascent altitude");
    EXPECT_EQ(a.m_dCabinPressure, 0.8);

    // The old file's algorithm number is read; the bubble-model value, absent from it, keeps 8000.
    EXPECT_EQ(t.m_AlgorithmDefaults.m_nAlgorithm, 2);
    EXPECT_EQ(t.m_AlgorithmDefaults.m_Rgbm.m_dEBV, 8000);
}

TEST_F(TemplateFile, Version11StreamInsideADiveFileHasNoSecondHeader)
{
    CTemplateData fromFile;
    WriteFile(m_dir / "old.dpt", Version11File(true));
    ASSERT_TRUE(fromFile.LoadFromFile(PathOf("old.dpt")));

    CTemplateData embedded;
    ASSERT_TRUE(Load(embedded, Version11File(false)));
    // The bare old stream read through TrySerialize gives the same template as the file with its
    // header read through LoadFromFile.
    EXPECT_TRUE(Stored(embedded) == Stored(fromFile));
}

TEST_F(TemplateFile, FaultyVersion11FilesLeaveTheTemplateAsItWas)
{
    // Valid name and metric blocks come first, so each faulty block below follows fields already
    // taken from the stream.
    const std::vector<BYTE> name = COldBlock(4).Text(0, "BAD").Bytes();
    const std::vector<BYTE> metric = COldBlock(2).Byte(0, 1).Bytes();
    auto start = [&] {
        CStreamBytes b = Version11Header(false);
        Section(b, 2, name);
        Section(b, 3, metric);
        return b;
    };

    // Blocks are appended as a tag word, a 32-bit size and the bytes, then end mark 1: block 4 of
    // 151 bytes, tags 0 and 25 outside 2 to 24, a name size far past the data, a block shorter
    // than its size, and a stream ending with no end mark.
    std::vector<std::pair<const char*, std::vector<BYTE>>> cases;
    cases.push_back({"wrong block size", start().Word(4).Dword(151).Raw(std::vector<BYTE>(151)).Word(1).Bytes()});
    cases.push_back({"tag 0", start().Word(0).Dword(0).Word(1).Bytes()});
    cases.push_back({"tag 25", start().Word(25).Dword(4).Raw(std::vector<BYTE>(4)).Word(1).Bytes()});
    cases.push_back({"name longer than the file", start().Word(2).Dword(0xFFFFFFF0u).Raw("abc").Bytes()});
    cases.push_back({"block cut short", start().Word(23).Dword(4).Byte(1).Bytes()});
    cases.push_back({"no end mark", start().Bytes()});

    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        m_ui.Clear();
        CTemplateData t;
        t.m_bModified = 1;
        // Marks a load would overwrite, so ExpectState shows none was changed.
        g_dTemplateVersion = 9.9;
        const State before = StateOf(t);
        EXPECT_FALSE(Load(t, bytes));
        EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
        ExpectState(t, before);
        // The name from the block already read is not kept either, so a refused old-layout load
        // leaves no partial result.
        EXPECT_EQ(t.m_strName, "DEFAULT");
    }
}

// ---- failing loads ----

TEST_F(TemplateFile, TruncatedFilesAreRefusedAndChangeNothing)
{
    CTemplateData source;
    ChangeEveryField(source, 1);
    const std::vector<BYTE> whole = StreamBytes(source);

    // Cuts inside the header, at its end (33), after the schema word (35), inside early sections
    // and near the end; whole.size() - 3 drops the end mark and the last byte of the last field.
    const std::size_t cuts[] = {0, 10, 32, 33, 34, 35, 40, 200, 1000, 5000, whole.size() - 200, whole.size() - 3};
    for (std::size_t cut : cuts) {
        SCOPED_TRACE(testing::Message() << "cut at " << cut << " of " << whole.size());
        m_ui.Clear();
        WriteFile(m_dir / "cut.DPT", std::vector<BYTE>(whole.begin(), whole.begin() + static_cast<long>(cut)));
        CTemplateData t;
        t.m_strPath = "/before.DPT";
        t.m_bModified = 1;
        // Marks in fields and globals so ExpectState shows the refused load left them.
        CLength::SetDefaultUnits(0);
        g_dTemplateVersion = 9.9;
        const State before = StateOf(t);
        EXPECT_FALSE(t.LoadFromFile(PathOf("cut.DPT")));
        EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
        ExpectState(t, before);
        // A refused load leaves m_bReadHeader at 0.
        EXPECT_EQ(t.m_bReadHeader, 0);
    }

    // The end mark itself is never read.
    WriteFile(m_dir / "cut.DPT", std::vector<BYTE>(whole.begin(), whole.end() - 2));
    CTemplateData t;
    EXPECT_TRUE(t.LoadFromFile(PathOf("cut.DPT")));
}

TEST_F(TemplateFile, ForeignFilesAreRefusedAndChangeNothing)
{
    CTemplateData good;
    std::vector<BYTE> infinite = Stored(good);
    // Offset 28 starts the version text, so "2.2" becomes "inf" and the version reads as a value
    // that is not finite.
    std::memcpy(infinite.data() + 28, "inf", 3);
    std::vector<BYTE> lowerCase = Stored(good);
    // One lower-case letter is enough for the header to be refused.
    lowerCase[0] = 'd';

    CStreamBytes profile;
    // A plan-profile header, whose words differ from the template header's, followed by a few
    // fields.
    profile.Raw("Duvra Profile Data Version 2.10").Byte(0).Word(2).Int(0);
    const std::pair<const char*, std::vector<BYTE>> cases[] = {
        {"dive profile", profile.Bytes()},
        {"empty", {}},
        {"text", CStreamBytes().Raw("Just some notes about a dive, nothing more, really.").Bytes()},
        {"non-finite version", infinite},
        {"header checked case by case", lowerCase},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        m_ui.Clear();
        WriteFile(m_dir / "foreign.DPD", bytes);
        CTemplateData t;
        // A changed template, so any overwrite by a partial load would show.
        ChangeEveryField(t, 0);
        g_dTemplateVersion = 9.9;
        const State before = StateOf(t);
        EXPECT_FALSE(t.LoadFromFile(PathOf("foreign.DPD")));
        EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
        ExpectState(t, before);
    }
}

TEST_F(TemplateFile, HugeFilesAreRefusedUnread)
{
    CTemplateData good;
    WriteFile(m_dir / "huge.DPT", Stored(good));
    // Extends the file to 17 × 2^20 = 17,825,792 bytes with a valid stream at its start, so the
    // refusal comes from the size alone.
    fs::resize_file(m_dir / "huge.DPT", 17u << 20);  // sparse: costs no disk
    CTemplateData t;
    const State before = StateOf(t);
    EXPECT_FALSE(t.LoadFromFile(PathOf("huge.DPT")));
    EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
    ExpectState(t, before);
}

TEST_F(TemplateFile, UnreadableFilesReportTheTemplateCouldNotBeLoaded)
{
    // A folder with a template name and a missing file both give the could-not-be-loaded message,
    // not the format one.
    fs::create_directories(m_dir / "folder.DPT");
    for (const std::string& path : {PathOf("missing.DPT"), PathOf("folder.DPT")}) {
        m_ui.Clear();
        CTemplateData t;
        const State before = StateOf(t);
        EXPECT_FALSE(t.LoadFromFile(path));
        EXPECT_EQ(m_ui.Messages(), Messages{kNotLoaded});
        ExpectState(t, before);
    }
}

TEST_F(TemplateFile, PathsKeepTheirCase)
{
    CTemplateData saved;
    saved.m_CnsDefaults.m_dHalfTime = 75;
    // A lower-case extension counts as .DPT, so nothing is appended and the file keeps the case it
    // was given.
    ASSERT_TRUE(saved.SaveToFile(PathOf("mixed.dpt")));
    EXPECT_TRUE(fs::exists(m_dir / "mixed.dpt"));
    // On a case-sensitive file system this confirms no upper-case twin was written.
    EXPECT_FALSE(fs::exists(m_dir / "MIXED.DPT"));

    CTemplateData loaded;
    ASSERT_TRUE(loaded.LoadFromFile(PathOf("mixed.dpt")));
    EXPECT_EQ(loaded.m_strPath, PathOf("mixed.dpt"));
    EXPECT_EQ(loaded.m_CnsDefaults.m_dHalfTime, 75);
}

// ---- saving ----

TEST_F(TemplateFile, SaveAddsTheExtensionOnlyWhenTheFileNameLacksIt)
{
    // A folder named like a template, so the case x.dpt/plan shows only the last path component is
    // checked for the extension.
    fs::create_directories(m_dir / "x.dpt");
    // Each case gives the path, the file actually written and the template name, the upper-cased
    // file name without a trailing .DPT in any case.
    const struct {
        std::string given;
        std::string written;
        std::string name;
    } cases[] = {
        {"dive", "dive.DPT", "DIVE"},
        {"mydive.dpt", "mydive.dpt", "MYDIVE"},
        {"MyDive.DpT", "MyDive.DpT", "MYDIVE"},
        {"Deep.Plan.DPT", "Deep.Plan.DPT", "DEEP.PLAN"},
        {"x.dpt/plan", "x.dpt/plan.DPT", "PLAN"},
        {"notes.dpt.bak", "notes.dpt.bak.DPT", "NOTES.DPT.BAK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        CTemplateData t;
        t.m_bModified = 1;
        ASSERT_TRUE(t.SaveToFile(PathOf(c.given)));
        EXPECT_EQ(t.m_strPath, PathOf(c.written));
        EXPECT_EQ(t.m_strName, c.name);
        EXPECT_EQ(t.m_bModified, 0);
        EXPECT_TRUE(fs::is_regular_file(m_dir / c.written));
        // The file holds exactly the stored stream.
        EXPECT_TRUE(ReadFile(m_dir / c.written) == Stored(t));
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(TemplateFile, SaveReplacesAnExistingFileWhole)
{
    // An existing file far longer than a template stream; after the save none of its tail may
    // remain.
    WriteFile(m_dir / "plan.DPT", std::vector<BYTE>(50000, 'o'));
    CTemplateData t;
    ASSERT_TRUE(t.SaveToFile(PathOf("plan.DPT")));
    EXPECT_TRUE(ReadFile(m_dir / "plan.DPT") == Stored(t));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1) << "no temporary file is left";
}

TEST_F(TemplateFile, FailedSavesAreReportedAndLeaveTemplateAndDiskAsTheyWere)
{
    fs::create_directories(m_dir / "taken.DPT");  // a folder where the file should go
    // A path into a folder that does not exist, and a path that is itself a folder.
    const struct {
        const char* what;
        std::string path;
        const char* message;
    } cases[] = {
        {"missing folder", PathOf("nowhere/plan"), kNotSaved},
        {"target is a folder", PathOf("taken.DPT"), kNotSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_ui.Clear();
        CTemplateData t;
        t.m_strPath = "/earlier.DPT";
        t.m_strName = "EARLIER";
        t.m_bModified = 1;
        EXPECT_FALSE(t.SaveToFile(c.path));
        // A refused save reports kNotSaved and keeps path, name and modified flag.
        EXPECT_EQ(m_ui.Messages(), Messages{c.message});
        EXPECT_EQ(t.m_strPath, "/earlier.DPT");
        EXPECT_EQ(t.m_strName, "EARLIER");
        EXPECT_EQ(t.m_bModified, 1);
    }
    EXPECT_TRUE(fs::is_directory(m_dir / "taken.DPT"));
    // The save does not create missing folders.
    EXPECT_FALSE(fs::exists(m_dir / "nowhere"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(TemplateFile, WriteErrorCountsAsFailedAndKeepsTheOldFile)
{
    const std::vector<BYTE> old(100, 'o');
    WriteFile(m_dir / "plan.DPT", old);

    // A file-size limit stands in for a full disk: writes past it fail.
    rlimit saved{};
    // The old limit is kept to restore after the save.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 4096 bytes is under the 9393-byte factory stream, so the write fails partway.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    CTemplateData t;
    t.m_bModified = 1;
    // No assertion runs between lowering and restoring the limit, so a failure cannot leave the
    // process limited.
    const bool written = t.SaveToFile(PathOf("plan.DPT"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    // A write error has its own message, distinct from the could-not-be-saved one.
    EXPECT_EQ(m_ui.Messages(), Messages{"Error writing file."});
    EXPECT_EQ(t.m_bModified, 1);
    // Path and name stay the default template's, empty and DEFAULT.
    EXPECT_EQ(t.m_strPath, "");
    EXPECT_EQ(t.m_strName, "DEFAULT");
    // The earlier 100 bytes survive the failed save.
    EXPECT_TRUE(ReadFile(m_dir / "plan.DPT") == old);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1) << "no temporary file is left";
}

// ---- dialogs and the profile ----

TEST_F(TemplateFile, OpenDialogStartsInTheTemplateFolder)
{
    CTemplateData source;
    source.m_CnsDefaults.m_dHalfTime = 80;
    // A template to open later, its half-time differing from the factory 60.
    ASSERT_TRUE(source.SaveToFile(PathOf("plan")));

    CTemplateData t;
    t.m_strPath = "/some/earlier.DPT";
    // A cancelled dialog returns false and loads nothing.
    m_ui.AnswerOpenFile(std::nullopt);
    EXPECT_FALSE(t.DoOpenDialog());
    EXPECT_EQ(t.m_strPath, "/some/earlier.DPT");
    EXPECT_EQ(t.m_CnsDefaults.m_dHalfTime, 60);

    // The last recorded call is the open prompt; its title, three filters, start folder and
    // initial name are checked.
    const FilePrompt& prompt = m_ui.Calls().back().prompt;
    EXPECT_EQ(m_ui.Calls().back().kind, CScriptedUserInterface::Call::OpenFile);
    EXPECT_EQ(prompt.title, "File Open");
    ASSERT_EQ(prompt.filters.size(), 3u);
    EXPECT_EQ(prompt.filters[0].description, "Template Files (*.DPT)");
    EXPECT_EQ(prompt.filters[0].pattern, "*.DPT");
    EXPECT_EQ(prompt.filters[1].description, "Dive Profile Files (*.DPD)");
    EXPECT_EQ(prompt.filters[1].pattern, "*.DPD");
    EXPECT_EQ(prompt.filters[2].description, "All Files (*.*)");
    EXPECT_EQ(prompt.filters[2].pattern, "*.*");
    // The prompt starts in TEMPLATE under the home folder, made if missing, with the current path
    // as the initial name.
    EXPECT_EQ(prompt.initialFolder, PathOf("TEMPLATE"));
    EXPECT_TRUE(fs::is_directory(m_dir / "TEMPLATE")) << "the folder is made when missing";
    EXPECT_EQ(prompt.initialName, "/some/earlier.DPT");

    // Answering with a file loads it and takes its path.
    m_ui.AnswerOpenFile(PathOf("plan.DPT"));
    EXPECT_TRUE(t.DoOpenDialog());
    EXPECT_EQ(t.m_strPath, PathOf("plan.DPT"));
    EXPECT_EQ(t.m_CnsDefaults.m_dHalfTime, 80);
    // Every scripted answer was consumed.
    EXPECT_TRUE(m_ui.AllAnswersUsed());
}

TEST_F(TemplateFile, SaveAsDialogOffersTemplatesAndSavesTheChoice)
{
    CTemplateData t;
    m_ui.AnswerSaveFile(std::nullopt);
    EXPECT_FALSE(t.DoSaveAsDialog());
    EXPECT_EQ(t.m_strPath, "");

    const FilePrompt& prompt = m_ui.Calls().back().prompt;
    EXPECT_EQ(prompt.title, "File Save As");
    ASSERT_EQ(prompt.filters.size(), 2u);
    EXPECT_EQ(prompt.filters[0].description, "Template Files (*.DPT)");
    EXPECT_EQ(prompt.filters[0].pattern, "*.DPT");
    EXPECT_EQ(prompt.filters[1].description, "All Files (*.*)");
    EXPECT_EQ(prompt.filters[1].pattern, "*.*");
    EXPECT_EQ(prompt.initialFolder, PathOf("TEMPLATE"));
    EXPECT_TRUE(fs::is_directory(m_dir / "TEMPLATE"));
    EXPECT_EQ(prompt.initialName, "");
    // The prompt supplies .DPT as the default extension.
    EXPECT_EQ(prompt.defaultExtension, ".DPT");

    // The chosen name lacks an extension, so .DPT is added and the template is named DEEP.
    m_ui.AnswerSaveFile(PathOf("TEMPLATE/deep"));
    EXPECT_TRUE(t.DoSaveAsDialog());
    EXPECT_EQ(t.m_strPath, PathOf("TEMPLATE/deep.DPT"));
    EXPECT_EQ(t.m_strName, "DEEP");
    EXPECT_TRUE(fs::is_regular_file(m_dir / "TEMPLATE" / "deep.DPT"));
}

TEST_F(TemplateFile, SaveModifiedAsksOnlyWhenModified)
{
    // How the Save As dialog takes part in a case: not shown, answered with a file, or cancelled.
    enum Dialog { NoDialog, DialogSaves, DialogCancels };
    // Each case gives the modified flag, the answer to the question, the current path, the
    // dialog's part, the expected return and whether kept.DPT is written.
    const struct {
        const char* what;
        int modified;
        MsgResult answer;
        std::string path;
        Dialog dialog;
        bool result;
        bool written;
    } cases[] = {
        {"not modified", 0, MsgResult::Cancel, "", NoDialog, true, false},
        {"cancel", 1, MsgResult::Cancel, "", NoDialog, false, false},
        {"no", 1, MsgResult::No, PathOf("kept.DPT"), NoDialog, true, false},
        {"yes with a path", 1, MsgResult::Yes, PathOf("kept.DPT"), NoDialog, true, true},
        {"yes without a path", 1, MsgResult::Yes, "", DialogSaves, true, true},
        {"yes, dialog cancelled", 1, MsgResult::Yes, "", DialogCancels, false, false},
        {"yes, save fails", 1, MsgResult::Yes, PathOf("nowhere/kept.DPT"), NoDialog, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_ui.Clear();
        // Removes the file a previous case may have written.
        fs::remove(m_dir / "kept.DPT");
        CTemplateData t;
        t.m_bModified = c.modified;
        t.m_strPath = c.path;
        // Only a modified template should ask; the scripted answer also checks the question's
        // text.
        if (c.modified)
            m_ui.AnswerMessage(c.answer, "Do you want to save changes to template?");
        if (c.dialog != NoDialog)
            m_ui.AnswerSaveFile(c.dialog == DialogSaves ? std::optional(PathOf("kept")) : std::nullopt);

        EXPECT_EQ(t.SaveModified(), c.result);
        EXPECT_TRUE(m_ui.AllAnswersUsed());
        EXPECT_EQ(fs::exists(m_dir / "kept.DPT"), c.written);
        // The flag clears only when a file was written; cancel, no and failures leave it set.
        EXPECT_EQ(t.m_bModified, c.written ? 0 : c.modified);
        if (c.modified) {
            const auto& question = m_ui.Calls().front();
            EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(question.icon, MsgIcon::Question);
        } else {
            EXPECT_TRUE(m_ui.Calls().empty());
        }
    }
}

TEST_F(TemplateFile, DefaultTemplateNameLivesInTheProfile)
{
    // With no profile entry nothing is loaded and no message is shown.
    CTemplateData none;
    none.LoadDefaultTemplate();
    EXPECT_EQ(none.m_strPath, "");
    EXPECT_TRUE(m_ui.Messages().empty());

    CTemplateData source;
    source.m_bMetric = 1;
    source.m_RmvDefaults.m_dRmv = 0.6;
    fs::create_directories(m_dir / "TEMPLATE");
    ASSERT_TRUE(source.SaveToFile(PathOf("TEMPLATE/mine")));
    // The Template/Default profile entry holds the full path of the default template.
    m_profile.WriteProfileString("Template", "Default", PathOf("TEMPLATE/mine.DPT"));

    CTemplateData t;
    t.m_bModified = 1;
    // Loading it clears the modified flag and sets the default units from the file, metric here.
    t.LoadDefaultTemplate();
    EXPECT_EQ(t.m_strPath, PathOf("TEMPLATE/mine.DPT"));
    EXPECT_EQ(t.m_RmvDefaults.m_dRmv, 0.6);
    EXPECT_EQ(t.m_bModified, 0);
    EXPECT_EQ(CLength::GetDefaultUnits(), 1);

    // A named file that is gone keeps the factory values and the name.
    m_profile.WriteProfileString("Template", "Default", PathOf("gone.DPT"));
    CTemplateData missing;
    missing.LoadDefaultTemplate();
    EXPECT_EQ(m_ui.Messages(), Messages{kNotLoaded});
    EXPECT_EQ(missing.m_strPath, PathOf("gone.DPT"));
    // 0.5 is the factory RMV, since the saved 0.6 was never read.
    EXPECT_EQ(missing.m_RmvDefaults.m_dRmv, 0.5);

    t.m_strPath = PathOf("other.DPT");
    // The template's current path is what goes into the profile entry.
    t.SaveDefaultTemplateName();
    EXPECT_EQ(m_profile.GetProfileString("Template", "Default"), PathOf("other.DPT"));
    t.ResetToDefaults();
    t.SaveDefaultTemplateName();
    EXPECT_EQ(m_profile.GetProfileString("Template", "Default"), "");
}

// ---- values no copy of the program writes ----

namespace {

// One stored field with a value just inside and one just outside a bound the loader enforces; set
// writes one or the other into a template.
struct TemplateBound {
    const char* what;
    std::function<void(CTemplateData&, bool inside)> set;
};

std::vector<TemplateBound> TemplateBounds()
{
    // NaN for bounds whose outside value is not a number.
    const double noNumber = std::numeric_limits<double>::quiet_NaN();
    auto pick = [](bool inside, double in, double out) { return inside ? in : out; };
    // The END stop loads at 100000 ft and is refused at 100001; the last stop, in metres, loads at
    // 30479 and is refused at 30481, either side of 30480 m, which is 100000 ft; NaN and infinity
    // are refused while 1e300 loads.
    return {
        {"deco gas fraction of an enabled row",
         [=](CTemplateData& t, bool in) {
             // The row is enabled so the case concerns an enabled row's fraction.
             t.m_DecoDefaults.m_Gas[0].m_bEnabled = 1;
             t.m_DecoDefaults.m_Gas[0].m_dFraction[0] = pick(in, 1.0, 1e20);
         }},
        {"deco gas fraction below none", [=](CTemplateData& t, bool in) { t.m_DecoDefaults.m_Gas[3].m_dFraction[4] = pick(in, 0.0, -1e-9); }},
        {"custom mix fraction", [=](CTemplateData& t, bool in) { t.m_GasMixTable.m_Mix[2].m_dFraction[3] = pick(in, 1.0, 1.0001); }},
        {"trimix list fraction", [=](CTemplateData& t, bool in) { t.m_TrimixMixes[4].m_dHelium = pick(in, 0.0, -0.0001); }},
        {"air-break oxygen", [=](CTemplateData& t, bool in) { t.m_DecoDefaults.m_dAirBreakO2 = pick(in, 1.0, 1.0001); }},
        {"helium J-factor", [=](CTemplateData& t, bool in) { t.m_JFactorDefaults.m_dFactor[kJFactorHelium] = pick(in, 0.5, 0.5001); }},
        {"nitrogen J-factor", [=](CTemplateData& t, bool in) { t.m_JFactorDefaults.m_dFactor[kJFactorNitrogen] = pick(in, -0.5, -0.5001); }},
        {"bottom-time J-factor", [=](CTemplateData& t, bool in) { t.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = pick(in, 0.5, 1e12); }},
        {"depth J-factor", [=](CTemplateData& t, bool in) { t.m_JFactorDefaults.m_DepthFactor = CLength(pick(in, -0.5, 1e12), 0); }},
        {"post-dive ascent altitude", [=](CTemplateData& t, bool in) { t.m_AltitudeDefaults.m_AscentAltitude = CLength(pick(in, 100000.0, 200000.0), 0); }},
        {"site altitude before travelling", [=](CTemplateData& t, bool in) { t.m_AltitudeDefaults.m_InitialAltitude = CLength(pick(in, -100000.0, -100000.5), 0); }},
        {"last stop", [=](CTemplateData& t, bool in) { t.m_DecoDefaults.m_LastStop = CLength(pick(in, 30479.0, 30481.0), 1); }},
        {"descent rate", [=](CTemplateData& t, bool in) { t.m_AscDescDefaults.m_Descent[0].m_Rate = CLength(pick(in, 0.0, -1.0), 0); }},
        {"END limit", [=](CTemplateData& t, bool in) { t.m_EndDefaults.m_Phase[1].m_Stop = CLength(pick(in, 100000.0, 100001.0), 0); }},
        {"PPO2 limit", [=](CTemplateData& t, bool in) { t.m_Ppo2Defaults.m_Phase[1].m_Stop = CLength(pick(in, -5.0, noNumber), 0); }},
        {"calculation interval", [=](CTemplateData& t, bool in) { t.m_ScalingDefaults.m_CalcInterval = CLength(pick(in, 0.0, -3.0), 1); }},
        {"CNS half-time", [=](CTemplateData& t, bool in) { t.m_CnsDefaults.m_dHalfTime = pick(in, 0.0, noNumber); }},
        {"off-gassing half-time", [=](CTemplateData& t, bool in) { t.m_CompartmentTable.m_dOffGas[31][3] = pick(in, 1e300, std::numeric_limits<double>::infinity()); }},
        {"bubble-model parameter", [=](CTemplateData& t, bool in) { t.m_AlgorithmDefaults.m_Rgbm.m_dFSBTTP = pick(in, 0.0, noNumber); }},
    };
}

}  // namespace

// Just inside a bound a template loads, and a plan computed with it ends,
// with a result or with its message; just outside it Load Template refuses
// the file with one message and the template stays as it was.
TEST_F(TemplateFile, ValuesPastTheBoundsAreRefusedAndValuesWithinLoad)
{
    for (const TemplateBound& c : TemplateBounds()) {
        for (bool inside : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (inside ? ", inside" : ", outside"));
            CTemplateData source;
            // Set on a factory template and saved; saving writes even the outside value, so the
            // refusal comes from the load.
            c.set(source, inside);
            ASSERT_TRUE(source.SaveToFile(PathOf("bound")));
            m_ui.Clear();
            // Marks that show whether a refused load changed the globals.
            CLength::SetDefaultUnits(0);
            g_dTemplateVersion = 9.9;

            CTemplateData t;
            t.m_strPath = "/before.DPT";
            t.m_bModified = 1;
            const State before = StateOf(t);
            const bool loaded = t.LoadFromFile(PathOf("bound.DPT"));
            if (!inside) {
                EXPECT_FALSE(loaded);
                EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
                ExpectState(t, before);
                continue;
            }
            ASSERT_TRUE(loaded);
            EXPECT_TRUE(m_ui.Messages().empty());
            // Inside values load exactly as they were saved.
            EXPECT_TRUE(Stored(t) == Stored(source));

            CDuvraDoc doc;
            doc.m_Template.Copy(t);
            // The document keeps its own calculation interval, so it is taken from the loaded
            // template.
            doc.m_CalcInterval = doc.m_Template.m_ScalingDefaults.m_CalcInterval;
            doc.m_bDefaultsEnabled = true;
            // An air plan: descend at rate 30 to 130 ft, stay 25 minutes, and return to the
            // surface.
            for (double feet : {0.0, 130.0, 0.0}) {
                auto level = std::make_unique<CDescentData>();
                level->m_Depth = CLength(feet, 0);
                level->m_Rate = CLength(30.0, 0);
                level->m_dStayTime = feet > 0.0 ? 25.0 : 0.0;
                level->m_dFraction[0] = 0.21;
                level->m_dFraction[1] = 0.79;
                doc.m_Levels.AddTail(std::move(level));
            }
            doc.Recalculate();
            // Every run time and tissue load must stay finite with a value inside a bound.
            for (const CDescentData* level : doc.m_Levels) {
                EXPECT_TRUE(std::isfinite(level->m_dRunTime));
                for (const CTissueLoad& tissue : level->m_Tissue)
                    EXPECT_TRUE(std::isfinite(tissue.m_dN2) && std::isfinite(tissue.m_dHe));
            }
        }
    }
}

// The old layout holds raw numbers; they pass the same bounds.
TEST_F(TemplateFile, AVersion11FileWithAValuePastItsBoundIsRefused)
{
    std::vector<BYTE> file = Version11File(true);
    // The first J-factor of the J-factor block (tag 18, 72 bytes), +150 %.
    const std::vector<BYTE> tag18 = {18, 0, 72, 0, 0, 0};
    // Finds the block by its little-endian tag word 18 and 32-bit size 72; the eight bytes after
    // them are the first J-factor.
    const auto at = std::search(file.begin(), file.end(), tag18.begin(), tag18.end());
    ASSERT_NE(at, file.end());
    // Writes 1.5 over it byte by byte, lowest first, past the 0.5 bound the J-factor cases probe.
    const auto value = std::bit_cast<std::uint64_t>(1.5);
    for (int i = 0; i < 8; ++i)
        at[6 + i] = static_cast<BYTE>(value >> (8 * i));
    WriteFile(m_dir / "old.dpt", file);
    CTemplateData t;
    const State before = StateOf(t);
    EXPECT_FALSE(t.LoadFromFile(PathOf("old.dpt")));
    EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
    // The old layout's raw numbers pass the same checks, and the whole load is refused.
    ExpectState(t, before);
}

// ---- what the pages and dialogs keep, read from a file ----

namespace {

// A plan carrying the template, as File > Save writes it.
std::vector<BYTE> PlanBytes(const CTemplateData& t)
{
    // Copies the template into a fresh document and serializes the whole plan, the form
    // OnOpenDocument reads.
    CDuvraDoc doc;
    doc.m_Template.Copy(t);
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBuffer();
}

std::vector<BYTE> PlanBytes(CDuvraDoc& doc)
{
    // Serializes an existing document, to compare it before and after an open.
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBuffer();
}

// A factory template of the unit system, with the algorithm's coefficients
// as the algorithm dialog leaves them.
void Factory(CTemplateData& t, int metric, int algorithm)
{
    // The unit flag is set before ResetToDefaults; the algorithm number and its model table come
    // after it, so the reset cannot overwrite them.
    t.m_bMetric = metric;
    t.ResetToDefaults();
    t.m_AlgorithmDefaults.m_nAlgorithm = algorithm;
    t.m_CompartmentTable.LoadModelTable(algorithm);
}

// One gas-optimisation target or compartment value set just inside or just outside the limit its
// page or dialog keeps, under a given algorithm.
struct KeptLimit {
    const char* what;
    int algorithm;
    // `units` is the template's: lengths are set in them.
    std::function<void(CTemplateData&, int units, bool inside)> set;
    // A value no dialog edits or no computation reads is read either way.
    bool limited = true;
};

std::vector<KeptLimit> KeptLimits()
{
    auto pick = [](bool inside, double in, double out) { return inside ? in : out; };
    // below and above step one representable double down or up, so each outside value is the
    // nearest number past the limit.
    auto below = [](double x) { return std::nextafter(x, -HUGE_VAL); };
    auto above = [](double x) { return std::nextafter(x, HUGE_VAL); };
    // Shorthands for a phase's PPO2 and END rows.
    auto ppo2 = [](CTemplateData& t, int phase) -> CGasOptPhaseRow& { return t.m_GasOptDefaults.m_Phase[phase]; };
    auto end = [](CTemplateData& t, int phase) -> CGasOptEndRow& { return t.m_GasOptDefaults.m_End[phase]; };
    // The deepest a plan goes, in the template's units, to the last bit that
    // still converts to no more than its feet.
    auto deepest = [](int units) { return units == 1 ? 30479.99 : 100000.0; };
    // PPO2 targets load from 0.15 to 2.2 with the desired between minimum and not-to-exceed; END
    // targets from 0 to the deepest plan depth with the desired not above the maximum; b must be
    // above 0 and half-times at least 0.01.
    return {
        {"minimum PPO2, lowest", 0, [=](CTemplateData& t, int, bool in) { ppo2(t, 0).m_dMinimumPPO2 = pick(in, 0.15, below(0.15)); }},
        {"minimum PPO2, highest", 1,
         [=](CTemplateData& t, int, bool in) {
             ppo2(t, 1) = {2.2, pick(in, 2.2, above(2.2)), 2.2};
         }},
        {"not-to-exceed PPO2 under the minimum", 2, [=](CTemplateData& t, int, bool in) {
             ppo2(t, 2) = {0.9, 0.9, pick(in, 0.9, below(0.9))};
         }},
        {"not-to-exceed PPO2, highest", 0, [=](CTemplateData& t, int, bool in) { ppo2(t, 3).m_dMaximumPPO2 = pick(in, 2.2, above(2.2)); }},
        {"desired PPO2 under the minimum", 1, [=](CTemplateData& t, int, bool in) { ppo2(t, 0).m_dDesiredPPO2 = pick(in, 0.9, below(0.9)); }},
        {"desired PPO2 over the not-to-exceed", 2, [=](CTemplateData& t, int, bool in) { ppo2(t, 3).m_dDesiredPPO2 = pick(in, 1.6, above(1.6)); }},
        {"END not to exceed, deepest", 0, [=](CTemplateData& t, int u, bool in) {
             // deepest(u) + 0.02 lies past the limit in either unit: 30480.01 m or 100000.02 ft.
             end(t, 1).m_MaximumEND = CLength(pick(in, deepest(u), deepest(u) + 0.02), u);
         }},
        {"END not to exceed, shallowest", 1, [=](CTemplateData& t, int u, bool in) {
             end(t, 2) = {CLength(0.0, u), CLength(pick(in, 0.0, below(0.0)), u)};
         }},
        {"desired END, shallowest", 2, [=](CTemplateData& t, int u, bool in) { end(t, 3).m_DesiredEND = CLength(pick(in, 0.0, below(0.0)), u); }},
        {"desired END over the END not to exceed", 0, [=](CTemplateData& t, int u, bool in) {
             end(t, 0) = {CLength(pick(in, 40.0, above(40.0)), u), CLength(40.0, u)};
         }},
        {"b under algorithm 0", 0, [=](CTemplateData& t, int, bool in) { t.m_CompartmentTable.m_dTable[0][5] = pick(in, above(0.0), 0.0); }},
        {"b under algorithm 1", 1, [=](CTemplateData& t, int, bool in) { t.m_CompartmentTable.m_dTable[31][11] = pick(in, above(0.0), -0.5); }},
        {"b under algorithm 2", 2, [=](CTemplateData& t, int, bool in) { t.m_CompartmentTable.m_dTable[7][7] = pick(in, above(0.0), 0.0); }},
        {"on-gassing half-time", 1, [=](CTemplateData& t, int, bool in) { t.m_CompartmentTable.m_dTable[3][1] = pick(in, 0.01, below(0.01)); }},
        {"on-gassing half-time of neon", 2, [=](CTemplateData& t, int, bool in) { t.m_CompartmentTable.m_dTable[31][3] = pick(in, 0.01, 0.0); }},
        {"off-gassing half-time", 0, [=](CTemplateData& t, int, bool in) { t.m_CompartmentTable.m_dOffGas[0][2] = pick(in, 0.01, below(0.01)); }},
        {"a below none", 1, [=](CTemplateData& t, int, bool) { t.m_CompartmentTable.m_dTable[4][4] = -3.0; }, false},
        {"off-gassing table beyond its half-times", 1, [=](CTemplateData& t, int, bool) {
             // Every column from 4 up to the table's width in one off-gas row is set negative.
             for (int column = 4; column < CCompartmentTable::kColumns; ++column)
                 t.m_CompartmentTable.m_dOffGas[9][column] = -1.0;
         }, false},
        {"a table under the bubble model", 3, [=](CTemplateData& t, int, bool) {
             // Under algorithm 3 zero and negative table entries still load.
             t.m_CompartmentTable.m_dTable[0][0] = 0.0;
             t.m_CompartmentTable.m_dTable[0][5] = -1.0;
             t.m_CompartmentTable.m_dOffGas[14][1] = 0.0;
         }, false},
    };
}

}  // namespace

// A factory template of every algorithm, in both unit systems, is read as
// it was written: alone, and inside a plan.
TEST_F(TemplateFile, AFactoryTemplateOfEveryAlgorithmReadsInBothUnitSystems)
{
    for (int metric : {0, 1}) {
        for (int algorithm : {0, 1, 2, 3}) {
            SCOPED_TRACE("algorithm " + std::to_string(algorithm) + (metric ? ", metric" : ", imperial"));
            // The default units match the template's unit system while it is built and saved.
            CLength::SetDefaultUnits(metric);
            CTemplateData source;
            Factory(source, metric, algorithm);
            ASSERT_TRUE(source.SaveToFile(PathOf("factory")));
            CTemplateData t;
            ASSERT_TRUE(t.LoadFromFile(PathOf("factory.DPT")));
            EXPECT_TRUE(Stored(t) == Stored(source));

            const std::vector<BYTE> plan = PlanBytes(source);
            WriteFile(m_dir / "factory.DPD", plan);
            CDuvraDoc doc;
            // The plan is read through OnOpenDocument and written again; equal bytes show its
            // template read as written.
            ASSERT_TRUE(doc.OnOpenDocument(PathOf("factory.DPD")));
            EXPECT_TRUE(PlanBytes(doc) == plan);
        }
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

// The gas-optimisation targets as the phase pages keep them, the half-times
// and b values as their dialogs do: just inside a limit a template reads, as
// a .DPT and inside a .DPD, and just outside it is refused with one message
// and nothing changes.
TEST_F(TemplateFile, ValuesThePagesAndDialogsRefuseAreRefusedFromAFile)
{
    for (const KeptLimit& c : KeptLimits()) {
        for (int metric : {0, 1}) {
            for (bool inside : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (metric ? ", metric" : ", imperial") +
                             (inside ? ", inside" : ", outside"));
                // Unlimited cases read whether inside or outside.
                const bool reads = inside || !c.limited;
                CLength::SetDefaultUnits(metric);
                CTemplateData source;
                Factory(source, metric, c.algorithm);
                // The case sets its value on a factory template of its algorithm, lengths in the
                // template's units.
                c.set(source, metric, inside);
                ASSERT_TRUE(source.SaveToFile(PathOf("kept")));
                const std::vector<BYTE> plan = PlanBytes(source);
                WriteFile(m_dir / "kept.DPD", plan);
                m_ui.Clear();
                // Marks reset before each of the two loads, so a refused load shows it changed
                // nothing.
                CLength::SetDefaultUnits(0);
                g_dTemplateVersion = 9.9;

                CTemplateData t;
                t.m_strPath = "/before.DPT";
                const State before = StateOf(t);
                EXPECT_EQ(t.LoadFromFile(PathOf("kept.DPT")), reads);
                if (reads) {
                    EXPECT_TRUE(Stored(t) == Stored(source));
                } else {
                    EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
                    ExpectState(t, before);
                }

                m_ui.Clear();
                CLength::SetDefaultUnits(0);
                g_dTemplateVersion = 9.9;
                CDuvraDoc doc;
                // Bytes of a fresh document, compared after a refused open.
                const std::vector<BYTE> docBefore = PlanBytes(doc);
                EXPECT_EQ(doc.OnOpenDocument(PathOf("kept.DPD")), reads);
                if (reads) {
                    EXPECT_TRUE(PlanBytes(doc) == plan);
                } else {
                    EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
                    EXPECT_TRUE(PlanBytes(doc) == docBefore);
                    // A refused open leaves the default units and the template version as they
                    // were.
                    EXPECT_EQ(CLength::GetDefaultUnits(), 0);
                    EXPECT_EQ(g_dTemplateVersion, 9.9);
                }
            }
        }
    }
}
