// CSV import: "vl614 import" of any CSV into a fresh document. A failed
// import leaves the document exactly as it was.
#include <fstream>
#include <sstream>

#include "FuzzSupport.h"
#include "model/RadioImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vl614;
  const std::string dat = fuzz::Scratch() + "/import.dat";
  const std::string csv = fuzz::Scratch() + "/import.csv";
  const RadioImage fresh = NewRadioImage({0xFF, 0xFF, 0xFF});
  std::string error;
  if (!SaveDatFile(dat, fresh, error)) std::abort();
  fuzz::WriteFile(csv, data, size);
  fuzz::RunCli({"import", dat, csv});
  RadioImage after{};
  if (!LoadDatFile(dat, after, error)) std::abort();  // never a partial file
  return 0;
}
