// A .dat file: opened, decoded, encoded and decoded again, and shown by
// "vl614 show --json" and "vl614 show" (whose output must hold no raw
// control bytes).
#include "FuzzSupport.h"
#include "model/ChannelCodec.h"
#include "model/RadioImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vl614;
  const std::string path = fuzz::Scratch() + "/image.dat";
  fuzz::WriteFile(path, data, size);
  RadioImage image{};
  std::string error;
  if (!LoadDatFile(path, image, error)) {
    if (size >= kImageSize || error.empty()) std::abort();  // a whole image must open; a failure says why
  } else {
    ChannelTable table;
    BandState band;
    DecodeImage(image, Language::English, table, band);
    EncodeImage(table, band, image);
    DecodeImage(image, Language::Chinese, table, band);
  }
  fuzz::RunCli({"--json", "show", path});
  fuzz::RunCli({"show", path});
  return 0;
}
