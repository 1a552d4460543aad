/*
 * Gives keyboard-reachable controls with no accessible name the words of the label beside them in
 * their layout. NameControlsFromLabels walks every layout under a root widget and skips controls
 * that NeedsName rejects. LabelBefore finds the label in front according to the layout's kind, and
 * LabelWords reduces its text to plain words. NameControlsOfEveryWindow installs one
 * application-wide event filter that runs the same pass on each window as it is shown, so windows
 * made later are covered without a call of their own.
 */
#include "base/AccessibleNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

namespace app {

namespace {

// The text a label shows, as words: no markup, no mnemonic '&', no colon
// at the end.
QString LabelWords(const QLabel* label) {
  // Rich text becomes plain text first so that tags never reach the name; plain text is used as it
  // is.
  QString text = Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                    : label->text();
  QString words;
  for (int i = 0; i < text.size(); ++i) {
    // A '&' is dropped and the character after it is kept, so "&Name" gives "Name" and "&&" gives
    // one '&'; a lone '&' at the very end stays.
    if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;  // "&&" is one '&'
    words += text.at(i);
  }
  words = words.simplified();
  while (words.endsWith(QLatin1Char(':')) || words.endsWith(QChar(0xFF1A))) words.chop(1);
  return words.trimmed();
}

const QLabel* LabelOf(const QLayoutItem* item) {
  return item && item->widget() ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
}

// The label in front of the widget at `index` of `layout`, if any.
const QLabel* LabelBefore(QLayout* layout, int index) {
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    // The label must sit in the same row, one column to the left of the item's first column; an
    // item in column 0 has none.
    grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    return col > 0 ? LabelOf(grid->itemAtPosition(row, col - 1)) : nullptr;
  }
  if (auto* form = qobject_cast<QFormLayout*>(layout)) {
    QWidget* field = layout->itemAt(index)->widget();
    return qobject_cast<const QLabel*>(form->labelForField(field));
  }
  // In a row or column the label is the item just before; the first item has none.
  if (qobject_cast<QBoxLayout*>(layout)) return index > 0 ? LabelOf(layout->itemAt(index - 1)) : nullptr;
  return nullptr;
}

bool NeedsName(const QWidget* w) {
  // Skips controls that Tab does not reach, controls whose focus goes to a proxy, and buttons,
  // which speak their own text.
  if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || qobject_cast<const QAbstractButton*>(w)) return false;
  if (!w->accessibleName().isEmpty()) return false;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
  // A name that the accessibility interface already derives counts as a name; a control with no
  // interface is named.
  return !iface || iface->text(QAccessible::Name).trimmed().isEmpty();
}

class CWindowNamer : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
      NameControlsFromLabels(static_cast<QWidget*>(watched));
    // Returning false passes every event on to its receiver; the filter only watches.
    return false;
  }
};

}  // namespace

void NameControlsOfEveryWindow() {
  static CWindowNamer* namer = nullptr;
  // The static pointer makes every later call a no-op; with no application object there is nothing
  // to filter.
  if (namer || !qApp) return;
  // Parented to the application, so the filter lives as long as the application.
  namer = new CWindowNamer(qApp);
  qApp->installEventFilter(namer);
}

void NameControlsFromLabels(QWidget* root) {
  QList<QLayout*> layouts = root->findChildren<QLayout*>();
  for (QLayout* layout : layouts) {
    for (int i = 0; i < layout->count(); ++i) {
      QWidget* w = layout->itemAt(i)->widget();
      if (!w || !NeedsName(w)) continue;
      if (const QLabel* label = LabelBefore(layout, i)) {
        const QString words = LabelWords(label);
        // A label with no words leaves the control unnamed rather than giving it an empty name.
        if (!words.isEmpty()) w->setAccessibleName(words);
      }
    }
  }
}

}  // namespace app
