// vl614-sim: a simulated VL_614 radio on a pseudo-terminal. Prints the
// device to open (or links it to a given path) and answers the programming
// protocol until it is stopped with Ctrl+C or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "Version.h"
#include "link/SimRadio.h"
#include "model/Password.h"

using namespace vl614;
using namespace vl614::link;

// Prints the help text to the given stream: stdout for --help, stderr after an unknown option.
static void Usage(std::FILE* out) {
  std::fputs(
      "usage: vl614-sim [options]\n"
      "  --image FILE         the radio's memory (.dat); loaded when present, written blocks saved into it\n"
      "  --link PATH          also make PATH a symbolic link to the device\n"
      "  --identity value|block  identity reply: the identity value, or the password block (default)\n"
      "  --admin DIGITS       administrator password put into the password block\n"
      "  --user DIGITS        user password put into the password block\n"
      "  --paced              every byte takes its time on a 9600 bit/s line\n"
      "  --delay MS           hold back every answer MS milliseconds\n"
      "  --ignore-wakes N     leave the first N wake strings unanswered\n"
      "  --fault KIND         misbehave: silent | garbage | wrong-confirm | short-identity |\n"
      "                       short:ADDR | noack:ADDR | hangup:ADDR | drop:ADDR\n"
      "                       (ADDR a block address, e.g. 160 or 0xA0; drop acknowledges a write but keeps the old bytes)\n",
      out);
}

static bool ParseDigits(const std::string& s) { return IsValidPasswordText(s); }

int main(int argc, char** argv) {
  SimOptions o;
  std::string linkPath;
  // Takes the option's value from the next argument and moves i past it; an option given last with
  // no value ends the program with status 2.
  auto need = [&](int& i) -> std::string {
    if (i + 1 >= argc) {
      std::fprintf(stderr, "vl614-sim: %s needs a value\n", argv[i]);
      std::exit(2);
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      Usage(stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("vl614-sim %s\n", vl614::kVersion);
      return 0;
    } else if (a == "--image") {
      o.imageFile = need(i);
    } else if (a == "--link") {
      linkPath = need(i);
    } else if (a == "--identity") {
      std::string v = need(i);
      if (v == "value") o.identity = SimIdentity::Value;
      else if (v == "block") o.identity = SimIdentity::PasswordBlock;
      else { std::fprintf(stderr, "vl614-sim: --identity takes value or block\n"); return 2; }
    } else if (a == "--admin" || a == "--user") {
      std::string v = need(i);
      if (!ParseDigits(v)) { std::fprintf(stderr, "vl614-sim: %s takes up to six digits\n", a.c_str()); return 2; }
      (a == "--admin" ? o.adminPassword : o.userPassword) = v;
    } else if (a == "--paced") {
      o.paced = true;
    } else if (a == "--delay") {
      // atoi gives 0 for text that is no number, so "--delay x" means no delay rather than an
      // error.
      o.replyDelayMs = std::atoi(need(i).c_str());
    } else if (a == "--ignore-wakes") {
      o.ignoreWakes = std::atoi(need(i).c_str());
    } else if (a == "--fault") {
      std::string v = need(i);
      // Splits at the first colon: "noack:0xA0" gives kind "noack" and address "0xA0"; with no
      // colon the whole text is the kind and the address is empty.
      std::string kind = v.substr(0, v.find(':'));
      std::string addr = v.find(':') == std::string::npos ? "" : v.substr(v.find(':') + 1);
      if (kind == "silent") o.fault = SimFault::Silent;
      else if (kind == "garbage") o.fault = SimFault::GarbageHandshake;
      else if (kind == "wrong-confirm") o.fault = SimFault::WrongConfirmation;
      else if (kind == "short") o.fault = SimFault::ShortReply;
      else if (kind == "noack") o.fault = SimFault::NoAck;
      else if (kind == "hangup") o.fault = SimFault::HangUp;
      else if (kind == "drop") o.fault = SimFault::DropWrite;
      else if (kind == "short-identity") o.fault = SimFault::ShortIdentity;
      else { std::fprintf(stderr, "vl614-sim: unknown fault %s\n", v.c_str()); return 2; }
      // Only these four faults act at one block; for the others any text after the colon is
      // ignored.
      const bool needsAddress = o.fault == SimFault::ShortReply || o.fault == SimFault::NoAck || o.fault == SimFault::HangUp ||
                               o.fault == SimFault::DropWrite;
      if (needsAddress) {
        char* end = nullptr;
        // Base 0 lets strtol read decimal, "0x" hexadecimal or leading-zero octal: "0xA0" gives
        // 160, which passes as a multiple of 8, while "161" or "0xA1" fail. The empty check is
        // needed because strtol reads "" as 0 with nothing left over.
        long n = std::strtol(addr.c_str(), &end, 0);
        if (addr.empty() || *end || n < 0 || n > 1016 || n % 8) {
          std::fprintf(stderr, "vl614-sim: %s needs a block address (a multiple of 8 up to 1016)\n", kind.c_str());
          return 2;
        }
        o.faultAddress = static_cast<int>(n);
      }
    } else {
      std::fprintf(stderr, "vl614-sim: unknown option %s\n", a.c_str());
      Usage(stderr);
      return 2;
    }
  }

  // Stop signals are taken by this thread only.
  sigset_t stopSignals;
  // The signals are blocked before the radio starts, so any thread started afterwards inherits the
  // mask and the signals stay pending until sigtimedwait below collects them.
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  SimRadio radio(o);
  std::string error;
  if (!radio.Start(error)) {
    std::fprintf(stderr, "vl614-sim: %s\n", error.c_str());
    return 1;
  }
  // Anything already at the link path is removed first, since symlink fails when the path exists.
  if (!linkPath.empty()) {
    ::unlink(linkPath.c_str());
    if (::symlink(radio.DevicePath().c_str(), linkPath.c_str()) != 0) {
      std::fprintf(stderr, "vl614-sim: cannot link %s: %s\n", linkPath.c_str(), std::strerror(errno));
      return 1;
    }
  }
  // The device path goes to stdout and is flushed at once, so a script reading the pipe can open
  // the device before the simulator stops.
  std::printf("%s\n", radio.DevicePath().c_str());
  std::fflush(stdout);

  // sigtimedwait returns the signal number when a stop signal arrives and -1 after each 100 ms
  // timeout or an interruption, so the loop also checks HungUp about ten times a second.
  timespec tick{0, 100 * 1000 * 1000};
  while (!radio.HungUp()) {
    int s = sigtimedwait(&stopSignals, nullptr, &tick);
    if (s > 0) break;
  }
  // Read before Stop, so the message below reports whether the hangup ended the loop.
  const bool hungUp = radio.HungUp();
  radio.Stop();
  // The image is saved whether a signal or a hangup ended the run; a failed save is only reported
  // and the exit status stays 0.
  if (!radio.Save(error)) std::fprintf(stderr, "vl614-sim: cannot save the image: %s\n", error.c_str());
  if (!linkPath.empty()) ::unlink(linkPath.c_str());
  if (hungUp) std::fprintf(stderr, "vl614-sim: hung up as told\n");
  return 0;
}
