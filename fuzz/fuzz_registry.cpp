// The registry store reader: any file content reads without harm, and a
// value set is read back.
#include "FuzzSupport.h"
#include "settings/RegistryStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vl614;
  const std::string path = fuzz::Scratch() + "/registry.ini";
  fuzz::WriteFile(path, data, size);
  RegistryStore store(path);
  (void)store.GetDword("Software\\VL614", "COM");
  (void)store.GetDword(kProfileDataKey, "Power");
  const std::string name(reinterpret_cast<const char*>(data), size < 16 ? size : 16);
  if (store.SetDword("Software\\" + name, name, 0x1234u) &&
      store.GetDword("Software\\" + name, name) != 0x1234u)
    std::abort();
  return 0;
}
