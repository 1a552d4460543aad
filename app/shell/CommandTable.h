// The commands of the main window in one table: their texts, status prompts,
// tooltips, keys and the rules that enable them, and the layout of the menus
// and the toolbar built from it.
#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>
#include <span>

#include "base/Icons.h"

class CProgramDoc;

namespace cmd {

enum Flag : unsigned {
  kCheckable = 1u << 0,
  // Enabled only while a document window is active.
  kNeedsDocument = 1u << 1,
  // Disabled while a radio transfer holds the documents (it would close,
  // replace or edit one, or take the port).
  kHeldDuringTransfer = 1u << 2,
  // Changes the active document: disabled while a transfer holds it.
  kEditsDocument = 1u << 3,
};

struct Command {
  int id;
  // Source texts, translated in the main window's context.
  const char* text;
  const char* prompt;
  const char* tip;
  // Key sequences separated by "; " (empty: none).
  const char* keys;
  unsigned flags;
  // A further condition on the active document (Undo, Redo).
  bool (CProgramDoc::*ready)() const = nullptr;
  // Where a checkable command reads its check mark from, if not from itself.
  bool (*checked)() = nullptr;

  bool Has(Flag f) const { return (flags & f) != 0; }
};

std::span<const Command> Commands();
// The entry of `id`, null for an id outside the table.
const Command* FindCommand(int id);

// The translated texts and keys of an entry.
QString Text(const Command& c);
QString Prompt(const Command& c);
QString ToolTip(const Command& c);
QList<QKeySequence> Keys(const Command& c);

// Whether a command may run now.
bool Enabled(const Command& c, const CProgramDoc* activeDoc, bool transferHoldsDocuments);

// A menu: its title and its items (0 for a separator).
struct MenuLayout {
  const char* title;
  QList<int> items;
};
// Menu 128 (no document window) and menu 129 (document windows).
const QList<MenuLayout>& Menu128Layout();
const QList<MenuLayout>& Menu129Layout();

struct ToolButton {
  int id;  // 0 for a separator
  icons::Button picture;
};
const QList<ToolButton>& ToolBarLayout();

}  // namespace cmd
