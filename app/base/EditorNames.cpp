/*
 * Keeps the fixed table of document editors, each with its command id and English and Chinese
 * names, and looks up a name by command id in the session's display language.
 */
#include "base/EditorNames.h"

#include "base/Commands.h"
#include "base/Globals.h"

const std::array<EditorEntry, 4>& EditorEntries() {
  static const std::array<EditorEntry, 4> entries = {{
      {cmd::kProductInfo, "Product Information", "类型设置"},
      {cmd::kChannelInfo, "Channel Information", "信道信息"},
      {cmd::kOptionalFeatures, "Optional Features", "可选功能"},
      {cmd::kChannelLabels, "Channel Labels", "信道标签"},
  }};
  return entries;
}

QString EditorName(int commandId) {
  for (const EditorEntry& e : EditorEntries())
    if (e.commandId == commandId) return QString::fromUtf8(app::TheSession().IsChinese() ? e.chinese : e.english);
  return QString();
}
