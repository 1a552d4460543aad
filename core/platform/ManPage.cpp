/*
 * Builds a section-1 man page as roff text from a ManPageSource, passing each piece of text
 * through RoffText so that a backslash, hyphen or line-leading dot or quote prints as itself.
 */
#include "platform/ManPage.h"

#include <cctype>

namespace vl614 {

std::string RoffText(std::string_view text) {
  std::string out;
  bool lineStart = true;
  for (const char c : text) {
    // A dot or quote at the start of a line would begin a roff request; the zero-width "\&" in
    // front keeps it as text.
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    switch (c) {
      case '\\': out += "\\e"; break;
      case '-': out += "\\-"; break;
      default: out += c; break;
    }
    lineStart = c == '\n';
  }
  return out;
}

std::string WriteManPage(const ManPageSource& page) {
  std::string upper;
  for (const char c : page.name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string out = ".TH " + upper + " 1 \"\" \"" + RoffText(page.version) + "\" \"User Commands\"\n";
  out += ".SH NAME\n" + RoffText(page.name) + " \\- " + RoffText(page.summary) + "\n";
  out += ".SH SYNOPSIS\n";
  // ".br" goes between synopsis lines only, so each stays on its own output line.
  for (std::size_t i = 0; i < page.synopsis.size(); ++i) out += (i ? ".br\n" : "") + RoffText(page.synopsis[i]) + "\n";
  out += ".SH DESCRIPTION\n" + RoffText(page.description) + "\n";
  for (const ManSection& s : page.sections) {
    out += ".SH " + RoffText(s.title) + "\n";
    if (!s.text.empty()) out += RoffText(s.text) + "\n";
    for (const auto& [tag, text] : s.items) out += ".TP\n.B " + RoffText(tag) + "\n" + RoffText(text) + "\n";
  }
  return out;
}

}  // namespace vl614
