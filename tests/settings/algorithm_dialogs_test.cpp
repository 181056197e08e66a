/*
 * Drives the algorithm-choice and RGBM-parameter dialog logic as a user would, through in-memory
 * controls and a scripted user interface: open on a record, change the selection or type, then
 * press OK. Each fixture installs its scripted interface with SetUI in SetUp and removes it in
 * TearDown, adds the controls a dialog expects before AttachControls, and calls OnInitDialog only
 * after that. The tests check what the controls show, when warnings and messages come, and what
 * the record holds after OK. One test checks how StoreAlgorithmChoice applies a choice to a
 * template, another the RGBM warning text.
 */
#include "settings/algorithm_logic.h"
#include "settings/rgbm_logic.h"

#include "dialogs/memory_controls.h"
#include "model/template_data.h"
#include "platform/scripted_ui.h"
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class AlgorithmDialogTest : public testing::Test {
protected:
    // Messages the dialogs raise land in m_ui; TearDown clears the pointer so no later test
    // reaches this fixture's destroyed interface.
    void SetUp() override { SetUI(&m_ui); }
    void TearDown() override { SetUI(nullptr); }

    // Opens the dialog on `record`, counting the warnings and noting what
    // the description showed when they came.
    CMemoryControls& Open(CAlgorithmLogic& dlg, const CAlgorithmDefaults& record)
    {
        // The controls must exist before AttachControls and OnInitDialog fill them; the combo
        // holds the names in list order, so an index is an algorithm id.
        m_controls.AddCombo(kIdcAlgorithm, CAlgorithmLogic::AlgorithmNames(), false);
        m_controls.AddEdit(kIdcAlgorithmDescription);
        dlg.m_Record = record;
        // The callback stands in for the warning dialog; the description recorded when it runs
        // tells whether the warning came before or after the dialog was filled.
        dlg.SetShowWarnings([this] {
            ++m_warnings;
            m_descriptionAtWarning = m_controls.GetText(kIdcAlgorithmDescription);
        });
        dlg.AttachControls(&m_controls);
        // OnInitDialog reads m_Record, so the record is set first.
        dlg.OnInitDialog();
        return m_controls;
    }

    void Choose(CAlgorithmLogic& dlg, int index)
    {
        m_controls.SetSelection(kIdcAlgorithm, index);
        // Setting the selection does not notify the dialog, so the change handler is called as the
        // control would call it.
        dlg.OnSelChangeAlgorithm();
    }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
    int m_warnings = 0;
    // Starts as "unset" so that an empty description at warning time differs from a warning that
    // never came.
    std::string m_descriptionAtWarning = "unset";
};

CAlgorithmDefaults Algorithm(int id)
{
    CAlgorithmDefaults record;
    record.m_nAlgorithm = id;
    return record;
}

TEST_F(AlgorithmDialogTest, TheListHoldsTheFourAlgorithmsInIdOrder)
{
    EXPECT_EQ(CAlgorithmLogic::AlgorithmNames(),
              (std::vector<std::string>{"Duvra 150 (Most conservative, longest deco times)",
                                        "Duvra 120  (Average conservatism, average deco times)",
                                        "Duvra 100 (Most liberal, shortest deco times)", "RGBM"}));
    CAlgorithmLogic dlg(0);
    CMemoryControls& c = Open(dlg, Algorithm(1));
    // The description follows the selected id: selection 1 shows string 40482.
    EXPECT_EQ(c.GetSelection(kIdcAlgorithm), 1);
    EXPECT_EQ(c.GetText(kIdcAlgorithmDescription), LoadResourceString(40482));
    EXPECT_EQ(m_warnings, 0);
}

TEST_F(AlgorithmDialogTest, AnRgbmRecordShowsTheWarningsBeforeTheDialog)
{
    CAlgorithmLogic dlg(0);
    CMemoryControls& c = Open(dlg, Algorithm(3));
    // An RGBM record (id 3) warns once during OnInitDialog, and the empty description recorded
    // then shows the warning comes before the controls are filled.
    EXPECT_EQ(m_warnings, 1);
    EXPECT_EQ(m_descriptionAtWarning, "") << "the warnings come before the dialog is filled";
    EXPECT_EQ(c.GetSelection(kIdcAlgorithm), 3);
    EXPECT_EQ(c.GetText(kIdcAlgorithmDescription), LoadResourceString(40488));
}

