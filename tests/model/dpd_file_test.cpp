/*
 * Tests that CDuvraDoc writes and reads plan files correctly. Stored streams are compared with a
 * stream rebuilt field by field through CRecordBytes. Loads must round-trip equal, recompute
 * schema-1 files and accept the pre-2.0 layout. Damaged files and values just past their bounds
 * must be refused with one message, leaving the document, its template, the default units and
 * g_dTemplateVersion as they were. Saves are checked for the extension rule, and failed saves must
 * leave the existing file whole. Each test works in a fresh temporary folder, with the in-memory
 * profile, scripted UI and fake app services that the fixture installs.
 */
#include "model/duvra_doc.h"

#include "platform/app_services.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"
#include "resources/string_table.h"

#include "tests/model/old_layouts.h"
#include "tests/model/record_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The two messages the scripted UI should record: the first after a refused open, the second after
// a failed save.
const char* const kUnsupported = "Unsupported file format.";
const char* const kErrorWriting = "Error writing file.";
using Messages = std::vector<std::string>;

using CBytes = CRecordBytes;

// Writes the document into a fresh in-memory archive and returns the bytes; the tests compare such
// streams to tell whether two documents, or one document before and after a step, hold the same
// values.
std::vector<BYTE> Stored(CDuvraDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBuffer();
}

// Same for a template alone; a false result from TrySerialize fails the calling test without
// stopping it.
std::vector<BYTE> TemplateStream(CTemplateData& t)
{
    CArchive ar;
    EXPECT_TRUE(t.TrySerialize(ar));
    return ar.GetBuffer();
}

// The bytes of one level record alone, without the class tag the level list puts before it; a
// default level gives 1320 bytes, as PlanIsWrittenAtTheLayoutsOffsets checks.
std::vector<BYTE> RecordForm(CDescentData& level)
{
    CArchive ar;
    level.Serialize(ar);
    return ar.GetBuffer();
}

// Reads bytes into a document through an archive built over them; a damaged stream comes out of
// Serialize as a CArchiveException, which the fault test expects.
void Load(CDuvraDoc& doc, std::vector<BYTE> bytes)
{
    CArchive ar(std::move(bytes));
    doc.Serialize(ar);
}

// Reads the whole file in binary; a file that cannot be opened yields an empty vector, because the
// stream fails at once.
std::vector<BYTE> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Counts the entries directly in dir, folders included, without recursing.
std::size_t FilesIn(const fs::path& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// A level with every stored field distinct, the computed ones included.
std::unique_ptr<CDescentData> MakeLevel(WORD kind, double depthMetres, double seed)
{
    auto level = std::make_unique<CDescentData>();
    level->m_wKind = kind;
    level->m_Depth = CLength(depthMetres, 1);
    level->m_Rate = CLength(18.0, 1);
    // The seed shifts the times, work values and tissue tensions so that levels with different
    // seeds differ; seed 1.0 gives run time 22.0, and N2 in compartment 31 of 0.7 + 0.31 + 1.0, as
    // PlanReadsBackEqual reads back.
    level->m_dTravelTime = seed + 0.5;
    level->m_dStayTime = seed + 20.0;
    level->m_dRunTime = seed + 21.0;
    for (int i = 0; i < 7; ++i)
        level->m_wOptions[i] = static_cast<WORD>(i + 1);
    // Only the first two of six fractions are non-zero; the memcpy copies all six doubles, so
    // m_dFraction must hold at least six.
    const double fractions[6] = {0.32, 0.68, 0.0, 0.0, 0.0, 0.0};
    std::memcpy(level->m_dFraction, fractions, sizeof fractions);
    for (int i = 0; i < 4; ++i)
        level->m_dWork[i] = seed + i * 0.25;
    level->m_dTemperature = 61.0;
    level->m_wPenetration = 1;
    level->m_dLevelFactor = 1.1;
    level->m_dPhysiologyFactor = 0.9;
    level->m_dTravelFactor = 0.8;
    level->m_dInspiredInert = 2.75;
    level->m_LastStepDepth = CLength(depthMetres - 1.0, 1);
    level->m_dExtra = seed * 3.0;
    // Every compartment gets its own values, and the flag cycles 0, 1, 2, so compartment 31 gets
    // flag 1.
    for (int i = 0; i < kTissueCompartments; ++i) {
        level->m_Tissue[i] = {0.7 + i * 0.01 + seed, 0.1 * i, 0.0, 0.001 * i};
        level->m_wTissueFlag[i] = static_cast<WORD>(i % 3);
    }
    return level;
}

// A small metric plan: surface, 30 m, surface.
void FillSmallPlan(CDuvraDoc& doc)
{
    // All lengths use units code 1; the template name and metric flag set at the end are read back
    // by the load tests.
    doc.m_Altitude = CLength(450.0, 1);
    doc.m_MaxDepth = CLength(40.0, 1);
    doc.m_CalcInterval = CLength(3.0, 1);
    doc.m_dTotalTime = 61.5;
    doc.m_dSurfacePressure = 0.962;
    doc.m_dAscentTarget = 0.91;
    doc.m_nPenetration = 1;
    doc.m_wFreshWater = 1;
    doc.m_dStepAmbient = 1.234;
    doc.m_Levels.AddTail(MakeLevel(kLevelUser, 0.0, 0.0));
    doc.m_Levels.AddTail(MakeLevel(kLevelUser, 30.0, 1.0));
    doc.m_Levels.AddTail(MakeLevel(kLevelDecoStop, 3.0, 2.0));
    doc.m_Template.m_strName = "REEF";
    doc.m_Template.m_bMetric = 1;
}

// The stream of a plan as the file layout gives it, field by field.
std::vector<BYTE> ExpectedStream(CDuvraDoc& doc)
{
    CBytes b;
    // Header: 31 characters of text plus the 0x1A byte fill bytes 0 to 31, the schema word 2 sits
    // at 32, and the next word and DWORD at 34 and 36.
    b.Raw("Duvra Profile Data Version 2.10").Byte(0x1A).Word(2);
    b.Word(2).Dword(14872);
    // Each length is passed as its value in its own units along with that units code, so no
    // conversion enters the expected bytes.
    auto length = [&](CLength l) { b.Length(l.GetValueIn(l.GetUnits()), l.GetUnits()); };
    length(doc.m_Altitude), length(doc.m_MaxDepth), length(doc.m_CalcInterval);
    b.Double(doc.m_dTotalTime).Double(doc.m_dSurfacePressure).Double(doc.m_dAscentTarget);
    b.Int(doc.m_nPenetration).Word(doc.m_wFreshWater).Double(doc.m_dStepAmbient);

    // Level section: tag 3 at 126, a DWORD of count × 1416 at 128 (4248 for three levels), the
    // count as a DWORD at 132 and again as the list's WORD at 136.
    const auto count = static_cast<DWORD>(doc.m_Levels.GetCount());
    b.Word(3).Dword(count * 1416).Dword(count).Word(static_cast<WORD>(count));
    bool first = true;
    // The first object brings the new-class tag: 0xFFFF, a word 13, the name length 12 and the
    // name, 18 bytes in all; later objects of the same class refer back with 0x8001.
    for (CDescentData* level : doc.m_Levels) {
        if (first)
            b.Word(0xFFFF).Word(13).Word(12).Raw("CDescentData");
        else
            b.Word(0x8001);  // class index 1; the objects take 2, 3 ...
        first = false;
        b.Raw(RecordForm(*level));
    }
    // A word 1 ends the level section, and the template's own stream then runs to the end of the
    // file.
    b.Word(1);
    b.Raw(TemplateStream(doc.m_Template));
    return b.Bytes();
}

// Reads the DWORD at `offset`.
DWORD DwordAt(const std::vector<BYTE>& bytes, std::size_t offset)
{
    // Little-endian: bytes 18 3A 00 00 give 0x3A18, that is 14872. The top byte is widened to
    // DWORD before its shift, so a byte of 0x80 or more does not shift into the sign bit of int.
    return static_cast<DWORD>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                              static_cast<DWORD>(bytes[offset + 3]) << 24);
}

class DpdFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installs the profile, UI and service objects that the document reaches through these
        // globals; TearDown removes them in reverse order.
        SetProfile(&m_profile);
        SetUI(&m_ui);
        SetAppServices(&m_app);
        // mkdtemp creates the folder and rewrites the trailing XXXXXX in place, so the string's
        // own buffer is passed; a null result fails the test before any file is touched.
        std::string pattern = (fs::temp_directory_path() / "duvra-dpd-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_app.m_strHome = m_dir.string();
        // Loading a plan changes the default units and g_dTemplateVersion, so both are kept here
        // and put back in TearDown, keeping the tests apart.
        m_units = CLength::GetDefaultUnits();
        m_version = g_dTemplateVersion;
    }
    void TearDown() override
    {
        CLength::SetDefaultUnits(m_units);
        g_dTemplateVersion = m_version;
        SetAppServices(nullptr);
        SetUI(nullptr);
        SetProfile(nullptr);
        std::error_code ignored;
        // The error_code form of remove_all does not throw, so a leftover entry cannot break
        // teardown.
        fs::remove_all(m_dir, ignored);
    }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    CFakeAppServices m_app;
    fs::path m_dir;
    int m_units = 0;
    double m_version = 0.0;
};

}  // namespace

// ---- the stream as written ----

TEST_F(DpdFileTest, PlanIsWrittenAtTheLayoutsOffsets)
{
    CDuvraDoc doc;
    FillSmallPlan(doc);
    const std::vector<BYTE> bytes = Stored(doc);
    // The whole stream must match the field-by-field rebuild; the checks below then pin the fixed
    // figures at their offsets.
    EXPECT_TRUE(bytes == ExpectedStream(doc));

    // The figures the layout fixes, read at their offsets.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 32), std::string("Duvra Profile Data Version 2.10\x1A"));
    EXPECT_EQ(bytes[32], 2);
    EXPECT_EQ(bytes[34], 2);
    EXPECT_EQ(DwordAt(bytes, 36), 14872u);
    EXPECT_EQ(bytes[126], 3);
    EXPECT_EQ(DwordAt(bytes, 128), 3u * 1416u);  // although each record takes 1320 bytes
    EXPECT_EQ(DwordAt(bytes, 132), 3u);
    EXPECT_EQ(bytes[136], 3);
    EXPECT_EQ(bytes[138], 0xFF);
    EXPECT_EQ(bytes[139], 0xFF);
    CDescentData level;
    EXPECT_EQ(RecordForm(level).size(), 1320u);
    // The first record starts after the 18-byte class tag at 138, so at 156; the second level's
    // two-byte back-reference follows at 156 + 1320 = 1476, stored as 01 80.
    const std::size_t secondTag = 138 + 18 + 1320;
    EXPECT_EQ(bytes[secondTag], 0x01);
    EXPECT_EQ(bytes[secondTag + 1], 0x80);
    // Two more tag-and-record pairs lead to the end word at 1476 + 2 × 1322 = 4120, then the
    // template's header text.
    const std::size_t endTag = secondTag + 2 * (2 + 1320);
    EXPECT_EQ(bytes[endTag], 1);
    EXPECT_EQ(bytes[endTag + 1], 0);
    EXPECT_EQ(std::string(bytes.begin() + endTag + 2, bytes.begin() + endTag + 2 + 27), "Duvra Template Data Version");
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DpdFileTest, PlanWithoutLevelsWritesAnEmptyLevelSection)
{
    CDuvraDoc doc;
    // With no levels the section holds its tag, two zero DWORDs and a zero count, with no class
    // tag, so the end word falls at 138.
    const std::vector<BYTE> bytes = Stored(doc);
    EXPECT_TRUE(bytes == ExpectedStream(doc));
    EXPECT_EQ(DwordAt(bytes, 128), 0u);
    EXPECT_EQ(DwordAt(bytes, 132), 0u);
    EXPECT_EQ(bytes[136] | bytes[137] << 8, 0);  // the list's count
    EXPECT_EQ(bytes[138] | bytes[139] << 8, 1);  // the end tag follows
}

