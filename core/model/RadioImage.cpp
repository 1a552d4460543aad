/*
 * Builds a File > New image, and loads and saves .dat documents of exactly kImageSize bytes.
 */
#include "model/RadioImage.h"

#include <initializer_list>
#include <vector>

#include "messages/Messages.h"
#include "model/FieldTable.h"
#include "model/MemoryMap.h"
#include "platform/AtomicFile.h"

namespace vl614 {

namespace {
// A run of bytes written one after another from offset.
struct Preset {
  std::size_t offset;
  std::initializer_list<std::uint8_t> bytes;
};
// Factory values of File > New besides those of the field table;
// everything else is 0xFF.
const Preset kFactory[] = {
    {0x000, {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x03, 0x01, 0x00, 0x02, 0x00, 0x24, 0x11}},
    {map::kScanAddLow, {0x00, 0x00}},
    {map::kBandEdges, {0x13, 0x17, 0x64}},
    {map::kPasswordBlock, {map::pw::kHeader[0], map::pw::kHeader[1]}},
    {map::kUserPassword, {0xFF, 0xFF, 0xFF}},
};
}  // namespace

RadioImage NewRadioImage(const PasswordBytes& loginPassword) {
  RadioImage image;
  // Order matters: 0xFF everywhere, then the presets, then the field table's factory values (which
  // win where they overlap), then the administrator password.
  image.fill(0xFF);
  for (const auto& p : kFactory) {
    std::size_t at = p.offset;
    for (auto b : p.bytes) image[at++] = b;
  }
  SetFactoryFields(image);
  for (std::size_t k = 0; k < 3; ++k) image[map::kAdminPassword + k] = loginPassword[k];
  return image;
}

bool LoadDatFile(const std::filesystem::path& path, RadioImage& image, std::string& error, Language language) {
  std::vector<std::uint8_t> bytes;
  // Reads at most kImageSize bytes, so a longer file loads only its head.
  if (!ReadFileHead(path, kImageSize, bytes, error, language)) return false;
  if (bytes.size() < kImageSize) {
    error = Format(MessageId::FileNotImage, language,
                   {Quoted(path.string(), language), std::to_string(bytes.size()), std::to_string(kImageSize)});
    return false;
  }
  // Copied only after the size check, so every failure leaves `image` as it was.
  std::copy(bytes.begin(), bytes.end(), image.begin());
  return true;
}

bool SaveDatFile(const std::filesystem::path& path, const RadioImage& image, std::string& error,
                 Language language) {
  return AtomicWriteFile(path, image.data(), image.size(), error, language);
}

}  // namespace vl614
