#pragma once

#include "app/modGolbalVariables.h"

#include <QColor>

// A colour of the global state as Qt draws it.
QColor ToQColor(modGolbalVariables::Colour colour);
