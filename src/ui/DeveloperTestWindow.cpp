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
QPointer<DeveloperTestWindow>& openWorker() {
    static QPointer<DeveloperTestWindow> window;
    return window;
}
} // namespace

DeveloperTestWindow* DeveloperTestWindow::ShowWorker(QWidget* mainWindow) {
    return ShowSingleWindow(openWorker(),
                            [mainWindow] { return new DeveloperTestWindow(mainWindow); });
}

DeveloperTestWindow::DeveloperTestWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Untitled"));
    resize(600, 400);

    btnClose = Placed(new QPushButton(tr("Close"), this), QStringLiteral("btnClose"),
                      QRect(512, 366, 80, 22));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    Button1 =
        Placed(new QPushButton(tr("OK"), this), QStringLiteral("Button1"), QRect(28, 366, 80, 20));
    Button1->setDefault(true);
    Button2 = Placed(new QPushButton(tr("Cancel"), this), QStringLiteral("Button2"),
                     QRect(130, 366, 80, 20));

    txtPictureString = Placed(new QPlainTextEdit(this), QStringLiteral("txtPictureString"),
                              QRect(20, 150, 560, 191));
    ImageViewer1 =
        Placed(new QLabel(this), QStringLiteral("ImageViewer1"), QRect(28, 19, 268, 119));
    UpDownArrows1 =
        Placed(new UpDownArrows(this), QStringLiteral("UpDownArrows1"), QRect(462, 50, 13, 23));

    PopupMenu1 = Placed(new QComboBox(this), QStringLiteral("PopupMenu1"), QRect(344, 20, 80, 20));
    for (int item = 0; item < 7; ++item) {
        PopupMenu1->addItem(tr("untitled"));
    }
    PopupMenu1->setCurrentIndex(0);

    ComboBox1 = Placed(new QComboBox(this), QStringLiteral("ComboBox1"), QRect(487, 20, 80, 20));
    ComboBox1->setEditable(true);
    ComboBox1->setCompleter(nullptr);

    CentreOnMainScreen(this);
    ApplyWindowStyle(this);
}

void DeveloperTestWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Button1->click();
            return;
        case Qt::Key_Escape:
            Button2->click();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}
