/*
 * Implements the in-place cell editors. CCellEdit lets QLineEdit apply each key press and then
 * takes the edit back if the text no longer fits the box. CCellListStyle narrows the combo box's
 * arrow button and widens its edit field to match. CCellList keeps a typed prefix that is reset
 * after the keyboard input interval, and picks the first item that begins with it.
 */
#include "editor/CellEditors.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyleOptionComplex>

CCellEdit::CCellEdit(QWidget* parent) : QLineEdit(parent) { setFrame(false); }

// The text and cursor are saved before the base class handles the key, so a key that makes the
// text too wide can be undone exactly.
void CCellEdit::keyPressEvent(QKeyEvent* event) {
  const QString before = text();
  const int position = cursorPosition();
  QLineEdit::keyPressEvent(event);
  if (text() != before && !Fits()) {
    setText(before);
    setCursorPosition(position);
  }
}

bool CCellEdit::Fits() const {
  // The usable width is the contents rect less the 4 pixels the line edit keeps for its own
  // margins.
  const int room = contentsRect().width() - 4;  // the line edit's own inner margins
  // A box with no usable width yet, for example before it is laid out, accepts any text rather
  // than refusing every key.
  return room <= 0 || fontMetrics().horizontalAdvance(text()) <= room;
}

QRect CCellListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                     const QWidget* widget) const {
  if (control == CC_ComboBox) {
    const QRect r = option->rect;
    // The arrow takes the rightmost kButtonWidth pixels. For a box 80 pixels wide at x 0, right()
    // is 79, so the arrow spans x 68 to 79.
    if (sub == SC_ComboBoxArrow) return QRect(r.right() - kButtonWidth + 1, r.top(), kButtonWidth, r.height());
    // The edit field starts 2 pixels in and stops 1 pixel short of the arrow. Both sizes are
    // clamped at 0 so a very small box gives no negative rect.
    if (sub == SC_ComboBoxEditField)
      return QRect(r.left() + 2, r.top() + 1, qMax(0, r.width() - kButtonWidth - 3), qMax(0, r.height() - 2));
  }
  return QProxyStyle::subControlRect(control, option, sub, widget);
}

CCellList::CCellList(QWidget* parent) : QComboBox(parent) {
  // The drop-down part opens below the box with a fixed number of rows,
  // whatever the platform style would do on its own.
  setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

// The owner calls this on each opening over a cell. The invalidated timer makes the next typed
// text start a new prefix.
void CCellList::ResetTyping() {
  m_typed.clear();
  m_typing.invalidate();
}

void CCellList::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Non-printing keys and Ctrl or Alt shortcuts keep the combo box's own handling, such as arrows
  // and opening the list.
  if (text.isEmpty() || !text.at(0).isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QComboBox::keyPressEvent(event);
    return;
  }
  // A pause longer than the platform's keyboard input interval starts a new prefix.
  if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval()) m_typed.clear();
  // Space only opens the list when it starts a prefix. Inside a prefix it is typed like any other
  // character.
  if (m_typed.isEmpty() && text == QLatin1String(" ")) {
    QComboBox::keyPressEvent(event);  // Space opens the drop-down part
    return;
  }
  event->accept();
  Type(text);
}

void CCellList::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty()) {
    QComboBox::inputMethodEvent(event);
    return;
  }
  event->accept();
  // Committed input method text follows the same timeout rule as key presses before it is added to
  // the prefix.
  if (!m_typing.isValid() || m_typing.elapsed() > QApplication::keyboardInputInterval()) m_typed.clear();
  Type(event->commitString());
}

// Restarting the timer here is what lets the next character, if it comes in time, extend this
// prefix.
void CCellList::Type(const QString& text) {
  m_typing.start();
  m_typed += text;
  for (int i = 0; i < count(); ++i) {
    if (itemText(i).startsWith(m_typed, Qt::CaseInsensitive)) {
      setCurrentIndex(i);
      return;
    }
  }
  // No entry begins with the prefix: a letter typed again steps on.
  if (m_typed.count(m_typed.front()) != m_typed.size()) return;
  // The search starts after the current entry and wraps with the modulo. Because k runs from 1 to
  // count-1, the current entry itself is never picked again. With 5 entries and entry 3 current,
  // it checks 4, 0, 1 and 2.
  for (int k = 1; k < count(); ++k) {
    const int i = (currentIndex() + k) % count();
    if (itemText(i).startsWith(m_typed.front(), Qt::CaseInsensitive)) {
      setCurrentIndex(i);
      return;
    }
  }
}
