/*
 * Tests CDuvraDoc as a document: starting values, the two switches kept in the profile, the title,
 * clearing, opening and saving files and opening report and workbook windows, then the level-list
 * walks and the queries built on them. Each test gets a fresh memory profile, scripted UI and fake
 * application services installed as globals, plus a temporary folder of its own set as the
 * application's home, all removed afterwards. AddLevels builds plans from rows of kind, depth in
 * feet and run time, and IndexOf maps returned pointers back to positions so expectations read as
 * indexes. CStreamDoc replaces Serialize with a one-WORD format to drive the open path without a
 * real plan file.
 */
#include "model/duvra_doc.h"

#include "platform/app_services.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test gets its own profile, ui and application, and a folder of its own.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProfile(&m_profile);
        SetUI(&m_ui);
        SetAppServices(&m_app);
        // mkdtemp replaces the X's in place, so the pattern is passed as a writable buffer and
        // then becomes the folder; the ASSERT stops the test if no folder can be made.
        std::string pattern = (fs::temp_directory_path() / "duvra-doc-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_app.m_strHome = m_dir.string();
    }
    void TearDown() override
    {
        SetAppServices(nullptr);
        SetUI(nullptr);
        SetProfile(nullptr);
        // Removal errors are ignored so a leftover folder cannot fail a test that passed.
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    CFakeAppServices m_app;
    fs::path m_dir;
};

struct LevelRow {
    WORD kind;
    double depthFeet;
    double runTime = 0.0;
};

// Appends the levels to the list (the plan when null) and returns them in order.
std::vector<CDescentData*> AddLevels(CDuvraDoc& doc, const std::vector<LevelRow>& rows,
                                     CLevelList* list = nullptr)
{
    std::vector<CDescentData*> added;
    for (const LevelRow& row : rows) {
        auto level = std::make_unique<CDescentData>();
        level->m_wKind = row.kind;
        level->m_Depth = CLength(row.depthFeet, 0);
        level->m_dRunTime = row.runTime;
        // The raw pointer is taken before the move; the list then owns the level, and the pointer
        // stays valid while the level stays in that list.
        added.push_back(level.get());
        (list ? *list : doc.m_Levels).AddTail(std::move(level));
    }
    return added;
}

