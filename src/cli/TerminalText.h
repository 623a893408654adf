#pragma once

#include <QString>

// What the tool prints from a record or a file name comes from someone else:
// a control character in it (ESC, BEL, a C1 control, a line end) would reach
// the terminal as a command or a false line. These replace them before the
// text is printed.

// text on one line, each control character as "?" (as ls shows such names).
QString TerminalText(const QString& text);

// JSON text as nlohmann writes it: its line ends stay, and a control character
// inside a string becomes its \u escape, so that the JSON reads the same.
QString TerminalJson(const QString& json);
