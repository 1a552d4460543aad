/*
 * Builds a RadioSession from the command's flags and stored settings, then runs a transfer or a
 * whole job through link while a TerminalUi draws progress bars on stderr, treats Ctrl+C as Cancel
 * and answers each communication error from the terminal or from the --retries budget. Failed
 * results become a CliError carrying one of the radio exit codes. TerminalUi sets g_commErrorShown
 * when it has already printed the error with its question, and FailTransfer reads it, so
 * FailTransfer must run after the exchange that produced the result and before another TerminalUi
 * is constructed, because the constructor clears it.
 */
#include "RadioCli.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <unistd.h>

#include "link/PortPath.h"
#include "messages/Messages.h"
#include "model/Password.h"
#include "model/Texts.h"

namespace vl614::cli {

namespace {

// Set only by the SIGINT handler, hence volatile sig_atomic_t; each TerminalUi resets it to 0, so
// a Ctrl+C from an earlier exchange does not cancel the next one.
volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) { g_interrupted = 1; }

// Whether the last Communication Error was shown on the terminal already
// (with its Retry/Cancel question), so that it is not printed again.
bool g_commErrorShown = false;

// Returns the fallback when the flag is absent; otherwise the whole text must be a base-10 number
// within [min, max]. For example, "5x" stops strtol at 'x' and is rejected. Every rejection is a
// usage error with exit code 2.
int ParseCount(const std::optional<std::string>& v, const char* flag, int min, int max, int fallback) {
  if (!v) return fallback;
  char* end = nullptr;
  errno = 0;
  long n = std::strtol(v->c_str(), &end, 10);
  // The empty check is needed because strtol on "" returns 0 with end at the terminator, which
  // would otherwise pass whenever min is 0.
  if (v->empty() || *end || errno == ERANGE || n < min || n > max)
    throw CliError{std::string(flag) + " takes a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not '" + *v + "'",
                   2};
  return static_cast<int>(n);
}

}  // namespace

void CheckPortName(const std::string& value) {
  std::string name = value.rfind("\\\\.\\", 0) == 0 ? value.substr(4) : value;
  if (name.size() < 3) return;
  std::string head = name.substr(0, 3);
  for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (head != "COM") return;
  const std::string digits = name.substr(3);
  bool ok = !digits.empty() && digits.size() <= 2 && digits[0] != '0' &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  // stoi runs only after one or two plain digits have been checked, so it cannot throw here.
  const int n = ok ? std::stoi(digits) : 0;
  if (!ok || n < link::kMinPort || n > link::kMaxPort)
    throw CliError{"--port takes a device path or a port name COM1 to COM16, not '" + value + "'", 2};
}

// An explicit --port is checked and kept; otherwise the stored port is loaded under the AppName
// from the Setup settings. Either way ResolvePortDevice maps it to the device to open. The timeout
// scale, 1 by default, stretches the transfer and password profiles alike.
RadioSession MakeSession(const GlobalOptions& opts, const Args& args, bool admin) {
  RadioSession s;
  s.language = opts.language;
  std::string port;
  if (auto p = args.Value("--port")) {
    CheckPortName(*p);
    port = *p;
  } else {
    const std::string appName = Settings(opts).GetString("Setup", "AppName", "");
    port = link::LoadPortPath(Registry(), appName);
  }
  s.device = link::ResolvePortDevice(port, Settings(opts));
  s.loginType = admin ? link::kLoginAdmin : link::kLoginUser;
  const std::string password = args.Value("--password").value_or("");
  // A missing --password becomes "", which must pass the same check before it is encoded for the
  // login.
  if (!IsValidPasswordText(password)) throw CliError{"--password takes up to six digits", 2};
  s.loginPassword = EncodePassword(password);
  s.retries = ParseCount(args.Value("--retries"), "--retries", 0, 1000, 0);
  const int scale = ParseCount(args.Value("--timeout-scale"), "--timeout-scale", 1, 1000, 1);
  s.transferProfile = link::Stretched(link::kTransferProfile, scale);
  s.passwordProfile = link::Stretched(link::kPasswordProfile, scale);
  return s;
}

namespace {

// The terminal side of an exchange, for as long as it lives: a progress bar
// per step, the Retry/Cancel question (else --retries answers it) and
// Ctrl+C as Cancel.
class TerminalUi {
 public:
  // Installs OnInterrupt for SIGINT and keeps the previous action in m_old for the destructor to
  // restore; the handler therefore covers exactly this object's lifetime.
  explicit TerminalUi(const RadioSession& session) : m_session(session), m_retriesLeft(session.retries) {
    g_interrupted = 0;
    g_commErrorShown = false;
    struct sigaction sa {};
    sa.sa_handler = OnInterrupt;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGINT, &sa, &m_old);
  }
  ~TerminalUi() {
    ::sigaction(SIGINT, &m_old, nullptr);
    // Ends the last bar's line so later output starts on a fresh line.
    if (m_bar) std::fputc('\n', stderr);
  }
  TerminalUi(const TerminalUi&) = delete;
  TerminalUi& operator=(const TerminalUi&) = delete;

  // A step's bar starts on a line of its own.
  void Progress(const char* what, int pos) {
    // Bars are drawn only when stderr is a terminal.
    if (!m_bar) return;
    if (m_what && std::string_view(m_what) != what) std::fputc('\n', stderr);
    m_what = what;
    const int width = 31;
    // Scales 0 to 62 onto 31 columns: pos 31 gives 15 '#' and 16 spaces, pos 62 gives all 31. The
    // \r redraws the same line in place.
    const int filled = pos * width / 62;
    std::fprintf(stderr, "\r%s [%.*s%*s] %2d/62", what, filled, "###############################",
                 width - filled, "", pos);
    std::fflush(stderr);
  }