TEST_F(AlgorithmDialogTest, RgbmThenAnotherAlgorithmWarnsOnceAndStoresTheOther)
{
    CAlgorithmLogic dlg(0);
    CMemoryControls& c = Open(dlg, Algorithm(0));
    Choose(dlg, 3);
    EXPECT_EQ(m_warnings, 1);
    EXPECT_EQ(c.GetSelection(kIdcAlgorithm), 3) << "the list keeps showing the choice";
    EXPECT_EQ(c.GetText(kIdcAlgorithmDescription), LoadResourceString(40488));
    Choose(dlg, 2);
    // Leaving RGBM for id 2 brings no second warning, and OK stores the last choice.
    EXPECT_EQ(m_warnings, 1);
    EXPECT_EQ(c.GetText(kIdcAlgorithmDescription), LoadResourceString(40483));
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_nAlgorithm, 2);
}

TEST_F(AlgorithmDialogTest, ResetDefaultsThenOkStoresAlgorithmZeroAndTheFactoryParameters)
{
    CAlgorithmDefaults record = Algorithm(2);
    record.m_Rgbm.m_dHBMR = 0.9;
    record.m_Rgbm.m_dBFTP = 20.0;
    CAlgorithmLogic dlg(0);
    CMemoryControls& c = Open(dlg, record);
    // Reset returns the selection to 0 and the RGBM parameters to factory values, with no warning
    // or message.
    dlg.OnResetDefaults();
    EXPECT_EQ(c.GetSelection(kIdcAlgorithm), 0);
    EXPECT_EQ(c.GetText(kIdcAlgorithmDescription), LoadResourceString(40481));
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_nAlgorithm, 0);
    EXPECT_FALSE(dlg.m_Record.m_Rgbm != CRgbmParams());
    EXPECT_EQ(m_warnings, 0);
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(AlgorithmDialogTest, AnIdOutsideTheListSelectsNothingAndOkKeepsIt)
{
    CAlgorithmLogic dlg(0);
    // An id past the four list entries selects nothing (-1) and leaves the description empty; OK
    // with nothing selected keeps the record's 7 instead of storing -1.
    CMemoryControls& c = Open(dlg, Algorithm(7));
    EXPECT_EQ(c.GetSelection(kIdcAlgorithm), -1);
    EXPECT_EQ(c.GetText(kIdcAlgorithmDescription), "");
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_nAlgorithm, 7);
    Choose(dlg, 1);
    ASSERT_TRUE(dlg.OnOK());
    EXPECT_EQ(dlg.m_Record.m_nAlgorithm, 1);
}

// OK on the dialog, as the Defaults command applies it to a template.
TEST(StoreAlgorithmChoice, ReloadsTablesAndDeepStopsOnlyWhenTheAlgorithmChanges)
{
    CTemplateData tmpl;
    const CLength ascentAltitude = tmpl.m_AltitudeDefaults.m_AscentAltitude;
    ASSERT_EQ(tmpl.m_AlgorithmDefaults.m_nAlgorithm, 0);

    // A fresh template starts on algorithm 0; switching to 3 loads the built-in compartment table
    // for 3, turns deep stops off, marks the template modified and returns true.
    EXPECT_TRUE(StoreAlgorithmChoice(tmpl, Algorithm(3)));
    EXPECT_EQ(tmpl.m_CompartmentTable.m_dTable[0][1], CCompartmentTable::BuiltInCell(3, 0, 1));
    EXPECT_EQ(tmpl.m_DecoDefaults.m_bDeepStops, 0);
    EXPECT_EQ(tmpl.m_bModified, 1);

    tmpl.m_bModified = 0;
    EXPECT_TRUE(StoreAlgorithmChoice(tmpl, Algorithm(1)));
    for (int c = 0; c < CCompartmentTable::kCompartments; ++c) {
        EXPECT_EQ(tmpl.m_CompartmentTable.m_dTable[c][0], CCompartmentTable::BuiltInCell(1, c, 0));
        // The off-gassing column is the built-in cell times 1.2, so a built-in cell of 10 gives
        // 12.
        EXPECT_EQ(tmpl.m_CompartmentTable.m_dOffGas[c][0], CCompartmentTable::BuiltInCell(1, c, 0) * 1.2);
    }
    EXPECT_EQ(tmpl.m_DecoDefaults.m_bDeepStops, 1);
    EXPECT_EQ(tmpl.m_bModified, 1);

    tmpl.m_bModified = 0;
    tmpl.m_CompartmentTable.m_dTable[4][0] = 33.33;
    tmpl.m_DecoDefaults.m_bDeepStops = 0;
    CAlgorithmDefaults same = Algorithm(1);
    same.m_Rgbm.m_dBFTP = 18.0;
    // Storing the same algorithm id returns false and leaves the edited tables and deep stops
    // alone, but still copies the RGBM parameters and marks the template modified.
    EXPECT_FALSE(StoreAlgorithmChoice(tmpl, same));
    EXPECT_EQ(tmpl.m_CompartmentTable.m_dTable[4][0], 33.33) << "an edited half-time survives";
    EXPECT_EQ(tmpl.m_DecoDefaults.m_bDeepStops, 0) << "the diver's deep-stop choice stays";
    EXPECT_EQ(tmpl.m_AlgorithmDefaults.m_Rgbm.m_dBFTP, 18.0);
    EXPECT_EQ(tmpl.m_bModified, 1);
    // None of the three calls may touch the altitude settings.
    EXPECT_FALSE(tmpl.m_AltitudeDefaults.m_AscentAltitude != ascentAltitude);
}

