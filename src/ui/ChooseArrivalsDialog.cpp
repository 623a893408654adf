/*
 * Lets the keeper choose again which arrivals a departure already in the book takes its animals
 * from. The constructor copies the departure out of the ledger and builds a preview ledger in
 * which the departure is cancelled, so the embedded ArrivalChoice shows what each arrival would
 * hold without it. Pressing Record runs accept. It refuses an unchanged choice, checks the new
 * takes against the preview and then hands them to the save callback. Any reason for refusal goes
 * to problemLabel and keeps the dialog open; the next change to the choice hides it again.
 */
#include "ui/ChooseArrivalsDialog.h"

#include "ui/ArrivalChoice.h"
#include "ui/DateTexts.h"
#include "ui/PlacedControls.h"
#include "ui/WindowStyle.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An unknown number yields a default-constructed entry rather than a null, so the dialog still
// builds, with empty texts.
StockEntry DepartureOf(const StockLedger& ledger, qint64 number) {
    const StockEntry* entry = ledger.Find(number);
    return entry != nullptr ? *entry : StockEntry{};
}

// A cancellation refers to the departure by its number and keeps its day and species, so the
// preview frees exactly that departure's animals on the day it left.
StockEntry CancellationOf(const StockEntry& departure) {
    StockEntry cancellation;
    cancellation.kind = EntryKind::Cancellation;
    cancellation.cancels = departure.number;
    cancellation.day = departure.day;
    cancellation.species = departure.species;
    return cancellation;
}

} // namespace

ChooseArrivalsDialog::ChooseArrivalsDialog(const StockLedger& ledger, qint64 departure,
                                           QWidget* parent)
    : QDialog(parent), m_departure(DepartureOf(ledger, departure)) {
    setObjectName(QStringLiteral("ChooseArrivalsDialog"));
    setWindowTitle(tr("Choose Arrivals"));
    setFont(ArialPixelFont(13, false));
    // Built before the choice is shown because Show reads the arrivals from this preview, not from
    // the live ledger; otherwise the departure's own animals would count as already gone.
    m_preview = ledger.With(CancellationOf(m_departure));

    auto* layout = new QVBoxLayout(this);
    departureLabel = new QLabel(this);
    departureLabel->setObjectName(QStringLiteral("departureLabel"));
    departureLabel->setWordWrap(true);
    QString kind = KindName(m_departure.kind);
    if (!m_departure.partyName.trimmed().isEmpty()) {
        kind += QStringLiteral(": ") + m_departure.partyName.trimmed();
    }
    // The first arg fills %1 with the number; the second fills %2 to %5 in order with date,
    // species, count code and kind (plus party).
    departureLabel->setText(
        tr("Entry %1 of %2: %3 %4 (%5).")
            .arg(m_departure.number)
            .arg(ShownDate(m_departure.day), m_departure.species, m_departure.count.Code(), kind));
    layout->addWidget(departureLabel);
    auto* how = new QLabel(tr("The entry is not changed: Tesselo cancels it and writes it again "
                              "with the arrivals chosen, and the book shows both."),
                           this);
    how->setWordWrap(true);
    layout->addWidget(how);

    arrivals = new ArrivalChoice(this);
    layout->addWidget(arrivals, 1);
    arrivals->Show(m_preview, m_departure);

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    problemLabel->setStyleSheet(QStringLiteral("color: #A00000;"));
    problemLabel->hide();
    layout->addWidget(problemLabel);
    // Any change to the choice hides a stale refusal, so the label only ever shows the reason for
    // the last Record press.
    connect(arrivals, &ArrivalChoice::ChoiceChanged, problemLabel, &QLabel::hide);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Record"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChooseArrivalsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    resize(680, 440);
    ApplyWindowStyle(this);
}

std::vector<Take> ChooseArrivalsDialog::Takes() const {
    return arrivals->Takes();
}

void ChooseArrivalsDialog::accept() {
    StockEntry again = m_departure;
    again.takes = Takes();
    QString refused;
    // Re-recording identical takes would only add a cancellation and an equal entry, so it is
    // refused before the ledger is asked.
    if (again.takes == m_departure.takes) {
        refused = tr("These are the arrivals the departure already takes from.");
    } else {
        refused = m_preview.CheckNew(again).Reason();
    }
    // With no save callback set, an acceptable choice closes the dialog without writing anything.
    if (refused.isEmpty() && save) {
        refused = save(again.takes);
    }
    if (!refused.isEmpty()) {
        // A choice that does not add up is said beside the arrivals already.
        problemLabel->setText(refused);
        // The choice already shows its own "does not add up" text; the same words are not repeated
        // underneath.
        problemLabel->setVisible(arrivals->takenLabel->text() != refused);
        return;
    }
    QDialog::accept();
}
