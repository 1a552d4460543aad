// The transfer engine fed scripted replies: reads and writes under both
// logins end in one of the known outcomes, never out of bounds, and a read
// that did not finish leaves the document alone.
#include "FuzzSupport.h"
#include "link/TransferEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vl614;
  if (size < 2) return 0;
  const bool write = data[0] & 1;
  const int login = (data[0] >> 1) & 1;
  const PasswordBytes password{data[1], 0xFF, 0xFF};
  fuzz::ScriptedPort port(data + 2, size - 2);
  int retries = 2;
  link::TransferCallbacks cb;
  cb.pump = [] { return false; };
  cb.commError = [&] { return retries-- > 0 ? link::CommErrorChoice::Retry : link::CommErrorChoice::Cancel; };
  RadioImage doc = NewRadioImage({1, 2, 3});
  const RadioImage before = doc;
  auto r = link::RunTransferOn(port, write ? link::Direction::Write : link::Direction::Read, doc, login, password, cb);
  if (!r.ok() && doc != before) std::abort();
  if (write && doc != before) std::abort();
  (void)link::TransferMessage(r, write ? link::Direction::Write : link::Direction::Read,
                              LanguageOf((data[0] & 4) != 0));
  return 0;
}
