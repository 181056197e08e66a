/*
 * Tests CScriptedUserInterface, which answers message boxes and file prompts from answers queued
 * in advance and records every call, together with the SetUI/GetUI switch that CWaitCursor goes
 * through.
 */
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

TEST(ScriptedUserInterface, AnswersInOrderAndRecordsEveryCall)
{
    CScriptedUserInterface ui;
    // Each answer serves only its own kind of call, and a message answer carries text the question
    // must match: 'Save changes' accepts 'Save changes to DIVE1?'.
    ui.AnswerMessage(MsgResult::No, "Save changes");
    ui.AnswerOpenFile(std::string("/tmp/a.DPD"));
    ui.AnswerSaveFile(std::nullopt);

    // A message offering only OK needs no scripted answer and returns OK.
    EXPECT_EQ(ui.MessageBox("Done.", MsgButtons::OK, MsgIcon::Information, {}), MsgResult::OK);
    EXPECT_EQ(ui.MessageBox("Save changes to DIVE1?", MsgButtons::YesNoCancel, MsgIcon::Question, {}),
              MsgResult::No);
    EXPECT_EQ(ui.PromptOpenFile({"Open"}), "/tmp/a.DPD");
    EXPECT_EQ(ui.PromptSaveFile({"Save As"}), std::nullopt);
    SetUI(&ui);
    {
        CWaitCursor wait;
        EXPECT_EQ(ui.WaitDepth(), 1);
    }
    SetUI(nullptr);
    EXPECT_EQ(ui.WaitDepth(), 0);
    EXPECT_TRUE(ui.AllAnswersUsed());
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"Done.", "Save changes to DIVE1?"}));
    // Two messages, two prompts, and the wait cursor's begin and end make six calls.
    EXPECT_EQ(ui.Calls().size(), 6u);
}

TEST(ScriptedUserInterface, UnscriptedQuestionsFailAtOnce)
{
    CScriptedUserInterface ui;
    EXPECT_THROW(ui.MessageBox("Continue?", MsgButtons::YesNo, MsgIcon::Question, {}), CUnscriptedQuestion);
    EXPECT_THROW(ui.PromptOpenFile({"Open"}), CUnscriptedQuestion);
    ui.AnswerSaveFile(std::string("x"));
    EXPECT_THROW(ui.PromptOpenFile({"Open"}), CUnscriptedQuestion) << "a save answer is no open answer";
    ui.AnswerMessage(MsgResult::Yes, "Overwrite");
    // The scripted text 'Overwrite' does not match 'Delete?', so this question is refused.
    EXPECT_THROW(ui.MessageBox("Delete?", MsgButtons::YesNo, MsgIcon::Question, {}), CUnscriptedQuestion);
}

TEST(UserInterface, StandInNeverWaitsForAPerson)
{
    SetUI(nullptr);
    // With no interface installed, GetUI still returns OK for OK-only messages and refuses any
    // question that needs a choice.
    EXPECT_EQ(GetUI().MessageBox("Note", MsgButtons::OK, MsgIcon::None, {}), MsgResult::OK);
    EXPECT_THROW(GetUI().MessageBox("Sure?", MsgButtons::OKCancel, MsgIcon::Question, {}), CUnscriptedQuestion);
    EXPECT_THROW(GetUI().PromptSaveFile({"Save"}), CUnscriptedQuestion);
}
