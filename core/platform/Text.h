// Small text helpers shared by the readers of settings, lists and dialogs.
#pragma once
#include <string>
#include <string_view>

namespace vl614 {

// `s` without the characters of `blanks` at either end.
inline std::string_view TrimView(std::string_view s, std::string_view blanks = " \t") {
  const auto b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}
inline std::string Trim(std::string_view s, std::string_view blanks = " \t") {
  return std::string(TrimView(s, blanks));
}

}  // namespace vl614