// Index in `levels` of each level returned, -1 for null.
int IndexOf(const std::vector<CDescentData*>& levels, const CDescentData* level)
{
    // Linear search by address; -1 also covers null and any level not in the vector.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == level)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// ---- life cycle ----

TEST_F(DocumentTest, StartsWithTheStatedValues)
{
    CDuvraDoc doc;
    EXPECT_TRUE(doc.m_Levels.IsEmpty());
    EXPECT_TRUE(doc.Computation().m_Ceilings.IsEmpty());
    EXPECT_TRUE(doc.m_strPlainTitle.empty());
    EXPECT_EQ(doc.GetMaxDepthIn(0), 0.0);
    // Three warning counters start at 2 and the picked time at -1; both switches start off until
    // ReadSwitches runs.
    EXPECT_EQ(doc.Computation().m_wWarnLeft[0], 2);
    EXPECT_EQ(doc.Computation().m_wWarnLeft[1], 2);
    EXPECT_EQ(doc.Computation().m_wWarnLeft[2], 2);
    EXPECT_FALSE(doc.m_bGasOptimized);
    EXPECT_EQ(doc.Computation().m_dPickedTime, -1.0);
    EXPECT_TRUE(doc.Computation().m_bShowTissueData);
    EXPECT_EQ(doc.m_nReportKind, 0);
    EXPECT_EQ(doc.Computation().m_pCurrentLevel, nullptr);
    EXPECT_EQ(doc.m_dStepAmbient, 0.0);
    EXPECT_EQ(doc.Computation().m_dStepLevelFactor, 1.0);
    EXPECT_EQ(doc.Computation().m_dStepPhysiologyFactor, 1.0);
    EXPECT_EQ(doc.Computation().m_nStepHalfTimeIndex, 0);
    EXPECT_EQ(doc.Computation().m_nDiveCount, 0);
    EXPECT_EQ(doc.m_dAscentPressure, 0.95);
    EXPECT_EQ(doc.m_dAscentTarget, 0.95);
    EXPECT_EQ(doc.Computation().m_nDeepStopState, 0);
    EXPECT_TRUE(doc.Computation().m_FirstStopDepths.empty());
    EXPECT_EQ(doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm, 0);
    EXPECT_EQ(doc.m_Template.GetName(), "DEFAULT");
    EXPECT_FALSE(doc.m_bDefaultsEnabled);
    EXPECT_FALSE(doc.m_bWarningsEnabled);
}

TEST_F(DocumentTest, SwitchesComeFromTheProfileAndGoBackToIt)
{
    struct Case {
        const char* defaultsStored;  // null: no entry
        const char* warningsStored;
        bool defaults;
        bool warnings;
    };
    // A missing entry reads as off; a stored "1" or "0" turns the switch on or off.
    for (const Case& c : {Case{nullptr, nullptr, false, false}, Case{"1", "0", true, false},
                          Case{"0", "1", false, true}, Case{"1", "1", true, true}}) {
        SCOPED_TRACE(testing::Message() << (c.defaultsStored ? c.defaultsStored : "-") << "/"
                                        << (c.warningsStored ? c.warningsStored : "-"));
        // A profile local to the loop so each case starts empty; the fixture's profile is
        // installed again after the loop.
        CMemoryProfile profile;
        SetProfile(&profile);
        if (c.defaultsStored)
            profile.WriteProfileString("Options", "DefaultsEnabled", c.defaultsStored);
        if (c.warningsStored)
            profile.WriteProfileString("Options", "WarningsEnabled", c.warningsStored);
        {
            CDuvraDoc doc;
            doc.ReadSwitches();
            EXPECT_EQ(doc.m_bDefaultsEnabled, c.defaults);
            EXPECT_EQ(doc.m_bWarningsEnabled, c.warnings);
            doc.m_bDefaultsEnabled = !c.defaults;
            doc.m_bWarningsEnabled = !c.warnings;
            doc.WriteSwitches();
            // A copy of the plan, for a what-if, writes nothing.
            doc.MakeTrialCopy()->m_bDefaultsEnabled = c.defaults;
        }
        // The profile holds what WriteSwitches wrote; the trial copy's different value never
        // reached it.
        EXPECT_EQ(profile.GetProfileInt("Options", "DefaultsEnabled", -1), c.defaults ? 0 : 1);
        EXPECT_EQ(profile.GetProfileInt("Options", "WarningsEnabled", -1), c.warnings ? 0 : 1);

        // The last document closed hands its switches to the next one.
        CDuvraDoc next;
        next.ReadSwitches();
        EXPECT_EQ(next.m_bDefaultsEnabled, !c.defaults);
        EXPECT_EQ(next.m_bWarningsEnabled, !c.warnings);
    }
    SetProfile(&m_profile);
}

TEST_F(DocumentTest, TitleCarriesTheTemplateName)
{
    struct Case {
        const char* templateName;
        const char* shown;
    };
    // An empty template name is shown as DEFAULT; the plain title keeps only what SetTitle was
    // given.
    for (const Case& c : {Case{"DEFAULT", "DIVE1 [Template=DEFAULT]"}, Case{"", "DIVE1 [Template=DEFAULT]"},
                          Case{"DEEPTMX", "DIVE1 [Template=DEEPTMX]"}}) {
        CDuvraDoc doc;
        doc.m_Template.m_strName = c.templateName;
        doc.SetTitle("DIVE1");
        EXPECT_EQ(doc.GetTitle(), c.shown);
        EXPECT_EQ(doc.m_strPlainTitle, "DIVE1");
    }
}

TEST_F(DocumentTest, DeleteContentsEmptiesBothListsAndForgetsTheCurrentLevel)
{
    CDuvraDoc doc;
    const auto levels = AddLevels(doc, {{0, 0.0}, {0, 100.0}, {1, 10.0}});
    doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
    doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(20.0, 12.0));
    doc.Computation().m_pCurrentLevel = levels[2];

    // ClearCeilings empties only the ceiling list; DeleteContents then clears both lists and the
    // current-level pointer, which would otherwise name a destroyed level.
    doc.ClearCeilings();
    EXPECT_TRUE(doc.Computation().m_Ceilings.IsEmpty());
    EXPECT_EQ(doc.GetLevelCount(), 3);

    doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
    doc.DeleteContents();
    EXPECT_EQ(doc.GetLevelCount(), 0);
    EXPECT_TRUE(doc.Computation().m_Ceilings.IsEmpty());
    EXPECT_EQ(doc.Computation().m_pCurrentLevel, nullptr);
}

