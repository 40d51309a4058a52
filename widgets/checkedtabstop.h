#pragma once

class QButtonGroup;

// An exclusive group of checkable buttons is one stop of the Tab order: Qt gives Tab
// focus to the button last focused and takes it from the others. Once that button is
// hidden (a tab the current keyboard lacks), Tab and Shift+Tab pass the group by. This
// keeps the checked button the group's stop, or the first shown one while the checked
// one is hidden, whenever the check moves or one of the buttons is shown or hidden.
// The buttons are those in the group when it is called.
namespace CheckedTabStop {

void follow(QButtonGroup *group);

}  // namespace CheckedTabStop