// ---- reading the current form ----

TEST_F(DpdFileTest, PlanReadsBackEqual)
{
    CDuvraDoc doc;
    FillSmallPlan(doc);
    const std::vector<BYTE> bytes = Stored(doc);

    CDuvraDoc loaded;
    Load(loaded, bytes);
    // Storing the loaded plan again gives the same bytes, so every field was read back in its
    // place.
    EXPECT_TRUE(Stored(loaded) == bytes);
    ASSERT_EQ(loaded.GetLevelCount(), 3);
    EXPECT_EQ(loaded.m_Altitude.GetUnits(), 1);
    EXPECT_DOUBLE_EQ(CLength(loaded.m_Altitude).GetValueIn(1), 450.0);
    EXPECT_EQ(loaded.m_nPenetration, 1);
    EXPECT_DOUBLE_EQ(loaded.m_dStepAmbient, 1.234);
    const CDescentData* deep = loaded.GetLevelAt(loaded.m_Levels.FindIndex(1));
    // Second level, seed 1.0: run time 1.0 + 21.0.
    EXPECT_DOUBLE_EQ(deep->m_dRunTime, 22.0);
    EXPECT_DOUBLE_EQ(deep->m_Tissue[31].m_dN2, 0.7 + 0.31 + 1.0);
    EXPECT_EQ(deep->m_wTissueFlag[31], 1);
    EXPECT_EQ(loaded.m_Template.m_strName, "REEF");
    EXPECT_EQ(CLength::GetDefaultUnits(), 1);  // the plan's template speaks for the program
    // Loading also sets the program-wide template version from the plan's template.
    EXPECT_DOUBLE_EQ(g_dTemplateVersion, 2.2);
    EXPECT_TRUE(loaded.Computation().m_bShowTissueData);
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DpdFileTest, BubbleModelPlanOpensWithoutTheTissueDisplay)
{
    CDuvraDoc doc;
    // Only the algorithm changes; with value 3 the loaded plan starts with the tissue display off,
    // unlike the default in the test above.
    doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    CDuvraDoc loaded;
    Load(loaded, Stored(doc));
    EXPECT_FALSE(loaded.Computation().m_bShowTissueData);
}

TEST_F(DpdFileTest, HeaderVersionDigitsMayDiffer)
{
    CDuvraDoc doc;
    FillSmallPlan(doc);
    std::vector<BYTE> bytes = Stored(doc);
    const std::vector<BYTE> current = bytes;
    // Replaces "2.10" at offset 27 with "2.05"; the plan still loads, and storing it again writes
    // the current header, so its bytes equal the unpatched stream.
    std::memcpy(bytes.data() + 27, "2.05", 4);

    CDuvraDoc loaded;
    Load(loaded, bytes);
    EXPECT_TRUE(Stored(loaded) == current);
}

TEST_F(DpdFileTest, SaveAndOpenRoundTripThroughTheDisk)
{
    CDuvraDoc doc;
    FillSmallPlan(doc);
    doc.SetModifiedFlag(true);
    // Saving under a name with no extension writes reef.DPD, takes that as the document's path and
    // clears the modified flag.
    ASSERT_TRUE(doc.OnSaveDocument(PathOf("reef")));
    EXPECT_EQ(doc.GetPathName(), PathOf("reef.DPD"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(ReadFile(m_dir / "reef.DPD") == Stored(doc));

    CDuvraDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(PathOf("reef.DPD")));
    EXPECT_TRUE(Stored(opened) == Stored(doc));
    // A plan opened from disk is left with a recalculation pending.
    EXPECT_TRUE(opened.m_bRecalcPending);
    EXPECT_TRUE(m_ui.Messages().empty());
}

namespace {

// Records every update hint, so a test can tell whether a load ran a computation (hints arrive) or
// not.
class CHintRecorder : public CDocObserver {
public:
    void OnUpdate(CDocObserver*, long hint) override { m_hints.push_back(hint); }
    std::vector<long> m_hints;
};

// Air to 100 ft for 20 minutes and back, with results no computation gives.
void FillStaleAirDive(CDuvraDoc& doc)
{
    for (double feet : {0.0, 100.0, 0.0}) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(feet, 0);
        level->m_Rate = CLength(feet > 0.0 ? 60.0 : 30.0, 0);
        level->m_dStayTime = feet > 0.0 ? 20.0 : 0.0;
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.79;
        level->m_dRunTime = 999.0;
        doc.m_Levels.AddTail(std::move(level));
    }
    doc.m_dTotalTime = 999.0;
}

}  // namespace

