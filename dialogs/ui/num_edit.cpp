#include "dialogs/ui/num_edit.h"

#include "dialogs/control_ids.h"
#include "dialogs/exchange_window.h"
#include "dialogs/ui/wx_controls.h"

#include <wx/spinbutt.h>

namespace {

// The unit-aware window around `window`: a CDefaultDialog or CDefaultPage.
CExchangeWindow* ExchangeWindowOf(wxWindow* window)
{
    for (wxWindow* up = window->GetParent(); up; up = up->GetParent()) {
        if (auto* exchange = dynamic_cast<CExchangeWindow*>(up))
            return exchange;
        if (up->IsTopLevel())
            break;
    }
    return nullptr;
}

}  // namespace

CNumEdit::CNumEdit(wxWindow* parent, int controlId, WORD mask, double min, double max, const wxSize& size)
    : wxTextCtrl(parent, ToWindowId(controlId), wxEmptyString, wxDefaultPosition, size)
{
    const CWxControlAccess siblings(parent);
    SubclassDlgItem(controlId, siblings, mask, min, max);
    Bind(wxEVT_CHAR, &CNumEdit::OnCharEvent, this);
}

void CNumEdit::AttachSpin(wxSpinButton* spin)
{
    // A range no person clicks to the end of: the control's own value plays
    // no part, only the direction of each click.
    spin->SetRange(-1000000, 1000000);
    spin->SetValue(0);
    spin->Bind(wxEVT_SPIN_UP, &CNumEdit::OnSpinUp, this);
    spin->Bind(wxEVT_SPIN_DOWN, &CNumEdit::OnSpinDown, this);
}

void CNumEdit::Step(NumEditStep step)
{
    if (CExchangeWindow* window = ExchangeWindowOf(this)) {
        OnStep(step, window->Controls(), window);
    } else {
        CWxControlAccess siblings(GetParent());
        OnStep(step, siblings, nullptr);
    }
}

void CNumEdit::OnCharEvent(wxKeyEvent& event)
{
    // Keys that type no character (arrows, Home, function keys) move and
    // edit as usual.
    const wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE || event.ControlDown() || event.AltDown() || CNumEditLogic::OnChar(static_cast<char32_t>(ch)))
        event.Skip();
}

void CNumEdit::OnSpinUp(wxSpinEvent& event)
{
    Step(NumEditStep::Up);
    event.Skip();
}

void CNumEdit::OnSpinDown(wxSpinEvent& event)
{
    Step(NumEditStep::Down);
    event.Skip();
}
