// The keys of a group of radio buttons: the group is one tab stop, entered
// at its checked button (the dialog opens with the focus there when the group
// comes first), and the arrow keys move the choice inside it.
#pragma once

class QButtonGroup;

// Applies the keys to `group` (an exclusive group) and keeps them as its
// checked button changes.
void UseRadioGroupKeys(QButtonGroup* group);
