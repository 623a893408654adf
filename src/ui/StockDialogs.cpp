#include "ui/StockDialogs.h"

#include "stockbook/BookPeriod.h"
#include "ui/PlacedControls.h"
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
const QColor ErrorColour(0xA0, 0x00, 0x00);
}

StockDialog::StockDialog(const StockLedger& ledger, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StockDialog"));
    setWindowTitle(tr("Stock"));
    setFont(ArialPixelFont(13, false));
    auto* layout = new QVBoxLayout(this);
    const std::vector<SpeciesStock> stock = ledger.Stock();
    tblStock = new QTableWidget(static_cast<int>(stock.size()), ColumnCount, this);
    tblStock->setObjectName(QStringLiteral("tblStock"));
    tblStock->setHorizontalHeaderLabels(
        {tr("Species"), tr("Common name"), tr("Stock (m,f,u)"), tr("Last change"), tr("Problem")});
    tblStock->verticalHeader()->hide();
    tblStock->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblStock->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblStock->horizontalHeader()->setStretchLastSection(true);
    int faulty = 0;
    for (int row = 0; row < static_cast<int>(stock.size()); ++row) {
        const SpeciesStock& species = stock[static_cast<size_t>(row)];
        QString problem;
        if (!species.belowZero.empty()) {
            ++faulty;
            QStringList numbers;
            for (const qint64 number : species.belowZero) {
                numbers.append(QString::number(number));
            }
            problem = tr("Below zero after entry %1").arg(numbers.join(QStringLiteral(", ")));
        }
        const QStringList cells{species.species, species.commonName, species.count.code(),
                                DayText(species.lastChange), problem};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells.value(column));
            if (!species.belowZero.empty()) {
                item->setForeground(ErrorColour);
            }
            tblStock->setItem(row, column, item);
        }
    }
    tblStock->resizeColumnsToContents();
    layout->addWidget(tblStock, 1);
    auto* summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("lblSummary"));
    summary->setText(faulty == 0 ? tr("Species: %1").arg(stock.size())
                                 : tr("Species: %1, below zero: %2").arg(stock.size()).arg(faulty));
    if (faulty > 0) {
        summary->setStyleSheet(QStringLiteral("color: #A00000;"));
    }
    layout->addWidget(summary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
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
    txtKeeperName = new QLineEdit(keeperName, this);
    txtKeeperName->setObjectName(QStringLiteral("txtKeeperName"));
    form->addRow(tr("Keeper:"), txtKeeperName);
    txtKeeperAddress = new QPlainTextEdit(keeperAddress, this);
    txtKeeperAddress->setObjectName(QStringLiteral("txtKeeperAddress"));
    txtKeeperAddress->setTabChangesFocus(true);
    txtKeeperAddress->setFixedHeight(72);
    form->addRow(tr("Address:"), txtKeeperAddress);

    const QString dayFormat = QCoreApplication::translate("StockBook", "yyyy-MM-dd");
    optAll = new QRadioButton(tr("All entries"), this);
    optAll->setObjectName(QStringLiteral("optAll"));
    optYear = new QRadioButton(tr("Year"), this);
    optYear->setObjectName(QStringLiteral("optYear"));
    numYear = new QSpinBox(this);
    numYear->setObjectName(QStringLiteral("numYear"));
    numYear->setRange(1900, 2999);
    numYear->setValue(today.year());
    optRange = new QRadioButton(tr("From"), this);
    optRange->setObjectName(QStringLiteral("optRange"));
    dtpFrom = new QDateEdit(QDate(today.year(), 1, 1), this);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpFrom->setDisplayFormat(dayFormat);
    dtpFrom->setCalendarPopup(true);
    dtpTo = new QDateEdit(today, this);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    dtpTo->setDisplayFormat(dayFormat);
    dtpTo->setCalendarPopup(true);
    optAll->setChecked(true);

    auto* period = new QVBoxLayout;
    period->addWidget(optAll);
    auto* year = new QHBoxLayout;
    year->addWidget(optYear);
    year->addWidget(numYear);
    year->addStretch(1);
    period->addLayout(year);
    auto* range = new QHBoxLayout;
    range->addWidget(optRange);
    range->addWidget(dtpFrom);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(dtpTo);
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

StockBookPrint PrintStockBookDialog::Print() const {
    StockBookPrint print;
    print.keeperName = txtKeeperName->text().trimmed();
    print.keeperAddress = txtKeeperAddress->toPlainText().trimmed();
    if (optYear->isChecked()) {
        print.period = BookPeriod::Year(numYear->value());
    } else if (optRange->isChecked()) {
        print.period = {dtpFrom->date(), dtpTo->date()};
    }
    return print;
}
