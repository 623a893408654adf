/*
 * Opens each of the application's windows and dialogs by name and checks the Alt letters of a
 * window's controls and menus. OpenWindowNamed maps each name from EveryWindowName to a way of
 * creating that window, parents it to the main window and shows it without a modal loop, so the
 * tests can inspect the widget it returns. MnemonicClashes gathers the letters of the controls
 * that count and reports each letter that two or more texts share. MenuMnemonicProblems walks the
 * menus recursively and reports entries without a letter and clashes within each menu. Both share
 * Collect, which files texts under their letter, and Clashes, which turns each shared letter into
 * one line.
 */
#include "EveryWindow.h"

#include "app/StartupArguments.h"
#include "platform/Clock.h"
#include "stockbook/StockLedger.h"
#include "ui/AboutWindow.h"
#include "ui/DeveloperTestWindow.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/ReceiveWindow.h"
#include "ui/RegisterWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/StockDialogs.h"
#include "ui/StockEntryDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include "platform/widgets/WidgetDialogs.h"

// Every name here has a branch in OpenWindowNamed; a name without a branch would get nullptr back
// from it.
QStringList EveryWindowName() {
    return {QStringLiteral("Tesselo"),
            QStringLiteral("About"),
            QStringLiteral("Settings"),
            QStringLiteral("Help"),
            QStringLiteral("Test window"),
            QStringLiteral("Stock Book"),
            QStringLiteral("Received Certificate"),
            QStringLiteral("New Arrival"),
            QStringLiteral("New Departure"),
            QStringLiteral("Stock Check"),
            QStringLiteral("Print Stock Book")};
}

QWidget* OpenWindowNamed(const QString& name, MainWindow& window, const QString& certificatePdf) {
    QWidget* opened = nullptr;
    if (name == QLatin1String("Tesselo")) {
        opened = &window;
    } else if (name == QLatin1String("About")) {
        opened = AboutWindow::ShowAbout(&window, {});
    } else if (name == QLatin1String("Settings")) {
        opened = SettingsWindow::ShowSetting(&window, window.Settings());
    } else if (name == QLatin1String("Help")) {
        opened = HelpWindow::ShowHelp(&window);
    } else if (name == QLatin1String("Test window")) {
        opened = DeveloperTestWindow::ShowWorker(&window);
    } else if (name == QLatin1String("Stock Book")) {
        opened = RegisterWindow::ShowRegister(&window);
    } else if (name == QLatin1String("Received Certificate")) {
        // ReceiveCertificate does not return the window it opens, so the visible ReceiveWindow is
        // looked up among the top-level widgets; if there are several the last one found wins, and
        // if reading the PDF fails nothing is returned.
        if (window.ReceiveCertificate(certificatePdf)) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<ReceiveWindow*>(widget) && widget->isVisible()) {
                    opened = widget;
                }
            }
        }
    } else if (name == QLatin1String("New Arrival") || name == QLatin1String("New Departure")) {
        const auto mode = name == QLatin1String("New Arrival") ? StockEntryDialog::Mode::Arrival
                                                               : StockEntryDialog::Mode::Departure;
        // Built over an empty StockLedger with today's date from platform::Now, parented to window
        // and deleted when closed, so closing it in a test also frees it.
        auto* dialog = new StockEntryDialog(mode, StockLedger(), platform::Now().date(), &window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        opened = dialog;
    } else if (name == QLatin1String("Stock Check")) {
        auto* dialog = new StockDialog(StockLedger(), &window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        opened = dialog;
    } else if (name == QLatin1String("Print Stock Book")) {
        // The print dialog gets a fixed sample name and address, so its layout can be checked
        // without any settings.
        auto* dialog = new PrintStockBookDialog(QStringLiteral("Anna Müller"),
                                                QStringLiteral("Hauptstr. 1\n12345 Musterstadt"),
                                                platform::Now().date(), &window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        opened = dialog;
    }
    if (opened) {
        // show() rather than exec(), so the call returns at once and the caller can inspect the
        // open window.
        opened->show();
    }
    return opened;
}

namespace {

// Texts without a letter are skipped; every '&' is removed from the stored text, so clash lines
// read like the example in the header.
void Collect(QMap<QString, QStringList>& letters, const QString& text) {
    const QString letter = platform::MnemonicLetter(text);
    if (!letter.isEmpty()) {
        letters[letter] << QString(text).remove(QLatin1Char('&'));
    }
}

// Only letters with two or more texts are reported, each as "letter: text, text"; QMap iterates
// its keys in sorted order.
QStringList Clashes(const QMap<QString, QStringList>& letters) {
    QStringList clashes;
    for (auto it = letters.begin(); it != letters.end(); ++it) {
        if (it.value().size() > 1) {
            clashes << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        }
    }
    return clashes;
}

// Letters are compared only within one menu; each submenu gets its own map through the recursion,
// so the same letter in a menu and in its submenu is not a clash. Separators and hidden entries
// are skipped.
void MenuProblems(const QMenu* menu, QStringList& problems) {
    QMap<QString, QStringList> letters;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        if (platform::MnemonicLetter(action->text()).isEmpty()) {
            problems << QStringLiteral("no letter: ") + action->text();
        }
        Collect(letters, action->text());
        if (action->menu()) {
            MenuProblems(action->menu(), problems);
        }
    }
    problems << Clashes(letters);
}

} // namespace

QStringList MnemonicClashes(const QWidget* window) {
    QMap<QString, QStringList> letters;
    // A control counts only if it belongs to this top-level window and not to a dialog parented to
    // it, and only if it would be visible whenever window is shown.
    const auto counts = [window](const QWidget* control) {
        return control->window() == window && control->isVisibleTo(window);
    };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (counts(button)) {
            Collect(letters, button->text());
        }
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A label counts only if it names a field through a buddy and its text is not rich text.
        if (counts(label) && label->buddy() && label->textFormat() != Qt::RichText) {
            Collect(letters, label->text());
        }
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (counts(box)) {
            Collect(letters, box->title());
        }
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (counts(tabs)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Collect(letters, tabs->tabText(i));
            }
        }
    }
    // The top-level menu titles share a map with the controls; the entries inside those menus are
    // left to MenuMnemonicProblems.
    if (const auto* bar = window->findChild<QMenuBar*>(); bar && bar->window() == window) {
        for (const QAction* action : bar->actions()) {
            Collect(letters, action->text());
        }
    }
    return Clashes(letters);
}

QStringList MenuMnemonicProblems(const QWidget* window) {
    QStringList problems;
    // Top-level menu titles are only checked for having a letter here; clashes among them come
    // from MnemonicClashes.
    if (const auto* bar = window->findChild<QMenuBar*>(); bar && bar->window() == window) {
        for (const QAction* action : bar->actions()) {
            if (platform::MnemonicLetter(action->text()).isEmpty()) {
                problems << QStringLiteral("no letter: ") + action->text();
            }
            if (action->menu()) {
                MenuProblems(action->menu(), problems);
            }
        }
    }
    return problems;
}
