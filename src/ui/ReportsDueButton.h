#pragma once

#include <QDate>
#include <QToolButton>

#include <memory>

class CertificateRegister;
class MainWindow;

// The main window's "2 reports due" at the right of its menu bar: how many
// entries need a report to the authority and have none, in red when one is
// overdue; a click opens the due list. Hidden when none is due. Counted
// again whenever the main window comes to the front and after Refresh(),
// when the register, the day or the days allowed changed since: a large
// book is not read at every click into the window.
class ReportsDueButton : public QToolButton {
    Q_OBJECT
public:
    // Puts the button into mainWindow's menu bar.
    static ReportsDueButton* Install(MainWindow* mainWindow);
    // Every button counts again (a report was made, an entry written).
    static void Refresh();

    void Count();
    ~ReportsDueButton() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ReportsDueButton(MainWindow* mainWindow);

    MainWindow* m_mainWindow;
    std::unique_ptr<CertificateRegister> m_book;
    // What the last count was made of.
    qint64 m_counted = -2; // the register's change count
    QDate m_countedOn;
    int m_countedDays = -1;
};
