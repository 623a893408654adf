// The window's title, its developer controls and the stack of panels.
#include "ui/MainWindow.h"

#include "app/App.h"
#include "app/Version.h"
#include "ui/Rectangle.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

// The title is the program name, " - V", the version, then a suffix that BuildFlagsSuffix derives
// from the beta build flag and the developer mode setting.
QString MainWindow::TitleText() const {
    return app::ProgramName + QStringLiteral(" - V") + ProgramVersion() +
           BuildFlagsSuffix(BetaBuild, m_options.developerMode);
}

void MainWindow::ResizeWindow() {
    // m is the gap in pixels between the window edge and the panels and between neighbouring
    // panels.
    constexpr int m = 5;

    const QString title = TitleText();
    m_developerTestButton->setVisible(m_options.developerMode);
    m_developerMenuButton->setVisible(m_options.developerMode);
    ApplyDeveloperMode();
    setWindowTitle(title);

    constexpr int panelWidth = 700; // the full-width panels
    // With the constants above the window is 2 * 5 + 700 = 710 pixels wide.
    constexpr int windowWidth = 2 * m + panelWidth;

    // Rows are stacked top to bottom. Each time y moves on, it adds the height of one named panel
    // of the row just placed plus m, so that panel's height sets the row's height.
    int y = m;
    m_newOwnerPanel->move(m, y);
    // The previous owner panel is right-aligned, at x = 710 - its width - 5.
    m_previousOwnerPanel->move(windowWidth - m_previousOwnerPanel->width() - m, y);

    y += m_newOwnerPanel->height() + m;
    m_speciesPanel->move(m, y);

    y += m_speciesPanel->height() + m;
    m_quantityPanel->move(m, y);
    // The males panel's x comes from the width of the details panel, which sits at x = m in the
    // next row, not from the quantity panel beside it. The sex panels thus start where the column
    // to the right of the details panel starts.
    m_malesPanel->move(m + m_detailsPanel->width() + m, y);
    m_femalesPanel->move(m_malesPanel->x() + m_malesPanel->width() + m, y);
    m_unknownSexPanel->move(m_femalesPanel->x() + m_femalesPanel->width() + m, y);

    y += m_quantityPanel->height() + m;
    m_detailsPanel->move(m, y);
    m_markingPanel->move(windowWidth - m_markingPanel->width() - m, y);

    y += m_markingPanel->height() + m;
    m_originCombo->move(m, y);

    y += m_originCombo->height() + m;
    m_ownBreedingPanel->setGeometry(m, y, panelWidth, m_ownBreedingPanel->height());
    // The other three origin panels get the own breeding panel's position and width and are
    // hidden. ApplyOriginRule later shows the one that matches the origin row. Only the own
    // breeding panel's height moves y on.
    for (Rectangle* group : {m_oldStockPanel, m_importPanel, m_otherBreederPanel}) {
        group->setGeometry(m_ownBreedingPanel->x(), m_ownBreedingPanel->y(), panelWidth,
                           group->height());
        group->hide();
    }

    y += m_ownBreedingPanel->height() + m;
    m_remarkPanel->setGeometry(m, y, panelWidth, m_remarkPanel->height());

    y += m_remarkPanel->height() + m;
    m_placeAndDatePanel->move(m, y);

    y += m_placeAndDatePanel->height() + m;
    m_commandPanel->move(m, y);

    const int windowHeight = y + m_commandPanel->height() + m;
    // The content area has the computed size and the window cannot be
    // resized (unless the screen is too small for it, see PlaceOnScreen).
    ContentArea()->setFixedSize(windowWidth, windowHeight);
    // The window's fixed height is the content height plus the menu bar's preferred height.
    setFixedSize(windowWidth, windowHeight + menuBar()->sizeHint().height());
}

QWidget* MainWindow::ContentArea() const {
    return m_contentArea;
}
