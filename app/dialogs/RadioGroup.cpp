#include "dialogs/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>

namespace {
// Only the checked button takes Tab (all of them while none is checked);
// the others still take the focus by click and by the arrows (Qt moves the
// focus and the check together inside an exclusive group).
void UpdateTabStops(QButtonGroup* group) {
  const QAbstractButton* checked = group->checkedButton();
  for (QAbstractButton* b : group->buttons())
    b->setFocusPolicy(!checked || b == checked ? Qt::StrongFocus : Qt::ClickFocus);
}
// Shows the focus ring in the window from its first activation on (Qt shows
// it only after a Tab otherwise).
class FocusRing : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      window->setAttribute(Qt::WA_KeyboardFocusChange);
      if (QWidget* focus = window->focusWidget()) focus->update();
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void UseRadioGroupKeys(QButtonGroup* group) {
  group->setExclusive(true);
  UpdateTabStops(group);
  // The dialog opens with the focus ring showing, as after a Tab.
  if (QAbstractButton* first = group->buttons().value(0)) first->window()->installEventFilter(new FocusRing(group));
  QObject::connect(group, &QButtonGroup::buttonToggled, group, [group] { UpdateTabStops(group); });
}
