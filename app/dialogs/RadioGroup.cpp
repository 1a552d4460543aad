#include "dialogs/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {
// Only the checked button takes Tab (all of them while none is checked);
// the others still take the focus by click and by the arrows (Qt moves the
// focus and the check together inside an exclusive group).
void UpdateTabStops(QButtonGroup* group) {
  const QAbstractButton* checked = group->checkedButton();
  for (QAbstractButton* b : group->buttons())
    b->setFocusPolicy(!checked || b == checked ? Qt::StrongFocus : Qt::ClickFocus);
}
}  // namespace

void UseRadioGroupKeys(QButtonGroup* group) {
  group->setExclusive(true);
  UpdateTabStops(group);
  QObject::connect(group, &QButtonGroup::buttonToggled, group, [group] { UpdateTabStops(group); });
}
