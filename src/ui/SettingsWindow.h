#pragma once

#include "app/Settings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QFrame;
class QPushButton;
class QTabWidget;
class KeeperPage;

// The Settings window: the folder for certificates, whether final
// certificates are recorded in the register and the interface's language on
// the page "General"; the keeper and the authority the reports go to on
// the page "Keeper and Authority".
// Each change holds at once in the settings the window is given (the
// language from the next start on); the settings file is written when the
// window closes and at every quit.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the Settings window centred on the main screen, or brings the
    // open one to the front. Returns at once; the window belongs to the main
    // window (may be null) and is discarded when closed.
    static SettingsWindow* ShowSetting(QWidget* mainWindow, app::Settings& settings);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SettingsWindow(QWidget* mainWindow, app::Settings& settings);
    void ShowSettings();
    void ChooseFolder();

    QLabel* m_titleLabel;
    QFrame* m_upperSeparator;
    QLabel* m_documentsFolderLabel;
    QLineEdit* m_documentsFolderEdit;
    QPushButton* m_chooseFolderButton;
    QTabWidget* m_tabs;
    QCheckBox* m_recordInRegisterCheck;
    QLabel* m_languageLabel;
    QComboBox* m_languageCombo;
    QLabel* m_languageNoteLabel;
    KeeperPage* m_keeperPage;
    QPushButton* m_closeButton;
    app::Settings& m_settings;
    bool m_changed = false; // a setting changed since the window opened
};
