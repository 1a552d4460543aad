// vl614 write: a document file into the radio, optionally read back.
#include <cstdio>
#include <string>

#include "DocumentIo.h"
#include "RadioCli.h"

namespace vl614::cli {
namespace {

int RunWrite(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, kRadioValuedFlags, {"--admin", "--verify"});
  args.ExpectPositionals(1, "write --port P [--admin] [--password DIGITS] [--retries N] [--verify] IN.dat");
  RadioSession session = MakeSession(opts, args, args.Has("--admin"));
  const std::string in = args.Positionals()[0];
  // The radio gets what the desktop program's Write sends for this file: the
  // document opened and its channel table encoded into the image, so bytes
  // the table cannot show (a channel the decoder reads differently, stray
  // bits) go out as the table has them.
  Document doc = OpenDocument(opts, in, /*touchRegistry=*/false);
  doc.Encode();
  RadioImage& image = doc.Image();

  auto result = RunWithUi(session, link::Direction::Write, image, "write");
  if (!result.ok()) FailTransfer(opts, result, link::Direction::Write);

  std::size_t differences = 0;
  if (args.Has("--verify")) {
    RadioImage back = image;
    auto check = RunWithUi(session, link::Direction::Read, back, "verify");
    if (!check.ok()) FailTransfer(opts, check, link::Direction::Read);
    for (std::size_t a = 0; a < kRadioBytes; ++a) {
      if (!link::LoginWritesBlock(session.loginType, a - a % kBlockSize)) continue;
      if (back[a] != image[a]) {
        ++differences;
        std::fprintf(stderr, "vl614: verify: address %zu (0x%03zX): wrote 0x%02X, read 0x%02X\n", a, a, image[a], back[a]);
      }
    }
    if (differences) throw CliError{"verify: " + std::to_string(differences) + " bytes differ", kExitVerify};
  }
  if (opts.json)
    std::printf("{\"result\":\"ok\",\"device\":%s,\"file\":%s,\"blocks\":%d,\"verified\":%s}\n",
                JsonString(session.device).c_str(), JsonString(in).c_str(), result.blocksDone,
                args.Has("--verify") ? "true" : "false");
  else
    std::printf("wrote %d blocks from %s to %s%s\n", result.blocksDone, in.c_str(), session.device.c_str(),
                args.Has("--verify") ? ", verified" : "");
  return 0;
}

Registration reg{{"write", "write --port P [--admin] [--password DIGITS] [--retries N] [--verify] IN.dat",
                  "write a document into the radio (rows 0-61)", RunWrite}};

}  // namespace
}  // namespace vl614::cli
