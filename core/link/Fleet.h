// Programming many radios at once: the same document into every radio (each
// on its own port and thread, with its own handshake, retries and result),
// or every radio read into its own image. One radio's failure never stops
// the others.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "link/SafeWrite.h"
#include "messages/Language.h"

namespace vl614::link {

struct FleetRadio {
  std::string port;    // as the user named it ("COM3", "/dev/ttyUSB2")
  std::string device;  // what is opened
  RadioImage image{};  // what this radio gets (a write) or starts from (a read)
};

struct FleetCallbacks {
  // Called on the radio's own thread.
  std::function<void(std::size_t radio, JobStep step, int position)> progress;
  std::function<bool()> cancelled;
  std::function<CommErrorChoice(std::size_t radio)> commError;
  // A radio's band differs from its document's (see JobCallbacks): true
  // writes anyway. Empty: that radio is not written.
  std::function<bool(std::size_t radio, const BandState& document, const BandState& radioBand)> bandMismatch;
};

std::vector<JobResult> RunFleet(const std::vector<FleetRadio>& radios, const JobOptions& options,
                                const FleetCallbacks& callbacks);

// Ports "COM1-COM8" or "COM3": the port names of a range; empty when the
// text is not a range of COM1 to COM16.
std::vector<std::string> ExpandPortRange(const std::string& range);

// ID codes: `first`, first + 1, ... for `count` radios ("1001", "1002").
std::vector<std::string> ConsecutiveIdCodes(long first, std::size_t count);
// The ID Code of the optional features set to `code` (UTF-8, stored as
// GBK like every code: six ASCII characters or three Chinese ones); false,
// with the image unchanged, when it does not fit or cannot be stored.
bool SetIdCode(RadioImage& image, const std::string& code);

// The largest ID code list file read (a few thousand codes).
inline constexpr std::size_t kIdCodeListMaxBytes = 64 * 1024;

// An ID code list: one code per line (UTF-8; blank lines and spaces around
// a code are ignored), the first `count` for `count` radios. Only a regular
// file is read, never blocking on a FIFO or a device, and only up to
// kIdCodeListMaxBytes. Each code is checked as SetIdCode stores it. False
// with `error` (naming the file and line) when the file cannot be read, is
// too large, holds a code that cannot be stored or too few codes.
bool ReadIdCodeList(const std::filesystem::path& file, std::size_t count, std::vector<std::string>& codes,
                    std::string& error, Language language = Language::English);

}  // namespace vl614::link
