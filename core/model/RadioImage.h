// The radio's 1024-byte memory image: 64 rows of 16 bytes. The offset of a
// byte is its address in the radio. Rows 0-61 are exchanged with the radio;
// rows 62 and 63 live only in documents.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "messages/Language.h"

namespace vl614 {

inline constexpr std::size_t kImageSize = 1024;
inline constexpr std::size_t kRowSize = 16;
inline constexpr std::size_t kRadioRows = 62;           // rows 0-61 go to and from the radio
inline constexpr std::size_t kRadioBytes = kRadioRows * kRowSize;  // 992
inline constexpr std::size_t kBlockSize = 8;

using RadioImage = std::array<std::uint8_t, kImageSize>;
using PasswordBytes = std::array<std::uint8_t, 3>;

// File > New: all 0xFF, then the factory values of the memory map; the
// administrator password bytes are the three bytes of the login password.
RadioImage NewRadioImage(const PasswordBytes& loginPassword);

// Loads a .dat document: its first 1024 bytes. A shorter file, a missing
// file, a folder or an unreadable file fails with a reason in `error` and
// leaves `image` untouched. Anything but a regular file (a FIFO, a device)
// is refused at once, without waiting for a writer. `language` picks the
// language of `error`.
bool LoadDatFile(const std::filesystem::path& path, RadioImage& image, std::string& error,
                 Language language = Language::English);

// Saves exactly the 1024 bytes. The new file is written beside the old one
// and renamed into place, so a failed save leaves the previous file whole
// (see AtomicWriteFile for links, read-only files and devices).
bool SaveDatFile(const std::filesystem::path& path, const RadioImage& image, std::string& error,
                 Language language = Language::English);

}  // namespace vl614