// ---- RGBM parameters ----

void AddRgbmControls(CMemoryControls& c)
{
    // One edit per parameter, in kRgbmParamInfo order, then the notes title and text and a
    // five-button preset radio group.
    for (const CRgbmParamInfo& p : kRgbmParamInfo)
        c.AddEdit(p.id);
    c.AddStatic(kIdcRgbmNotes, "Notes");
    c.AddEdit(kIdcRgbmNotesText);
    c.AddRadioGroup(kIdcRgbmPreset, 5);
}

class RgbmDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetUI(&m_ui);
        // Added once per test, before Open attaches them to m_dlg.
        AddRgbmControls(m_controls);
    }
    void TearDown() override { SetUI(nullptr); }

    CMemoryControls& Open(const CRgbmParams& params = {})
    {
        m_dlg.m_Params = params;
        m_dlg.AttachControls(&m_controls);
        m_dlg.OnInitDialog();
        return m_controls;
    }

    // Typing into an edit that has the focus.
    void Type(int param, const std::string& text)
    {
        // Focus is set and reported before the text changes, the order a real edit produces, so
        // handlers that depend on the focused edit see it already set.
        const int id = kRgbmParamInfo[param].id;
        m_controls.SetFocus(id);
        m_dlg.OnEditFocus(id);
        m_controls.SetText(id, text);
        m_dlg.OnEditChanged(id);
    }

    std::string Shown(int param) const { return m_controls.GetText(kRgbmParamInfo[param].id); }
    int Radio() const { return m_controls.GetRadioIndex(kIdcRgbmPreset); }

    CScriptedUserInterface m_ui;
    CMemoryControls m_controls;
    CRgbmLogic m_dlg;
};

// Local indices into kRgbmParamInfo; the other parameters are reached through the kRgbm constants.
constexpr int kBFTP = 0;
constexpr int kBSTP = 1;

TEST_F(RgbmDialogTest, OpensOnTheRecordWithTheRadioThatFitsIt)
{
    Open();
    // Default parameters show the factory values, and the radio is on Normal because they match
    // it.
    EXPECT_EQ(Shown(kBFTP), "17.9");
    EXPECT_EQ(Shown(kRgbmEBV), "7500");
    EXPECT_EQ(Shown(kRgbmRTNBS), "692.64");
    EXPECT_EQ(Radio(), kRgbmNormal);

    // A second dialog with its own controls, since m_controls is already attached to m_dlg; HBMR
    // 0.6 with NBMR 0.7 selects Shallow.
    CRgbmParams shallow;
    shallow.m_dHBMR = 0.6;
    shallow.m_dNBMR = 0.7;
    CRgbmLogic other;
    CMemoryControls c;
    AddRgbmControls(c);
    other.m_Params = shallow;
    other.AttachControls(&c);
    other.OnInitDialog();
    EXPECT_EQ(c.GetRadioIndex(kIdcRgbmPreset), kRgbmShallow);
}

TEST_F(RgbmDialogTest, PresetsSetTheirValuesAndTheRadioFollowsWhatIsTyped)
{
    Open();
    m_dlg.OnPreset(kRgbmDeep);
    EXPECT_EQ(Shown(kRgbmHBMR), "0.8");
    EXPECT_EQ(Shown(kRgbmNBMR), "0.9");
    EXPECT_EQ(Radio(), kRgbmDeep);
    Type(kBFTP, "18.0");
    EXPECT_EQ(Radio(), kRgbmCustom);
    // Deep matches again because 17.90 parses to the same number as 17.9.
    Type(kBFTP, "17.90");
    EXPECT_EQ(Radio(), kRgbmDeep) << "the value as typed counts, not its text";

    // Helium at the Normal value with nitrogen at the Deep value.
    Type(kRgbmHBMR, "0.7");
    EXPECT_EQ(Radio(), kRgbmCustom);
    Type(kRgbmNBMR, "0.8");
    // HBMR 0.7 with NBMR 0.8 are the Normal values, so Normal is selected even though Deep was the
    // last preset pressed.
    EXPECT_EQ(Radio(), kRgbmNormal);
    Type(kRgbmNBMR, "");
    EXPECT_EQ(Radio(), kRgbmCustom) << "no number counts as Custom";
    m_dlg.OnPreset(kRgbmExtreme);
    EXPECT_EQ(Radio(), kRgbmExtreme);
    // Neither presets nor typing raise a message.
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(RgbmDialogTest, EachEditShowsItsNoteWithTheLimitsFilledIn)
{
    Open();
    Type(kRgbmRTNBS, "692.64");
    EXPECT_EQ(m_controls.GetText(kIdcRgbmNotes), "RTNBS - Relaxation Time for New Bubble Seeds");
    const std::string note = m_controls.GetText(kIdcRgbmNotesText);
    // The limits come filled in: 31000 min / 1440 is about 21.53 days, and 200 min is about 0.14
    // days.
    EXPECT_NE(note.find("Allowable durations are from 200 min (0.14 days) to 31000 min (21.53 days)."),
              std::string::npos)
        << note;
    EXPECT_EQ(m_dlg.m_strNotes, note);

    Type(kBFTP, "17.9");
    EXPECT_NE(m_controls.GetText(kIdcRgbmNotesText)
                  .find("from 40.0 dynes/cm (in plasma) down to 11.5 dynes/cm (in fatty tissue)."),
              std::string::npos);
    // No note, for any parameter, may keep an unfilled % placeholder.
    for (int i = 0; i < kRgbmParams; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CRgbmLogic::FormatNote(i).find('%'), std::string::npos);
    }
    EXPECT_EQ(CRgbmLogic::FormatNote(7), "Bfac is an EOS factor for buble expansion-contraction boecause of skin material.");
}

