#include "app/ui/duvra_view.h"

#include "app/ui/duvra_document.h"
#include "app/ui/duvra_frame.h"
#include "app/ui/wx_string.h"
#include "model/duvra_doc.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/docmdi.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CDuvraView, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(CPlaceholderView, wxView);

namespace {

struct PlanPoint {
    double minutes;
    double feet;
};

// Where the plan's levels lie in time and depth, from the levels alone: a
// plan read from a file has not been computed yet.
std::vector<PlanPoint> PlanOutline(const CDuvraDoc& doc)
{
    std::vector<PlanPoint> points;
    double minutes = 0.0;
    POSITION pos = doc.GetLevelHeadPosition();
    while (const CDescentData* level = doc.GetNextLevel(pos)) {
        CLength depth = level->m_Depth;
        minutes += level->m_dTravelTime;
        points.push_back({minutes, depth.GetValueIn(0)});
        minutes += level->m_dStayTime;
        points.push_back({minutes, depth.GetValueIn(0)});
    }
    return points;
}

class CPlanPane : public wxPanel {
public:
    CPlanPane(wxWindow* parent, CDuvraView* view) : wxPanel(parent, wxID_ANY), m_pView(view)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &CPlanPane::OnPaint, this);
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            Refresh();
            event.Skip();
        });
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CDuvraDocument* document = m_pView->GetDuvraDocument();
        if (!document)
            return;
        const CDuvraDoc& doc = document->GetDoc();
        const std::vector<PlanPoint> points = PlanOutline(doc);

        const wxSize size = GetClientSize();
        const wxRect plot(FromDIP(60), FromDIP(40), std::max(1, size.x - FromDIP(90)), std::max(1, size.y - FromDIP(70)));
        dc.SetPen(wxPen(wxColour(125, 125, 125)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(plot);
        dc.SetTextForeground(wxColour(40, 52, 70));
        dc.DrawText(wxString::Format("%s: %d levels", ToWx(doc.m_strPlainTitle), doc.GetLevelCount()), FromDIP(8),
                    FromDIP(8));
        if (points.empty())
            return;

        double maxMinutes = 1.0, maxFeet = 1.0;
        for (const PlanPoint& p : points) {
            maxMinutes = std::max(maxMinutes, p.minutes);
            maxFeet = std::max(maxFeet, p.feet);
        }
        std::vector<wxPoint> line;
        for (const PlanPoint& p : points)
            line.emplace_back(plot.x + static_cast<int>(p.minutes / maxMinutes * plot.width),
                              plot.y + static_cast<int>(p.feet / maxFeet * plot.height));
        dc.SetPen(wxPen(wxColour(28, 110, 170), FromDIP(2)));
        dc.DrawLines(static_cast<int>(line.size()), line.data());
        dc.SetBrush(wxBrush(wxColour(240, 180, 30)));
        dc.SetPen(wxPen(wxColour(12, 44, 92)));
        for (std::size_t i = 1; i < line.size(); i += 2)
            dc.DrawCircle(line[i], FromDIP(4));
    }

    CDuvraView* m_pView;
};

// A document closes with its last window; closing one of several windows
// on it closes only that window.
bool CloseView(wxView& view, bool deleteWindow)
{
    wxDocument* doc = view.GetDocument();
    if (doc && doc->GetViewsVector().size() > 1)
        return true;
    return view.wxView::OnClose(deleteWindow);
}

}  // namespace

bool CDuvraView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    m_pObserved = dynamic_cast<CDuvraDocument*>(doc);
    if (m_pObserved)
        m_pObserved->GetDoc().AddObserver(this);
    auto* parent = wxStaticCast(wxTheApp->GetTopWindow(), wxDocMDIParentFrame);
    auto* frame = new CDuvraFrame(doc, this, parent);
    frame->Show();
    return true;
}

bool CDuvraView::OnClose(bool deleteWindow)
{
    if (!CloseView(*this, deleteWindow))
        return false;
    if (m_pObserved) {
        m_pObserved->GetDoc().RemoveObserver(this);
        m_pObserved = nullptr;
    }
    Activate(false);
    return true;
}

void CDuvraView::OnDraw(wxDC*) {}

void CDuvraView::OnUpdate(wxView*, wxObject*)
{
    if (m_pPane)
        m_pPane->Refresh();
}

void CDuvraView::OnUpdate(CDocObserver*, long)
{
    if (m_pPane)
        m_pPane->Refresh();
}

wxWindow* CDuvraView::CreatePane(wxWindow* parent)
{
    m_pPane = new CPlanPane(parent, this);
    return m_pPane;
}

CDuvraDocument* CDuvraView::GetDuvraDocument() const { return dynamic_cast<CDuvraDocument*>(GetDocument()); }

bool CPlaceholderView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    auto* parent = wxStaticCast(wxTheApp->GetTopWindow(), wxDocMDIParentFrame);
    auto* frame = new wxDocMDIChildFrame(doc, this, parent, wxID_ANY, doc->GetUserReadableName());
    auto* panel = new wxPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(panel, wxID_ANY, "Tables and worksheets are not available yet."),
               wxSizerFlags().Border(wxALL, 20));
    panel->SetSizer(sizer);
    frame->Show();
    return true;
}

bool CPlaceholderView::OnClose(bool deleteWindow)
{
    if (!CloseView(*this, deleteWindow))
        return false;
    Activate(false);
    return true;
}
