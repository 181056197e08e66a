#include "settings/ui/defaults_page_window.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/dialog_helpers.h"
#include "dialogs/ui/wx_string.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Sizes in dialog units, so that the pages grow with the desktop's font.
constexpr int kEditWidth = 34;       // "1770.49", "100.00"
constexpr int kReadOutWidth = 30;    // "100.0%", "N/A", a depth
constexpr int kMinListWidth = 40;    // a list with no entries
constexpr int kWrapWidth = 240;      // a line of text standing alone
constexpr int kGap = 4;
constexpr int kBorder = 7;

bool IsRadioRow(const CPageRow& row) { return row.size() == 1 && row.front().kind == CPageControlKind::Radio; }

bool IsTextRow(const CPageRow& row)
{
    return std::all_of(row.begin(), row.end(), [](const CPageControl& c) { return c.kind == CPageControlKind::Text; });
}

// A check box or an edit alone on its row, between rows of one grid, takes
// the grid's first column, so that the rows around it stay lined up.
bool JoinsGrid(const CPageLayout& layout, std::size_t row, std::size_t columns)
{
    return layout[row].size() == 1 && !IsTextRow(layout[row]) && !IsRadioRow(layout[row]) &&
           row + 1 < layout.size() && layout[row + 1].size() == columns;
}

}  // namespace

CDefaultsPageWindow::CDefaultsPageWindow(wxWindow* book, CDefaultsPageLogic& page)
    : CDefaultPage(page.GetUnits(), book, ToWx(page.GetCaption()), page.GetDialogId()), m_page(page)
{
    wxSizer* content = BuildLayout(page.GetLayout());
    auto* border = new wxBoxSizer(wxVERTICAL);
    border->Add(content, wxSizerFlags(1).Expand().Border(wxALL, ConvertDialogToPixels(wxSize(kBorder, 0)).x));
    SetSizer(border);

    m_page.AttachControls(&Controls());
    // The unit labels never change on a page: with their texts in place the
    // page is laid out at its real width.
    m_page.SetUnitLabels(Controls());

    Bind(wxEVT_TEXT, &CDefaultsPageWindow::OnText, this);
    Bind(wxEVT_CHECKBOX, &CDefaultsPageWindow::OnClick, this);
    Bind(wxEVT_RADIOBUTTON, &CDefaultsPageWindow::OnClick, this);
}

wxSizer* CDefaultsPageWindow::BuildLayout(const CPageLayout& layout)
{
    const int gap = ConvertDialogToPixels(wxSize(kGap, 0)).x;
    auto* column = new wxBoxSizer(wxVERTICAL);
    std::size_t r = 0;
    while (r < layout.size()) {
        if (r > 0)
            column->AddSpacer(gap);
        if (IsRadioRow(layout[r])) {
            // Questions side by side: a questionnaire page stays about as
            // high as it is wide.
            auto* line = new wxBoxSizer(wxHORIZONTAL);
            for (; r < layout.size() && IsRadioRow(layout[r]); ++r) {
                if (line->GetItemCount() > 0)
                    line->AddSpacer(2 * gap);
                line->Add(BuildRadioGroup(layout[r].front()), wxSizerFlags().Expand());
            }
            column->Add(line);
        } else if (layout[r].size() == 1) {
            column->Add(BuildControl(layout[r].front(), false), wxSizerFlags().Left());
            ++r;
        } else {
            column->Add(BuildGrid(layout, r));
        }
    }
    return column;
}

