/*
 * Lets the user choose which arrivals a departure takes its animals from: one row per open arrival
 * of the departure's species up to its day, with a spin box per sex bounded by what that arrival
 * still holds. Show fills the rows and sets the boxes from the departure's stored takes, and the
 * First In, First Out button refills them from the ledger's proposal. Each box change the user
 * makes updates the summary, checked by the ledger's CheckTakes, and emits ChoiceChanged. Takes
 * reads the boxes back. Show keeps a pointer to the ledger and uses it in later calls.
 */
#include "ui/ArrivalChoice.h"

#include "ui/DateTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QTableWidgetItem* FixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // The cells only show text; counts are entered in the spin boxes placed over the sex columns.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Where an arrival's animals came from, on one line.
QString SourceOf(const StockEntry& arrival) {
    // A party name of spaces only counts as none, so the kind stands alone without a dangling
    // colon.
    const QString party = arrival.partyName.trimmed();
    return party.isEmpty() ? KindName(arrival.kind)
                           : KindName(arrival.kind) + QStringLiteral(": ") + party;
}

} // namespace

ArrivalChoice::ArrivalChoice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ArrivalChoice"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(
        tr("The animals leave from these arrivals (first in, first out is offered; choose "
           "other arrivals or other numbers as they are):"),
        this);
    caption->setWordWrap(true);
    layout->addWidget(caption);

    takesTable = new QTableWidget(0, ColumnCount, this);
    takesTable->setObjectName(QStringLiteral("takesTable"));
    takesTable->setAccessibleName(tr("Arrivals the animals leave from"));
    takesTable->setHorizontalHeaderLabels({tr("Entry"), tr("Day"), tr("Source"), tr("Still held"),
                                           tr("Males"), tr("Females"), tr("Unknown")});
    takesTable->verticalHeader()->hide();
    takesTable->setSelectionMode(QAbstractItemView::NoSelection);
    QHeaderView* header = takesTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The source column takes the width left over; the others fit their contents.
    header->setSectionResizeMode(SourceColumn, QHeaderView::Stretch);
    takesTable->setMinimumHeight(120);
    layout->addWidget(takesTable, 1);

    auto* row = new QHBoxLayout;
    takenLabel = new QLabel(this);
    takenLabel->setObjectName(QStringLiteral("takenLabel"));
    takenLabel->setWordWrap(true);
    row->addWidget(takenLabel, 1);
    firstInFirstOutButton = new QPushButton(tr("&First In, First Out"), this);
    firstInFirstOutButton->setObjectName(QStringLiteral("firstInFirstOutButton"));
    row->addWidget(firstInFirstOutButton);
    layout->addLayout(row);
    connect(firstInFirstOutButton, &QPushButton::clicked, this,
            &ArrivalChoice::ChooseFirstInFirstOut);
}

void ArrivalChoice::Show(const StockLedger& ledger, const StockEntry& departure) {
    m_ledger = &ledger;
    m_departure = departure;
    const std::vector<const StockEntry*> open =
        ledger.OpenArrivals(departure.species, departure.day);
    // While filling, setRange and setValue on the boxes fire valueChanged; the flag keeps those
    // from updating the label and emitting once per box, and ShowTaken runs once at the end
    // instead.
    m_filling = true;
    // Rows kept from an earlier Show are overwritten, since setItem and setCellWidget replace each
    // cell's item and box.
    takesTable->setRowCount(static_cast<int>(open.size()));
    for (int row = 0; row < static_cast<int>(open.size()); ++row) {
        const StockEntry& arrival = *open[static_cast<size_t>(row)];
        const SexCount held = ledger.Remaining(arrival.number);
        takesTable->setItem(row, EntryColumn, FixedItem(QString::number(arrival.number)));
        takesTable->setItem(row, DayColumn, FixedItem(ShownDate(arrival.day)));
        QTableWidgetItem* source = FixedItem(SourceOf(arrival));
        source->setToolTip(source->text());
        takesTable->setItem(row, SourceColumn, source);
        takesTable->setItem(row, HeldColumn, FixedItem(held.Code()));
        const qint64 most[] = {held.males, held.females, held.unknown};
        for (int sex = 0; sex < 3; ++sex) {
            auto* box = new QSpinBox(takesTable);
            // The box allows at most what the arrival still holds, clamped into 0 to 99999 so the
            // int cast cannot overflow: a remaining count of -2 allows 0, and 250000 allows 99999.
            box->setRange(0, static_cast<int>(std::clamp<qint64>(most[sex], 0, 99999)));
            // For example "Males 17": the column header followed by the arrival's running number.
            box->setAccessibleName(takesTable->horizontalHeaderItem(MalesColumn + sex)->text() +
                                   QLatin1Char(' ') + QString::number(arrival.number));
            // Only a change made by the user, not one made while filling, updates the summary and
            // tells listeners.
            connect(box, &QSpinBox::valueChanged, this, [this] {
                if (!m_filling) {
                    ShowTaken();
                    emit ChoiceChanged();
                }
            });
            takesTable->setCellWidget(row, MalesColumn + sex, box);
        }
    }
    Choose(departure.takes);
    m_filling = false;
    ShowTaken();
}

