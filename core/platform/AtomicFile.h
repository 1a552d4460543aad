// Whole-file reads and crash-safe whole-file writes. Every file the programs
// save goes through AtomicWriteFile and every file they open through
// ReadFileHead, so the rules below hold for documents, CSV exports, the
// settings file and the registry store alike.
//
// Error texts are one line, naming the file, in the chosen language.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "messages/Language.h"

namespace vl614 {

// Writes `data` as the whole content of `path`:
//  - a symbolic link is followed: the file it names is replaced, the link stays;
//  - a folder, a device, a FIFO or a socket is refused, never replaced;
//  - a read-only file is refused (whoever runs the program, root included);
//  - the data goes to a temporary file in the target's folder, flushed and
//    renamed over the target, which keeps the target's mode, owner and group;
//  - when the folder takes no temporary file but the target itself may be
//    written (or its owner or group could not be kept), the target is
//    rewritten in place instead;
//  - temporaries of earlier saves into the same folder whose writer is gone
//    (killed in the middle of a save) are removed.
// On any failure the previous file is left exactly as it was and `error`
// says why.
bool AtomicWriteFile(const std::filesystem::path& path, const void* data, std::size_t size,
                     std::string& error, Language language = Language::English);

// Checks, without writing anything, that AtomicWriteFile could write `path`
// now (the folder exists and takes a new file, or the file may be rewritten).
bool CheckWritable(const std::filesystem::path& path, std::string& error,
                   Language language = Language::English);

// Reads at most `maxBytes` bytes from the start of a regular file. The open
// never blocks: a FIFO, a device, a socket or a folder is refused at once.
// Fails (with a plain-words reason in `error`) for a missing file and a file
// that cannot be read.
bool ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes,
                  std::vector<std::uint8_t>& out, std::string& error, Language language = Language::English);

// Reads the whole of a regular file of at most `maxBytes` bytes into `out`,
// opening it as ReadFileHead does. A larger file is refused (unread, `out`
// empty) with a reason naming the file and the limit.
bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                   std::string& error, Language language = Language::English);

// Opens an existing file for reading without blocking and only when it is a
// regular file; returns the descriptor (blocking mode restored) or -1 with
// errno set (EISDIR for a folder, EINVAL for any other kind of file).
int OpenRegularForReading(const std::filesystem::path& path);

// True when `a` and `b` name the same existing file, links followed: the
// same device and inode ("x.dat", "./x.dat", a symbolic or a hard link).
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The check every command makes before it writes a file: `output` must not
// be any of `inputs`, the files the command reads (a document exported over
// itself would be lost). False with `error` naming both when it is.
bool CheckNotInput(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                   std::string& error, Language language = Language::English);

// Follows symbolic links from `path` to the path of the file they name (which
// need not exist). Returns false on a loop or a link that cannot be read.
bool ResolveLinks(const std::filesystem::path& path, std::filesystem::path& target, int& err);

// The name prefix shared by this program's temporary files in a folder,
// for the file `name`: ".<name>.vl614-tmp-".
std::string TemporaryPrefix(const std::string& name);

// A reason for an errno value, lower case, in the chosen language.
std::string ErrnoText(int err, Language language);

}  // namespace vl614