namespace {

// A plan whose stream is one WORD: the number of surface levels to read, or
// 0xFFFF for a stream that breaks off after one level.
class CStreamDoc : public CDuvraDoc {
public:
    // Reads one WORD; 0xFFFF adds a level before throwing, so the failed-open test can see a
    // partly read plan discarded.
    void Serialize(CArchive& ar) override
    {
        WORD count = 0;
        ar >> count;
        if (count == 0xFFFF) {
            m_Levels.AddTail(std::make_unique<CDescentData>());
            throw CArchiveException(CArchiveException::endOfFile, "stream ends early");
        }
        for (WORD i = 0; i < count; ++i)
            m_Levels.AddTail(std::make_unique<CDescentData>());
    }
};

// Writes the raw bytes, replacing any file at the path.
void WriteFile(const fs::path& path, std::vector<unsigned char> bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST_F(DocumentTest, OpenReadsThroughSerializeAndAsksForARecalculation)
{
    const fs::path file = m_dir / "two.DPD";
    // The bytes 2, 0 are read as the WORD 2, low byte first.
    WriteFile(file, {2, 0});

    CStreamDoc doc;
    // Three levels already in the plan must be replaced, not added to.
    AddLevels(doc, {{0, 0.0}, {0, 50.0}, {0, 0.0}});
    ASSERT_TRUE(doc.OnOpenDocument(file.string()));
    EXPECT_EQ(doc.GetLevelCount(), 2);  // the earlier plan is gone
    // A good open leaves a recalculation pending and the computation marked OK, the document
    // unmodified, its path recorded and no message shown.
    EXPECT_TRUE(doc.m_bRecalcPending);
    EXPECT_TRUE(doc.Computation().m_bComputationOK);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), file.string());
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DocumentTest, FailedOpenReportsAndLeavesNoHalfReadPlan)
{
    // broken.DPD hits CStreamDoc's throw after one level; short.DPD has one byte where a WORD is
    // needed; missing.DPD is never written.
    WriteFile(m_dir / "broken.DPD", {0xFF, 0xFF});
    WriteFile(m_dir / "short.DPD", {2});

    struct Case {
        const char* file;
        const char* message;
    };
    for (const Case& c : {Case{"broken.DPD", "Unsupported file format."}, Case{"short.DPD", "Unsupported file format."},
                          Case{"missing.DPD", "Failed to open document."}}) {
        SCOPED_TRACE(c.file);
        m_ui.Clear();
        CStreamDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument((m_dir / c.file).string()));
        // Every failure leaves no levels, no pending recalculation, no path and exactly one
        // exclamation message: a read failure says the format is unsupported, a file that cannot
        // be opened says the open failed.
        EXPECT_EQ(doc.GetLevelCount(), 0);
        EXPECT_FALSE(doc.m_bRecalcPending);
        EXPECT_FALSE(doc.Computation().m_bComputationOK);
        EXPECT_TRUE(doc.GetPathName().empty());
        ASSERT_EQ(m_ui.Messages().size(), 1u);
        EXPECT_EQ(m_ui.Messages()[0], c.message);
        EXPECT_EQ(m_ui.Calls()[0].icon, MsgIcon::Exclamation);
    }
}

TEST_F(DocumentTest, AFileCutShortInItsHeaderDoesNotOpen)
{
    const fs::path file = m_dir / "dive.DPD";
    // CDuvraDoc's own Serialize runs here; five bytes are too few for it, and the failure is
    // reported as an unsupported format.
    WriteFile(file, {'D', 'u', 'v', 'r', 'a'});
    CDuvraDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(file.string()));
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Unsupported file format."}));
}

