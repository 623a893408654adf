/*
 * Assigns Alt letters to menu entries. For each menu, the letters its entries already carry are
 * collected first. Then each entry without one gets a letter from platform::WithMnemonic that
 * avoids those taken. Submenus are walked recursively, each with its own set of taken letters.
 */
#include "ui/MenuLetters.h"

#include "platform/widgets/WidgetDialogs.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

void GiveLetters(QMenu* menu) {
    QString taken;
    for (const QAction* action : menu->actions()) {
        taken += platform::MnemonicLetter(action->text());
    }
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        if (platform::MnemonicLetter(action->text()).isEmpty()) {
            action->setText(platform::WithMnemonic(action->text(), taken));
            // The newly given letter joins the taken set, so later entries in the same menu avoid
            // it.
            taken += platform::MnemonicLetter(action->text());
        }
        if (action->menu()) {
            GiveLetters(action->menu());
        }
    }
}

} // namespace

void GiveMenuLetters(QMenuBar* bar) {
    for (QAction* action : bar->actions()) {
        if (action->menu()) {
            GiveLetters(action->menu());
        }
    }
}
