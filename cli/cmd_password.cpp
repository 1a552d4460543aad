// vl614 password: the radio's user password (administrator operations).
#include <cstdio>
#include <filesystem>
#include <string>

#include "RadioCli.h"
#include "link/PasswordEngine.h"
#include "messages/Messages.h"
#include "model/Password.h"

namespace vl614::cli {
namespace {

void Check(const GlobalOptions& opts, const link::PasswordResult& r, bool change) {
  if (r.ok()) return;
  std::string message = link::PasswordMessage(r, change, opts.language);
  if (!r.portFailure.empty())
    message = Format(MessageId::WithReason, opts.language, {message, link::DescribePortFailure(r.portFailure, opts.language)});
  throw CliError{message, r.outcome == link::PasswordOutcome::PortError       ? kExitPort
                          : r.outcome == link::PasswordOutcome::PasswordWrong ? kExitPassword
                                                                              : kExitComm};
}

}  // namespace

int RunPassword(const GlobalOptions& opts, const std::vector<std::string>& raw) {
  std::vector<std::string> valued = kRadioValuedFlags;
  valued.push_back("--new");
  Args args(raw, valued, {});
  const auto& pos = args.Positionals();
  if (pos.empty() || pos.size() > 2) UsageError("password");
  const std::string op = pos[0];
  const std::string doc = pos.size() == 2 ? pos[1] : "";
  const auto newPassword = args.Value("--new");
  if ((op == "change" || op == "save") && !newPassword) throw CliError{op + " needs --new DIGITS", 2};
  if (newPassword && !IsValidPasswordText(*newPassword)) throw CliError{"--new takes up to six digits", 2};
  if (op != "query" && op != "change" && op != "save") UsageError("password");
  if (op == "save" && doc.empty()) throw CliError{"save needs the document DOC.dat", 2};

  RadioImage image{};
  std::string error;
  // The file rules' reasons name the file already.
  if (!doc.empty() && !LoadDatFile(doc, image, error, opts.language)) throw CliError{error, 1};
  auto save = [&] {
    if (!doc.empty() && !SaveDatFile(doc, image, error, opts.language)) throw CliError{error, 1};
  };

  if (op == "save") {
    link::SavePassword(image, *newPassword);
    save();
    return 0;
  }
  // The password exchanges are an administrator's.
  RadioSession session = MakeSession(opts, args, true);
  if (op == "query") {
    auto r = link::QueryPassword(session.device, image, session.loginPassword, session.passwordProfile);
    if (r.outcome == link::PasswordOutcome::NoAck) save();  // the block was already copied
    Check(opts, r, false);
    save();
    const std::string shown = ShownUserPassword(image);
    if (opts.json)
      std::printf("{\"userPassword\":%s,\"set\":%s}\n", JsonString(shown).c_str(),
                  PasswordIsSet(image[445]) ? "true" : "false");
    else
      std::printf("%s\n", shown.empty() ? "(no user password)" : shown.c_str());
    return 0;
  }
  // Without a document the radio's own block is the starting point, so its
  // administrator password goes back unchanged; one exchange either way.
  const RadioImage before = image;
  auto r = link::ChangePassword(session.device, image, *newPassword, session.loginPassword, session.passwordProfile,
                                doc.empty() ? link::ChangeBase::RadioBlock : link::ChangeBase::Document);
  // The document takes the new password only when the radio took it: a
  // failed exchange leaves the file as it was.
  Check(opts, r, true);
  if (image != before) save();
  std::printf("%s\n", link::PasswordMessage(r, true, opts.language).c_str());
  return 0;
}

}  // namespace vl614::cli