TEST_F(DocumentTest, SaveAndSaveAsStartInTheDivesFolder)
{
    const std::string dives = (m_dir / "DIVES").string();
    CDuvraDoc doc;

    // Save keeps the current name and Save As asks for one; both start in the DIVES folder under
    // home, which the first call creates.
    EXPECT_TRUE(doc.OnFileSave());
    EXPECT_EQ(m_app.m_nSaves, 1);
    EXPECT_FALSE(m_app.m_bSaveAskedName);
    EXPECT_EQ(m_app.m_strSaveFolder, dives);
    EXPECT_TRUE(fs::is_directory(dives));  // made on first use

    m_app.m_bSaveSucceeds = false;  // cancelled, or failed and reported by the save
    EXPECT_FALSE(doc.OnFileSaveAs());
    EXPECT_EQ(m_app.m_nSaves, 2);
    EXPECT_TRUE(m_app.m_bSaveAskedName);
    EXPECT_EQ(m_app.m_strSaveFolder, dives);
    // OnFileSaveAs returns false for a failed or cancelled save and shows no message of its own.
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(DocumentTest, ReportAndWorkbookWindowsReportCommandFailed)
{
    CDuvraDoc doc;
    EXPECT_TRUE(doc.OpenReportFrame());
    EXPECT_TRUE(doc.OpenWorkBookFrame());
    EXPECT_TRUE(m_ui.Messages().empty());

    // When the window cannot be opened each call reports Command failed once; the counters show
    // both calls tried to open, twice each over the test.
    m_app.m_bFramesOpen = false;
    EXPECT_FALSE(doc.OpenReportFrame());
    EXPECT_FALSE(doc.OpenWorkBookFrame());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Command failed.", "Command failed."}));
    EXPECT_EQ(m_app.m_nReportFrames, 2);
    EXPECT_EQ(m_app.m_nWorkBookFrames, 2);
}

// ---- level list ----

TEST_F(DocumentTest, NextWaypointEndsOnTheLastLevelSteppedOver)
{
    struct Case {
        std::vector<WORD> kinds;
        std::vector<int> returned;  // indexes, in the order the walk returns them
    };
    // Kinds 0 and 4 are stopped at and kinds 1, 2, 3 and 5 stepped over; when the list runs out
    // while stepping, the last level stepped over is returned, and after the last return the
    // position is null.
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 1, 3}},  // the last waypoint followed only by deco stops
        {{0, 1, 4, 1, 0}, {0, 2, 4}},
        {{5, 3, 0}, {2}},
        {{1, 2}, {1}},  // no waypoint at all: the last level
        {{0}, {0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CDuvraDoc doc;
        std::vector<CDescentData*> levels;
        for (WORD kind : c.kinds)
            levels.push_back(AddLevels(doc, {{kind, 30.0}})[0]);
        std::vector<int> returned;
        POSITION pos = doc.GetLevelHeadPosition();
        while (CDescentData* level = doc.GetNextWaypoint(pos))
            returned.push_back(IndexOf(levels, level));
        EXPECT_EQ(returned, c.returned) << "plan of " << c.kinds.size() << " levels";
        EXPECT_EQ(pos, nullptr);
    }
}

TEST_F(DocumentTest, WaypointAfterIsTheSecondWaypointFromTheLevel)
{
    CDuvraDoc doc;
    const auto levels = AddLevels(doc, {{0, 0.0}, {1, 20.0}, {0, 100.0}, {1, 20.0}, {1, 10.0}});
    CDescentData stranger;
    struct Case {
        const CDescentData* from;
        int expected;
    };
    // The walk starts at the given level itself and its second result is returned: from level 1,
    // which is stepped over, it gives 2 then 4. A level outside the plan, null, or a start with no
    // second result gives null.
    for (const Case& c : {Case{levels[0], 2}, Case{levels[1], 4}, Case{levels[2], 4}, Case{levels[4], -1},
                          Case{&stranger, -1}, Case{nullptr, -1}}) {
        EXPECT_EQ(IndexOf(levels, doc.GetWaypointAfter(c.from)), c.expected)
            << "from level " << IndexOf(levels, c.from);
    }
}

