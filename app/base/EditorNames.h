// The editors of a document as the navigation tree lists them, with
// the command each one runs. The document window's title is the name of
// the channel editor.
#pragma once
#include <QString>
#include <array>

struct EditorEntry {
  int commandId;
  const char* english;
  const char* chinese;
};

// In tree order: Product Information, Channel Information, Optional
// Features, Channel Labels.
const std::array<EditorEntry, 4>& EditorEntries();
// The name of an editor's command in the display language ("" for another id).
QString EditorName(int commandId);