TEST_F(DpdFileTest, SchemaOneFilesAreRecomputedAndSchemaTwoFilesKeepTheirResults)
{
    CDuvraDoc doc;
    FillStaleAirDive(doc);
    const std::vector<BYTE> schemaTwo = Stored(doc);
    std::vector<BYTE> schemaOne = schemaTwo;
    // Byte 32 is the low byte of the schema word; setting it to 1 turns the same stream into a
    // schema-1 file.
    schemaOne[32] = 1;

    CDuvraDoc kept;
    CHintRecorder keptHints;
    kept.AddObserver(&keptHints);
    Load(kept, schemaTwo);
    // A schema-2 load sends no hints and keeps the stored 999 results.
    EXPECT_TRUE(keptHints.m_hints.empty());
    EXPECT_DOUBLE_EQ(kept.m_dTotalTime, 999.0);
    EXPECT_DOUBLE_EQ(kept.GetLastLevel()->m_dRunTime, 999.0);

    CDuvraDoc recomputed;
    CHintRecorder hints;
    recomputed.AddObserver(&hints);
    Load(recomputed, schemaOne);
    ASSERT_FALSE(hints.m_hints.empty());
    EXPECT_EQ(hints.m_hints.back(), 0);  // the computation's end
    const CDescentData* deep = recomputed.GetLevelAt(recomputed.m_Levels.FindIndex(1));
    EXPECT_GT(deep->m_dRunTime, 20.0);  // the stay and some travel, not the stored 999
    EXPECT_LT(deep->m_dRunTime, 30.0);
    EXPECT_GT(deep->m_Tissue[0].m_dN2, 0.0);
    EXPECT_LT(recomputed.m_dTotalTime, 999.0);
    // After recomputation the plan's total equals the last level's run time.
    EXPECT_DOUBLE_EQ(recomputed.m_dTotalTime, recomputed.GetLastLevel()->m_dRunTime);
}

// ---- files from before version 2.0 ----

using old_layouts::OldFile;
using old_layouts::OldForm;

