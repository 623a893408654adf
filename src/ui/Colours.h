#pragma once

#include "app/Globals.h"

#include <QColor>

// A colour of the global state as Qt draws it.
QColor ToQColor(globals::Colour colour);
