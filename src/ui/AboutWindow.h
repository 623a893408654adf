#pragma once

#include "app/StartupArguments.h"

#include <QWidget>

class QLabel;
class QFrame;
class QPushButton;
class DonationPicture;

// The About window: the application's name, version line with the build
// flags, the donation request with its picture, and the notice line.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the About window centred on the main window, or brings the open
    // one to the front. Returns at once; the window belongs to the main
    // window and is discarded when closed. The version line shows the build
    // flags and options' developer mode.
    static AboutWindow* ShowAbout(QWidget* mainWindow, const StartupOptions& options);

private:
    AboutWindow(QWidget* mainWindow, const StartupOptions& options);
    void Opening(const QWidget* mainWindow);

    const StartupOptions m_options;

    QLabel* m_titleLabel;
    QLabel* m_versionLabel;
    QFrame* m_upperSeparator;
    QLabel* m_donationLabel;
    DonationPicture* m_donationPicture;
    QFrame* m_lowerSeparator;
    QLabel* m_copyrightLabel;
    QPushButton* m_closeButton;
};