void ArrivalChoice::Choose(const std::vector<Take>& takes) {
    // The flag is restored rather than cleared, so a call from within Show still counts as filling
    // until Show clears it.
    const bool filling = m_filling;
    m_filling = true;
    for (int row = 0; row < takesTable->rowCount(); ++row) {
        const qint64 arrival = takesTable->item(row, EntryColumn)->text().toLongLong();
        SexCount count;
        // If several takes name the same arrival, the last one wins; a row with no take gets zero
        // in every sex.
        for (const Take& take : takes) {
            if (take.arrival == arrival) {
                count = take.count;
            }
        }
        // setValue keeps the value inside the box's range, so a take above what the arrival holds
        // shows only what it holds.
        CountBox(row, MalesColumn)->setValue(static_cast<int>(count.males));
        CountBox(row, FemalesColumn)->setValue(static_cast<int>(count.females));
        CountBox(row, UnknownColumn)->setValue(static_cast<int>(count.unknown));
    }
    m_filling = filling;
}

void ArrivalChoice::ChooseFirstInFirstOut() {
    // Before the first Show there is no departure to compute for.
    if (m_ledger == nullptr) {
        return;
    }
    // Choose suppresses the per-box updates, so the summary and the signal follow here once.
    Choose(m_ledger->FirstInFirstOut(m_departure.species, m_departure.count, m_departure.day));
    ShowTaken();
    emit ChoiceChanged();
}

std::vector<Take> ArrivalChoice::Takes() const {
    std::vector<Take> takes;
    for (int row = 0; row < takesTable->rowCount(); ++row) {
        // Rows are read in table order, which is the ledger's order of open arrivals, oldest
        // first; rows with zero in every sex are left out.
        const SexCount count{CountBox(row, MalesColumn)->value(),
                             CountBox(row, FemalesColumn)->value(),
                             CountBox(row, UnknownColumn)->value()};
        if (!count.IsZero()) {
            takes.push_back({takesTable->item(row, EntryColumn)->text().toLongLong(), count});
        }
    }
    return takes;
}

// Gives nullptr for a cell without a spin box.
QSpinBox* ArrivalChoice::CountBox(int row, int column) const {
    return qobject_cast<QSpinBox*>(takesTable->cellWidget(row, column));
}

void ArrivalChoice::ShowTaken() {
    if (m_ledger == nullptr) {
        return;
    }
    // The departure is checked on a copy carrying the boxes' current takes, so the departure kept
    // from Show is left unchanged.
    StockEntry departure = m_departure;
    departure.takes = Takes();
    SexCount taken;
    for (const Take& take : departure.takes) {
        taken += take.count;
    }
    const Outcome problem = m_ledger->CheckTakes(departure);
    // The check passes but the totals can still differ when the open arrivals hold fewer of a sex
    // than leave. For example, two males leave while the open arrivals hold one: one male taken
    // passes, and the below-zero warning follows.
    if (problem.Done()) {
        QString text =
            tr("Taken from arrivals: %1 of %2 leaving.").arg(taken.Code(), departure.count.Code());
        if (taken != departure.count) {
            text +=
                QLatin1Char(' ') + tr("The open arrivals hold no more: the stock goes below zero.");
        }
        takenLabel->setText(text);
        // Clearing the style sheet removes the red that an earlier failed check set.
        takenLabel->setStyleSheet(QString());
    } else {
        takenLabel->setText(problem.Reason());
        takenLabel->setStyleSheet(QStringLiteral("color: #A00000;"));
    }
}
