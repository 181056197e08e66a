/*
 * Tests the document command table: each command is looked up by id, run on a document, and asked
 * for its menu state through its update function. The fixture installs fake application services
 * with a home folder, keeps a recording profile, and attaches an observer that logs every hint the
 * document sends; teardown detaches the observer and the services. The tests check saving into the
 * home's DIVES folder, toggle states, the 3D view switch held by the services, and which settings
 * commands the table holds.
 */
#include "app/doc_commands.h"
#include "model/duvra_doc.h"
#include "platform/app_services.h"
#include "recording_profile.h"
#include "resources/command_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Keeps the hints in the order sent, so a test can check which updates a command caused.
class HintLog : public CDocObserver {
public:
    void OnUpdate(CDocObserver*, long hint) override { hints.push_back(hint); }
    std::vector<long> hints;
};

class DocCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetAppServices(&services);
        services.m_strHome = "/data";
        doc.AddObserver(&log);
    }
    void TearDown() override
    {
        doc.RemoveObserver(&log);
        SetAppServices(nullptr);
    }

    // Fills a fresh CCmdUI through the command's update function; the lookup is dereferenced, so
    // the id must be in the table.
    CCmdUI Update(int id) const
    {
        CCmdUI ui;
        FindDocCommand(id)->update(doc, ui);
        return ui;
    }

    CRecordingProfile profile;
    CFakeAppServices services;
    CDuvraDoc doc;
    HintLog log;
};

}  // namespace

TEST_F(DocCommands, SaveCommandsGoThroughTheProgramsSaveInTheDivesFolder)
{
    // A temporary home, so the save's folder can be created and then removed at the end.
    services.m_strHome = testing::TempDir() + "duvra_doc_commands";
    ASSERT_NE(FindDocCommand(ID_FILE_SAVE), nullptr);
    FindDocCommand(ID_FILE_SAVE)->run(doc);
    EXPECT_EQ(services.m_nSaves, 1);
    // Save runs without asking for a name; Save As asks for one.
    EXPECT_FALSE(services.m_bSaveAskedName);
    EXPECT_EQ(services.m_strSaveFolder, services.m_strHome + "/DIVES");

    FindDocCommand(ID_FILE_SAVE_AS)->run(doc);
    EXPECT_EQ(services.m_nSaves, 2);
    EXPECT_TRUE(services.m_bSaveAskedName);
    std::filesystem::remove_all(services.m_strHome);
}

TEST_F(DocCommands, ToggleButtonsShowTheirSwitches)
{
    const bool before = doc.m_bWarningsEnabled;
    FindDocCommand(ID_WARNINGS_ENABLED)->run(doc);
    EXPECT_NE(doc.m_bWarningsEnabled, before);
    EXPECT_EQ(Update(ID_WARNINGS_ENABLED).m_bChecked, doc.m_bWarningsEnabled);

    doc.m_bDefaultsEnabled = true;
    EXPECT_TRUE(Update(ID_DEFAULTS_ENABLED).m_bChecked);
    doc.m_Template.m_DecoDefaults.m_bDeepStops = 1;
    EXPECT_TRUE(Update(ID_TOOLS_DEEP_STOPS).m_bChecked);
    doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    EXPECT_FALSE(Update(ID_TOOLS_DEEP_STOPS).m_bEnabled) << "no deep stops with the bubble model";
}

TEST_F(DocCommands, ThreeDViewIsTheApplicationsSwitchAndOffForTheBubbleModel)
{
    services.m_b3DView = true;
    FindDocCommand(ID_3D_VIEW)->run(doc);
    EXPECT_FALSE(services.m_b3DView);
    // Turning the switch off sends hint 11 exactly once.
    EXPECT_EQ(log.hints, std::vector<long>{11});
    CCmdUI ui = Update(ID_3D_VIEW);
    EXPECT_TRUE(ui.m_bEnabled);
    EXPECT_FALSE(ui.m_bChecked);

    // Under algorithm 3 the command still sends the hint but leaves the switch as it was, and its
    // button is disabled.
    doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    FindDocCommand(ID_3D_VIEW)->run(doc);
    EXPECT_FALSE(services.m_b3DView) << "the switch stays with the bubble model";
    EXPECT_EQ(log.hints, (std::vector<long>{11, 11}));
    EXPECT_FALSE(Update(ID_3D_VIEW).m_bEnabled);
}

TEST_F(DocCommands, GasOptimizationIsTheDocumentsCommand)
{
    const CDocCommand* command = FindDocCommand(ID_TOOLS_GAS_OPTIMIZATION);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(Update(ID_TOOLS_GAS_OPTIMIZATION).m_bEnabled);
}

TEST_F(DocCommands, SettingsCommandsJoinTheTableAndTheDiveWindowKeepsTissueScaling)
{
    for (int id : {ID_DEFAULTS_ALGORITHM, ID_DEFAULTS_RESET_ALL, ID_FILE_LOAD_TEMPLATE, ID_FILE_SCALING,
                   ID_UNITS_TOGGLE, ID_CALC_INTERVAL_1FT, ID_AUTOMATIC_SCALING})
        EXPECT_NE(FindDocCommand(id), nullptr) << id;
    // Tissue scaling 30 is missing from the table.
    EXPECT_EQ(FindDocCommand(ID_TISSUE_SCALING_30), nullptr) << "the dive window's own, with its tissue view";

    // No program: no dive window, and every dialog cancelled.
    FindDocCommand(ID_FILE_SCALING)->run(doc);
    // Neither command sends a hint or marks the template modified.
    FindDocCommand(ID_DEFAULTS_ALGORITHM)->run(doc);
    EXPECT_TRUE(log.hints.empty());
    EXPECT_EQ(doc.m_Template.m_bModified, 0);

    // Toggling the units makes the template metric, checks the button, and sends hint 3 among
    // others.
    FindDocCommand(ID_UNITS_TOGGLE)->run(doc);
    EXPECT_EQ(doc.m_Template.m_bMetric, 1);
    EXPECT_TRUE(Update(ID_UNITS_TOGGLE).m_bChecked);
    EXPECT_NE(std::find(log.hints.begin(), log.hints.end(), 3L), log.hints.end());
    // The toggle changes the default units of every CLength, so they are set back to 0 for the
    // tests after this one.
    CLength::SetDefaultUnits(0);
}
