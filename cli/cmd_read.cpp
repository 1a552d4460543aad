// vl614 read: the radio's image into a document file.
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

#include "RadioCli.h"
#include "platform/AtomicFile.h"

namespace vl614::cli {
namespace {

int RunRead(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, kRadioValuedFlags, {"--admin"});
  args.ExpectPositionals(1, "read --port P [--admin] [--password DIGITS] [--retries N] OUT.dat");
  RadioSession session = MakeSession(opts, args, args.Has("--admin"));
  const std::filesystem::path out = args.Positionals()[0];

  // Rows 62 and 63 never come from the radio: an existing document keeps
  // its own, a new one gets those of a new document.
  RadioImage image;
  std::string error;
  // Whether the result can be stored is known before the radio is woken:
  // a transfer into a folder that is not there must not run first.
  if (!CheckWritable(out, error, opts.chinese)) throw CliError{error, 1};
  struct stat st {};
  if (::stat(out.c_str(), &st) == 0) {
    if (!LoadDatFile(out, image, error, opts.chinese)) throw CliError{error, 1};
  } else {
    image = NewRadioImage(session.loginPassword);
  }
  auto result = RunWithUi(session, link::Direction::Read, image, "read");
  if (!result.ok()) FailTransfer(opts, result, link::Direction::Read);
  if (!SaveDatFile(out, image, error, opts.chinese)) throw CliError{error, 1};
  if (opts.json)
    std::printf("{\"result\":\"ok\",\"device\":%s,\"file\":%s,\"bytes\":%zu}\n", JsonString(session.device).c_str(),
                JsonString(out.string()).c_str(), kRadioBytes);
  else
    std::printf("read %zu bytes from %s into %s\n", kRadioBytes, session.device.c_str(), out.string().c_str());
  return 0;
}

Registration reg{{"read", "read --port P [--admin] [--password DIGITS] [--retries N] OUT.dat",
                  "read the radio's memory into a document (rows 62-63 kept)", RunRead}};

}  // namespace
}  // namespace vl614::cli
