#pragma once

#include "issue/IssueCertificate.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Rectangle;
class QTabWidget;
class RegisterTableModel;
class StockBookPanel;
class ReportsPanel;
class MainWindow;

// "Stock Book": the certificates issued and received, newest first, with a
// search, a choice of direction and the commands to open a certificate, fill
// the form from it again, export the list and remove an entry.
class RegisterWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the window on the register of the main window's settings, or
    // brings the open one to the front. Returns at once; the window belongs
    // to the main window and is discarded when closed.
    static RegisterWindow* ShowRegister(MainWindow* mainWindow);
    // Brings the stock book's page to the front.
    void ShowStockBookPage();
    // The window opened on its page "Reports".
    static RegisterWindow* ShowReports(MainWindow* mainWindow);
    // The open window, if any, reads the register again (an entry was added).
    static void RegisterChanged();
    // After a certificate was issued: the open window shows a new entry; a
    // saved final certificate whose entry could not be written is warned of
    // (naming dataFolder when the failure names no file).
    static void CertificateIssued(const issue::Issued& issued, const QString& dataFolder);

    RegisterTableModel* Model() const { return m_model; }

    // The commands, for the buttons, the keys and the tests.
    void OpenPdf();
    void LoadIntoForm();
    // The listed entries as a spreadsheet (.fods) or as CSV.
    void Export();
    void ExportCsv();
    // Cancels the selected certificate's stock-book entry, after a question.
    void CancelEntry();
    // Reads the register again, keeping the selected entry.
    void Reload();

    // The stock book, the second page.
    StockBookPanel* stockBook = nullptr;
    // The reports to the authority, the third.
    ReportsPanel* reports = nullptr;

signals:
    // The register was read again: the due list may have changed.
    void ReportsMayHaveChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    RegisterWindow(MainWindow* mainWindow, const QString& registerFile);
    void CreateControls();
    void ShowState();
    int SelectedRow() const;
    void SelectEntry(qint64 id);
    enum class ExportKind { Spreadsheet, Csv };
    void ExportAs(ExportKind kind);

    MainWindow* m_mainWindow;
    RegisterTableModel* m_model;

    // The controls; the tests reach them by their object names.
    QTabWidget* m_pageTabs = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QComboBox* m_directionCombo = nullptr; // all, received, issued
    QLabel* m_problemLabel = nullptr;
    QTableView* m_certificatesTable = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_bookStateLabel = nullptr; // what the last check of the stock book found
    Rectangle* m_buttonRow = nullptr;
    QPushButton* m_openPdfButton = nullptr;
    QPushButton* m_loadIntoFormButton = nullptr;
    QPushButton* m_exportSpreadsheetButton = nullptr;
    QPushButton* m_exportCsvButton = nullptr;
    QPushButton* m_cancelCertificateEntryButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
