// vl614 backups [--dir DIR] [--json]: the backups write keeps of the radios'
// memory, newest first, with what each one holds.
#include <cstdio>
#include <string>

#include "Cli.h"
#include "link/Backups.h"
#include "link/SafeWrite.h"
#include "model/Band.h"

namespace vl614::cli {

// Lists the backups in --dir, or else in the default backup folder, newest first as ListBackups
// returns them. A folder-level error string becomes a CliError; problems with single files stay in
// their entries.
int RunBackups(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, {"--dir"}, {});
  args.ExpectPositionals(0, "backups");
  const std::filesystem::path folder = args.Value("--dir").value_or(link::DefaultBackupFolder().string());
  std::string error;
  const std::vector<link::BackupEntry> list = link::ListBackups(folder, opts.language, error);
  if (!error.empty()) throw CliError{error};
  std::string out;
  if (opts.json) {
    out = "{\"folder\":" + JsonString(folder.string()) + ",\"backups\":[";
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& e = list[i];
      out += std::string(i ? "," : "") + "{\"file\":" + JsonString(e.file.string());
      // An unreadable entry carries only its file and problem; the other fields are written only
      // for readable ones.
      if (!e.problem.empty())
        out += ",\"problem\":" + JsonString(e.problem) + "}";
      else
        out += ",\"when\":" + JsonString(e.when) + ",\"port\":" + JsonString(e.port) +
               ",\"lowMHz\":" + std::to_string(e.lowMHz) + ",\"highMHz\":" + std::to_string(e.highMHz) +
               ",\"channelsInUse\":" + std::to_string(e.channelsInUse) + ",\"idCode\":" + JsonString(e.idCode) + "}";
    }
    out += "]}\n";
  } else if (list.empty()) {
    // In text mode an empty list prints a note on stderr, writes nothing to stdout and still exits
    // 0; JSON mode prints an empty array instead.
    std::fprintf(stderr, "vl614: no backups in %s\n", Printable(folder.string()).c_str());
  } else {
    char line[512];
    // The header and every row share the same column widths; FILE comes last because it is not
    // padded.
    std::snprintf(line, sizeof line, "%-19s  %-16s  %-12s  %8s  %-12s  %s\n", "WHEN", "PORT", "BAND", "CHANNELS",
                  "ID CODE", "FILE");
    out = line;
    for (const auto& e : list) {
      const std::string file = Printable(e.file.string());
      if (!e.problem.empty()) {
        out += "(unreadable: " + Printable(e.problem) + ")  " + file + "\n";
        continue;
      }
      // The file name is appended after snprintf, so long paths are not cut off by the 512-byte
      // buffer; a missing ID code shows as "-".
      std::snprintf(line, sizeof line, "%-19s  %-16s  %-12s  %8d  %-12s  ", e.when.c_str(), e.port.c_str(),
                    FormatBandEntry(e.lowMHz, e.highMHz).c_str(), e.channelsInUse,
                    (e.idCode.empty() ? "-" : Printable(e.idCode)).c_str());
      out += line + file + "\n";
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}

}  // namespace vl614::cli
