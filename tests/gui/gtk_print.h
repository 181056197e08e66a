#pragma once
// Printing as GTK's print dialog has the program print, to a PDF file
// instead of a printer: a GTK print operation exporting to PDF, set up as wx
// sets up the one behind its print dialog (the page set-up made from the
// print data: the paper with its default margins), and the printout driven
// as wx drives it (wxGtkPrinter's BeginPrint and DrawPage): a printer device
// on the print job's context, the whole sheet handed over as the page, drawn
// from the sheet's corner. Also: where on a PDF page ink lies, GTK's own
// print dialog cancelled as a person would, and what the toolkit writes to
// the standard error meanwhile.

#include "pdf_read.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

struct CGtkExportJob {
    wxPrintout* printout = nullptr;
    wxPrintData data;
    std::unique_ptr<wxPrinterDC> dc;
    int first = 1;
    int last = 0;
};

extern "C" {
inline void GtkExportBegin(GtkPrintOperation* operation, GtkPrintContext* context, gpointer user)
{
    auto* job = static_cast<CGtkExportJob*>(user);
    static_cast<wxGtkPrintNativeData*>(job->data.GetNativeData())->SetPrintContext(context);
    job->dc = std::make_unique<wxPrinterDC>(job->data);
    wxPrintout& printout = *job->printout;
    printout.SetPPIScreen(wxGetDisplayPPI());
    printout.SetPPIPrinter(job->dc->GetResolution(), job->dc->GetResolution());
    printout.SetDC(job->dc.get());
    int w = 0, h = 0, mw = 0, mh = 0;
    job->dc->GetSize(&w, &h);
    printout.SetPageSizePixels(w, h);
    printout.SetPaperRectPixels(wxRect(0, 0, w, h));
    job->dc->GetSizeMM(&mw, &mh);
    printout.SetPageSizeMM(mw, mh);
    printout.OnPreparePrinting();
    int from = 0, to = 0;
    printout.GetPageInfo(&job->first, &job->last, &from, &to);
    printout.OnBeginPrinting();
    gtk_print_operation_set_n_pages(operation, std::max(1, job->last - job->first + 1));
}

inline void GtkExportPage(GtkPrintOperation*, GtkPrintContext*, gint page, gpointer user)
{
    auto* job = static_cast<CGtkExportJob*>(user);
    const int number = job->first + page;
    if (number == job->first) {
        EXPECT_TRUE(job->printout->OnBeginDocument(job->first, job->last));
    }
    if (job->printout->HasPage(number)) {
        job->dc->StartPage();
        EXPECT_TRUE(job->printout->OnPrintPage(number)) << number;
        job->dc->EndPage();
    }
    if (number == job->last)
        job->printout->OnEndDocument();
}
}

inline bool PrintThroughGtk(wxPrintout& printout, const std::filesystem::path& pdf, wxPaperSize paper,
                            wxPrintOrientation orientation)
{
    std::filesystem::remove(pdf);
    CGtkExportJob job;
    job.printout = &printout;
    job.data.SetPaperId(paper);
    job.data.SetOrientation(orientation);
    job.data.ConvertToNative();
    GtkPrintSettings* settings = static_cast<wxGtkPrintNativeData*>(job.data.GetNativeData())->GetPrintConfig();

    GtkPrintOperation* operation = gtk_print_operation_new();
    gtk_print_operation_set_print_settings(operation, settings);
    GtkPageSetup* setup = gtk_page_setup_new();
    gtk_page_setup_set_orientation(setup, gtk_print_settings_get_orientation(settings));
    GtkPaperSize* size = gtk_print_settings_get_paper_size(settings);
    gtk_page_setup_set_paper_size_and_default_margins(setup, size);
    gtk_paper_size_free(size);
    gtk_print_operation_set_default_page_setup(operation, setup);
    gtk_print_operation_set_export_filename(operation, std::filesystem::absolute(pdf).c_str());
    g_signal_connect(operation, "begin-print", G_CALLBACK(GtkExportBegin), &job);
    g_signal_connect(operation, "draw-page", G_CALLBACK(GtkExportPage), &job);
    GError* error = nullptr;
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &error);
    EXPECT_EQ(error, nullptr) << (error ? error->message : "");
    if (error)
        g_error_free(error);
    printout.OnEndPrinting();
    printout.SetDC(nullptr);
    job.dc.reset();
    static_cast<wxGtkPrintNativeData*>(job.data.GetNativeData())->SetPrintContext(nullptr);
    g_object_unref(setup);
    g_object_unref(operation);
    return result == GTK_PRINT_OPERATION_RESULT_APPLY && std::filesystem::exists(pdf);
}

