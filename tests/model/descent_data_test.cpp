/*
 * Checks CDescentData, the level type a plan keeps in its level list, through its constructed
 * values, copies, class registration and stored record, then its equivalent-depth queries and the
 * free ComputeEND, ending with the small CCeilingData sample. MakeLevel gives every field a
 * distinct value. Two compare helpers split the fields into those the record carries and the three
 * step fields it leaves out, so each round trip shows which side a field falls on. Record tests
 * read bytes laid out field by field with CRecordBytes, for version 2, version 1 and the older
 * layout read by LoadOld. Tests that change the global default length unit restore it in the
 * fixture's TearDown.
 */
#include "model/ceiling_data.h"
#include "model/descent_data.h"

#include "platform/archive.h"
#include "tests/model/record_bytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Compares both the raw number and the unit code, since two lengths with the same number in
// different units would otherwise pass; the do/while lets the macro stand as one statement after
// an unbraced if or for.
#define EXPECT_LENGTH(length, value, units)         \
    do {                                            \
        EXPECT_EQ(RawValue(length), (value));       \
        EXPECT_EQ((length).GetUnits(), (units));    \
    } while (0)

// Every field set to a value of its own, none equal to the constructed one.
CDescentData MakeLevel()
{
    CDescentData d;
    d.m_wKind = 4;
    // Depth, rate and last-step depth use mixed unit codes, so a round trip that drops or swaps a
    // unit shows up.
    d.m_Depth = CLength(42.5, 1);
    d.m_Rate = CLength(-30.0, 0);
    d.m_dTravelTime = 1.25;
    d.m_dStayTime = 20.5;
    d.m_dRunTime = 33.75;
    for (int i = 0; i < 7; ++i)
        d.m_wOptions[i] = static_cast<WORD>(10 + i);
    // The last three fractions are small but nonzero, so a fraction the record dropped would still
    // differ from the constructed 0.
    const double fractions[6] = {0.18, 0.37, 0.45, 0.001, 0.002, 0.003};
    for (int i = 0; i < 6; ++i)
        d.m_dFraction[i] = fractions[i];
    for (int i = 0; i < 4; ++i)
        d.m_dWork[i] = 100.0 + i;
    d.m_dTemperature = 55.5;
    d.m_wPenetration = 1;
    d.m_dLevelFactor = 1.1;
    d.m_dPhysiologyFactor = 1.2;
    d.m_dTravelFactor = 0.8;
    d.m_dInspiredInert = 3.456;
    d.m_LastStepDepth = CLength(40.0, 1);
    d.m_dExtra = -7.0;
    // The step fields are set too, so the record test can show that they do not come back from a
    // stored record.
    d.m_dStepLevelFactor = 2.5;
    d.m_dStepPhysiologyFactor = 3.5;
    d.m_wStepHalfTimeIndex = 3;
    // Each compartment gets four distinct loads and a flag cycling 0, 1, 2, so a shifted or
    // reordered compartment fails the compare.
    for (int i = 0; i < kTissueCompartments; ++i) {
        d.m_Tissue[i] = {1.0 + i, 0.5 + i, 0.01 * i, 0.001 * i};
        d.m_wTissueFlag[i] = static_cast<WORD>(i % 3);
    }
    return d;
}

// Covers every field the record carries; the three step fields are left to ExpectStepFieldsEqual
// because the record does not hold them.
void ExpectPersistedFieldsEqual(const CDescentData& a, const CDescentData& b)
{
    EXPECT_EQ(a.m_wKind, b.m_wKind);
    // Passing b's raw value and unit into EXPECT_LENGTH checks a's unit code as well as its
    // number.
    EXPECT_LENGTH(a.m_Depth, RawValue(b.m_Depth), b.m_Depth.GetUnits());
    EXPECT_LENGTH(a.m_Rate, RawValue(b.m_Rate), b.m_Rate.GetUnits());
    EXPECT_EQ(a.m_dTravelTime, b.m_dTravelTime);
    EXPECT_EQ(a.m_dStayTime, b.m_dStayTime);
    EXPECT_EQ(a.m_dRunTime, b.m_dRunTime);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a.m_wOptions[i], b.m_wOptions[i]) << "option " << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(a.m_dFraction[i], b.m_dFraction[i]) << "fraction " << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.m_dWork[i], b.m_dWork[i]) << "work " << i;
    EXPECT_EQ(a.m_dTemperature, b.m_dTemperature);
    EXPECT_EQ(a.m_wPenetration, b.m_wPenetration);
    EXPECT_EQ(a.m_dLevelFactor, b.m_dLevelFactor);
    EXPECT_EQ(a.m_dPhysiologyFactor, b.m_dPhysiologyFactor);
    EXPECT_EQ(a.m_dTravelFactor, b.m_dTravelFactor);
    EXPECT_EQ(a.m_dInspiredInert, b.m_dInspiredInert);
    EXPECT_LENGTH(a.m_LastStepDepth, RawValue(b.m_LastStepDepth), b.m_LastStepDepth.GetUnits());
    EXPECT_EQ(a.m_dExtra, b.m_dExtra);
    for (int i = 0; i < kTissueCompartments; ++i) {
        EXPECT_EQ(a.m_Tissue[i], b.m_Tissue[i]) << "compartment " << i;
        EXPECT_EQ(a.m_wTissueFlag[i], b.m_wTissueFlag[i]) << "compartment " << i;
    }
}