TEST_F(DocumentTest, NeighboursAndPositionsAnswerNullAtTheEnds)
{
    CDuvraDoc doc;
    const auto levels = AddLevels(doc, {{0, 0.0}, {0, 100.0}, {0, 0.0, 30.0}});
    CDescentData stranger;

    // A level not in the plan gets null from every neighbour and search call.
    EXPECT_EQ(doc.GetLevelBefore(levels[0]), nullptr);
    EXPECT_EQ(doc.GetLevelBefore(levels[1]), levels[0]);
    EXPECT_EQ(doc.GetLevelAfter(levels[1]), levels[2]);
    EXPECT_EQ(doc.GetLevelAfter(levels[2]), nullptr);
    EXPECT_EQ(doc.GetLevelBefore(&stranger), nullptr);
    EXPECT_EQ(doc.GetLevelAfter(&stranger), nullptr);
    EXPECT_EQ(doc.FindLevel(&stranger), nullptr);
    EXPECT_EQ(doc.GetLastLevel(), levels[2]);
    EXPECT_EQ(doc.GetLevelCount(), 3);

    // GetPrevLevel returns the level at pos and moves pos one back, so pos then names levels[1].
    POSITION pos = doc.GetLevelTailPosition();
    EXPECT_EQ(doc.GetPrevLevel(pos), levels[2]);
    EXPECT_EQ(doc.GetLevelAt(pos), levels[1]);
    // A null position gives null both ways instead of restarting at either end.
    pos = nullptr;
    EXPECT_EQ(doc.GetNextLevel(pos), nullptr);
    EXPECT_EQ(doc.GetPrevLevel(pos), nullptr);

    // A private list is walked in place of the plan.
    CLevelList scratch;
    const auto copies = AddLevels(doc, {{1, 20.0}, {0, 10.0}}, &scratch);
    EXPECT_EQ(doc.GetLevelCount(&scratch), 2);
    EXPECT_EQ(doc.GetLastLevel(&scratch), copies[1]);
    EXPECT_EQ(doc.GetLevelAfter(copies[0], &scratch), copies[1]);
    // A plan level is not found in the scratch list, so it has no neighbour there.
    EXPECT_EQ(doc.GetLevelAfter(levels[0], &scratch), nullptr);
    pos = doc.GetLevelHeadPosition(&scratch);
    // In the scratch list the kind-1 head is stepped over and the kind-0 level returned.
    EXPECT_EQ(doc.GetNextWaypoint(pos, &scratch), copies[1]);

    CDuvraDoc empty;
    EXPECT_EQ(empty.GetLastLevel(), nullptr);
    EXPECT_EQ(empty.GetLevelHeadPosition(), nullptr);
}

TEST_F(DocumentTest, NextDecoStopWalksTheStopsFromTheHead)
{
    CDuvraDoc doc;
    const auto levels = AddLevels(doc, {{0, 0.0}, {0, 150.0}, {1, 30.0}, {5, 20.0}, {1, 10.0}, {0, 0.0}});
    // A null position starts at the head; after a stop is returned pos names the level just past
    // it, and once no stop remains pos is null.
    POSITION pos = nullptr;
    EXPECT_EQ(doc.GetNextDecoStop(pos), levels[2]);
    EXPECT_EQ(doc.GetLevelAt(pos), levels[3]);  // just past the stop
    EXPECT_EQ(doc.GetNextDecoStop(pos), levels[4]);  // deep stops are not deco stops
    EXPECT_EQ(doc.GetNextDecoStop(pos), nullptr);
    EXPECT_EQ(pos, nullptr);

    CDuvraDoc noStops;
    AddLevels(noStops, {{0, 0.0}, {0, 60.0}, {0, 0.0}});
    pos = nullptr;
    EXPECT_EQ(noStops.GetNextDecoStop(pos), nullptr);
    EXPECT_EQ(pos, nullptr);
}