TEST_F(DpdFileTest, OldFileBuiltByteByByteReadsIn)
{
    // Each form gives the old values-block and record sizes, and also fixes the template's metric
    // flag and algorithm, which the checks below read through form.metric and form.algorithm.
    for (const OldForm& form : {OldForm{56, 170, 1, 3}, OldForm{52, 1316, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << form.valuesLength << "-byte values, " << form.recordLength << "-byte records");
        WriteFile(m_dir / "OLD.DPD", OldFile(form));
        CDuvraDoc doc;
        doc.m_Altitude = CLength(0.0, 1);  // bare old numbers keep the unit code they meet
        ASSERT_TRUE(doc.OnOpenDocument(PathOf("OLD.DPD")));
        EXPECT_TRUE(m_ui.Messages().empty());

        EXPECT_EQ(doc.m_Altitude.GetUnits(), 1);
        EXPECT_DOUBLE_EQ(CLength(doc.m_Altitude).GetValueIn(1), 1200.0);
        EXPECT_DOUBLE_EQ(CLength(doc.m_MaxDepth).GetValueIn(0), 130.0);
        EXPECT_DOUBLE_EQ(doc.m_dTotalTime, 45.5);
        EXPECT_DOUBLE_EQ(doc.m_dSurfacePressure, 0.97);
        EXPECT_DOUBLE_EQ(doc.m_dAscentTarget, 0.93);
        EXPECT_EQ(doc.m_nPenetration, -1);
        EXPECT_EQ(doc.m_wFreshWater, 1);
        EXPECT_DOUBLE_EQ(doc.m_dStepAmbient, 0.97);

        // The stored interval gives way to the factory step of the template's system.
        EXPECT_EQ(doc.m_CalcInterval.GetUnits(), form.metric);
        EXPECT_DOUBLE_EQ(CLength(doc.m_CalcInterval).GetValueIn(form.metric), form.metric ? 3.0 : 10.0);
        EXPECT_EQ(doc.m_Template.m_bMetric, form.metric);
        EXPECT_EQ(doc.m_Template.m_strName, "OLDPL");
        EXPECT_DOUBLE_EQ(CLength(doc.m_Template.m_DecoDefaults.m_StopInterval).GetValueIn(form.metric),
                         form.metric ? 3.0 : 10.0);
        EXPECT_DOUBLE_EQ(g_dTemplateVersion, 1.1);
        // The tissue display follows the algorithm as for current files: it is off only for
        // algorithm 3.
        EXPECT_EQ(doc.Computation().m_bShowTissueData, form.algorithm != 3);

        ASSERT_EQ(doc.GetLevelCount(), 2);
        POSITION pos = doc.GetLevelHeadPosition();
        for (int i = 0; i < 2; ++i) {
            const CDescentData* level = doc.GetNextLevel(pos);
            // The first level is user-set at 100 ft, the second a deco stop at 20 ft; the other
            // fields step by one or ten per level, so options[6] reads 6 and then 16.
            EXPECT_EQ(level->m_wKind, i == 0 ? kLevelUser : kLevelDecoStop);
            EXPECT_DOUBLE_EQ(CLength(level->m_Depth).GetValueIn(0), i == 0 ? 100.0 : 20.0);
            EXPECT_DOUBLE_EQ(CLength(level->m_Rate).GetValueIn(0), 60.0 + i);
            EXPECT_DOUBLE_EQ(level->m_dStayTime, 25.0 + i);
            EXPECT_EQ(level->m_wOptions[6], 10 * i + 6);
            EXPECT_DOUBLE_EQ(level->m_dFraction[1], 0.79);
            EXPECT_DOUBLE_EQ(level->m_dTemperature, 55.0 + i);
            EXPECT_EQ(level->m_wPenetration, i);
            EXPECT_DOUBLE_EQ(level->m_dTravelFactor, 0.85);
            EXPECT_DOUBLE_EQ(level->m_dRunTime, 0.0);  // not in old records
        }
        // Clears the messages so that the next form's empty check sees only its own.
        m_ui.Clear();
    }
}

// ---- files that do not open ----

namespace {

// One damaged file: a name for the trace and the bytes to write.
struct Fault {
    const char* what;
    std::vector<BYTE> bytes;
};

// Keeps only the first size bytes; a size past the end would pad with zeros instead.
std::vector<BYTE> Cut(std::vector<BYTE> bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

// Overwrites bytes at offset with the text, without its terminating zero; the range must lie
// inside bytes.
std::vector<BYTE> Patched(std::vector<BYTE> bytes, std::size_t offset, std::string_view with)
{
    std::memcpy(bytes.data() + offset, with.data(), with.size());
    return bytes;
}

std::vector<Fault> FaultyFiles()
{
    CDuvraDoc doc;
    FillSmallPlan(doc);
    const std::vector<BYTE> good = Stored(doc);
    // The template is the tail of the good stream, and the first record starts at 156, after the
    // class tag at 138.
    const std::size_t templateStart = good.size() - TemplateStream(doc.m_Template).size();
    const std::size_t firstRecord = 138 + 18;

    // A level list that claims one level but holds a zero word where its class tag and record
    // would be, then the end word 1 and the good template.
    CBytes nullLevel;
    nullLevel.Raw(std::vector<BYTE>(good.begin(), good.begin() + 126));
    nullLevel.Word(3).Dword(1416).Dword(1).Word(1).Word(0).Word(1);
    nullLevel.Raw(std::vector<BYTE>(good.begin() + static_cast<std::ptrdiff_t>(templateStart), good.end()));

    CBytes templateFile;
    templateFile.Raw(TemplateStream(doc.m_Template));

    const std::vector<BYTE> old = OldFile({56, 170, 0});
    // Offset 27 is the version text ("nan" replaces "2.1"), 126 the section tag, 155 the last
    // letter of CDescentData, and 140 the low byte of the word 13 in the class tag, made 12; a cut
    // at 152 stops inside the class name, and one at templateStart - 2 stops just before the end
    // word.
    return {
        {"empty file", {}},
        {"foreign file", CBytes().Raw("PK\x03\x04 not a dive profile at all, only some text").Bytes()},
        {"template file", templateFile.Bytes()},
        {"version that is no number", Patched(good, 27, "nan")},
        {"cut in the header", Cut(good, 20)},
        {"cut in the values", Cut(good, 100)},
        {"cut in the class name", Cut(good, firstRecord - 4)},
        {"cut in a level", Cut(good, firstRecord + 600)},
        {"cut before the end tag", Cut(good, templateStart - 2)},
        {"cut in the template", Cut(good, templateStart + 3000)},
        {"cut in the template's last section", Cut(good, good.size() - 3)},
        {"unknown section tag", Patched(good, 126, "\x04")},
        {"unknown level class", Patched(good, firstRecord - 1, "X")},
        {"level class of another schema", Patched(good, 140, "\x0C")},
        {"empty place in the level list", nullLevel.Bytes()},
        {"template header damaged", Patched(good, templateStart, "X")},
        {"old values block of the wrong size", Patched(old, 34, "\x30")},
        {"old level section of no whole number of records", Patched(old, 34 + 4 + 56 + 2, "\xAB")},
        {"old file cut in a record's padding", Cut(old, 34 + 4 + 56 + 6 + 150)},
        {"old template damaged", Patched(old, old.size() - 10, "\x09")},
    };
}

}  // namespace

TEST_F(DpdFileTest, FaultyFilesDoNotOpenSayWhyAndChangeNothing)
{
    for (const Fault& fault : FaultyFiles()) {
        SCOPED_TRACE(fault.what);
        m_ui.Clear();
        const fs::path file = m_dir / "faulty.DPD";
        WriteFile(file, fault.bytes);
        // Sentinels: units 0 and version 7.0 show whether a refused open touched the globals, and
        // altitude 77 with template name MINE show whether it touched the document.
        CLength::SetDefaultUnits(0);
        g_dTemplateVersion = 7.0;

        CDuvraDoc doc;
        doc.m_Altitude = CLength(77.0, 0);
        doc.m_Template.m_strName = "MINE";
        const std::vector<BYTE> templateBefore = TemplateStream(doc.m_Template);
        EXPECT_FALSE(doc.OnOpenDocument(file.string()));
        EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
        EXPECT_EQ(doc.GetLevelCount(), 0);
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_FALSE(doc.m_bRecalcPending);
        EXPECT_DOUBLE_EQ(CLength(doc.m_Altitude).GetValueIn(0), 77.0);
        EXPECT_TRUE(TemplateStream(doc.m_Template) == templateBefore);
        EXPECT_EQ(CLength::GetDefaultUnits(), 0);
        EXPECT_EQ(g_dTemplateVersion, 7.0);
        // A refused open leaves the file on disk as written.
        EXPECT_TRUE(ReadFile(file) == fault.bytes);

        // Read straight into a plan, the stream leaves every part of it alone.
        CDuvraDoc planned;
        FillSmallPlan(planned);
        const std::vector<BYTE> before = Stored(planned);
        // Read directly through Serialize, the same bytes throw instead of showing a message.
        EXPECT_THROW(Load(planned, fault.bytes), CArchiveException);
        EXPECT_TRUE(Stored(planned) == before);
    }
}

// ---- saving ----

TEST_F(DpdFileTest, SaveAddsTheExtensionOnlyWhenTheFileNameLacksIt)
{
    // A folder named trip.DPD gives the last case a parent folder that ends in the extension, so
    // only the file name's own ending decides whether the extension is added.
    fs::create_directories(m_dir / "trip.DPD");
    const struct {
        const char* given;
        const char* written;
    } cases[] = {
        {"wreck", "wreck.DPD"},
        {"wreck.dpd", "wreck.dpd"},
        {"Wreck.Dpd", "Wreck.Dpd"},
        {"wreck.dpt", "wreck.dpt.DPD"},
        {"trip.DPD/wreck", "trip.DPD/wreck.DPD"},
    };
    // The extension match ignores case: .dpd and .Dpd are kept, while .dpt gets .DPD appended.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        CDuvraDoc doc;
        FillSmallPlan(doc);
        ASSERT_TRUE(doc.OnSaveDocument(PathOf(c.given)));
        EXPECT_EQ(doc.GetPathName(), PathOf(c.written));
        EXPECT_TRUE(ReadFile(m_dir / c.written) == Stored(doc));
    }
    EXPECT_TRUE(m_ui.Messages().empty());
}

namespace {

// A level whose record cannot be written.
class CUnwritableLevel : public CDescentData {
public:
    // Throws only when storing, so a save fails in the middle of the level list, while loading
    // still goes through the base class.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            throw CArchiveException(CArchiveException::generic, "record cannot be written");
        CDescentData::Serialize(ar);
    }
};

}  // namespace

