#include "RadioCli.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include "link/PortPath.h"
#include "model/Password.h"
#include "model/Texts.h"

namespace vl614::cli {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) { g_interrupted = 1; }

int ParseCount(const std::optional<std::string>& v, const char* flag, int min, int fallback) {
  if (!v) return fallback;
  char* end = nullptr;
  long n = std::strtol(v->c_str(), &end, 10);
  if (v->empty() || *end || n < min || n > 1000)
    throw CliError{std::string(flag) + " takes a whole number from " + std::to_string(min), 2};
  return static_cast<int>(n);
}

}  // namespace

RadioSession MakeSession(const GlobalOptions& opts, const Args& args, bool admin) {
  RadioSession s;
  std::string port;
  if (auto p = args.Value("--port")) {
    port = *p;
  } else {
    const std::string appName = Settings(opts).GetString("Setup", "AppName", "");
    port = link::LoadPortPath(Registry(), appName);
  }
  s.device = link::ResolvePortDevice(port, Settings(opts));
  s.loginType = admin ? link::kLoginAdmin : link::kLoginUser;
  const std::string password = args.Value("--password").value_or("");
  if (!IsValidPasswordText(password)) throw CliError{"--password takes up to six digits", 2};
  s.loginPassword = EncodePassword(password);
  s.retries = ParseCount(args.Value("--retries"), "--retries", 0, 0);
  const int scale = ParseCount(args.Value("--timeout-scale"), "--timeout-scale", 1, 1);
  s.transferProfile = link::Stretched(link::kTransferProfile, scale);
  s.passwordProfile = link::Stretched(link::kPasswordProfile, scale);
  return s;
}

link::TransferResult RunWithUi(const RadioSession& session, link::Direction direction, RadioImage& image,
                               const char* what) {
  const bool bar = ::isatty(2);
  const bool ask = ::isatty(0) && ::isatty(2);
  int retriesLeft = session.retries;
  g_interrupted = 0;
  struct sigaction sa {}, old {};
  sa.sa_handler = OnInterrupt;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGINT, &sa, &old);

  link::TransferCallbacks cb;
  cb.progress = [&](int pos) {
    if (!bar) return;
    const int width = 31;
    const int filled = pos * width / 62;
    std::fprintf(stderr, "\r%s [%.*s%*s] %2d/62", what, filled, "###############################",
                 width - filled, "", pos);
    std::fflush(stderr);
  };
  cb.pump = [] { return g_interrupted != 0; };
  cb.commError = [&] {
    if (bar) std::fputc('\n', stderr);
    std::fprintf(stderr, "vl614: %s\n", StringText(kStrCommError, false));
    if (ask) {
      for (;;) {
        std::fprintf(stderr, "[R]etry or [C]ancel? ");
        std::string line;
        if (!std::getline(std::cin, line)) return link::CommErrorChoice::Cancel;
        if (line == "r" || line == "R" || line == "retry") return link::CommErrorChoice::Retry;
        if (line == "c" || line == "C" || line == "cancel") return link::CommErrorChoice::Cancel;
      }
    }
    if (retriesLeft > 0) {
      --retriesLeft;
      std::fprintf(stderr, "vl614: retrying\n");
      return link::CommErrorChoice::Retry;
    }
    return link::CommErrorChoice::Cancel;
  };
  auto result = link::RunTransfer(session.device, direction, image, session.loginType, session.loginPassword,
                                  cb, session.transferProfile);
  ::sigaction(SIGINT, &old, nullptr);
  if (bar) std::fputc('\n', stderr);
  return result;
}

void FailTransfer(const GlobalOptions& opts, const link::TransferResult& r, link::Direction direction) {
  using link::TransferOutcome;
  std::string message = link::TransferMessage(r, direction, opts.chinese);
  int code = 1;
  switch (r.outcome) {
    case TransferOutcome::PortError: code = kExitPort; break;
    case TransferOutcome::CommErrorCancelled:
    case TransferOutcome::ProgramInterrupt: code = kExitComm; break;
    case TransferOutcome::PasswordError: code = kExitPassword; break;
    case TransferOutcome::BrokenExchange: code = kExitBroken; break;
    case TransferOutcome::Cancelled:
      code = kExitCancelled;
      message = direction == link::Direction::Write ? "cancelled; the radio may hold a partial image"
                                                    : "cancelled";
      break;
    case TransferOutcome::Success: code = 0; break;
  }
  throw CliError{message, code};
}

}  // namespace vl614::cli
