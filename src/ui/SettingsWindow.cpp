#include "ui/SettingsWindow.h"

#include "ui/PlacedControls.h"
#include "ui/SingleWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<SettingsWindow>& openSetting() {
    static QPointer<SettingsWindow> window;
    return window;
}
} // namespace

SettingsWindow* SettingsWindow::ShowSetting(QWidget* mainWindow) {
    return ShowSingleWindow(openSetting(), [mainWindow] { return new SettingsWindow(mainWindow); });
}

SettingsWindow::SettingsWindow(QWidget* mainWindow) : QWidget(mainWindow, SecondaryWindowFlags) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Settings"));
    setFixedSize(600, 400);

    Label1 =
        Placed(new QLabel(tr("Settings"), this), QStringLiteral("Label1"), QRect(20, 20, 560, 29));
    Label1->setFont(ArialPixelFont(30, true));
    Label1->setTextFormat(Qt::PlainText);
    // The heading's line is taller than its label: sitting on the bottom edge
    // keeps the descenders whole and still leaves room for the capitals.
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    Separator1 = MakeSeparator(this, QStringLiteral("Separator1"), QRect(20, 61, 560, 20));
    Separator2 = MakeSeparator(this, QStringLiteral("Separator2"), QRect(20, 93, 560, 20));

    btnClose = Placed(new QPushButton(tr("Close"), this), QStringLiteral("btnClose"),
                      QRect(500, 350, 80, 30));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    CentreOnMainScreen(this);
    ApplyWindowStyle(this);
}
