#pragma once

class QMenuBar;

// Gives every entry of the bar's menus (and their submenus) an Alt letter
// of its own within its menu: an entry written with one keeps it, the
// others take their first letter still free. Run once the menus are
// complete, so that entries added anywhere are served alike.
void GiveMenuLetters(QMenuBar* bar);
