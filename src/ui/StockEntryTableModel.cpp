/*
 * Shows the ledger's entries as a flat table with the newest entry in row 0, each row keyed by the
 * entry's running number. Cell answers that number under NumberRole in any column, greys entries
 * that a later cancellation cancels, and fills the note column with the link between cancellation
 * and cancelled entry or else the remark. SetLedger swaps the whole ledger inside a model reset,
 * so views drop their rows before the entries change.
 */
#include "ui/StockEntryTableModel.h"

#include "stockbook/EntryTexts.h"
#include "ui/DateTexts.h"

#include <QColor>

StockEntryTableModel::StockEntryTableModel(QObject* parent) : FlatTableModel(ColumnCount, parent) {}

void StockEntryTableModel::SetLedger(StockLedger ledger) {
    beginResetModel();
    m_ledger = std::move(ledger);
    endResetModel();
}

const StockEntry& StockEntryTableModel::Entry(int row) const {
    const auto& entries = m_ledger.Entries();
    // Rows run newest first: with five entries, row 0 reads index 4 and row 4 reads index 0; row
    // must lie within 0 to Rows() - 1, as nothing checks it.
    return entries[entries.size() - 1 - static_cast<size_t>(row)];
}

int StockEntryTableModel::Rows() const {
    return static_cast<int>(m_ledger.Entries().size());
}

qint64 StockEntryTableModel::RowKey(int row) const {
    return Entry(row).number;
}

QVariant StockEntryTableModel::Cell(int row, int column, int role) const {
    const StockEntry& entry = Entry(row);
    // Zero is read as not cancelled; any other value is the number of the entry that cancels this
    // one.
    const qint64 cancelledBy = m_ledger.CancelledBy(entry.number);
    if (role == NumberRole) {
        return entry.number;
    }
    // A cancelled entry is greyed in every column, not only its note.
    if (role == Qt::ForegroundRole && cancelledBy != 0) {
        return QColor(120, 120, 120);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (column) {
    case NumberColumn:
        return entry.number;
    case DayColumn:
        return ShownDate(entry.day);
    case KindColumn:
        return KindName(entry.kind);
    case SpeciesColumn:
        return entry.species;
    case QuantityColumn:
        // A cancellation has no quantity of its own, so its cell stays empty.
        return entry.IsCancellation() ? QString() : entry.count.Code();
    case PartyColumn:
        return entry.partyName;
    case NoteColumn:
        // A cancellation's own note comes first, so its row never shows a cancelled-by note.
        if (entry.IsCancellation()) {
            return tr("Cancels entry %1").arg(entry.cancels);
        }
        if (cancelledBy != 0) {
            return tr("Cancelled by entry %1").arg(cancelledBy);
        }
        return entry_texts::Remark(entry);
    default:
        return {};
    }
}

QString StockEntryTableModel::ColumnTitle(int column) const {
    switch (column) {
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
