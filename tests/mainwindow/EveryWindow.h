#pragma once

// Every window and dialog Tesselo opens, by name, for the tests that walk
// them all (on a small screen, for mnemonics, in both languages).

#include <QString>
#include <QStringList>

class MainWindow;
class QWidget;

// The names OpenWindowNamed knows.
QStringList EveryWindowName();
// Opens (shows, without a modal loop) the window or dialog of that name
// beside window; a received certificate is read from certificatePdf. The
// main window itself is "Tesselo".
QWidget* OpenWindowNamed(const QString& name, MainWindow& window, const QString& certificatePdf);

// The Alt letters two controls of window share ("f: PDF ö&ffnen, Ins
// &Formular laden"), counting its buttons, labels that name a field, group
// boxes, tabs and its menu bar's menus; controls hidden, or in another
// window, do not count.
QStringList MnemonicClashes(const QWidget* window);
// Entries of the menus of window's menu bar (and their submenus) without an
// Alt letter, or sharing one within their menu.
QStringList MenuMnemonicProblems(const QWidget* window);
