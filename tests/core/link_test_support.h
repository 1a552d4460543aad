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
