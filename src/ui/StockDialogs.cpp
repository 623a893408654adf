/*
 * Builds the two stock book dialogs that are not entry forms: a read-only table of what the book
 * holds of each species, and the form that gathers keeper, address and period for a printed book.
 * StockDialog reads ledger.Stock() once in its constructor and writes nothing back.
 * PrintStockBookDialog only collects choices; Print() turns the state of its widgets into a
 * StockBookPrint.
 */
#include "ui/StockDialogs.h"

#include "stockbook/BookPeriod.h"
#include "ui/DateTexts.h"
#include "ui/PlacedControls.h"
#include "ui/TypedDate.h"
#include "ui/WindowStyle.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The colour of rows whose count went below zero; it is the same as the #A00000 style sheet on the
// summary label.
const QColor ErrorColour(0xA0, 0x00, 0x00);
}

StockDialog::StockDialog(const StockLedger& ledger, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StockDialog"));
    setWindowTitle(tr("Stock"));
    setFont(ArialPixelFont(13, false));
    auto* layout = new QVBoxLayout(this);
    // Stock is read once here, so the table does not follow entries written while the dialog is
    // open; the table gets one row per species before any row is filled.
    const std::vector<SpeciesStock> stock = ledger.Stock();
    stockTable = new QTableWidget(static_cast<int>(stock.size()), ColumnCount, this);
    stockTable->setObjectName(QStringLiteral("stockTable"));
    stockTable->setHorizontalHeaderLabels(
        {tr("Species"), tr("Common name"), tr("Stock (m,f,u)"), tr("Last change"), tr("Problem")});
    stockTable->verticalHeader()->hide();
    stockTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stockTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    stockTable->horizontalHeader()->setStretchLastSection(true);
    // Counts the species with at least one entry that took them below zero, for the summary line.
    int faulty = 0;
    for (int row = 0; row < static_cast<int>(stock.size()); ++row) {
        const SpeciesStock& species = stock[static_cast<size_t>(row)];
        QString problem;
        // Example: belowZero holding 12 and 17 gives "Below zero after entry 12, 17", and every
        // cell of that row is drawn in the error colour.
        if (!species.belowZero.empty()) {
            ++faulty;
            QStringList numbers;
            for (const qint64 number : species.belowZero) {
                numbers.append(QString::number(number));
            }
            problem = tr("Below zero after entry %1").arg(numbers.join(QStringLiteral(", ")));
        }
        // The cells follow the order of the Column enum; cells.value(column) gives an empty string
        // for a column past the end of the list.
        const QStringList cells{species.species, species.commonName, species.count.Code(),
                                ShownDate(species.lastChange), problem};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells.value(column));
            if (!species.belowZero.empty()) {
                item->setForeground(ErrorColour);
            }
            stockTable->setItem(row, column, item);
        }
    }
    // Column widths are set after all items are in, so each fits its longest text; the last column
    // still stretches to the dialog's width.
    stockTable->resizeColumnsToContents();
    layout->addWidget(stockTable, 1);
    auto* summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summaryLabel"));
    // Example: 8 species, 2 of them below zero, shows "Species: 8, below zero: 2" in red; with
    // none below zero only the count shows, in the normal colour.
    summary->setText(faulty == 0 ? tr("Species: %1").arg(stock.size())
                                 : tr("Species: %1, below zero: %2").arg(stock.size()).arg(faulty));
    if (faulty > 0) {
        summary->setStyleSheet(QStringLiteral("color: #A00000;"));
    }
    layout->addWidget(summary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // The only button rejects, so the dialog always ends rejected; it has no result to hand back.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 460);
    ApplyWindowStyle(this);
}

PrintStockBookDialog::PrintStockBookDialog(const QString& keeperName, const QString& keeperAddress,
                                           const QDate& today, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PrintStockBookDialog"));
    setWindowTitle(tr("Print Stock Book"));
    setFont(ArialPixelFont(13, false));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    keeperNameEdit = new QLineEdit(keeperName, this);
    keeperNameEdit->setObjectName(QStringLiteral("keeperNameEdit"));
    form->addRow(tr("Keeper:"), keeperNameEdit);
    keeperAddressEdit = new QPlainTextEdit(keeperAddress, this);
    keeperAddressEdit->setObjectName(QStringLiteral("keeperAddressEdit"));
    keeperAddressEdit->setTabChangesFocus(true);
    keeperAddressEdit->setFixedHeight(72);
    form->addRow(tr("Address:"), keeperAddressEdit);

    // Both date edits use the shared entry format and whole-date typing, like the other date
    // fields.
    const QString dayFormat = DateEntryFormat();
    allEntriesRadio = new QRadioButton(tr("All entries"), this);
    allEntriesRadio->setObjectName(QStringLiteral("allEntriesRadio"));
    yearRadio = new QRadioButton(tr("Year"), this);
    yearRadio->setObjectName(QStringLiteral("yearRadio"));
    yearSpin = new QSpinBox(this);
    yearSpin->setObjectName(QStringLiteral("yearSpin"));
    // The year defaults to today's year, and the range to 1 January of that year through today.
    yearSpin->setRange(1900, 2999);
    yearSpin->setValue(today.year());
    rangeRadio = new QRadioButton(tr("From"), this);
    rangeRadio->setObjectName(QStringLiteral("rangeRadio"));
    fromEdit = new QDateEdit(QDate(today.year(), 1, 1), this);
    fromEdit->setObjectName(QStringLiteral("fromEdit"));
    fromEdit->setDisplayFormat(dayFormat);
    fromEdit->setCalendarPopup(true);
    TypeWholeDates(fromEdit);
    toEdit = new QDateEdit(today, this);
    toEdit->setObjectName(QStringLiteral("toEdit"));
    toEdit->setDisplayFormat(dayFormat);
    toEdit->setCalendarPopup(true);
    TypeWholeDates(toEdit);
    // The three radio buttons share this dialog as parent, so checking one unchecks the others;
    // "All entries" is the default.
    allEntriesRadio->setChecked(true);

    auto* period = new QVBoxLayout;
    period->addWidget(allEntriesRadio);
    auto* year = new QHBoxLayout;
    year->addWidget(yearRadio);
    year->addWidget(yearSpin);
    year->addStretch(1);
    period->addLayout(year);
    auto* range = new QHBoxLayout;
    range->addWidget(rangeRadio);
    range->addWidget(fromEdit);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(toEdit);
    range->addStretch(1);
    period->addLayout(range);
    form->addRow(tr("Period:"), period);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Print…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, 300);
    ApplyWindowStyle(this);
}

// Name and address are trimmed. With "All entries" checked the period is not set, so it keeps what
// StockBookPrint starts with; a year becomes BookPeriod::Year, and a range takes both dates as
// they stand.
StockBookPrint PrintStockBookDialog::Print() const {
    StockBookPrint print;
    print.keeperName = keeperNameEdit->text().trimmed();
    print.keeperAddress = keeperAddressEdit->toPlainText().trimmed();
    if (yearRadio->isChecked()) {
        print.period = BookPeriod::Year(yearSpin->value());
    } else if (rangeRadio->isChecked()) {
        print.period = {fromEdit->date(), toEdit->date()};
    }
    return print;
}