TEST_F(DocumentTest, RemoveLevelUnlinksHandsOverAndMarksTheDocument)
{
    CDuvraDoc doc;
    const auto levels = AddLevels(doc, {{0, 0.0}, {0, 100.0}, {0, 0.0}});
    doc.Computation().m_pCurrentLevel = levels[1];

    // A null position removes nothing and leaves the modified flag clear.
    EXPECT_EQ(doc.RemoveLevelAt(nullptr), nullptr);
    EXPECT_FALSE(doc.IsModified());

    // Removal hands ownership to the caller; removing the current level clears the computation's
    // pointer to it.
    std::unique_ptr<CDescentData> removed = doc.RemoveLevelAt(doc.FindLevel(levels[1]));
    EXPECT_EQ(removed.get(), levels[1]);
    EXPECT_EQ(doc.GetLevelCount(), 2);
    EXPECT_EQ(doc.GetLevelAfter(levels[0]), levels[2]);
    EXPECT_EQ(doc.Computation().m_pCurrentLevel, nullptr);
    EXPECT_TRUE(doc.IsModified());

    // From a private list too, and the document counts as modified.
    doc.SetModifiedFlag(false);
    doc.Computation().m_pCurrentLevel = levels[0];
    CLevelList scratch;
    const auto copies = AddLevels(doc, {{1, 20.0}}, &scratch);
    // Removing from a private list still marks the document modified, and the current level, which
    // was not removed, is kept.
    EXPECT_EQ(doc.RemoveLevelAt(doc.FindLevel(copies[0], &scratch), &scratch).get(), copies[0]);
    EXPECT_TRUE(scratch.IsEmpty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Computation().m_pCurrentLevel, levels[0]);
}

// ---- queries ----

TEST_F(DocumentTest, PlanIsCompleteWhenItEndsAtTheSurfaceWithARunTime)
{
    struct Case {
        std::vector<LevelRow> levels;
        bool complete;
    };
    // Complete needs more than one level and a last level at depth 0 with a nonzero run time; that
    // level's kind does not matter.
    const Case cases[] = {
        {{}, false},
        {{{0, 0.0, 5.0}}, false},
        {{{0, 0.0}, {0, 100.0, 25.0}}, false},
        {{{0, 0.0}, {0, 100.0, 25.0}, {0, 0.0, 0.0}}, false},
        {{{0, 0.0}, {0, 100.0, 25.0}, {0, 0.0, 31.5}}, true},
        {{{0, 0.0}, {1, 0.0, 40.0}}, true},
    };
    for (const Case& c : cases) {
        CDuvraDoc doc;
        AddLevels(doc, c.levels);
        EXPECT_EQ(doc.IsPlanComplete(), c.complete) << "plan of " << c.levels.size() << " levels";
    }
}

TEST_F(DocumentTest, DecoPhaseStartsAtAStopAndEndsDeeperOrAtTheSurface)
{
    struct Case {
        std::vector<LevelRow> levels;
        std::vector<bool> inDeco;  // per level
        bool pastTheEnd;           // for a level not in the plan
    };
    const Case cases[] = {
        // surface, bottom, stop, waypoint between stops, stop, deep stop, surface
        {{{0, 0.0}, {0, 100.0}, {1, 20.0}, {0, 15.0}, {1, 10.0}, {5, 10.0}, {0, 0.0}},
         {false, false, true, false, true, true, false},
         false},
        // a plan that starts at depth: only going deeper than its start ends the phase
        {{{0, 100.0}, {1, 30.0}, {0, 20.0}, {4, 120.0}}, {false, true, true, false}, false},
        {{{0, 0.0}, {0, 100.0}, {1, 10.0}}, {false, false, true}, true},
        {{{1, 20.0}}, {false}, false},  // the first level is never in the phase
    };
    for (const Case& c : cases) {
        CDuvraDoc doc;
        const auto levels = AddLevels(doc, c.levels);
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(doc.IsInDecoPhase(levels[i]), c.inDeco[i]) << "level " << i;
        // In each case a level outside the plan gets the same answer as the plan's last level.
        CDescentData stranger;
        EXPECT_EQ(doc.IsInDecoPhase(&stranger), c.pastTheEnd);
    }
    CDuvraDoc empty;
    EXPECT_FALSE(empty.IsInDecoPhase(nullptr));
}

