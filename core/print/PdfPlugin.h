// The contract between the vl614 tool and its PDF plug-in (vl614-pdf.so).
//
// The tool itself does not link Qt, so `show`, `export` and the radio
// commands start as fast as before. Only `vl614 print` loads the plug-in
// (dlopen, from the tool's own folder); the plug-in draws with Qt's PDF
// writer, offscreen, without a display. The page list still comes from the
// core, on the tool's side: the plug-in only measures the fonts on its
// device and draws what `build` returns, so the tool and the desktop program
// print the same pages.
//
// Both sides are built from this tree with the same compiler, so the C++
// types below may cross; the ABI number guards against a stale plug-in.
#pragma once
#include <functional>
#include <string>

#include "print/Report.h"

namespace vl614::print {

inline constexpr int kPdfPluginAbi = 1;
inline constexpr const char* kPdfPluginFile = "vl614-pdf.so";

enum class Paper { A4, Letter };

struct PdfJob {
  std::string path;  // the PDF file to write (replaced only when complete)
  Paper paper = Paper::A4;
  std::string title;  // document title stored in the PDF
  // The report for the printable area and the line heights the writer's
  // fonts have.
  std::function<Report(const PageArea&, const LineHeights&)> build;
};

// Exported with C linkage by the plug-in:
//   int vl614_pdf_abi();                 -> kPdfPluginAbi
//   int vl614_write_pdf(const PdfJob*, std::string* error, int* pages);
//                                        -> 1 written, 0 failed (`error` says why)
using PdfAbiFunction = int();
using WritePdfFunction = int(const PdfJob*, std::string*, int*);
inline constexpr const char* kPdfAbiSymbol = "vl614_pdf_abi";
inline constexpr const char* kWritePdfSymbol = "vl614_write_pdf";

// Page margins of the PDF: the printable area starts this far in from
// every edge of the paper (a quarter inch, as most printers leave).
inline constexpr int kPdfMarginTwips = 360;

}  // namespace vl614::print
