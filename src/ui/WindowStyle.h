#pragma once

#include "ui/Colours.h"

#include <QPalette>

class QWidget;

// The program's fixed colours for every role in every state (active,
// inactive, disabled): dark text on the light window green, black on white
// in fields and lists, light grey buttons. Every role is set, so neither a
// dark system theme nor a theme's palettes for single kinds of control
// (menu bars, menus, lists, buttons) show through anywhere.
QPalette FixedPalette();

// Makes the fixed colours the application's own, for the windows the
// program does not style one by one: message boxes, menus, pop-up lists and
// tool tips. Run once, right after the application object exists.
void UseFixedColours();

// The styling every window applies when it opens, before it is first drawn:
// the fixed colours on the window and on the menus and pop-up lists it owns,
// the panel colours on every rectangle, the pointing hand over every push
// button and check box, and pop-ups that take the mouse wheel only when they
// have the focus.
void ApplyWindowStyle(QWidget* window);
