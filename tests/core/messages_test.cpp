#include <gtest/gtest.h>

#include <set>
#include <string>

#include "messages/Messages.h"

using namespace vl614;

namespace {

// The argument numbers {n} a text takes.
std::set<char> Arguments(std::string_view text) {
  std::set<char> args;
  for (std::size_t i = 0; i + 2 < text.size(); ++i)
    if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') args.insert(text[i + 1]);
  return args;
}

}  // namespace

// Every id has a text in both languages, and both take the same arguments:
// a translation that drops or invents one loses a file name or a reason.
TEST(Messages, EveryIdHasBothTextsWithTheSameArguments) {
  for (int i = 0; i < static_cast<int>(MessageId::Count); ++i) {
    const auto id = static_cast<MessageId>(i);
    SCOPED_TRACE("message id " + std::to_string(i));
    const std::string_view en = Text(id, Language::English), zh = Text(id, Language::Chinese);
    EXPECT_FALSE(en.empty());
    EXPECT_FALSE(zh.empty());
    EXPECT_EQ(Arguments(en), Arguments(zh));
  }
}

TEST(Messages, FormatFillsTheArgumentsOfTheChosenLanguage) {
  EXPECT_EQ(Format(MessageId::ReadBackLine, Language::English, {"Power", "Low", "High"}),
            "Power: radio Low, document High");
  EXPECT_EQ(Format(MessageId::ReadBackLine, Language::Chinese, {"功率", "低", "高"}), "功率：电台 低，文档 高");
  EXPECT_EQ(Text(MessageId::Count, Language::English), "");
}
