#pragma once

#include <QWidget>

class QLabel;
class QFrame;
class QPushButton;

// The Settings window: a heading and a Close button. The two folders the
// settings file keeps change only through the file dialogs.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the Settings window centred on the main screen, or brings the
    // open one to the front. Returns at once; the window belongs to the main
    // window (may be null) and is discarded when closed.
    static SettingsWindow* ShowSetting(QWidget* mainWindow);

private:
    explicit SettingsWindow(QWidget* mainWindow);

    QLabel* Label1;
    QFrame* Separator1;
    QFrame* Separator2;
    QPushButton* btnClose;
};