void ExpectStepFieldsEqual(const CDescentData& a, const CDescentData& b)
{
    EXPECT_EQ(a.m_dStepLevelFactor, b.m_dStepLevelFactor);
    EXPECT_EQ(a.m_dStepPhysiologyFactor, b.m_dStepPhysiologyFactor);
    EXPECT_EQ(a.m_wStepHalfTimeIndex, b.m_wStepHalfTimeIndex);
}

// Serialize is one non-const method for both writing and reading, so const is cast away here; the
// record-form test checks afterwards that storing left the level unchanged.
std::vector<BYTE> Store(const CDescentData& level)
{
    CArchive out;
    const_cast<CDescentData&>(level).Serialize(out);
    return out.GetBuffer();
}

// ---- construction and copies ----

TEST(DescentData, NewRecordValues)
{
    // Pins the constructor: everything zero except a temperature of 72 and the three factors at
    // 1.0, the values later tests compare against when a record leaves a field unread.
    const CDescentData d;
    EXPECT_EQ(d.m_wKind, 0);
    EXPECT_LENGTH(d.m_Depth, 0.0, 0);
    EXPECT_LENGTH(d.m_Rate, 0.0, 0);
    EXPECT_LENGTH(d.m_LastStepDepth, 0.0, 0);
    EXPECT_EQ(d.m_dTravelTime, 0.0);
    EXPECT_EQ(d.m_dStayTime, 0.0);
    EXPECT_EQ(d.m_dRunTime, 0.0);
    for (WORD w : d.m_wOptions)
        EXPECT_EQ(w, 0);
    for (double f : d.m_dFraction)
        EXPECT_EQ(f, 0.0);
    for (double w : d.m_dWork)
        EXPECT_EQ(w, 0.0);
    EXPECT_EQ(d.m_dTemperature, 72.0);
    EXPECT_EQ(d.m_wPenetration, 0);
    EXPECT_EQ(d.m_dLevelFactor, 1.0);
    EXPECT_EQ(d.m_dPhysiologyFactor, 1.0);
    EXPECT_EQ(d.m_dTravelFactor, 1.0);
    EXPECT_EQ(d.m_dInspiredInert, 0.0);
    EXPECT_EQ(d.m_dExtra, 0.0);
    EXPECT_EQ(d.m_dStepLevelFactor, 0.0);
    EXPECT_EQ(d.m_dStepPhysiologyFactor, 0.0);
    EXPECT_EQ(d.m_wStepHalfTimeIndex, 0);
    for (int i = 0; i < kTissueCompartments; ++i) {
        EXPECT_EQ(d.m_Tissue[i], CTissueLoad{});
        EXPECT_EQ(d.m_wTissueFlag[i], 0);
    }
}

TEST(DescentData, CopiesCarryEveryField)
{
    const CDescentData original = MakeLevel();
    // Copy construction and copy assignment are both checked, step fields included, so a copy that
    // skips a field fails here.
    const CDescentData copied(original);
    EXPECT_EQ(copied.m_dTravelFactor, 0.8);
    ExpectPersistedFieldsEqual(copied, original);
    ExpectStepFieldsEqual(copied, original);

    CDescentData assigned;
    assigned = original;
    ExpectPersistedFieldsEqual(assigned, original);
    ExpectStepFieldsEqual(assigned, original);
}

// ---- class registration ----

