/*
 * Runs a radio job on many radios at once and prepares per-radio ID codes. RunFleet starts one
 * thread per FleetRadio, each calling RunRadioJob with the fleet callbacks wrapped to pass that
 * radio's index, and returns the results in radio order. The port-range, consecutive-code and
 * code-list helpers produce the port names and codes a fleet needs. SetIdCode writes one checked
 * code into an image.
 */
#include "link/Fleet.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "link/PortPath.h"
#include "messages/Messages.h"
#include "model/Features.h"
#include "model/FieldTable.h"
#include "platform/AtomicFile.h"
#include "platform/Text.h"
#include "settings/IniFile.h"

namespace vl614::link {

std::vector<JobResult> RunFleet(const std::vector<FleetRadio>& radios, const JobOptions& options,
                                const FleetCallbacks& cb) {
  // Results are sized up front, so each thread writes only its own slot and needs no lock.
  std::vector<JobResult> results(radios.size());
  std::vector<std::thread> threads;
  threads.reserve(radios.size());
  for (std::size_t i = 0; i < radios.size(); ++i) {
    // The lambda captures the callbacks and results by reference; this stays valid because every
    // thread is joined before RunFleet returns.
    threads.emplace_back([&, i] {
      JobCallbacks job;
      job.progress = [&cb, i](JobStep step, int position) {
        if (cb.progress) cb.progress(i, step, position);
      };
      // All radios share one cancellation test, so a single cancel reaches every thread.
      job.cancelled = cb.cancelled;
      // A missing fleet callback leaves the job's callback empty, so each job keeps its own
      // behaviour for the empty case.
      if (cb.commError) job.commError = [&cb, i] { return cb.commError(i); };
      if (cb.bandMismatch)
        job.bandMismatch = [&cb, i](const BandState& document, const BandState& radio) {
          return cb.bandMismatch(i, document, radio);
        };
      results[i] = RunRadioJob(radios[i].device, radios[i].port, radios[i].image, options, job);
    });
  }
  for (auto& t : threads) t.join();
  return results;
}

std::vector<std::string> ExpandPortRange(const std::string& range) {
  const auto dash = range.find('-');
  const auto first = PortNumberFromPath(range.substr(0, dash));
  const auto last = dash == std::string::npos ? first : PortNumberFromPath(range.substr(dash + 1));
  const bool named = range.rfind("COM", 0) == 0 && (dash == std::string::npos || range.compare(dash + 1, 3, "COM") == 0);
  // Both ends need the COM prefix and must lie within kMinPort..kMaxPort in ascending order:
  // "COM3-COM5" gives COM3, COM4, COM5, while "COM5-COM3" and "3-5" give none.
  if (!named || !first || !last || *first < kMinPort || *last > kMaxPort || *first > *last) return {};
  std::vector<std::string> ports;
  for (int n = *first; n <= *last; ++n) ports.push_back("COM" + std::to_string(n));
  return ports;
}

std::vector<std::string> ConsecutiveIdCodes(long first, std::size_t count) {
  std::vector<std::string> codes;
  // For example, first 1001 and count 3 give "1001", "1002", "1003".
  for (std::size_t i = 0; i < count; ++i) codes.push_back(std::to_string(first + static_cast<long>(i)));
  return codes;
}

bool SetIdCode(RadioImage& image, const std::string& code) {
  FieldValue v;
  // The code is converted to the stored bytes first, and the image is written only when they fit.
  if (CodeForField(code, v.text) != CodeCheck::Fits) return false;
  WriteField(image, FieldId::IdCode, v);
  return true;
}

bool ReadIdCodeList(const std::filesystem::path& file, std::size_t count, std::vector<std::string>& codes,
                    std::string& error, Language language) {
  codes.clear();
  std::string text;
  if (!ReadWholeFile(file, kIdCodeListMaxBytes, text, error, language)) return false;
  const std::string name = file.string();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a byte order mark
  std::size_t at = 0;
  // number counts every line from 1, blank ones included, so errors name the line as the file
  // shows it. Reading stops after count codes, so later lines are never checked.
  for (int number = 1; at < text.size() && codes.size() < count; ++number) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(std::string_view(text).substr(at, end - at), " \t\r\v\f");
    at = end + 1;
    if (line.empty()) continue;
    std::string bytes;
    const CodeCheck check = CodeForField(line, bytes);
    if (check != CodeCheck::Fits) {
      // The quoted start ends on a whole UTF-8 character at or just past 24 bytes.
      if (line.size() > 24) {  // a line of a file that is no list: its start, whole characters only
        std::size_t cut = 0;
        while (cut < 24) cut += std::max<std::size_t>(1, Utf8SequenceLength(line, cut));
        line = line.substr(0, cut) + "...";
      }
      error = Format(MessageId::IdListBadCode, language,
                     {name, std::to_string(number), Quoted(line, language), CodeRefusal(check, bytes, language)});
      return false;
    }
    codes.push_back(line);
  }
  // Too few codes is an error, naming how many were found and how many were needed.
  if (codes.size() < count) {
    error = Format(MessageId::IdListTooShort, language, {name, std::to_string(codes.size()), std::to_string(count)});
    return false;
  }
  return true;
}

}  // namespace vl614::link