// The printable area of Letter or A4 in points as GTK's print dialog sets it
// up: a quarter inch from every edge of the sheet but its foot, 0.56 inch
// from that; across, the sheet's foot is the page's left edge.
inline PdfBox PrintableBox(wxPaperSize paper, wxPrintOrientation orientation)
{
    const double wide = paper == wxPAPER_A4 ? 595.28 : 612.0, high = paper == wxPAPER_A4 ? 841.89 : 792.0;
    const double quarter = 18.0, foot = 0.56 * 72.0;
    if (orientation == wxLANDSCAPE)
        return {foot, quarter, high - quarter, wide - quarter};
    return {quarter, quarter, wide - quarter, high - foot};
}

// Each page of a PDF rendered in grey at `dpi`: its number from 1, its size
// in pixels and its pixels, row by row.
inline void ForEachPdfPageImage(const std::filesystem::path& pdf, int dpi,
                                const std::function<void(int, int, int, const std::vector<unsigned char>&)>& look)
{
    const std::filesystem::path prefix = pdf.parent_path() / (pdf.stem().string() + "-ink");
    RunCommand("pdftoppm -gray -r " + std::to_string(dpi) + " '" + pdf.string() + "' '" + prefix.string() + "'");
    for (int page = 1;; ++page) {
        std::filesystem::path image;
        for (const char* format : {"%s-%d.pgm", "%s-%02d.pgm", "%s-%03d.pgm"}) {
            char name[4096];
            std::snprintf(name, sizeof name, format, prefix.c_str(), page);
            if (std::filesystem::exists(name))
                image = name;
        }
        if (image.empty())
            break;
        FILE* file = std::fopen(image.c_str(), "rb");
        int width = 0, height = 0, max = 0;
        if (!file || std::fscanf(file, "P5 %d %d %d", &width, &height, &max) != 3) {
            ADD_FAILURE() << image;
            if (file)
                std::fclose(file);
            continue;
        }
        std::fgetc(file);
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height);
        EXPECT_EQ(std::fread(pixels.data(), 1, pixels.size(), file), pixels.size());
        std::fclose(file);
        std::filesystem::remove(image);
        look(page, width, height, pixels);
    }
}

// A pixel darker than this has ink.
constexpr unsigned char kInkBelow = 250;

// Pixels with ink on each page rendered at `dpi`, outside `box` widened by
// one pixel (what anti-aliasing smears over an edge), and the count of pages.
struct InkOutside {
    int pages = 0;
    int pixels = 0;
    std::string where;
};

inline InkOutside FindInkOutside(const std::filesystem::path& pdf, const PdfBox& box, int dpi = 72)
{
    InkOutside found;
    ForEachPdfPageImage(pdf, dpi, [&](int page, int width, int height, const std::vector<unsigned char>& pixels) {
        ++found.pages;
        const double perPoint = dpi / 72.0;
        const int left = static_cast<int>(box.left * perPoint) - 1, top = static_cast<int>(box.top * perPoint) - 1;
        const int right = static_cast<int>(box.right * perPoint + 0.999) + 1;
        const int bottom = static_cast<int>(box.bottom * perPoint + 0.999) + 1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[static_cast<std::size_t>(y) * width + x] < kInkBelow &&
                    (x < left || x >= right || y < top || y >= bottom)) {
                    if (found.pixels++ == 0)
                        found.where = "page " + std::to_string(page) + " at " + std::to_string(x) + ", " +
                                      std::to_string(y) + " of " + std::to_string(width) + " x " +
                                      std::to_string(height);
                }
    });
    return found;
}

