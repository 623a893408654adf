#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class UpDownArrows;

// The developer test window: controls to try things out with, none of which
// does anything but the Close button.
class DeveloperTestWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the test window centred on the main screen, or brings the open
    // one to the front. Returns at once; the window belongs to the main
    // window (may be null) and is discarded when closed.
    static DeveloperTestWindow* ShowWorker(QWidget* mainWindow);

protected:
    // Return and Enter press the default button, Escape the cancel button,
    // when the control with the focus leaves the key alone.
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit DeveloperTestWindow(QWidget* mainWindow);

    QPushButton* m_closeButton;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QPlainTextEdit* m_pictureTextEdit;
    QLabel* m_imageViewer;
    UpDownArrows* m_upDownArrows;
    QComboBox* m_choiceCombo;
    QComboBox* m_editableCombo;
};
