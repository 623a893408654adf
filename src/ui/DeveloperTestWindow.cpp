/*
 * Builds a fixed-layout window of sample controls for developers and keeps the open one in a
 * function-local QPointer. ShowWorker hands that pointer and a factory to ShowSingleWindow.
 * Because the window deletes itself on close, the QPointer falls back to null and a later call
 * builds a fresh window. Only Close is connected to an action. OK and Cancel are reached from the
 * keyboard through keyPressEvent, which stands in for the default-button handling that a QDialog
 * would provide.
 */
#include "ui/DeveloperTestWindow.h"

#include "ui/PlacedControls.h"
#include "ui/SingleWindow.h"
#include "ui/UpDownArrows.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// A QPointer, not a raw pointer, so it turns null by itself once the window is deleted on close.
QPointer<DeveloperTestWindow>& OpenWorker() {
    static QPointer<DeveloperTestWindow> window;
    return window;
}
} // namespace

DeveloperTestWindow* DeveloperTestWindow::ShowWorker(QWidget* mainWindow) {
    // The factory captures mainWindow by value, so a window built on a later call is still
    // parented to it.
    return ShowSingleWindow(OpenWorker(),
                            [mainWindow] { return new DeveloperTestWindow(mainWindow); });
}

DeveloperTestWindow::DeveloperTestWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Developer Tests"));
    resize(600, 400);

    m_closeButton = Placed(new QPushButton(tr("Close"), this), QStringLiteral("closeButton"),
                           QRect(512, 366, 80, 22));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_okButton =
        Placed(new QPushButton(tr("OK"), this), QStringLiteral("okButton"), QRect(28, 366, 80, 20));
    // Outside a QDialog the default flag only marks the button; Return and Enter reach it through
    // keyPressEvent.
    m_okButton->setDefault(true);
    m_cancelButton = Placed(new QPushButton(tr("Cancel"), this), QStringLiteral("cancelButton"),
                            QRect(130, 366, 80, 20));

    m_pictureTextEdit = Placed(new QPlainTextEdit(this), QStringLiteral("pictureTextEdit"),
                               QRect(20, 150, 560, 191));
    m_imageViewer =
        Placed(new QLabel(this), QStringLiteral("imageViewer"), QRect(28, 19, 268, 119));
    m_upDownArrows =
        Placed(new UpDownArrows(this), QStringLiteral("upDownArrows"), QRect(462, 50, 13, 23));

    m_choiceCombo =
        Placed(new QComboBox(this), QStringLiteral("choiceCombo"), QRect(344, 20, 80, 20));
    // Seven identical placeholder items, so the list has something to drop down.
    for (int item = 0; item < 7; ++item) {
        m_choiceCombo->addItem(tr("untitled"));
    }
    m_choiceCombo->setCurrentIndex(0);

    m_editableCombo =
        Placed(new QComboBox(this), QStringLiteral("editableCombo"), QRect(487, 20, 80, 20));
    m_editableCombo->setEditable(true);
    // With no completer the editable combo does not fill in text from its items while typing.
    m_editableCombo->setCompleter(nullptr);

    CentreOnMainScreen(this);
    ApplyWindowStyle(this);
}

void DeveloperTestWindow::keyPressEvent(QKeyEvent* event) {
    // Exact comparison: Return with Shift or Ctrl falls through to the base class, while keypad
    // Enter, which carries KeypadModifier, still counts.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_okButton->click();
            return;
        case Qt::Key_Escape:
            m_cancelButton->click();
            return;
        default:
            break;
        }
    }
    // Reached only by keys that the focused child did not accept, since Qt passes an unaccepted
    // key event up to the parent.
    QWidget::keyPressEvent(event);
}
