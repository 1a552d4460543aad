// Shared pieces of the radio link tests: a simulated radio on a
// pseudo-terminal and a check that no descriptor of a device is left open.
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "link/SimRadio.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/FieldTable.h"

namespace vl614::link::test {

// A recognisable image: no two neighbouring blocks alike.
inline RadioImage PatternImage(std::uint8_t seed) {
  RadioImage image;
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + seed + i / 256);
  return image;
}

inline RadioImage FilledImage(std::uint8_t value) {
  RadioImage image;
  image.fill(value);
  return image;
}

// `image` as a radio (or a document) for the band lowMHz-highMHz.
inline RadioImage WithBand(RadioImage image, int lowMHz, int highMHz) {
  EncodeBandEdges(image, lowMHz, highMHz);
  return image;
}

// A radio (or a document) made by File > New for the band lowMHz-highMHz,
// with its first `channels` channels in use and the ID code `id` (bytes as
// stored).
inline RadioImage RadioOfBand(int lowMHz, int highMHz, int channels = 0, const std::string& id = "") {
  RadioImage image = WithBand(NewRadioImage({0xFF, 0xFF, 0xFF}), lowMHz, highMHz);
  ChannelTable table = DecodeChannels(image, Language::English);
  for (int row = 1; row <= channels; ++row) table.at(row, kColRx) = table.at(row, kColTx) = "440.00000";
  EncodeChannels(table, image);
  FieldValue v;
  v.text = id;
  WriteField(image, FieldId::IdCode, v);
  return image;
}

inline std::unique_ptr<SimRadio> StartSim(SimOptions options) {
  auto sim = std::make_unique<SimRadio>(std::move(options));
  std::string error;
  if (!sim->Start(error)) ADD_FAILURE() << error;
  return sim;
}

// How many of this process's descriptors refer to `device`.
inline int OpenDescriptorsOf(const std::string& device) {
  int count = 0;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    while (dirent* e = ::readdir(dir)) {
      std::string link = std::string("/proc/self/fd/") + e->d_name;
      char target[512];
      ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
      if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == device) ++count;
    }
    ::closedir(dir);
  }
  return count;
}

}  // namespace vl614::link::test