TEST(DescentData, IsALoadableClassWithSchema13)
{
    // Looks the class up by name; the test expects the entry to be the class's own classInfo, with
    // schema 13 and a create function that builds a CDescentData.
    const CRuntimeClass* cls = CClassRegistry::Find("CDescentData");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls, &CDescentData::classInfo);
    EXPECT_STREQ(cls->m_lpszClassName, "CDescentData");
    EXPECT_EQ(cls->m_wSchema, 13);
    ASSERT_NE(cls->m_pfnCreateObject, nullptr);
    std::unique_ptr<CObject> made(cls->m_pfnCreateObject());
    EXPECT_NE(dynamic_cast<CDescentData*>(made.get()), nullptr);
    EXPECT_EQ(CDescentData().GetRuntimeClass(), &CDescentData::classInfo);
}

TEST(DescentData, ObjectListRoundTrip)
{
    const CDescentData first = MakeLevel();
    CDescentData second;
    second.m_wKind = 1;
    second.m_Depth = CLength(10.0, 0);
    CArchive out;
    // The second level is nearly default; reading both back must leave nothing in the buffer, so
    // each record has to consume exactly its own bytes.
    const CObject* list[] = {&first, &second};
    out.WriteObjectList(list);

    CArchive in(out.GetBuffer());
    const auto levels = in.ReadObjectListOf<CDescentData>();
    ASSERT_EQ(levels.size(), 2u);
    ExpectPersistedFieldsEqual(*levels[0], first);
    ExpectPersistedFieldsEqual(*levels[1], second);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

// ---- record form ----

TEST(DescentDataRecord, RoundTripKeepsPersistedFieldsAndNotTheStepState)
{
    const CDescentData original = MakeLevel();
    const auto bytes = Store(original);
    // The same size as the layout built by hand in ReadsTheFileLayout.
    EXPECT_EQ(bytes.size(), 1320u);
    ExpectPersistedFieldsEqual(original, MakeLevel());  // storing converted no length

    CArchive in(bytes);
    CDescentData loaded;
    loaded.Serialize(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
    ExpectPersistedFieldsEqual(loaded, original);
    // Compared with a fresh object: the step fields are not in the record, so loading leaves the
    // constructed values in place.
    ExpectStepFieldsEqual(loaded, CDescentData());
}

// The record laid out field by field as files hold it. The repeated items
// carry other values than their first copies, so the test shows which wins.
CRecordBytes RecordHead(WORD version)
{
    // Version, kind, depth and rate (two lengths taking 32 bytes together, from the 140-byte
    // total), stay time, seven option words, six fractions, temperature, penetration, then level,
    // physiology and travel factors.
    CRecordBytes r;
    r.Word(version).Word(5).Length(18.0, 1).Length(9.0, 1).Double(12.5);
    for (WORD w = 1; w <= 7; ++w)
        r.Word(w);
    for (double f : {0.21, 0.35, 0.44, 0.0, 0.0, 0.0})
        r.Double(f);
    r.Double(50.0).Word(1).Double(1.05).Double(0.95).Double(0.7);
    return r;
}

TEST(DescentDataRecord, ReadsTheFileLayout)
{
    // The tail repeats option word 0, the travel factor and penetration with new values, and the
    // checks below show the later copy wins; the work values are stored out of index order, 3 and
    // 2 before 1 and 0.
    CRecordBytes r = RecordHead(2);
    r.Double(45.0)           // run time
        .Word(4)             // option word 0 again
        .Double(2.5)         // travel time
        .Double(1.33)        // work[3]
        .Double(17.5)        // work[2]
        .Double(2.75)        // inspired inert pressure
        .Length(17.5, 1)     // last step depth
        .Double(0.6)         // travel factor again
        .Double(1.2)         // work[1]
        .Double(12.0)        // work[0]
        .Double(99.0)        // extra
        .Word(0);            // penetration again
    // Per compartment a flag WORD, then the four loads in the order CTissueLoad is
    // brace-initialised below.
    for (int i = 0; i < kTissueCompartments; ++i)
        r.Word(static_cast<WORD>(1 + i % 2)).Double(0.79 + i).Double(0.1 * i).Double(0.0).Double(0.25);
    // 140 bytes of head, 92 of tail and 1088 of compartments at 34 bytes each, which is 32
    // compartments.
    ASSERT_EQ(r.Bytes().size(), 1320u);

    CArchive in(r.Bytes());
    CDescentData d;
    d.Serialize(in);
    EXPECT_EQ(in.GetRemaining(), 0u);

    EXPECT_EQ(d.m_wKind, 5);
    EXPECT_LENGTH(d.m_Depth, 18.0, 1);
    EXPECT_LENGTH(d.m_Rate, 9.0, 1);
    EXPECT_EQ(d.m_dStayTime, 12.5);
    // Option 0 is 4, from the repeated word, not the 1 written in the head.
    const WORD options[7] = {4, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.m_wOptions[i], options[i]) << "option " << i;
    EXPECT_EQ(d.m_dFraction[0], 0.21);
    EXPECT_EQ(d.m_dFraction[1], 0.35);
    EXPECT_EQ(d.m_dFraction[2], 0.44);
    EXPECT_EQ(d.m_dTemperature, 50.0);
    // Penetration 0 and travel factor 0.6 likewise come from the later copies.
    EXPECT_EQ(d.m_wPenetration, 0);
    EXPECT_EQ(d.m_dLevelFactor, 1.05);
    EXPECT_EQ(d.m_dPhysiologyFactor, 0.95);
    EXPECT_EQ(d.m_dTravelFactor, 0.6);
    EXPECT_EQ(d.m_dRunTime, 45.0);
    EXPECT_EQ(d.m_dTravelTime, 2.5);
    EXPECT_EQ(d.m_dWork[0], 12.0);
    EXPECT_EQ(d.m_dWork[1], 1.2);
    EXPECT_EQ(d.m_dWork[2], 17.5);
    EXPECT_EQ(d.m_dWork[3], 1.33);
    EXPECT_EQ(d.m_dInspiredInert, 2.75);
    EXPECT_LENGTH(d.m_LastStepDepth, 17.5, 1);
    EXPECT_EQ(d.m_dExtra, 99.0);
    for (int i = 0; i < kTissueCompartments; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.m_wTissueFlag[i], 1 + i % 2);
        EXPECT_EQ(d.m_Tissue[i], (CTissueLoad{0.79 + i, 0.1 * i, 0.0, 0.25}));
    }
}

TEST(DescentDataRecord, VersionOneEndsAfterTheFactors)
{
    CRecordBytes r = RecordHead(1);
    // A version-1 record stops after the head; the WORD appended here must stay unread, which the
    // 2 bytes remaining show.
    ASSERT_EQ(r.Bytes().size(), 140u);
    r.Word(0xABCD);  // whatever follows belongs to the next record

    CArchive in(r.Bytes());
    CDescentData d;
    d.Serialize(in);
    EXPECT_EQ(in.GetRemaining(), 2u);

    EXPECT_EQ(d.m_wKind, 5);
    EXPECT_LENGTH(d.m_Depth, 18.0, 1);
    EXPECT_EQ(d.m_wOptions[0], 1);
    EXPECT_EQ(d.m_dTravelFactor, 0.7);

    // Every field past the head keeps its constructed value.
    const CDescentData fresh;
    EXPECT_EQ(d.m_dRunTime, fresh.m_dRunTime);
    EXPECT_EQ(d.m_dTravelTime, fresh.m_dTravelTime);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d.m_dWork[i], fresh.m_dWork[i]);
    EXPECT_EQ(d.m_dInspiredInert, fresh.m_dInspiredInert);
    EXPECT_LENGTH(d.m_LastStepDepth, 0.0, 0);
    EXPECT_EQ(d.m_dExtra, fresh.m_dExtra);
    for (int i = 0; i < kTissueCompartments; ++i) {
        EXPECT_EQ(d.m_Tissue[i], CTissueLoad{});
        EXPECT_EQ(d.m_wTissueFlag[i], 0);
    }
}

