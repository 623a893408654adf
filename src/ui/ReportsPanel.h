#pragma once

#include "app/Settings.h"

#include <QWidget>

#include <memory>
#include <vector>

class CertificateRegister;
class DueReportsModel;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

// The stock book window's page "Reports": the entries that need a report to
// the authority and have none (the due list), and the reports kept, with the
// commands to make a report of the chosen entries or of the stock, to switch
// a species' reports off, and to open, send, copy and mark a kept report.
// Holds its own connection to the register.
class ReportsPanel : public QWidget {
    Q_OBJECT
public:
    ReportsPanel(const QString& registerFile, app::Settings& settings, QWidget* parent = nullptr);
    ~ReportsPanel() override;

    DueReportsModel* Due() const { return m_due; }
    // Reads the due list and the reports again.
    void Reload();
    // Chooses the due entries numbered entries.
    void SelectDue(const std::vector<qint64>& entries);

    // The commands.
    void MakeReport();
    void MakeStockReport();
    void SwitchOffSpecies();
    void OpenReport();
    void SendReport();
    void CopyReport();
    void MarkSent(int how); // a SentBy

    QLabel* dueLabel = nullptr;
    QTableView* dueTable = nullptr;
    QTableWidget* reportsTable = nullptr;
    QPushButton* makeReportButton = nullptr;
    QDateEdit* stockDayEdit = nullptr;
    QPushButton* stockReportButton = nullptr;
    QPushButton* noReportButton = nullptr;
    QPushButton* openReportButton = nullptr;
    QPushButton* sendReportButton = nullptr;
    QPushButton* copyReportButton = nullptr;
    QPushButton* markSentButton = nullptr;

signals:
    void ReportsChanged();

private:
    std::vector<qint64> SelectedDue() const;
    qint64 SelectedReport() const;
    void ShowState();

    app::Settings& m_settings;
    std::unique_ptr<CertificateRegister> m_register;
    DueReportsModel* m_due;
};

// "2 reports due, 1 overdue" for the due list and the main window; empty
// when none is due.
QString DueCountText(int due, int overdue);
