// Manual pages in roff (man(7) macros), written from the programs' own
// usage tables so that a page says what --help says.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vl614 {

struct ManSection {
  std::string title;                                       // "OPTIONS", "EXIT STATUS", ...
  std::string text;                                        // a paragraph before the items ("" none)
  std::vector<std::pair<std::string, std::string>> items;  // tagged paragraphs: tag, text
};

struct ManPageSource {
  std::string name;                   // "vl614"
  std::string summary;                // the NAME line after the dash
  std::string version;                // "vl614 1.0"
  std::vector<std::string> synopsis;  // one line each, starting with the name
  std::string description;
  std::vector<ManSection> sections;
};

// Text made safe for roff: backslashes, hyphens (as \-), and a leading dot
// or quote of a line.
std::string RoffText(std::string_view text);

// The page, section 1.
std::string WriteManPage(const ManPageSource& page);

}  // namespace vl614
