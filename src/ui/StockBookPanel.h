#pragma once

#include "app/Settings.h"
#include "stockbook/StockEntry.h"

#include <QWidget>

#include <memory>

class CertificateRegister;
class QLabel;
class QPushButton;
class QTableView;
class StockEntryTableModel;

// The stock book's entries in the stock book window: every arrival,
// departure and cancellation, newest first, with the commands that write
// entries by hand, take one back, check the book, show the stock, print the
// book and export its papers. Holds its own connection to the register;
// settings (which outlive the panel) give the folder for its files and the
// keeper's name for the printed book.
class StockBookPanel : public QWidget {
    Q_OBJECT
public:
    StockBookPanel(const QString& registerFile, app::Settings& settings, QWidget* parent = nullptr);
    ~StockBookPanel() override;

    StockEntryTableModel* Model() const { return m_model; }
    CertificateRegister& Book() { return *m_register; }

    // Reads the book again, keeping the selected entry.
    void Reload();
    // What the chain check of the last reading found outside Tesselo, in
    // words; empty when the book is intact.
    QString ChainFindings() const { return m_chainFindings; }
    // Selects the entry number.
    void SelectEntry(qint64 number);
    // The selected entry's running number, or 0.
    qint64 SelectedEntry() const;

    // The commands. The dialogs open window-modal and write when accepted.
    void NewArrival();
    // "New Arrival" filled with what prefill holds (kind, species, animals, marking).
    void NewArrival(const StockEntry& prefill);
    void NewDeparture();
    // Asks first, then cancels the selected entry.
    void CancelEntry();
    // Asks first, then cancels the entry number.
    void CancelEntryNumber(qint64 number);
    // Lets the keeper choose again which arrivals the selected departure
    // takes its animals from (a cancellation and the departure written again).
    void ChooseArrivals();
    void CheckStockBook();
    // Asks for the last hash printed on a stock book and compares the book with it.
    void CheckAgainstPrintedBook();
    void ShowStock();
    void PrintStockBook();
    // The print dialog, filled with name and address.
    void PrintStockBook(const QString& name, const QString& address);
    void ExportPapers();
    // The report to the authority of the selected entry.
    void ReportEntry();

    QTableView* entriesTable = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* checkAgainstButton = nullptr;
    QPushButton* passOnButton = nullptr;
    QPushButton* newArrivalButton = nullptr;
    QPushButton* newDepartureButton = nullptr;
    QPushButton* cancelEntryButton = nullptr;
    QPushButton* chooseArrivalsButton = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* stockButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* exportPapersButton = nullptr;
    QPushButton* reportButton = nullptr;

signals:
    // An entry was written.
    void BookChanged();
    // The book was read and checked again (see ChainFindings()).
    void Checked();
    // The keeper asked to hand on the animals arrival still holds.
    void PassOnRequested(qint64 arrival);

private:
    void ShowState();
    void NewEntry(bool arrival, const StockEntry* prefill = nullptr);

    app::Settings& m_settings; // the folders last used are remembered in it
    QString m_chainFindings;
    std::unique_ptr<CertificateRegister> m_register;
    StockEntryTableModel* m_model;
};

// The keeper's name and address lines as the default template file holds
// them (its previous owner), for the printed book; empty when there is none.
void KeeperFromDefaultTemplate(const QString& file, QString& name, QString& address);
