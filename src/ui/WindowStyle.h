#pragma once

#include "ui/Colours.h"

class QWidget;

// The styling every window applies when it opens, before it is first drawn:
// the window background, the panel colours on every rectangle, and the
// pointing hand over every push button and check box. The window's own
// palette is fixed, so the system theme cannot recolour it.
void ApplyWindowStyle(QWidget* window);
