#pragma once

#include <QToolButton>

class MainWindow;

// The main window's "2 reports due" at the right of its menu bar: how many
// entries need a report to the authority and have none, in red when one is
// overdue; a click opens the due list. Hidden when none is due. Counted
// again whenever the main window comes to the front and after Refresh().
class ReportsDueButton : public QToolButton {
    Q_OBJECT
public:
    // Puts the button into mainWindow's menu bar.
    static ReportsDueButton* Install(MainWindow* mainWindow);
    // Every button counts again (a report was made, an entry written).
    static void Refresh();

    void Count();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ReportsDueButton(MainWindow* mainWindow);

    MainWindow* m_mainWindow;
};
