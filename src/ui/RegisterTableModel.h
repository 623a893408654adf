#pragma once

#include "register/CertificateRegister.h"
#include "ui/FlatTableModel.h"

#include <memory>
#include <vector>

// The stock book's entries as a table for a view, newest first, narrowed by
// a search and a direction, keyed by the entries' ids. Holds its own
// connection to the register file.
class RegisterTableModel : public FlatTableModel {
    Q_OBJECT
public:
    enum Column {
        DirectionColumn,
        DateColumn,
        SenderColumn,
        NewOwnerColumn,
        SpeciesColumn,
        QuantityColumn,
        OriginColumn,
        FileColumn,
        ColumnCount
    };
    // The entry's id, under Qt::UserRole of every cell.
    static constexpr int IdRole = Qt::UserRole;
    // The PDF's full path, under Qt::UserRole + 1 of every cell.
    static constexpr int FileRole = Qt::UserRole + 1;

    explicit RegisterTableModel(const QString& registerFile, QObject* parent = nullptr);
    ~RegisterTableModel() override;

    CertificateRegister& Certificates() { return *m_register; }
    const QString& Search() const { return m_search; }
    DirectionFilter Filter() const { return m_filter; }

    // Shows the entries that match search.
    Outcome SetSearch(const QString& search);
    // Shows the entries of one direction, or all.
    Outcome SetFilter(DirectionFilter filter);
    // Reads the entries again (after a change, or another program's). A
    // register that could not be used is opened anew, in case the keeper
    // has moved the bad file away meanwhile.
    Outcome Reload();
    // Reload() when another program has changed the register meanwhile, or
    // when it could not be used. False when nothing was read again.
    bool ReloadIfChanged();

    const RegisterRow& Row(int row) const { return m_rows.at(static_cast<size_t>(row)); }

protected:
    int Rows() const override;
    qint64 RowKey(int row) const override;
    QVariant Cell(int row, int column, int role) const override;
    QString ColumnTitle(int column) const override;

private:
    QString m_file;
    std::unique_ptr<CertificateRegister> m_register;
    QString m_search;
    DirectionFilter m_filter = DirectionFilter::All;
    std::vector<RegisterRow> m_rows;
    QStringList m_fileLabels; // what the file column shows, one per row
};
