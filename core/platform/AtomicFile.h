// Whole-file reads and crash-safe whole-file writes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vl614 {

// Writes `data` to a temporary file in the same folder as `path`, flushes it
// and renames it over `path`. On any failure the previous file is left
// exactly as it was, the temporary file is removed and `error` says why.
bool AtomicWriteFile(const std::filesystem::path& path, const void* data, std::size_t size,
                     std::string& error);

// Reads at most `maxBytes` bytes from the start of a regular file.
// Fails (with a plain-words reason in `error`) for a missing file, a
// directory or a file that cannot be read.
bool ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes,
                  std::vector<std::uint8_t>& out, std::string& error);

}  // namespace vl614