TEST_F(DpdFileTest, FailedSavesAreReportedOnceAndLeaveTheOldFileWhole)
{
    // An existing file of 100 'o' bytes and a folder named like a plan; each case checks that both
    // survive as they were.
    const std::vector<BYTE> old(100, 'o');
    WriteFile(m_dir / "plan.DPD", old);
    fs::create_directories(m_dir / "folder.DPD");

    enum Way { Unwritable, DiskFull, TargetIsFolder, MissingFolder };
    const struct {
        const char* what;
        Way way;
        const char* path;
    } cases[] = {
        {"a level cannot be written", Unwritable, "plan.DPD"},
        {"the disk is full", DiskFull, "plan.DPD"},
        {"the target is a folder", TargetIsFolder, "folder.DPD"},
        {"the folder is missing", MissingFolder, "nowhere/plan.DPD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_ui.Clear();
        CDuvraDoc doc;
        FillSmallPlan(doc);
        if (c.way == Unwritable)
            doc.m_Levels.AddTail(std::make_unique<CUnwritableLevel>());
        // A path set before the save shows whether a failed save leaves the document's path
        // untouched.
        doc.SetPathName("/earlier.DPD");
        doc.SetModifiedFlag(true);

        bool saved = false;
        if (c.way == DiskFull) {
            // A file-size limit stands in for a full disk: writes past it fail.
            rlimit limit{};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
            const rlimit previous = limit;
            // SIGXFSZ is ignored while the limit holds, so a write past 4096 bytes fails with an
            // error instead of ending the process; the plan's stream is longer, its end word alone
            // lying at byte 4120.
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            limit.rlim_cur = 4096;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            saved = doc.OnSaveDocument(PathOf(c.path));
            ::setrlimit(RLIMIT_FSIZE, &previous);
            std::signal(SIGXFSZ, previousHandler);
        } else {
            saved = doc.OnSaveDocument(PathOf(c.path));
        }

        EXPECT_FALSE(saved);
        EXPECT_EQ(m_ui.Messages(), Messages{kErrorWriting});
        EXPECT_EQ(doc.GetPathName(), "/earlier.DPD");
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(ReadFile(m_dir / "plan.DPD") == old);
        EXPECT_TRUE(fs::is_directory(m_dir / "folder.DPD"));
        EXPECT_EQ(FilesIn(m_dir), 2u) << "no temporary file is left";
    }
}

// ---- values no copy of the program writes ----

namespace {

// One bound: a name, and a setter that puts into a computed plan a value either just inside the
// bound or just past it.
struct BoundCase {
    const char* what;
    std::function<void(CDuvraDoc&, bool inside)> set;
};

// An air dive to 100 ft, computed, with room for the case to change it.
void FillAirDive(CDuvraDoc& doc)
{
    // The metric flag is cleared before the reset and the interval is set to 10 ft; the plan is
    // computed at once, so its stored results come from a real computation.
    doc.m_Template.m_bMetric = 0;
    doc.m_Template.ResetToDefaults();
    doc.m_CalcInterval = CLength(10.0, 0);
    for (double feet : {0.0, 100.0, 0.0}) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(feet, 0);
        level->m_Rate = CLength(feet > 0.0 ? 30.0 : 60.0, 0);
        level->m_dStayTime = feet > 0.0 ? 20.0 : 0.0;
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.79;
        doc.m_Levels.AddTail(std::move(level));
    }
    doc.Recalculate();
}

// The level at index 1, the 100 ft level in FillAirDive; the plan must hold at least two levels.
CDescentData& Bottom(CDuvraDoc& doc) { return *doc.GetLevelAt(doc.m_Levels.FindIndex(1)); }

// What no computation, whether it succeeds or fails, may leave behind.
std::vector<std::string> NonFinite(const CDuvraDoc& doc)
{
    std::vector<std::string> found;
    auto check = [&](double x, const char* what) {
        if (!std::isfinite(x))
            found.push_back(what);
    };
    for (const CDescentData* level : doc.m_Levels) {
        check(CLength(level->m_Depth).GetValueIn(0), "depth");
        check(level->m_dTravelTime, "travel");
        check(level->m_dRunTime, "run time");
        for (double work : level->m_dWork)
            check(work, "oxygen");
        for (const CTissueLoad& t : level->m_Tissue)
            for (double x : {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe})
                check(x, "tension");
    }
    for (const CCeilingData* sample : doc.Computation().m_Ceilings)
        check(sample->m_dTime, "ceiling");
    check(doc.GetTotalTime(), "total time");
    // unique drops only adjacent repeats, so a name can still appear twice when other names came
    // between its two findings.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Outside values for fields with no finite bound: there any finite value must open, and NaN or
// infinity must be refused.
const double kNoNumber = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// Each bound with a value just inside and one just outside it.
std::vector<BoundCase> BoundCases()
{
    auto pick = [](bool inside, double in, double out) { return inside ? in : out; };
    // The metric depths, rates and altitudes straddle the feet bounds at 0.3048 m per foot: 100000
    // ft is 30480 m and 10000 ft is 3048 m.
    return {
        {"level depth, deepest", [=](CDuvraDoc& d, bool in) { Bottom(d).m_Depth = CLength(pick(in, 100000.0, 100000.5), 0); }},
        {"level depth in metres", [=](CDuvraDoc& d, bool in) { Bottom(d).m_Depth = CLength(pick(in, 30479.0, 30481.0), 1); }},
        {"level depth below the surface", [=](CDuvraDoc& d, bool in) { Bottom(d).m_Depth = CLength(pick(in, 0.0, -0.001), 0); }},
        {"level rate, fastest", [=](CDuvraDoc& d, bool in) { Bottom(d).m_Rate = CLength(pick(in, 10000.0, 10000.5), 0); }},
        {"level rate below none", [=](CDuvraDoc& d, bool in) { Bottom(d).m_Rate = CLength(pick(in, 0.0, -0.001), 0); }},
        {"level stay, longest", [=](CDuvraDoc& d, bool in) { Bottom(d).m_dStayTime = pick(in, 1e7, 1.00001e7); }},
        {"level stay below none", [=](CDuvraDoc& d, bool in) { Bottom(d).m_dStayTime = pick(in, 0.0, -0.001); }},
        {"level oxygen with +50 %", [=](CDuvraDoc& d, bool in) { Bottom(d).m_dFraction[0] = pick(in, 1.5, 1.5001); }},
        {"level nitrogen below none", [=](CDuvraDoc& d, bool in) { Bottom(d).m_dFraction[1] = pick(in, 0.0, -0.0001); }},
        {"level tension", [=](CDuvraDoc& d, bool in) { Bottom(d).m_Tissue[7].m_dHe = pick(in, 1e300, kNoNumber); }},
        {"level run time", [=](CDuvraDoc& d, bool in) { Bottom(d).m_dRunTime = pick(in, 1e300, kInfinity); }},
        {"level water temperature", [=](CDuvraDoc& d, bool in) { Bottom(d).m_dTemperature = pick(in, -1e300, -kInfinity); }},
        {"site altitude, highest", [=](CDuvraDoc& d, bool in) { d.m_Altitude = CLength(pick(in, 100000.0, 100000.5), 0); }},
        {"site altitude, lowest", [=](CDuvraDoc& d, bool in) { d.m_Altitude = CLength(pick(in, -100000.0, -100000.5), 0); }},
        {"calculation interval", [=](CDuvraDoc& d, bool in) { d.m_CalcInterval = CLength(pick(in, 0.0, -0.001), 0); }},
        {"surface pressure", [=](CDuvraDoc& d, bool in) { d.m_dSurfacePressure = pick(in, 1.013247, kNoNumber); }},
        {"deco gas fraction", [=](CDuvraDoc& d, bool in) {
             d.m_Template.m_DecoDefaults.m_Gas[1].m_bEnabled = 1;
             d.m_Template.m_DecoDefaults.m_Gas[1].m_dFraction[0] = pick(in, 1.0, 1.0001);
         }},
        {"deco gas fraction below none", [=](CDuvraDoc& d, bool in) { d.m_Template.m_DecoDefaults.m_Gas[2].m_dFraction[2] = pick(in, 0.0, -0.0001); }},
        {"nitrox list fraction", [=](CDuvraDoc& d, bool in) { d.m_Template.m_NitroxMixes[0].m_dNitrogen = pick(in, 1.0, 1.0001); }},
        {"oxygen J-factor, largest", [=](CDuvraDoc& d, bool in) { d.m_Template.m_JFactorDefaults.m_dFactor[kJFactorOxygen] = pick(in, 0.5, 0.5001); }},
        {"bottom-time J-factor, smallest", [=](CDuvraDoc& d, bool in) { d.m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = pick(in, -0.5, -0.5001); }},
        {"depth J-factor", [=](CDuvraDoc& d, bool in) { d.m_Template.m_JFactorDefaults.m_DepthFactor = CLength(pick(in, 0.5, 0.5001), 1); }},
        {"post-dive ascent altitude", [=](CDuvraDoc& d, bool in) { d.m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(pick(in, 30480.0 - 1.0, 30480.0 + 1.0), 1); }},
        {"stop interval", [=](CDuvraDoc& d, bool in) { d.m_Template.m_DecoDefaults.m_StopInterval = CLength(pick(in, 0.0, -0.001), 0); }},
        {"rate row rate", [=](CDuvraDoc& d, bool in) { d.m_Template.m_AscDescDefaults.m_Ascent[2].m_Rate = CLength(pick(in, 3048.0, 3048.5), 1); }},
        {"half-time", [=](CDuvraDoc& d, bool in) { d.m_Template.m_CompartmentTable.m_dTable[3][0] = pick(in, 1e300, kNoNumber); }},
        {"bubble-model parameter", [=](CDuvraDoc& d, bool in) { d.m_Template.m_AlgorithmDefaults.m_Rgbm.m_dBFac = pick(in, 1e300, kInfinity); }},
    };
}

// Lets googletest print a case by its name, since the std::function inside it has no printer of
// its own.
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.what; }

// A case and which side of its bound its value lies on. Each is a test of its
// own, with a time limit of its own: the computations just inside the bounds
// are long ones, under the sanitizers above all.
class DpdFileBoundTest : public DpdFileTest,
                         public ::testing::WithParamInterface<std::tuple<BoundCase, bool>> {};

// The case's words, in the letters, digits and underscores a test name may
// hold, and its side.
std::string BoundTestName(const ::testing::TestParamInfo<DpdFileBoundTest::ParamType>& info)
{
    // Letters and digits are kept, and each run of other characters becomes one underscore, so
    // "level oxygen with +50 %" gives level_oxygen_with_50 and then level_oxygen_with_50_inside.
    std::string name;
    for (const char* p = std::get<0>(info.param).what; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (std::isalnum(ch))
            name += static_cast<char>(ch);
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    // A name ending in punctuation would otherwise end in an underscore before the side is added.
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name + (std::get<1>(info.param) ? "_inside" : "_outside");
}

}  // namespace

// Just inside a bound a plan opens and its computation ends, with a result
// or with its message, leaving nothing that is no number, and what is then
// saved opens again; just outside it the file is refused with one message
// and nothing changes.
TEST_P(DpdFileBoundTest, ValueIsRefusedPastItsBoundAndOpensWithin)
{
    const auto& [c, inside] = GetParam();
    // Default units 0 keep the test independent of earlier ones; the source is built, changed by
    // the case and stored before the document under test exists.
    CLength::SetDefaultUnits(0);
    CDuvraDoc source;
    FillAirDive(source);
    c.set(source, inside);
    const std::vector<BYTE> bytes = Stored(source);
    const fs::path file = m_dir / "bound.DPD";
    WriteFile(file, bytes);
    // Clears any messages from building the source, so the checks see only those of the open.
    m_ui.Clear();

    CDuvraDoc doc;
    const std::vector<BYTE> before = Stored(doc);
    const std::vector<BYTE> templateBefore = TemplateStream(doc.m_Template);
    const bool opened = doc.OnOpenDocument(file.string());
    // Past the bound the open is refused with the one message, and neither the document nor the
    // default units change.
    if (!inside) {
        EXPECT_FALSE(opened);
        EXPECT_EQ(m_ui.Messages(), Messages{kUnsupported});
        EXPECT_TRUE(Stored(doc) == before);
        EXPECT_TRUE(TemplateStream(doc.m_Template) == templateBefore);
        EXPECT_EQ(CLength::GetDefaultUnits(), 0);
        return;
    }
    ASSERT_TRUE(opened);
    EXPECT_TRUE(m_ui.Messages().empty());
    // Within the bound, the plan stores back exactly the bytes it was opened from.
    EXPECT_TRUE(Stored(doc) == bytes);
    // The recalculation may end with a result or with its message; either way no NaN or infinity
    // may remain.
    doc.Recalculate();
    EXPECT_EQ(NonFinite(doc), std::vector<std::string>{});
    const std::vector<BYTE> computed = Stored(doc);
    // The recomputed plan is written over the file and must open again with the same bytes.
    WriteFile(file, computed);
    m_ui.Clear();
    CDuvraDoc again;
    ASSERT_TRUE(again.OnOpenDocument(file.string()));
    EXPECT_TRUE(m_ui.Messages().empty());
    EXPECT_TRUE(Stored(again) == computed);
}

// Every case runs twice, inside and outside, as separate tests named by BoundTestName.
INSTANTIATE_TEST_SUITE_P(BoundCases, DpdFileBoundTest,
                         ::testing::Combine(::testing::ValuesIn(BoundCases()), ::testing::Bool()), BoundTestName);

// A file of schema 1 is computed as it is read: within the bounds, a plan the
// computation cannot finish still opens, after its message, and at once.
TEST_F(DpdFileTest, ASchemaOneFileTheComputationCannotFinishOpensAfterItsMessage)
{
    CDuvraDoc source;
    FillAirDive(source);
    // Real-time scaling and a stay of 1e7, the largest inside value, give a computation that
    // cannot finish; byte 32 set to 1 makes the file schema 1, so opening runs that computation.
    source.m_Template.m_ScalingDefaults.m_bRealTime = 1;
    Bottom(source).m_dStayTime = 1e7;
    std::vector<BYTE> bytes = Stored(source);
    bytes[32] = 1;  // schema 1
    WriteFile(m_dir / "old.DPD", bytes);
    m_ui.Clear();
    CDuvraDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(PathOf("old.DPD")));
    // The open still succeeds, after exactly the message of string resource 40012, keeping all
    // three levels with a recalculation pending.
    EXPECT_EQ(m_ui.Messages(), Messages{LoadResourceString(40012)});
    EXPECT_EQ(doc.GetLevelCount(), 3);
    EXPECT_TRUE(doc.m_bRecalcPending);
}
