#include "draw/ui/print_margins.h"

#include <gtk/gtk.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
// GTK's paper sizes are whole or tenth millimetres; the printout's come
// rounded to its printer's dots.
constexpr double kSameSizeMillimetres = 1.0;

// wx keeps the print data of GTK's printer device, which leads to the print
// job's context and so to its page set-up, among its protected members; a
// pointer to the member is the one way to it from outside.
struct CGtkPrinterDcAccess : wxGtkPrinterDCImpl {
    static wxPrintData& PrintData(wxGtkPrinterDCImpl& dc) { return (dc.*&CGtkPrinterDcAccess::GetPrintData)(); }
};

int Twips(double points) { return static_cast<int>(std::lround(points * kTwipsPerPoint)); }

GtkPageSetup* LivePageSetup(const wxPrintout& printout)
{
    auto* dc = wxDynamicCast(printout.GetDC(), wxPrinterDC);
    auto* impl = dc ? dynamic_cast<wxGtkPrinterDCImpl*>(dc->GetImpl()) : nullptr;
    if (!impl)
        return nullptr;
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(CGtkPrinterDcAccess::PrintData(*impl).GetNativeData());
    GtkPrintContext* context = native ? native->GetPrintContext() : nullptr;
    return context ? gtk_print_context_get_page_setup(context) : nullptr;
}

bool SameSize(double a, double b) { return std::fabs(a - b) <= kSameSizeMillimetres; }

bool IsAcross(GtkPageSetup* setup)
{
    const GtkPageOrientation orientation = gtk_page_setup_get_orientation(setup);
    return orientation == GTK_PAGE_ORIENTATION_LANDSCAPE || orientation == GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE;
}

// Widths of the four margins, in twips.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The page's margins as it stands: GTK keeps them for the sheet upright,
// and across the page is the upright sheet turned a quarter left.
Margins PageMargins(GtkPageSetup* setup)
{
    const int left = Twips(gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS));
    const int top = Twips(gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS));
    const int right = Twips(gtk_page_setup_get_right_margin(setup, GTK_UNIT_POINTS));
    const int bottom = Twips(gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_POINTS));
    return IsAcross(setup) ? Margins{bottom, left, top, right} : Margins{left, top, right, bottom};
}

CPaperArea WholeSheetWhenEmpty(const CRect& sheet, const CRect& printable)
{
    return {sheet, printable.IsEmpty() ? sheet : printable};
}

}  // namespace

CPaperArea GetDefaultPaperArea(CSize paper)
{
    const double wide = paper.cx / kTwipsPerMillimetre, high = paper.cy / kTwipsPerMillimetre;
    const double shortSide = std::min(wide, high), longSide = std::max(wide, high);
    // The named paper of that size: some have margins of their own.
    GtkPaperSize* size = nullptr;
    GList* known = gtk_paper_size_get_paper_sizes(FALSE);
    for (GList* entry = known; entry; entry = entry->next) {
        auto* candidate = static_cast<GtkPaperSize*>(entry->data);
        if (!size && SameSize(gtk_paper_size_get_width(candidate, GTK_UNIT_MM), shortSide) &&
            SameSize(gtk_paper_size_get_height(candidate, GTK_UNIT_MM), longSide))
            size = gtk_paper_size_copy(candidate);
    }
    g_list_free_full(known, reinterpret_cast<GDestroyNotify>(gtk_paper_size_free));
    if (!size)
        size = gtk_paper_size_new_custom("duvra", "Paper", shortSide, longSide, GTK_UNIT_MM);

    // As the print dialog sets up its paper: orientation first, then the
    // size with its default margins.
    GtkPageSetup* setup = gtk_page_setup_new();
    gtk_page_setup_set_orientation(setup, wide > high ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_page_setup_set_paper_size_and_default_margins(setup, size);
    const Margins margins = PageMargins(setup);
    g_object_unref(setup);
    gtk_paper_size_free(size);
    return WholeSheetWhenEmpty(
        {0, 0, paper.cx, paper.cy},
        {margins.left, margins.top, paper.cx - margins.right, paper.cy - margins.bottom});
}

CPaperArea GetPaperArea(const wxPrintout& printout, CSize paper)
{
    GtkPageSetup* live = LivePageSetup(printout);
    if (!live)
        return GetDefaultPaperArea(paper);
    // GTK puts the printable area's corner where wx's origin lies after wx
    // moved it back by the upright margins, and gives the area's size for
    // the page as turned.
    const int left = Twips(gtk_page_setup_get_left_margin(live, GTK_UNIT_POINTS));
    const int top = Twips(gtk_page_setup_get_top_margin(live, GTK_UNIT_POINTS));
    const CRect printable{left, top, left + Twips(gtk_page_setup_get_page_width(live, GTK_UNIT_POINTS)),
                          top + Twips(gtk_page_setup_get_page_height(live, GTK_UNIT_POINTS))};
    const Margins margins = PageMargins(live);
    const CRect sheet{printable.left - margins.left, printable.top - margins.top, printable.right + margins.right,
                      printable.bottom + margins.bottom};
    return WholeSheetWhenEmpty(sheet, printable);
}
