#pragma once

#include "stockbook/StockLedger.h"

#include <QAbstractTableModel>

// The stock book's entries as a table, newest first.
class StockEntryTableModel : public QAbstractTableModel {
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
    const StockLedger& ledger() const { return m_ledger; }
    const StockEntry& Entry(int row) const;
    int RowOf(qint64 number) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    StockLedger m_ledger;
};