TEST_F(RgbmDialogTest, DefaultRestoresEveryFactoryValueAndNormal)
{
    CRgbmParams custom;
    custom.m_dBFTP = 30.0;
    custom.m_dRTNBS = 1000.0;
    custom.m_dHBMR = 0.9;
    custom.m_dBFac = 0.5;
    Open(custom);
    EXPECT_EQ(Radio(), kRgbmCustom);
    // An unreadable value typed before Default is overwritten with no message.
    Type(kRgbmEBV, "abc");
    m_dlg.OnDefault();
    EXPECT_EQ(Radio(), kRgbmNormal);
    // Shown in parameter order; 40 and 1 show no decimals.
    const char* factory[] = {"17.9", "256.9", "7500", "692.64", "40", "0.7", "0.8", "1"};
    for (int i = 0; i < kRgbmParams; ++i)
        EXPECT_EQ(Shown(i), factory[i]);
    EXPECT_FALSE(m_dlg.m_Params != CRgbmParams());
    EXPECT_TRUE(m_ui.Messages().empty());
}

// An out-of-range value typed and left must not bring up a message at every
// focus change; OK tells once and keeps the dialog open.
TEST_F(RgbmDialogTest, ValuesAreCheckedOnOkOnlyWithOneMessage)
{
    Open();
    Type(kBFTP, "50");
    Type(kBSTP, "256.9");
    Type(kRgbmEBV, "7500");
    // BFTP 50 is above its limit of 40, but no message comes while typing.
    EXPECT_TRUE(m_ui.Messages().empty());

    // OK fails with one message naming the limits, moves the focus to the bad edit and leaves
    // m_Params as it was.
    EXPECT_FALSE(m_dlg.OnOK());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"Please enter a number between 11.5 and 40."}));
    EXPECT_EQ(m_controls.GetFocus(), kRgbmParamInfo[kBFTP].id);
    EXPECT_EQ(m_dlg.m_Params.m_dBFTP, 17.9) << "the record is untouched until OK succeeds";

    Type(kBFTP, "20");
    Type(kRgbmHBMR, "0.9");
    // Once corrected, OK copies the typed values into m_Params, and the message count stays at
    // one.
    ASSERT_TRUE(m_dlg.OnOK());
    EXPECT_EQ(m_dlg.m_Params.m_dBFTP, 20.0);
    EXPECT_EQ(m_dlg.m_Params.m_dHBMR, 0.9);
    EXPECT_EQ(m_ui.Messages().size(), 1u);
}

TEST(RgbmWarningDialog, ShowsTheRestrictionsOfTheBubbleModel)
{
    CMemoryControls c;
    c.AddEdit(kIdcRgbmWarningText);
    CRgbmWarningLogic dlg;
    dlg.AttachControls(&c);
    dlg.OnInitDialog();
    const std::string text = c.GetText(kIdcRgbmWarningText);
    // rfind with position 0 tests that the text starts with that line; the text uses \r\n line
    // breaks throughout.
    EXPECT_EQ(text.rfind("You selected RGBM (Reduced Bubble Gradient Model) as your deco algorithm.\r\n\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\nDefaults-Algo Controls-RGBM, \"Shallow, Normal, Deep, Extreme\".\r\n"), std::string::npos);
    EXPECT_NE(text.find("#8. BE MORE CAREFULL!\r\n"), std::string::npos);
}

}  // namespace
