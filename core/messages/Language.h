// The two display languages of the program.
#pragma once
#include <string_view>

namespace vl614 {

enum class Language { English, Chinese };

// A language from a yes/no value (a table of test cases, a fuzzer's input byte).
constexpr Language LanguageOf(bool chinese) { return chinese ? Language::Chinese : Language::English; }
constexpr bool IsChinese(Language language) { return language == Language::Chinese; }

// The display language of the settings value "Setup"/"Language", which is
// also the name of the settings section of that language's texts: Chinese
// for exactly "Chinese", English for anything else.
constexpr Language LanguageOfSetting(std::string_view value) {
  return value == "Chinese" ? Language::Chinese : Language::English;
}
// The section name of a language whose settings value is not known.
constexpr const char* SettingOfLanguage(Language language) { return IsChinese(language) ? "Chinese" : "English"; }

}  // namespace vl614
