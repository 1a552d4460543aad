// vl614 print FILE.dat [--card] --pdf OUT.pdf [--paper a4|letter]: the
// printed report (features page and channel pages, as the desktop program
// prints them), or with --card the one-page channel card, as a PDF file with
// searchable text.
//
// The pages are built here by the core; drawing them needs Qt's GUI library,
// which this tool does not link (every other command starts without it).
// The drawing lives in a plug-in beside the tool, vl614-pdf.so, loaded only
// by this command. See print/PdfPlugin.h.
#include <dlfcn.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "DocumentIo.h"
#include "platform/ProgramDir.h"
#include "print/Card.h"
#include "print/PdfPlugin.h"
#include "print/Report.h"

namespace vl614::cli {
namespace {

// The settings section of the report's language: the program's language
// section when it is in that language, else "Chinese" or "English".
std::string LanguageSection(const GlobalOptions& opts) {
  const std::string language = Settings(opts).GetString("Setup", "Language", "");
  if (!language.empty() && LanguageOfSetting(language) == opts.language) return language;
  return SettingOfLanguage(opts.language);
}

print::WritePdfFunction* LoadWriter() {
  const std::string path = ProgramDir() + print::kPdfPluginFile;
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    throw CliError{std::string("PDF output needs ") + print::kPdfPluginFile +
                   " beside vl614 (built with the desktop program): " + (why ? why : path)};
  }
  auto* abi = reinterpret_cast<print::PdfAbiFunction*>(::dlsym(handle, print::kPdfAbiSymbol));
  auto* write = reinterpret_cast<print::WritePdfFunction*>(::dlsym(handle, print::kWritePdfSymbol));
  if (!abi || !write || abi() != print::kPdfPluginAbi)
    throw CliError{path + " does not match this vl614 (rebuild both)"};
  return write;  // stays loaded until the tool ends
}

}  // namespace

int RunPrint(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--pdf", "--paper"}, {"--card"});
  args.ExpectPositionals(1, "print");
  const auto out = args.Value("--pdf");
  if (!out || out->empty()) UsageError("print");
  print::Paper paper = print::Paper::A4;
  if (auto p = args.Value("--paper")) {
    if (*p == "letter")
      paper = print::Paper::Letter;
    else if (*p != "a4")
      throw CliError{"--paper takes a4 or letter", 2};
  }
  const std::string& in = args.Positionals()[0];
  const Document doc = OpenDocument(opts, in, /*touchRegistry=*/false);
  // A slip of the fingers must not turn the document into a PDF.
  CheckOutput(opts, *out, {in});
  print::WritePdfFunction* write = LoadWriter();

  print::ReportSource source;
  source.image = &doc.Image();
  source.table = &doc.Table();
  source.language = opts.language;
  source.copyrightsOwner = IniText(Settings(opts).GetString(LanguageSection(opts), "Copyrights Owner", ""));

  print::PdfJob job;
  job.path = *out;
  job.paper = paper;
  job.title = in.substr(in.rfind('/') + 1);
  print::CardSource card;
  card.table = &doc.Table();
  card.labels = &doc.Labels();
  card.language = opts.language;
  card.documentName = job.title;
  card.date = print::CardDate(std::time(nullptr));
  if (args.Has("--card"))
    job.build = [&card](const print::PageArea& area, const print::LineHeights& lines) {
      return print::BuildCard(card, area, lines);
    };
  else
    job.build = [&source](const print::PageArea& area, const print::LineHeights& lines) {
      return print::BuildReport(source, area, lines);
    };
  std::string error;
  int pages = 0;
  if (!write(&job, &error, &pages)) throw CliError{error.empty() ? "cannot write " + *out : error};
  if (opts.json)
    std::printf("{\"result\":\"ok\",\"file\":%s,\"pages\":%d}\n", JsonString(*out).c_str(), pages);
  else
    std::printf("wrote %d page%s to %s\n", pages, pages == 1 ? "" : "s", out->c_str());
  return 0;
}

}  // namespace vl614::cli
