// vl614 read: the radio's image into a document file.
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

#include "DocumentIo.h"
#include "RadioCli.h"
#include "link/SafeWrite.h"
#include "platform/AtomicFile.h"

namespace vl614::cli {
namespace {

// Several radios: each into OUT-DIR/<port>.dat.
int ReadSeveral(const GlobalOptions& opts, const RadioSession& session, const std::vector<RadioTarget>& targets,
                const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::vector<RadioImage> images;
  // Every radio has a file of its own, known before any radio is woken: two
  // ports that give one name ("/tmp/a_b", "/tmp/a/b"), or files that are
  // one (a link), would keep only one of the images.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    files.push_back(folder / (link::PortFilePart(targets[i].port) + ".dat"));
    for (std::size_t j = 0; j < i; ++j)
      if (files[j] == files[i] || SameFile(files[j], files[i]))
        throw CliError{"the ports " + targets[j].port + " and " + targets[i].port + " would both be saved as " +
                           files[i].string() + "; read them one at a time",
                       2};
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw CliError{folder.string() + ": " + ec.message(), 1};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    CheckOutput(opts, files[i].string());
    std::string error;
    if (!CheckWritable(files[i], error, opts.language)) throw CliError{error, 1};
    RadioImage image = NewRadioImage(session.loginPassword);
    struct stat st {};
    if (::stat(files[i].c_str(), &st) == 0 && !LoadDatFile(files[i], image, error, opts.language))
      throw CliError{error, 1};
    images.push_back(image);
  }
  link::JobOptions o;
  o.direction = link::Direction::Read;
  o.loginType = session.loginType;
  o.loginPassword = session.loginPassword;
  o.profile = session.transferProfile;
  o.language = opts.language;
  return RunFleetWithUi(opts, session, targets, images, o, [&](std::size_t i, const link::JobResult& r) {
    if (!r.ok()) return std::string();
    std::string error;
    if (!SaveDatFile(files[i], r.received, error, opts.language)) return error;
    return std::string();
  });
}

}  // namespace

int RunRead(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  Args args(raw, kRadioValuedFlags, {"--admin"});
  args.ExpectPositionals(1, "read");
  RadioSession session = MakeSession(opts, args, args.Has("--admin"));
  const std::vector<RadioTarget> targets = Targets(opts, args);
  if (targets.size() > 1 || args.Has("--ports")) return ReadSeveral(opts, session, targets, args.Positionals()[0]);
  session.device = targets[0].device;
  const std::filesystem::path out = args.Positionals()[0];

  // Rows 62 and 63 never come from the radio: an existing document keeps
  // its own, a new one gets those of a new document.
  RadioImage image;
  std::string error;
  // Whether the result can be stored is known before the radio is woken:
  // a transfer into a folder that is not there must not run first.
  CheckOutput(opts, out.string());
  if (!CheckWritable(out, error, opts.language)) throw CliError{error, 1};
  struct stat st {};
  if (::stat(out.c_str(), &st) == 0) {
    if (!LoadDatFile(out, image, error, opts.language)) throw CliError{error, 1};
  } else {
    image = NewRadioImage(session.loginPassword);
  }
  auto result = RunWithUi(session, link::Direction::Read, image, "read");
  if (!result.ok()) FailTransfer(opts, result, link::Direction::Read);
  if (!SaveDatFile(out, image, error, opts.language)) throw CliError{error, 1};
  if (opts.json)
    std::printf("{\"result\":\"ok\",\"device\":%s,\"file\":%s,\"bytes\":%zu}\n", JsonString(session.device).c_str(),
                JsonString(out.string()).c_str(), kRadioBytes);
  else
    std::printf("read %zu bytes from %s into %s\n", kRadioBytes, session.device.c_str(), out.string().c_str());
  return 0;
}

}  // namespace vl614::cli