TEST(DescentDataRecord, TruncatedRecordThrows)
{
    auto bytes = Store(MakeLevel());
    // One byte short of the 1320-byte record, so the last compartment's final double cannot be
    // read and Serialize throws instead of returning a partial level.
    bytes.resize(1319);
    CArchive in(bytes);
    CDescentData d;
    EXPECT_THROW(d.Serialize(in), CArchiveException);
}

TEST(DescentDataRecord, OldRecordIsReadWithoutUnitsOrVersion)
{
    CRecordBytes r;
    // The older layout has no version WORD and stores depth and rate as bare doubles: 2 + 24 + 14
    // + 48 bytes, then temperature, penetration and three factors, 122 in all.
    r.Word(1).Double(60.0).Double(-20.0).Double(15.0);
    for (WORD w = 1; w <= 7; ++w)
        r.Word(static_cast<WORD>(w * 2));
    for (double f : {0.32, 0.68, 0.0, 0.0, 0.0, 0.0})
        r.Double(f);
    r.Double(65.0).Word(1).Double(1.5).Double(0.9).Double(0.85);
    ASSERT_EQ(r.Bytes().size(), 122u);
    r.Word(0x1234);

    CArchive in(r.Bytes());
    CDescentData d;
    d.m_Depth = CLength(0.0, 1);  // the unit code is not in the old record
    d.LoadOld(in);
    EXPECT_EQ(in.GetRemaining(), 2u);

    EXPECT_EQ(d.m_wKind, 1);
    // Depth keeps the unit 1 set beforehand and rate the constructor's 0, since the old record
    // gives only the numbers.
    EXPECT_LENGTH(d.m_Depth, 60.0, 1);
    EXPECT_LENGTH(d.m_Rate, -20.0, 0);
    EXPECT_EQ(d.m_dStayTime, 15.0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.m_wOptions[i], 2 * (i + 1));
    EXPECT_EQ(d.m_dFraction[0], 0.32);
    EXPECT_EQ(d.m_dFraction[1], 0.68);
    EXPECT_EQ(d.m_dTemperature, 65.0);
    EXPECT_EQ(d.m_wPenetration, 1);
    EXPECT_EQ(d.m_dLevelFactor, 1.5);
    EXPECT_EQ(d.m_dPhysiologyFactor, 0.9);
    EXPECT_EQ(d.m_dTravelFactor, 0.85);
    // Fields past the old layout keep their constructed values.
    EXPECT_EQ(d.m_dRunTime, 0.0);

    CArchive out;
    // Given an archive opened for writing, LoadOld writes nothing.
    d.LoadOld(out);
    EXPECT_TRUE(out.GetBuffer().empty());
}

