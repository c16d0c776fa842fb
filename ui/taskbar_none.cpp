#include "taskbar.h"

// This platform's windows carry no task-bar request the game could make
// without changing their kind.
void keepOutOfTaskBar(QWidget*)
{
}
