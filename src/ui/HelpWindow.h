#pragma once

#include <QWidget>

class QTextBrowser;
class QPushButton;

// "Tesselo Help" (F1): the short keeper's guide in the interface's language,
// built into the program (docs/guide/). Escape or Close closes it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the guide beside the main window, or brings the open one to the front.
    static HelpWindow* ShowHelp(QWidget* mainWindow);

    // The resource of the guide in the interface's language (English when
    // there is none in that language).
    static QString GuideResource();

private:
    explicit HelpWindow(QWidget* mainWindow);

    QTextBrowser* m_guideBrowser;
    QPushButton* m_closeButton;
};