// The room the ink of a PDF's first page leaves on each side of the sheet,
// in points, measured at `dpi`; none without ink.
struct PdfMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};

inline std::optional<PdfMargins> FindInkMargins(const std::filesystem::path& pdf, int dpi = 144)
{
    std::optional<PdfMargins> margins;
    ForEachPdfPageImage(pdf, dpi, [&](int page, int width, int height, const std::vector<unsigned char>& pixels) {
        if (page != 1)
            return;
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[static_cast<std::size_t>(y) * width + x] < kInkBelow) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0)
            return;
        const double perPoint = dpi / 72.0;
        margins = PdfMargins{left / perPoint, top / perPoint, (width - 1 - right) / perPoint,
                             (height - 1 - bottom) / perPoint};
    });
    return margins;
}

// Everything written to the standard error while it lives (GLib's log, and
// what a library prints there itself), kept off the console until Finish
// hands it back and writes it there after all.
class CStderrCapture {
public:
    CStderrCapture()
    {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = ::dup(::fileno(stderr));
        if (m_file && m_saved >= 0)
            ::dup2(::fileno(m_file), ::fileno(stderr));
    }
    ~CStderrCapture() { Finish(); }

    std::string Finish()
    {
        if (!m_file)
            return m_text;
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, ::fileno(stderr));
            ::close(m_saved);
        }
        std::rewind(m_file);
        char buffer[4096];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            m_text.append(buffer, read);
        std::fclose(m_file);
        m_file = nullptr;
        std::fputs(m_text.c_str(), stderr);
        return m_text;
    }

private:
    FILE* m_file = nullptr;
    int m_saved = -1;
    std::string m_text;
};

// What the toolkit says when it is handed a widget or rectangle of no size,
// or an event for a widget not on the screen.
inline void ExpectNoToolkitComplaint(const std::string& said, const std::string& what)
{
    for (const char* complaint : {"pixman", "Gtk-", "GLib", "-WARNING", "-CRITICAL"})
        EXPECT_EQ(said.find(complaint), std::string::npos) << what << ":\n" << said;
}

// Cancels GTK's print dialog as a person would, once it has been on screen
// for `shownFor` milliseconds; counts the dialogs cancelled. Made before the
// command that opens the dialog, which returns once it is cancelled.
class CPrintDialogCanceller {
public:
    explicit CPrintDialogCanceller(int shownFor = 500) : m_nShownFor(shownFor)
    {
        m_source = g_timeout_add(kPollMilliseconds, &CPrintDialogCanceller::Poll, this);
    }
    ~CPrintDialogCanceller() { g_source_remove(m_source); }

    int Cancelled() const { return m_nCancelled; }

private:
    static constexpr int kPollMilliseconds = 50;

    static gboolean Poll(gpointer self)
    {
        auto& canceller = *static_cast<CPrintDialogCanceller*>(self);
        GtkWidget* dialog = nullptr;
        GList* windows = gtk_window_list_toplevels();
        for (GList* window = windows; window; window = window->next)
            if (std::string(G_OBJECT_TYPE_NAME(window->data)) == "GtkPrintUnixDialog" &&
                gtk_widget_get_mapped(GTK_WIDGET(window->data)))
                dialog = GTK_WIDGET(window->data);
        g_list_free(windows);
        if (!dialog) {
            canceller.m_nWaited = 0;
            return G_SOURCE_CONTINUE;
        }
        if ((canceller.m_nWaited += kPollMilliseconds) >= canceller.m_nShownFor) {
            gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            ++canceller.m_nCancelled;
            canceller.m_nWaited = 0;
        }
        return G_SOURCE_CONTINUE;
    }

    int m_nShownFor;
    int m_nWaited = 0;
    int m_nCancelled = 0;
    guint m_source = 0;
};
