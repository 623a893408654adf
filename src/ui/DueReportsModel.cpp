/*
 * Presents the due-report list as a flat table through the FlatTableModel hooks. SetDue swaps in
 * the whole list and the day it is judged against, resetting any attached view. Each cell, the red
 * colour and the "overdue since" text are worked out on request from that stored day, not from the
 * clock. Rows are keyed by entry number, so RowOf can find a report's row.
 */
#include "ui/DueReportsModel.h"

#include "ui/DateTexts.h"

#include <QColor>

// The texts use the DueReportsModel translation context; a kind outside the three cases gives an
// empty string.
QString DueKindName(DueKind kind) {
    switch (kind) {
    case DueKind::Arrival:
        return DueReportsModel::tr("Arrival");
    case DueKind::Departure:
        return DueReportsModel::tr("Departure");
    case DueKind::Correction:
        return DueReportsModel::tr("Correction");
    }
    return {};
}

DueReportsModel::DueReportsModel(QObject* parent) : FlatTableModel(ColumnCount, parent) {}

void DueReportsModel::SetDue(std::vector<DueReport> due, const QDate& today) {
    // A full reset rather than row inserts: the list is replaced wholesale, so views drop their
    // old indexes and selection.
    beginResetModel();
    m_due = std::move(due);
    m_today = today;
    endResetModel();
}

int DueReportsModel::OverdueCount() const {
    int overdue = 0;
    for (const DueReport& report : m_due) {
        overdue += report.Overdue(m_today) ? 1 : 0;
    }
    return overdue;
}

qint64 DueReportsModel::RowKey(int row) const {
    // The entry's running number is the key, so RowOf can locate a report after the list is
    // replaced.
    return m_due[static_cast<size_t>(row)].entry;
}

QVariant DueReportsModel::Cell(int row, int column, int role) const {
    const DueReport& report = m_due[static_cast<size_t>(row)];
    if (role == Qt::ForegroundRole) {
        // Only overdue rows get a dark red text colour, in every column; others return no value
        // and keep the view's default.
        return report.Overdue(m_today) ? QVariant(QColor(0xB0, 0x00, 0x00)) : QVariant();
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (column) {
    case EntryColumn:
        return report.entry;
    case DayColumn:
        return ShownDate(report.day);
    case KindColumn:
        return DueKindName(report.kind);
    case SpeciesColumn:
        return report.species;
    case CountColumn:
        return report.count.Code();
    case DueColumn:
        // Overdue reports read "overdue since" followed by the due day; the rest show the bare due
        // day.
        return report.Overdue(m_today) ? tr("overdue since %1").arg(ShownDate(report.dueDay))
                                       : ShownDate(report.dueDay);
    default:
        return {};
    }
}

QString DueReportsModel::ColumnTitle(int column) const {
    switch (column) {
    case EntryColumn:
        return tr("No.");
    case DayColumn:
        return tr("Day");
    case KindColumn:
        return tr("Kind");
    case SpeciesColumn:
        return tr("Species");
    case CountColumn:
        return tr("Number");
    case DueColumn:
        return tr("Due");
    default:
        return {};
    }
}
