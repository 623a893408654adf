// The window's title, its developer controls and the stack of panels.
#include "ui/MainWindow.h"

#include "app/App.h"
#include "app/Version.h"
#include "ui/Rectangle.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

QString MainWindow::TitleText() const {
    return app::ProgramName + QStringLiteral(" - V") + ProgramVersion() +
           BuildFlagsSuffix(BetaBuild, m_options.developerMode);
}

void MainWindow::ResizeWindow() {
    constexpr int m = 5;

    const QString title = TitleText();
    btnTest->setVisible(m_options.developerMode);
    bvbMenue->setVisible(m_options.developerMode);
    ApplyDeveloperMode();
    setWindowTitle(title);

    constexpr int panelWidth = 700; // the full-width panels
    constexpr int windowWidth = 2 * m + panelWidth;

    int y = m;
    recNewOwner->move(m, y);
    recOldOwner->move(windowWidth - recOldOwner->width() - m, y);

    y += recNewOwner->height() + m;
    recScientificName->move(m, y);

    y += recScientificName->height() + m;
    recQuantity->move(m, y);
    recSexMale->move(m + recAge->width() + m, y);
    recSexFemale->move(recSexMale->x() + recSexMale->width() + m, y);
    recSexUnkown->move(recSexFemale->x() + recSexFemale->width() + m, y);

    y += recQuantity->height() + m;
    recAge->move(m, y);
    recMarking->move(windowWidth - recMarking->width() - m, y);

    y += recMarking->height() + m;
    cmbHerkunft->move(m, y);

    y += cmbHerkunft->height() + m;
    recOwnBreed->setGeometry(m, y, panelWidth, recOwnBreed->height());
    for (Rectangle* group : {recBeforeProtected, recImport, recOtherBreed}) {
        group->setGeometry(recOwnBreed->x(), recOwnBreed->y(), panelWidth, group->height());
        group->hide();
    }

    y += recOwnBreed->height() + m;
    recRemark->setGeometry(m, y, panelWidth, recRemark->height());

    y += recRemark->height() + m;
    recPladAndDate->move(m, y);

    y += recPladAndDate->height() + m;
    recButton->move(m, y);

    const int windowHeight = y + recButton->height() + m;
    // The content area has the computed size and the window cannot be
    // resized (unless the screen is too small for it, see PlaceOnScreen).
    ContentArea()->setFixedSize(windowWidth, windowHeight);
    setFixedSize(windowWidth, windowHeight + menuBar()->sizeHint().height());
}

QWidget* MainWindow::ContentArea() const {
    return contentArea;
}
