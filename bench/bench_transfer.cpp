// Full read and full write against the simulated radio paced at the real
// 9600 bit/s, compared with the wire limit: the bytes that must cross the
// line (10 bits a byte) plus the waits the protocol asks for.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "link/SimRadio.h"
#include "link/TransferEngine.h"

using namespace vl614;
using namespace vl614::link;

namespace {

constexpr int kBlocks = 124;
// Handshake: wake string and its answer, identity request and reply,
// confirmation and its answer.
constexpr int kHandshakeBytes = 8 + 1 + 1 + 8 + 1 + 1;
// 6 pump passes of 1 ms, 2 ms before each wake byte, 1 ms before the
// identity request, before its read and before the confirmation read.
constexpr int kHandshakeWaitMs = 6 + 8 * 2 + 1 + 1 + 1;
// Read block: command, 12-byte reply, acknowledgement and its answer;
// 1 ms before each acknowledgement and before a row's second command.
constexpr int kReadBlockBytes = 4 + 12 + 1 + 1;
constexpr int kReadWaitMs = 62 * 3;
// Write block: command with data, acknowledgement; 1 ms between a row's
// second command and its data.
constexpr int kWriteBlockBytes = 4 + 8 + 1;
constexpr int kWriteWaitMs = 62 * 1;

double WireLimitSeconds(Direction d) {
  const int bytes = kHandshakeBytes + kBlocks * (d == Direction::Read ? kReadBlockBytes : kWriteBlockBytes);
  const int waits = kHandshakeWaitMs + (d == Direction::Read ? kReadWaitMs : kWriteWaitMs);
  return bytes * std::chrono::duration<double>(kWireByteTime).count() + waits / 1000.0;
}

double Once(SimRadio& sim, Direction d, RadioImage& doc) {
  TransferCallbacks cb{[](int) {}, [] { return false; }, [] { return CommErrorChoice::Cancel; }};
  const PasswordBytes login{0xFF, 0xFF, 0xFF};
  const auto start = std::chrono::steady_clock::now();
  auto r = RunTransfer(sim.DevicePath(), d, doc, kLoginAdmin, login, cb, kTransferProfile);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!r.ok()) {
    std::fprintf(stderr, "bench_transfer: transfer failed: %s\n", TransferMessage(r, d, Language::English).c_str());
    std::exit(1);
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  SimOptions o;
  o.paced = true;
  o.identity = SimIdentity::Value;
  RadioImage image;
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 13 + 5);
  o.image = image;
  SimRadio sim(o);
  std::string error;
  if (!sim.Start(error)) {
    std::fprintf(stderr, "bench_transfer: %s\n", error.c_str());
    return 1;
  }
  std::printf("full transfers against the simulated radio paced at 9600 bit/s, %d runs each (median)\n", runs);
  std::printf("%-6s %10s %12s %8s\n", "", "time (s)", "limit (s)", "ratio");
  bool within = true;
  for (Direction d : {Direction::Read, Direction::Write}) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
      RadioImage doc = image;
      for (auto& b : doc) b ^= static_cast<std::uint8_t>(i + 1);  // a different image each write
      times.push_back(Once(sim, d, doc));
    }
    std::sort(times.begin(), times.end());
    const double t = times[times.size() / 2];
    const double limit = WireLimitSeconds(d);
    const double ratio = t / limit;
    within = within && ratio <= 1.10;
    std::printf("%-6s %10.3f %12.3f %8.3f\n", d == Direction::Read ? "read" : "write", t, limit, ratio);
  }
  std::printf("(a write can come in under 1: its 1 ms pause between command and data runs while the\n"
              " command's bytes are still on the line)\n");
  std::printf("target: ratio at most 1.10 -> %s\n", within ? "met" : "NOT met");
  return 0;
}