// ---- equivalent depths ----

class EquivalentDepthTest : public testing::Test {
protected:
    // SetUp saves the global default unit because these tests change it; TearDown puts it back so
    // later tests start from the same unit.
    void SetUp() override { m_savedUnits = CLength::GetDefaultUnits(); }
    void TearDown() override { CLength::SetDefaultUnits(m_savedUnits); }

    // Fills m_dFraction from index 0 in the order given; fractions not listed stay 0.
    static CDescentData Level(double depth, int units, std::initializer_list<double> fractions)
    {
        CDescentData d;
        d.m_Depth = CLength(depth, units);
        int i = 0;
        for (double f : fractions)
            d.m_dFraction[i++] = f;
        return d;
    }

    int m_savedUnits = 0;
};

TEST_F(EquivalentDepthTest, IsAtSurfaceInAnyUnit)
{
    // Zero in either unit, including negative zero, counts as the surface; any positive depth,
    // even 0.01, does not.
    EXPECT_TRUE(Level(0.0, 0, {}).IsAtSurface());
    EXPECT_TRUE(Level(0.0, 1, {}).IsAtSurface());
    EXPECT_TRUE(Level(-0.0, 1, {}).IsAtSurface());
    EXPECT_FALSE(Level(0.1, 0, {}).IsAtSurface());
    EXPECT_FALSE(Level(0.01, 1, {}).IsAtSurface());
}

struct EadCase {
    double depth;
    int levelUnits;
    double fO2;
    int systemUnits;
    double expected;  // in the system's unit
};

TEST_F(EquivalentDepthTest, EadIsGivenInTheCurrentUnitSystem)
{
    // Expected values follow (depth in feet + 33) x nitrogen fraction / 0.79 - 33, times 0.3048
    // when the system unit is 1; a level in metres is taken to feet first, so 30.1752 m gives back
    // 99 ft.
    const EadCase cases[] = {
        {99.0, 0, 0.21, 0, 99.0},
        {99.0, 0, 0.21, 1, 30.1752},
        {30.1752, 1, 0.21, 0, 99.0},
        {100.0, 0, 0.32, 0, 133.0 * 0.68 / 0.79 - 33.0},  // 81.48 ft
        {100.0, 0, 0.32, 1, (133.0 * 0.68 / 0.79 - 33.0) * 0.3048},
        {0.0, 0, 0.21, 0, 0.0},
        {0.0, 0, 0.5, 0, 33.0 * 0.5 / 0.79 - 33.0},  // negative, given as it comes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << " in " << c.levelUnits << ", O2 " << c.fO2
                                        << ", system " << c.systemUnits);
        // The result's unit follows the global default set here, not the level's unit, which the
        // last check shows is left untouched.
        CLength::SetDefaultUnits(c.systemUnits);
        const CDescentData level = Level(c.depth, c.levelUnits, {c.fO2, 1.0 - c.fO2});
        const CLength ead = level.GetEAD();
        EXPECT_EQ(ead.GetUnits(), c.systemUnits);
        EXPECT_NEAR(RawValue(ead), c.expected, 1e-9);
        EXPECT_EQ(level.m_Depth.GetUnits(), c.levelUnits);
    }
}

