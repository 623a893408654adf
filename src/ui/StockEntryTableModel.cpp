#include "ui/StockEntryTableModel.h"

#include "stockbook/BookPeriod.h"

#include <QColor>

StockEntryTableModel::StockEntryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void StockEntryTableModel::SetLedger(StockLedger ledger) {
    beginResetModel();
    m_ledger = std::move(ledger);
    endResetModel();
}

const StockEntry& StockEntryTableModel::Entry(int row) const {
    const auto& entries = m_ledger.entries();
    return entries[entries.size() - 1 - static_cast<size_t>(row)];
}

int StockEntryTableModel::RowOf(qint64 number) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (Entry(row).number == number) {
            return row;
        }
    }
    return -1;
}

int StockEntryTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_ledger.entries().size());
}

int StockEntryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StockEntryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const StockEntry& entry = Entry(index.row());
    const qint64 cancelledBy = m_ledger.CancelledBy(entry.number);
    if (role == NumberRole) {
        return entry.number;
    }
    if (role == Qt::ForegroundRole && cancelledBy != 0) {
        return QColor(120, 120, 120);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case NumberColumn:
        return entry.number;
    case DayColumn:
        return DayText(entry.day);
    case KindColumn:
        return KindName(entry.kind);
    case SpeciesColumn:
        return entry.species;
    case QuantityColumn:
        return entry.isCancellation() ? QString() : entry.count.code();
    case PartyColumn:
        return entry.partyName;
    case NoteColumn:
        if (entry.isCancellation()) {
            return tr("Cancels entry %1").arg(entry.cancels);
        }
        if (cancelledBy != 0) {
            return tr("Cancelled by entry %1").arg(cancelledBy);
        }
        return entry.remark;
    default:
        return {};
    }
}

QVariant StockEntryTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case NumberColumn:
        return tr("No.");
    case DayColumn:
        return tr("Day");
    case KindColumn:
        return tr("Kind");
    case SpeciesColumn:
        return tr("Species");
    case QuantityColumn:
        return tr("Number");
    case PartyColumn:
        return tr("Supplier or recipient");
    case NoteColumn:
        return tr("Note");
    default:
        return {};
    }
}
