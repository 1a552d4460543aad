// vl614 write: a document file into the radio (or several radios at once),
// with a backup of the radio's memory first (unless --no-backup), which
// also guards against a document for another band, and optionally a
// read-back after.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DocumentIo.h"
#include "RadioCli.h"
#include "link/Fleet.h"
#include "link/SafeWrite.h"
#include "messages/Messages.h"

namespace vl614::cli {
namespace {

// The ID codes the radios get, in port order (empty: the document's own).
std::vector<std::string> IdCodes(const GlobalOptions& opts, const Args& args, std::size_t count) {
  const auto from = args.Value("--id-code-from");
  const auto file = args.Value("--id-codes");
  if (from && file) throw CliError{"--id-code-from and --id-codes cannot be given together", 2};
  std::vector<std::string> codes;
  if (from) {
    char* end = nullptr;
    errno = 0;
    const long first = std::strtol(from->c_str(), &end, 10);
    if (from->empty() || *end || errno == ERANGE || first < 0 || first > 999999 ||
        std::to_string(first + static_cast<long>(count) - 1).size() > 6)
      throw CliError{"--id-code-from takes a number whose last code has at most 6 digits, not '" + *from + "'", 2};
    codes = link::ConsecutiveIdCodes(first, count);
  } else if (file) {
    std::string error;
    if (!link::ReadIdCodeList(*file, count, codes, error, opts.language)) throw CliError{error};
  }
  return codes;
}

}  // namespace

int RunWrite(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  std::vector<std::string> valued = kRadioValuedFlags;
  valued.insert(valued.end(), {"--backup", "--id-code-from", "--id-codes"});
  Args args(raw, valued, {"--admin", "--verify", "--no-backup", "--force-band"});
  args.ExpectPositionals(1, "write");
  if (args.Has("--no-backup") && args.Value("--backup"))
    throw CliError{"--backup and --no-backup cannot be given together", 2};
  RadioSession session = MakeSession(opts, args, args.Has("--admin"));
  const std::vector<RadioTarget> targets = Targets(opts, args);
  const std::string in = args.Positionals()[0];
  // The radio gets what the desktop program's Write sends for this file: the
  // document opened and its channel table encoded into the image, so bytes
  // the table cannot show (a channel the decoder reads differently, stray
  // bits) go out as the table has them. The file itself is not changed.
  Document doc = OpenDocument(opts, in, /*touchRegistry=*/false);
  doc.Encode();
  const std::vector<std::string> codes = IdCodes(opts, args, targets.size());
  std::vector<RadioImage> images(targets.size(), doc.Image());
  for (std::size_t i = 0; i < codes.size(); ++i)
    if (!link::SetIdCode(images[i], codes[i])) throw CliError{"the ID code '" + codes[i] + "' cannot be stored"};

  link::JobOptions o;
  o.direction = link::Direction::Write;
  o.loginType = session.loginType;
  o.loginPassword = session.loginPassword;
  o.profile = session.transferProfile;
  o.verify = args.Has("--verify");
  o.language = opts.language;
  // The radio's memory is kept before every write unless --no-backup; the
  // backup read is also what tells the radio's band.
  o.backup = !args.Has("--no-backup");
  o.backupFolder = args.Value("--backup").value_or(link::DefaultBackupFolder().string());
  o.documentFile = in;
  o.forceBand = args.Has("--force-band");

  if (targets.size() > 1 || args.Has("--ports"))
    return RunFleetWithUi(opts, session, targets, images, o, nullptr);

  session.device = targets[0].device;
  const link::JobResult r = RunJobWithUi(session, targets[0].port, images[0], o);
  if (!r.backupFile.empty())
    std::fprintf(stderr, "vl614: backup of the radio's memory: %s\n", r.backupFile.string().c_str());
  if (r.bandMismatch) throw CliError{LowerFirst(link::JobMessage(r, o), opts.language), kExitBand};
  if (!r.backupError.empty())
    throw CliError{LowerFirst(link::JobMessage(r, o), opts.language)};
  if (!r.transfer.ok()) FailJobStep(opts, r, o);
  for (const auto& d : r.differences)
    std::fprintf(stderr, "vl614: verify: %s\n", link::DescribeReadBack(d, opts.language).c_str());
  if (!r.differences.empty())
    throw CliError{"verify: " + std::to_string(r.differences.size()) + " fields differ", kExitVerify};
  if (opts.json)
    std::printf("{\"result\":\"ok\",\"device\":%s,\"file\":%s,\"blocks\":%d,\"verified\":%s,\"backup\":%s}\n",
                JsonString(session.device).c_str(), JsonString(in).c_str(), r.blocksWritten,
                o.verify ? "true" : "false", JsonString(r.backupFile.string()).c_str());
  else
    std::printf("wrote %d blocks from %s to %s%s\n", r.blocksWritten, in.c_str(), session.device.c_str(),
                o.verify ? ", verified" : "");
  return 0;
}

}  // namespace vl614::cli
