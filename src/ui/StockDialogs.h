#pragma once

#include "stockbook/StockBookPdf.h"
#include "stockbook/StockLedger.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// "Stock": what the book holds of each species now. A species whose count
// went below zero is shown in the error colour with the entries that did it.
class StockDialog : public QDialog {
    Q_OBJECT
public:
    StockDialog(const StockLedger& ledger, QWidget* parent = nullptr);

    enum Column {
        SpeciesColumn,
        CommonNameColumn,
        StockColumn,
        LastChangeColumn,
        ProblemColumn,
        ColumnCount
    };
    QTableWidget* stockTable = nullptr;
};

// "Print Stock Book": the keeper's name and address and the period.
class PrintStockBookDialog : public QDialog {
    Q_OBJECT
public:
    PrintStockBookDialog(const QString& keeperName, const QString& keeperAddress,
                         const QDate& today, QWidget* parent = nullptr);

    // The print as chosen; the chain check and the day of printing are the caller's.
    StockBookPrint Print() const;

    QLineEdit* keeperNameEdit = nullptr;
    QPlainTextEdit* keeperAddressEdit = nullptr;
    QRadioButton* allEntriesRadio = nullptr;
    QRadioButton* yearRadio = nullptr;
    QRadioButton* rangeRadio = nullptr;
    QSpinBox* yearSpin = nullptr;
    QDateEdit* fromEdit = nullptr;
    QDateEdit* toEdit = nullptr;
};