TEST_F(DocumentTest, GasOptimizationIsFoundOnceAndThenRemembered)
{
    CDuvraDoc doc;
    const auto levels = AddLevels(doc, {{0, 0.0}, {0, 150.0}, {1, 20.0}, {0, 0.0}});
    // Asked twice with no marker level: both false, and the flag stays clear.
    EXPECT_FALSE(doc.IsGasOptimizationOn());
    EXPECT_FALSE(doc.IsGasOptimizationOn());
    EXPECT_FALSE(doc.m_bGasOptimized);

    // A copy of the bottom level retyped as kLevelOptimizedGas and inserted after it turns both
    // the answer and the flag on.
    auto marker = std::make_unique<CDescentData>(*levels[1]);
    marker->m_wKind = kLevelOptimizedGas;
    doc.m_Levels.InsertAfter(doc.FindLevel(levels[1]), std::move(marker));
    EXPECT_TRUE(doc.IsGasOptimizationOn());
    EXPECT_TRUE(doc.m_bGasOptimized);
}

TEST_F(DocumentTest, TissueCountFollowsTheAlgorithmAtEachCall)
{
    CDuvraDoc doc;
    // Algorithm 3 comes back after other values, so a count kept from an earlier call would fail.
    for (int algorithm : {3, 0, 1, 3, 2}) {
        doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = algorithm;
        EXPECT_EQ(doc.GetTissueCount(), algorithm == 3 ? 15 : 32) << "algorithm " << algorithm;
    }
}

TEST_F(DocumentTest, MetricFollowsTheActiveViewElseTheTemplate)
{
    struct Case {
        int viewUnits;  // -1: no active dive view
        int templateMetric;
        bool metric;
    };
    // An active view's unit decides when there is one, 1 meaning metric; with none (-1) the
    // template's metric flag decides.
    for (const Case& c : {Case{-1, 0, false}, Case{-1, 1, true}, Case{0, 1, false}, Case{1, 0, true}}) {
        m_app.m_nActiveUnits = c.viewUnits;
        CDuvraDoc doc;
        doc.m_Template.m_bMetric = c.templateMetric;
        EXPECT_EQ(doc.IsMetric(), c.metric) << c.viewUnits << "/" << c.templateMetric;
    }
}

TEST_F(DocumentTest, AscentPressureComesFromThePostDiveAltitude)
{
    CDuvraDoc doc;
    doc.m_dSurfacePressure = 1.013247;
    // 885 ft = 269.748 m: 1.013247 x (1 - 269.748 x 6.5 / 288000) ^ 5.255.
    doc.UpdateAscentPressure();
    EXPECT_NEAR(doc.m_dAscentPressure, 0.981247530328549, 1e-12);
    EXPECT_NEAR(doc.m_dAscentTarget, 0.981247530328549 * 1.013247, 1e-12);

    // GetSafetyAltitude returns the template's ascent altitude by reference; at altitude 0 the
    // pressure is 1.013247, the target scales it by the surface pressure, and the unit written
    // stays 1.
    doc.GetSafetyAltitude() = CLength(0.0, 1);
    doc.m_dSurfacePressure = 0.9;
    doc.UpdateAscentPressure();
    EXPECT_DOUBLE_EQ(doc.m_dAscentPressure, 1.013247);
    EXPECT_DOUBLE_EQ(doc.m_dAscentTarget, 1.013247 * 0.9);
    EXPECT_EQ(doc.m_Template.m_AltitudeDefaults.m_AscentAltitude.GetUnits(), 1);
}

TEST_F(DocumentTest, MaxDepthInOtherUnitsLeavesTheStoredDepthAlone)
{
    CDuvraDoc doc;
    // GetMaxDepthIn converts only the returned number: 100 ft is 30.48 m, and the stored depth
    // keeps unit 0.
    doc.SetMaxDepth(CLength(100.0, 0));
    EXPECT_NEAR(doc.GetMaxDepthIn(1), 30.48, 1e-12);
    EXPECT_EQ(doc.GetMaxDepth().GetUnits(), 0);
    EXPECT_EQ(doc.GetMaxDepthIn(0), 100.0);
}
