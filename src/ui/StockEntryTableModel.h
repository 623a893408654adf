#pragma once

#include "stockbook/StockLedger.h"
#include "ui/FlatTableModel.h"

// The stock book's entries as a table, newest first, keyed by their numbers.
class StockEntryTableModel : public FlatTableModel {
    Q_OBJECT
public:
    enum Column {
        NumberColumn,
        DayColumn,
        KindColumn,
        SpeciesColumn,
        QuantityColumn,
        PartyColumn,
        NoteColumn,
        ColumnCount
    };
    // The entry's running number, under Qt::UserRole of every cell.
    static constexpr int NumberRole = Qt::UserRole;

    explicit StockEntryTableModel(QObject* parent = nullptr);

    void SetLedger(StockLedger ledger);
    const StockLedger& Ledger() const { return m_ledger; }
    const StockEntry& Entry(int row) const;

protected:
    int Rows() const override;
    qint64 RowKey(int row) const override;
    QVariant Cell(int row, int column, int role) const override;
    QString ColumnTitle(int column) const override;

private:
    StockLedger m_ledger;
};