  static bool Cancelled() { return g_interrupted != 0; }

  // Ends the bar line and forgets the step, so the next Progress does not add a second newline.
  // When both stdin and stderr are terminals it asks and ignores --retries; end of input counts as
  // Cancel, and other answers ask again. Otherwise each call uses up one retry: with --retries 2
  // it prints "1 retry left", then "0 retries left", then returns Cancel.
  link::CommErrorChoice CommError() {
    if (m_bar) std::fputc('\n', stderr);
    m_what = nullptr;
    g_commErrorShown = false;
    if (m_ask) {
      // The question needs the message above it; an answer of Cancel then
      // ends the command without printing it a second time.
      std::fprintf(stderr, "vl614: %s\n", StringText(kStrCommError, m_session.language));
      g_commErrorShown = true;
      for (;;) {
        std::fprintf(stderr, "[R]etry or [C]ancel? ");
        std::string line;
        if (!std::getline(std::cin, line)) return link::CommErrorChoice::Cancel;
        if (line == "r" || line == "R" || line == "retry") return link::CommErrorChoice::Retry;
        if (line == "c" || line == "C" || line == "cancel") return link::CommErrorChoice::Cancel;
      }
    }
    if (m_retriesLeft > 0) {
      --m_retriesLeft;
      std::fprintf(stderr, "vl614: no answer from the radio; retrying (%d %s left)\n", m_retriesLeft,
                   m_retriesLeft == 1 ? "retry" : "retries");
      return link::CommErrorChoice::Retry;
    }
    return link::CommErrorChoice::Cancel;
  }

 private:
  const RadioSession& m_session;
  const bool m_bar = ::isatty(2);
  const bool m_ask = ::isatty(0) && ::isatty(2);
  int m_retriesLeft;
  const char* m_what = nullptr;
  struct sigaction m_old {};
};

}  // namespace

link::TransferResult RunWithUi(const RadioSession& session, link::Direction direction, RadioImage& image,
                               const char* what) {
  TerminalUi ui(session);
  link::TransferCallbacks cb;
  // The lambdas capture ui by reference, which holds because RunTransfer returns before ui is
  // destroyed.
  cb.progress = [&](int pos) { ui.Progress(what, pos); };
  // Polled by the transfer; returns true once Ctrl+C has been pressed.
  cb.pump = [] { return TerminalUi::Cancelled(); };
  cb.commError = [&] { return ui.CommError(); };
  return link::RunTransfer(session.device, direction, image, session.loginType, session.loginPassword, cb,
                           session.transferProfile);
}

link::JobResult RunJobWithUi(const RadioSession& session, const std::string& port, const RadioImage& image,
                             const link::JobOptions& options) {
  TerminalUi ui(session);
  link::JobCallbacks cb;
  // Each job step gets its own bar line because its StepName differs from the previous step's.
  cb.progress = [&](link::JobStep step, int pos) { ui.Progress(StepName(step, options.direction), pos); };
  cb.cancelled = [] { return TerminalUi::Cancelled(); };
  cb.commError = [&] { return ui.CommError(); };
  return link::RunRadioJob(session.device, port, image, options, cb);
}

const char* StepName(link::JobStep step, link::Direction direction) {
  switch (step) {
    case link::JobStep::Backup: return "backup";
    case link::JobStep::Verify: return "verify";
    case link::JobStep::Transfer: break;
  }
  // A Transfer step is named after its direction.
  return direction == link::Direction::Read ? "read" : "write";
}

std::string LowerFirst(std::string text, Language language) {
  // Only the first byte is lowered, and Chinese text is left as it is.
  if (!text.empty() && !IsChinese(language)) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

namespace {

int ExitCode(link::TransferOutcome outcome) {
  using link::TransferOutcome;
  switch (outcome) {
    case TransferOutcome::PortError: return kExitPort;
    case TransferOutcome::CommErrorCancelled:
    // A cancelled Retry question and an interrupted program both report as a communication
    // failure; any value not listed returns 1.
    case TransferOutcome::ProgramInterrupt: return kExitComm;
    case TransferOutcome::PasswordError: return kExitPassword;
    case TransferOutcome::BrokenExchange: return kExitBroken;
    case TransferOutcome::Cancelled: return kExitCancelled;
    case TransferOutcome::Success: return 0;
  }
  return 1;
}
}  // namespace

void FailTransfer(const GlobalOptions& opts, const link::TransferResult& r, link::Direction direction) {
  using link::TransferOutcome;
  std::string message = link::TransferMessage(r, direction, opts.language);
  // An empty message keeps the error from being printed a second time after the terminal already
  // showed it with its question.
  if (r.outcome == TransferOutcome::CommErrorCancelled && g_commErrorShown)
    message.clear();  // shown with its question already
  if (r.outcome == TransferOutcome::Cancelled)
    message = LowerFirst(message.empty() ? Format(MessageId::JobCancelled, opts.language) : message, opts.language);
  throw CliError{message, ExitCode(r.outcome)};
}

void FailJobStep(const GlobalOptions& opts, const link::JobResult& r, const link::JobOptions& o) {
  // FailTransfer never returns, so the rest handles only Backup and Verify steps: a failed
  // read-back exits with kExitReadBack, and a failed backup exits with its transfer's code.
  if (r.step == link::JobStep::Transfer) FailTransfer(opts, r.transfer, o.direction);
  const std::string message = LowerFirst(link::JobMessage(r, o), o.language);
  throw CliError{message, r.step == link::JobStep::Verify ? kExitReadBack : ExitCode(r.transfer.outcome)};
}

}  // namespace vl614::cli
