// Names for screen readers. Buttons and check boxes speak their own text,
// but an edit box, a list or a table has a name only when one is given: most
// take it from the label the user sees beside them, so a dialog does not
// repeat each of its labels.
#pragma once

class QWidget;

namespace app {

// Gives every control inside `root` that a keyboard user can reach and that
// has no accessible name yet the text of the label in front of it: the
// cell to its left in a grid layout, its label in a form layout, or the
// label before it in a row or column of widgets (without '&' and a closing
// colon). Controls with a name keep it.
void NameControlsFromLabels(QWidget* root);

// From now on, NameControlsFromLabels() for every window of the program as
// it is shown (dialogs, message boxes, the help viewer). Calls after the
// first change nothing.
void NameControlsOfEveryWindow();

}  // namespace app
