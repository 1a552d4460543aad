// The two display languages of the program.
#pragma once

namespace vl614 {

enum class Language { English, Chinese };

// For the parts that still take the language as a flag.
constexpr Language LanguageOf(bool chinese) { return chinese ? Language::Chinese : Language::English; }
constexpr bool IsChinese(Language language) { return language == Language::Chinese; }

}  // namespace vl614
