#pragma once

#include <QAbstractTableModel>

// A table for a view: one row per item, a fixed set of titled columns, no
// children. The shape of the table is kept here; a subclass says how many
// rows it holds and what a cell shows.
class FlatTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The row showing the item whose key (an entry's number or id) is key, or -1.
    int RowOf(qint64 key) const;

    int rowCount(const QModelIndex& parent = {}) const final;
    int columnCount(const QModelIndex& parent = {}) const final;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const final;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const final;

protected:
    FlatTableModel(int columns, QObject* parent);

    virtual int Rows() const = 0;
    // The key of the item in row, one of rows().
    virtual qint64 RowKey(int row) const = 0;
    // What the cell at row (one of rows()) and column shows in role.
    virtual QVariant Cell(int row, int column, int role) const = 0;
    // What the header of column shows.
    virtual QString ColumnTitle(int column) const = 0;

private:
    int m_columns;
};
