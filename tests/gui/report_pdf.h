#pragma once
// A printout drawn on a PDF headless, as a print to file would draw it: its
// pages on Letter paper, upright or across, through wx's cairo graphics context, in the dots of a
// 600 dots-per-inch printer, and the PDF read back as text with pdftotext's
// layout.

#include "pdf_read.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/print.h>

#include <cstdio>
#include <filesystem>
#include <string>

inline void PrintToPdf(wxPrintout& printout, const std::filesystem::path& pdf, bool landscape = false)
{
    constexpr int kPointsPerInch = 72;
    constexpr int kDotsPerInch = 600;
    const int width = landscape ? 792 : 612, height = landscape ? 612 : 792;  // points
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, static_cast<double>(kPointsPerInch) / kDotsPerInch,
                static_cast<double>(kPointsPerInch) / kDotsPerInch);
    const int dotsWide = width * kDotsPerInch / kPointsPerInch, dotsHigh = height * kDotsPerInch / kPointsPerInch;
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(kDotsPerInch, kDotsPerInch);
        printout.SetPageSizePixels(dotsWide, dotsHigh);
        printout.SetPageSizeMM(landscape ? 279 : 216, landscape ? 216 : 279);
        printout.SetPaperRectPixels(wxRect(0, 0, dotsWide, dotsHigh));
        int first = 0, last = 0, from = 0, to = 0;
        printout.GetPageInfo(&first, &last, &from, &to);
        for (int page = first; page <= last; ++page) {
            EXPECT_TRUE(printout.OnPrintPage(page)) << page;
            dc.GetGraphicsContext()->Flush();
            cairo_show_page(cr);
        }
        printout.SetDC(nullptr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

