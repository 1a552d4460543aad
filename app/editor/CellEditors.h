// The in-place editors the channel grid floats over a cell: a line edit for
// the frequencies and drop-down lists for the other columns.
#pragma once
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProxyStyle>

class QInputMethodEvent;
class QKeyEvent;

// The Rx and Tx editors: no frame, and no horizontal scrolling, so typing
// stops once the text fills the box.
class CCellEdit : public QLineEdit {
 public:
  explicit CCellEdit(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Fits() const;
};

// The look of the list editors: a narrow drop-down button, so that the
// entry shown fills the cell as its text does in the table.
class CCellListStyle : public QProxyStyle {
 public:
  static constexpr int kButtonWidth = 12;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
};

// The list editors. Typing selects by prefix: the letters typed in quick
// succession since the list was opened, matched case-insensitively from the
// top; when no entry begins with them, the same letter typed again steps to
// the next entry that begins with it ("DD" after D023N gives D025N). Every
// opening over a cell starts a new prefix, so what was typed into the list of
// the row before does not carry over.
class CCellList : public QComboBox {
 public:
  explicit CCellList(QWidget* parent);

  void ResetTyping();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Text from an input method is typed the same way.
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void Type(const QString& text);

  QString m_typed;
  QElapsedTimer m_typing;
};