struct EndCase {
    const char* mix;
    double f[6];
    double depth;
    bool oxygenNarcotic;
    double expected;
};

TEST(ComputeEND, AirIsTheReferenceEitherWay)
{
    // Air returns the depth unchanged whether or not oxygen counts as narcotic; with oxygen
    // counted, EANx 32 also returns 100. Mixes with neon can come out negative and are returned as
    // they come.
    const EndCase cases[] = {
        {"air", {0.21, 0.79, 0, 0, 0, 0}, 100.0, false, 100.0},
        {"air", {0.21, 0.79, 0, 0, 0, 0}, 100.0, true, 100.0},
        {"air", {0.21, 0.79, 0, 0, 0, 0}, 0.0, false, 0.0},
        {"air", {0.21, 0.79, 0, 0, 0, 0}, 250.0, false, 250.0},
        {"EANx 32", {0.32, 0.68, 0, 0, 0, 0}, 100.0, false, 81.46987341772152},
        {"EANx 32", {0.32, 0.68, 0, 0, 0, 0}, 100.0, true, 100.0},
        {"Tmx 21/35", {0.21, 0.44, 0.35, 0, 0, 0}, 200.0, false, 96.73670886075949},
        {"Tmx 21/35", {0.21, 0.44, 0.35, 0, 0, 0}, 200.0, true, 118.422},
        {"oxygen and neon", {0.21, 0, 0, 0.79, 0, 0}, 100.0, false, -28.181349693251533},
        {"every gas", {0.1, 0.2, 0.3, 0.1, 0.2, 0.1}, 150.0, true, 87.32598773006136},
        {"oxygen and argon", {0.2, 0, 0, 0, 0, 0.8}, 33.0, true, 124.45796319018409},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mix << " at " << c.depth << ", oxygen narcotic " << c.oxygenNarcotic);
        EXPECT_NEAR(ComputeEND(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5], c.depth, c.oxygenNarcotic),
                    c.expected, 1e-9);
    }
}

TEST_F(EquivalentDepthTest, EndIsGivenInTheCurrentUnitSystem)
{
    // The air level is in metres and the trimix in feet, so each GetEND result is taken from the
    // level's unit into the global default: 30.48 m of air is 100 ft, and the trimix expectation
    // is its feet value times 0.3048.
    const CDescentData air = Level(30.48, 1, {0.21, 0.79});
    const CDescentData trimix = Level(200.0, 0, {0.21, 0.44, 0.35});
    for (bool narcotic : {false, true}) {
        SCOPED_TRACE(narcotic);
        CLength::SetDefaultUnits(0);
        CLength end = air.GetEND(narcotic);
        EXPECT_EQ(end.GetUnits(), 0);
        EXPECT_NEAR(RawValue(end), 100.0, 1e-9);

        CLength::SetDefaultUnits(1);
        end = air.GetEND(narcotic);
        EXPECT_EQ(end.GetUnits(), 1);
        EXPECT_NEAR(RawValue(end), 30.48, 1e-9);

        end = trimix.GetEND(narcotic);
        EXPECT_EQ(end.GetUnits(), 1);
        EXPECT_NEAR(RawValue(end), (narcotic ? 118.422 : 96.73670886075949) * 0.3048, 1e-9);
    }
}

// ---- ceiling samples ----

TEST(CeilingData, HoldsADepthInFeetAndATime)
{
    // The depth is stored in unit 0; the class has a runtime entry but no create function and is
    // not found by name.
    const CCeilingData sample(20.0, 35.5);
    EXPECT_LENGTH(sample.m_Depth, 20.0, 0);
    EXPECT_EQ(sample.m_dTime, 35.5);
    const CRuntimeClass* cls = sample.GetRuntimeClass();
    EXPECT_STREQ(cls->m_lpszClassName, "CCeilingData");
    EXPECT_EQ(cls->m_pfnCreateObject, nullptr);
    EXPECT_EQ(CClassRegistry::Find("CCeilingData"), nullptr);
}

}  // namespace
