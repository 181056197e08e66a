#pragma once
// What a caller asks of one computation of a plan, and what the computation
// hands back. A computation never shows anything itself: the beeps, status
// texts and message boxes it would show travel back in the result, in the
// order they arose, and the caller (Recalculate, a document command) shows
// them or drops them. The options say whether the deep stops the template
// asks for are placed, whether the oxygen warnings are checked at all and
// whether the views hear of the computation. Nothing here fails.

#include "model/units.h"
#include "platform/ui.h"

#include <string>
#include <vector>

struct CComputationOptions {
    // The deep stops the template asks for, with the pass that settles the
    // first stop they are placed against.
    bool m_bDeepStops = true;
    // The PPO2, CNS and END warnings, while the document's Warnings switch
    // is on. Off, they are not checked and their allowances are not spent.
    bool m_bWarnings = true;
    // kHintRedraw, kHintTissueStep, kHintLevelComputed and
    // kHintPickedTimeReached, the deep-stop pass's own hints, and the time
    // picked in the 3D view freezing the tissue views. Off, no view hears of
    // the computation and the document's view switches are left alone.
    bool m_bNotifyViews = true;

    // The kind that recomputes a plan for another case of it (the bail-out
    // commands): the plan as the template asks for it, nothing shown, no
    // view told.
    static CComputationOptions Muted() { return {true, false, false}; }
};

// One thing the computation would have shown.
struct CComputationMessage {
    enum class Kind { Beep, StatusText, MessageBox };
    Kind m_Kind = Kind::MessageBox;
    std::string m_strText;
    MsgIcon m_Icon = MsgIcon::None;
    BeepKind m_Beep = BeepKind::Simple;

    bool operator==(const CComputationMessage&) const = default;
};

struct CComputationResult {
    // The document's m_bComputationOK after the computation.
    bool m_bOK = false;
    std::vector<CComputationMessage> m_Messages;
    // The first decompression stop each computation of the deep-stop pass
    // found (of the first dive that has one), in order; none when no pass
    // ran or a pass found no stop.
    std::vector<CLength> m_PassFirstStops;

    // The message boxes' texts, in order.
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const CComputationMessage& m : m_Messages)
            if (m.m_Kind == CComputationMessage::Kind::MessageBox)
                texts.push_back(m.m_strText);
        return texts;
    }

    // Shows every message through the ui port, in order.
    void Show() const
    {
        for (const CComputationMessage& m : m_Messages) {
            switch (m.m_Kind) {
            case CComputationMessage::Kind::Beep:
                GetUI().Beep(m.m_Beep);
                break;
            case CComputationMessage::Kind::StatusText:
                GetUI().SetStatusText(m.m_strText);
                break;
            case CComputationMessage::Kind::MessageBox:
                GetUI().MessageBox(m.m_strText, MsgButtons::OK, m.m_Icon);
                break;
            }
        }
    }
};
