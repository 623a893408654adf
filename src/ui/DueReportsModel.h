#pragma once

#include "duties/DueReports.h"
#include "ui/FlatTableModel.h"

#include <QDate>

#include <vector>

// The due list as a table: one row per entry that needs a report and has
// none, the overdue ones first and in red.
class DueReportsModel : public FlatTableModel {
    Q_OBJECT
public:
    enum Column {
        EntryColumn,
        DayColumn,
        KindColumn,
        SpeciesColumn,
        CountColumn,
        DueColumn,
        ColumnCount
    };

    explicit DueReportsModel(QObject* parent = nullptr);

    void SetDue(std::vector<DueReport> due, const QDate& today);
    const std::vector<DueReport>& Due() const { return m_due; }
    int OverdueCount() const;

protected:
    int Rows() const override { return static_cast<int>(m_due.size()); }
    qint64 RowKey(int row) const override;
    QVariant Cell(int row, int column, int role) const override;
    QString ColumnTitle(int column) const override;

private:
    std::vector<DueReport> m_due;
    QDate m_today;
};

// The kind of a due report in the interface's words.
QString DueKindName(DueKind kind);
