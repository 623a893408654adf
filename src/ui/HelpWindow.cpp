/*
 * Shows the built-in guide in a secondary window. ShowHelp reuses one window through a
 * function-local QPointer that clears itself when the window deletes itself on close.
 * GuideResource picks the resource name that the current translation gives and falls back to the
 * English guide when that resource is missing. The window loads the guide as a qrc URL into a text
 * browser, adds a Close button and Escape handling, and centres itself on the main window when
 * there is one.
 */
#include "ui/HelpWindow.h"

#include "ui/EscapeCloses.h"
#include "ui/SingleWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
QPointer<HelpWindow>& OpenHelp() {
    static QPointer<HelpWindow> window;
    return window;
}
} // namespace

HelpWindow* HelpWindow::ShowHelp(QWidget* mainWindow) {
    return ShowSingleWindow(OpenHelp(), [mainWindow] { return new HelpWindow(mainWindow); });
}

QString HelpWindow::GuideResource() {
    // Each translation names the guide in its language.
    const QString resource = QCoreApplication::translate(
        "HelpWindow", ":/guide/guide_en.html", "Resource name of the guide in this language");
    // A translation may name a guide that was never built in; checking existence prevents an empty
    // browser.
    return QFile::exists(resource) ? resource : QStringLiteral(":/guide/guide_en.html");
}

HelpWindow::HelpWindow(QWidget* mainWindow)
    : QWidget(mainWindow, SecondaryWindowFlags | Qt::WindowMinMaxButtonsHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Tesselo Help"));
    resize(560, 600);

    auto* layout = new QVBoxLayout(this);
    m_guideBrowser = new QTextBrowser(this);
    m_guideBrowser->setObjectName(QStringLiteral("guideBrowser"));
    // Links are not handed to the system browser.
    m_guideBrowser->setOpenExternalLinks(false);
    // Prefixing "qrc" turns ":/guide/guide_en.html" into "qrc:/guide/guide_en.html", so relative
    // links inside the guide resolve within the resources.
    m_guideBrowser->setSource(QUrl(QStringLiteral("qrc") + GuideResource()));
    layout->addWidget(m_guideBrowser, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_closeButton = new QPushButton(tr("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    CloseOnEscape(this);

    // A null main window is allowed; the window then centres on the main screen.
    if (mainWindow) {
        CentreOnWindow(this, mainWindow);
    } else {
        CentreOnMainScreen(this);
    }
    ApplyWindowStyle(this);
}
