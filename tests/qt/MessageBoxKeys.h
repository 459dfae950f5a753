#pragma once

#include <QString>

// Presses Enter in the message box that is up, the way a user does: in the box once it has
// become the active window and its focus lies inside it. Returns the box's text, empty when no
// box was up. Meant to run from a timer started before the box opens.
QString PressEnterInTheBox();
