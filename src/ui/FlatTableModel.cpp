/*
 * Implements Qt's table model calls once, on top of four hooks a subclass fills: row count, row
 * key, cell value and column title.
 */
#include "ui/FlatTableModel.h"

FlatTableModel::FlatTableModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns) {}

// A linear scan that returns the first row with a matching key, so duplicate keys resolve to the
// earliest row.
int FlatTableModel::RowOf(qint64 key) const {
    for (int row = 0; row < Rows(); ++row) {
        if (RowKey(row) == key) {
            return row;
        }
    }
    return -1;
}

int FlatTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a request for children, which a flat table never has.
    return parent.isValid() ? 0 : Rows();
}

int FlatTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant FlatTableModel::data(const QModelIndex& index, int role) const {
    // The row is checked against Rows(); the column is passed through, and a subclass's Cell
    // answers out-of-range columns.
    if (!index.isValid() || index.row() >= Rows()) {
        return {};
    }
    return Cell(index.row(), index.column(), role);
}

QVariant FlatTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        // Vertical headers and non-display roles keep the base class's answers, such as row
        // numbers down the side.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return section >= 0 && section < m_columns ? QVariant(ColumnTitle(section)) : QVariant();
}
