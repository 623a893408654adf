/*
 * Presents the register's rows as a FlatTableModel. Reload asks the register for the rows matching
 * the current search and direction filter, swaps them in inside a model reset, and rebuilds one
 * file label per row. SetSearch, SetFilter and ReloadIfChanged all end in Reload. The model owns
 * its register object and recreates it whenever it is not ready. Cells come from the stored rows,
 * with the id and the file also under the extra roles.
 */
#include "ui/RegisterTableModel.h"

#include "register/FileLabels.h"
#include "ui/DateTexts.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>

RegisterTableModel::RegisterTableModel(const QString& registerFile, QObject* parent)
    : FlatTableModel(ColumnCount, parent), m_file(registerFile),
      m_register(std::make_unique<CertificateRegister>(registerFile)) {
    (void)Reload(); // an unusable register shows as empty; certificates() says why
}

RegisterTableModel::~RegisterTableModel() = default;

Outcome RegisterTableModel::SetSearch(const QString& search) {
    m_search = search;
    return Reload();
}

Outcome RegisterTableModel::SetFilter(DirectionFilter filter) {
    m_filter = filter;
    return Reload();
}

Outcome RegisterTableModel::Reload() {
    if (!m_register->Ready()) {
        // Resetting first releases the old register before the new one is built; assigning alone
        // would build the new one while the old still exists.
        m_register.reset(); // one connection at a time
        m_register = std::make_unique<CertificateRegister>(m_file);
    }
    Result<std::vector<RegisterRow>> read = m_register->Rows(m_search, m_filter);
    beginResetModel();
    // A failed read empties the table rather than leaving rows that may be out of date; the
    // failure goes back to the caller.
    m_rows = read.Done() ? std::move(read.Value()) : std::vector<RegisterRow>();
    QStringList files;
    for (const RegisterRow& row : m_rows) {
        files << row.file;
    }
    // Built from the rows in the same order, so row n's label is at index n.
    m_fileLabels = DistinctFileLabels(files);
    endResetModel();
    return read.AsOutcome();
}

bool RegisterTableModel::ReloadIfChanged() {
    // An unusable register is always tried again, so each call on it returns true.
    if (m_register->Ready() && !m_register->ChangedElsewhere()) {
        return false;
    }
    (void)Reload(); // a failure shows through certificates()
    return true;
}

int RegisterTableModel::Rows() const {
    return static_cast<int>(m_rows.size());
}

qint64 RegisterTableModel::RowKey(int row) const {
    return Row(row).id;
}

QVariant RegisterTableModel::Cell(int rowNumber, int column, int role) const {
    const RegisterRow& row = Row(rowNumber);
    switch (role) {
    case IdRole:
        return row.id;
    case FileRole:
        return row.file;
    case Qt::DisplayRole:
        switch (column) {
        case DirectionColumn:
            // A cancelled certificate must not pass for a valid one.
            return row.cancelled ? tr("%1, cancelled").arg(DirectionName(row.direction))
                                 : DirectionName(row.direction);
        case DateColumn:
            return ShownStoredTime(row.issuedAt);
        case SenderColumn:
            return row.sender;
        case NewOwnerColumn:
            return row.newOwner;
        case SpeciesColumn:
            return row.species;
        case QuantityColumn:
            return row.quantity;
        case OriginColumn:
            return OriginText(row.origin, row.direction, row.sender);
        case FileColumn:
            // value() gives an empty string if the index is out of range.
            return m_fileLabels.value(rowNumber);
        default:
            return {};
        }
    case Qt::ForegroundRole:
        // Cancelled entries are drawn in grey; other rows keep the view's colour.
        return row.cancelled ? QVariant(QColor(0x80, 0x80, 0x80)) : QVariant();
    case Qt::ToolTipRole:
        switch (column) {
        case SpeciesColumn:
            return row.commonName.isEmpty() ? QVariant() : QVariant(row.commonName);
        case FileColumn:
            return QDir::toNativeSeparators(row.file);
        default:
            return {};
        }
    default:
        return {};
    }
}

QString RegisterTableModel::ColumnTitle(int column) const {
    switch (column) {
    case DirectionColumn:
        return tr("Direction");
    case DateColumn:
        return tr("Date");
    case SenderColumn:
        return tr("From");
    case NewOwnerColumn:
        return tr("New owner");
    case SpeciesColumn:
        return tr("Species");
    case QuantityColumn:
        return tr("Quantity");
    case OriginColumn:
        return tr("Origin");
    case FileColumn:
        return tr("File");
    default:
        return {};
    }
}