// The row at `row` and the rows of the same length after it, as one grid.
// A first row of texts above rows of controls heads the columns.
wxSizer* CDefaultsPageWindow::BuildGrid(const CPageLayout& layout, std::size_t& row)
{
    const std::size_t columns = layout[row].size();
    std::size_t end = row;
    while (end < layout.size() && (layout[end].size() == columns || JoinsGrid(layout, end, columns)))
        ++end;
    bool headed = IsTextRow(layout[row]);
    if (headed)
        headed = std::any_of(layout.begin() + static_cast<std::ptrdiff_t>(row) + 1,
                             layout.begin() + static_cast<std::ptrdiff_t>(end),
                             [](const CPageRow& r) { return !IsTextRow(r); });

    const int gap = ConvertDialogToPixels(wxSize(kGap, 0)).x;
    auto* grid = new wxFlexGridSizer(static_cast<int>(columns), gap / 2, gap);
    for (const std::size_t first = row; row < end; ++row) {
        const bool heading = headed && row == first;
        for (const CPageControl& control : layout[row]) {
            wxSizerFlags flags = wxSizerFlags().CentreVertical();
            if (heading)
                flags = wxSizerFlags().Bottom().CentreHorizontal();
            else if (control.kind == CPageControlKind::Check && control.text.empty())
                flags = wxSizerFlags().Centre();
            if (control.kind == CPageControlKind::Radio)
                grid->Add(BuildRadioGroup(control), flags);
            else
                grid->Add(BuildControl(control, heading), flags);
        }
        for (std::size_t c = layout[row].size(); c < columns; ++c)
            grid->AddSpacer(0);
    }
    return grid;
}

// The group's buttons in a titled box, with the hidden button that lets the
// group show no choice for an answer outside its list.
wxSizer* CDefaultsPageWindow::BuildRadioGroup(const CPageControl& control)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, ToWx(control.text));
    wxStaticBox* parent = box->GetStaticBox();
    const int gap = ConvertDialogToPixels(wxSize(kGap, 0)).x;
    for (std::size_t i = 0; i < control.buttonIds.size(); ++i) {
        auto* button = new wxRadioButton(parent, ToWindowId(control.buttonIds[i]), ToWx(control.entries[i]),
                                         wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        box->Add(button, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap / 2));
    }
    AddNoChoiceRadio(parent);
    box->AddSpacer(gap / 2);
    // GTK cuts a box's title at the width of its buttons.
    box->SetMinSize(wxSize(GetTextExtent(ToWx(control.text)).x + 3 * gap, -1));
    return box;
}

wxStaticText* CDefaultsPageWindow::BuildText(const std::string& text, bool heading)
{
    auto* label = new wxStaticText(this, wxID_STATIC, ToWx(text));
    if (!heading)
        label->Wrap(ConvertDialogToPixels(wxSize(kWrapWidth, 0)).x);
    return label;
}

wxWindow* CDefaultsPageWindow::BuildControl(const CPageControl& control, bool heading)
{
    const int id = ToWindowId(control.id);
    switch (control.kind) {
    case CPageControlKind::Text:
        return BuildText(control.text, heading);
    case CPageControlKind::Static: {
        // Numbers line up on the right, as in the edits; the width holds
        // the longest text the read-out writes.
        const int width =
            std::max(GetTextExtent(ToWx(control.text)).x, ConvertDialogToPixels(wxSize(kReadOutWidth, 0)).x);
        return new wxStaticText(this, id, ToWx(control.text), wxDefaultPosition, wxSize(width, -1),
                                wxST_NO_AUTORESIZE | wxALIGN_RIGHT);
    }
    case CPageControlKind::Edit:
        return new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(kEditWidth, -1)),
                              wxTE_RIGHT);
    case CPageControlKind::Check:
        return new wxCheckBox(this, id, ToWx(control.text));
    case CPageControlKind::DropList: {
        auto* list = new wxChoice(this, id, wxDefaultPosition, wxDefaultSize, ToWxArray(control.entries));
        const int least = ConvertDialogToPixels(wxSize(kMinListWidth, 0)).x;
        list->SetMinSize(wxSize(std::max(list->GetBestSize().x, least), -1));
        return list;
    }
    case CPageControlKind::UnitLabel:
        return new wxStaticText(this, id, wxEmptyString);
    case CPageControlKind::Radio:
        break;
    }
    // A group is a box of buttons, built by BuildRadioGroup.
    throw std::logic_error("page \"" + m_page.GetCaption() + "\": a radio group built as one control");
}

void CDefaultsPageWindow::OnText(wxCommandEvent& event)
{
    const int id = FromWindowId(event.GetId());
    if (id > 0)
        m_page.OnTextChanged(id);
    event.Skip();
}

void CDefaultsPageWindow::OnClick(wxCommandEvent& event)
{
    const int id = FromWindowId(event.GetId());
    if (id > 0)
        m_page.OnClicked(id);
    event.Skip();
}
