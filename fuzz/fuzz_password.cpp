// The password exchanges fed scripted replies: Query and Change end in a
// known outcome; a wrong password or a missing reply before the check
// changes nothing in the document.
#include "FuzzSupport.h"
#include "link/PasswordEngine.h"
#include "model/MemoryMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vl614;
  if (size < 1) return 0;
  fuzz::ScriptedPort port(data + 1, size - 1);
  RadioImage doc = NewRadioImage({0x12, 0x34, 0x56});
  const RadioImage before = doc;
  const PasswordBytes admin{0x12, 0x34, 0x56};
  link::PasswordResult r;
  if (data[0] & 1)
    r = link::ChangePasswordOn(port, doc, "123456", admin,
                               (data[0] & 2) ? link::ChangeBase::RadioBlock : link::ChangeBase::Document);
  else
    r = link::QueryPasswordOn(port, doc, admin);
  if (r.outcome == link::PasswordOutcome::PasswordWrong && doc != before) std::abort();
  (void)link::PasswordMessage(r, (data[0] & 1) != 0, LanguageOf((data[0] & 4) != 0));
  return 0;
}
