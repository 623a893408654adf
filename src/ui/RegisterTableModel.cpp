#include "register/RegisterTableModel.h"

#include "register/FileLabels.h"
#include "register/IssueDates.h"

#include <QDir>
#include <QFileInfo>

RegisterTableModel::RegisterTableModel(const QString& registerFile, QObject* parent)
    : QAbstractTableModel(parent), m_file(registerFile),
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
    if (!m_register->ready()) {
        m_register.reset(); // one connection at a time
        m_register = std::make_unique<CertificateRegister>(m_file);
    }
    RegisterRows read = m_register->Rows(m_search, m_filter);
    beginResetModel();
    m_rows = std::move(read.rows);
    QStringList files;
    for (const RegisterRow& row : m_rows) {
        files << row.file;
    }
    m_fileLabels = DistinctFileLabels(files);
    endResetModel();
    return read.outcome;
}

bool RegisterTableModel::ReloadIfChanged() {
    if (m_register->ready() && !m_register->ChangedElsewhere()) {
        return false;
    }
    (void)Reload(); // a failure shows through certificates()
    return true;
}

int RegisterTableModel::RowOf(qint64 id) const {
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].id == id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int RegisterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RegisterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RegisterTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const RegisterRow& row = Row(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case FileRole:
        return row.file;
    case Qt::DisplayRole:
        switch (index.column()) {
        case DirectionColumn:
            return DirectionName(row.direction);
        case DateColumn:
            return ShownIssueTime(row.issuedAt, QLocale());
        case SenderColumn:
            return row.sender;
        case NewOwnerColumn:
            return row.newOwner;
        case SpeciesColumn:
            return row.species;
        case QuantityColumn:
            return row.quantity;
        case OriginColumn:
            return OriginName(row.origin);
        case FileColumn:
            return m_fileLabels.value(index.row());
        default:
            return {};
        }
    case Qt::ToolTipRole:
        switch (index.column()) {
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

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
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
