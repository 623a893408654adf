/*
 * One dialog writes either a new arrival or a new departure. The mode chooses the kinds offered,
 * the party's label, and whether a parents field or an arrival choice is shown. Entry() reads the
 * widgets into a StockEntry; accept() has the ledger check it, then passes it to the save
 * callback, and stays open showing the reason when either refuses. For a departure, each change of
 * counts, species or day asks the ledger for a first-in-first-out choice of arrivals, which the
 * keeper may change before recording.
 */
#include "ui/StockEntryDialog.h"

#include "ui/ArrivalChoice.h"
#include "ui/DateTexts.h"
#include "ui/PlacedControls.h"
#include "ui/TypedDate.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each count allows 0 to 999 animals; the object name lets the box be found by name.
QSpinBox* CountBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 999);
    return box;
}

} // namespace

StockEntryDialog::StockEntryDialog(Mode mode, const StockLedger& ledger, const QDate& today,
                                   QWidget* parent)
    : QDialog(parent), m_mode(mode), m_ledger(ledger) {
    setObjectName(mode == Mode::Arrival ? QStringLiteral("StockArrivalDialog")
                                        : QStringLiteral("StockDepartureDialog"));
    setWindowTitle(mode == Mode::Arrival ? tr("New Arrival") : tr("New Departure"));
    setFont(ArialPixelFont(13, false));
    auto* layout = new QVBoxLayout(this);
    // The fields scroll and the buttons stay: a departure's list of arrivals
    // makes the dialog taller than a small screen (1024 x 600).
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("entryScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // The page grows to the scroller's size, so scroll bars appear only when the fields need more
    // room than the dialog has.
    scroller->setWidgetResizable(true);
    auto* page = new QWidget(scroller);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    pageLayout->addLayout(form);
    scroller->setWidget(page);
    layout->addWidget(scroller, 1);

    kindCombo = new QComboBox(this);
    kindCombo->setObjectName(QStringLiteral("kindCombo"));
    // Each item stores its kind as an int, which ShowKind, Entry and Fill read back, so the order
    // of the items does not matter.
    const std::vector<EntryKind> kinds =
        mode == Mode::Arrival ? std::vector<EntryKind>{EntryKind::OwnBreeding, EntryKind::Acquired,
                                                       EntryKind::HeldBeforeProtection}
                              : std::vector<EntryKind>{EntryKind::GivenAway, EntryKind::Sold,
                                                       EntryKind::Died, EntryKind::EscapedOrStolen};
    for (const EntryKind kind : kinds) {
        kindCombo->addItem(KindName(kind), static_cast<int>(kind));
    }
    form->addRow(tr("Kind:"), kindCombo);

    dayEdit = new QDateEdit(today, this);
    dayEdit->setObjectName(QStringLiteral("dayEdit"));
    dayEdit->setCalendarPopup(true);
    dayEdit->setDisplayFormat(DateEntryFormat());
    TypeWholeDates(dayEdit);
    form->addRow(tr("Day:"), dayEdit);

    speciesEdit = new QLineEdit(this);
    speciesEdit->setObjectName(QStringLiteral("speciesEdit"));
    // The completer offers species already in the ledger, matching any part of the name and
    // ignoring case, so an earlier spelling is easy to reuse.
    auto* completer = new QCompleter(ledger.Species(), speciesEdit);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    speciesEdit->setCompleter(completer);
    form->addRow(tr("Species:"), speciesEdit);
    commonNameEdit = new QLineEdit(this);
    commonNameEdit->setObjectName(QStringLiteral("commonNameEdit"));
    form->addRow(tr("Common name:"), commonNameEdit);

    auto* counts = new QHBoxLayout;
    malesSpin = CountBox(this, "malesSpin");
    femalesSpin = CountBox(this, "femalesSpin");
    unknownSexSpin = CountBox(this, "unknownSexSpin");
    counts->addWidget(new QLabel(tr("Males"), this));
    counts->addWidget(malesSpin);
    counts->addWidget(new QLabel(tr("Females"), this));
    counts->addWidget(femalesSpin);
    counts->addWidget(new QLabel(tr("Unknown"), this));
    counts->addWidget(unknownSexSpin);
    counts->addStretch(1);
    form->addRow(tr("Number:"), counts);

    partyNameEdit = new QLineEdit(this);
    partyNameEdit->setObjectName(QStringLiteral("partyNameEdit"));
    partyAddressEdit = new QPlainTextEdit(this);
    partyAddressEdit->setObjectName(QStringLiteral("partyAddressEdit"));
    partyAddressEdit->setTabChangesFocus(true);
    partyAddressEdit->setFixedHeight(64);
    const QString party = mode == Mode::Arrival ? tr("Supplier:") : tr("Recipient:");
    form->addRow(party, partyNameEdit);
    form->addRow(tr("Address:"), partyAddressEdit);

    markingEdit = new QLineEdit(this);
    markingEdit->setObjectName(QStringLiteral("markingEdit"));
    form->addRow(tr("Marking:"), markingEdit);
    papersEdit = new QLineEdit(this);
    papersEdit->setObjectName(QStringLiteral("papersEdit"));
    papersEdit->setPlaceholderText(tr("Document, permit and certificate numbers"));
    form->addRow(tr("Papers:"), papersEdit);
    parentsEdit = new QLineEdit(this);
    parentsEdit->setObjectName(QStringLiteral("parentsEdit"));
    parentsEdit->setPlaceholderText(tr("The parents' stock-book numbers"));
    // The parents field exists in both modes but is placed only for arrivals; no departure kind is
    // OwnBreeding, so ShowKind keeps it disabled and Entry() never reads it.
    if (mode == Mode::Arrival) {
        form->addRow(tr("Parents:"), parentsEdit);
    } else {
        parentsEdit->hide();
    }
    remarkEdit = new QLineEdit(this);
    remarkEdit->setObjectName(QStringLiteral("remarkEdit"));
    form->addRow(tr("Remark:"), remarkEdit);

    // Hidden until accept() refuses; it sits below the scroller so the reason stays in view.
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    problemLabel->setStyleSheet(QStringLiteral("color: #A00000;"));
    problemLabel->hide();
    // Only departures get an ArrivalChoice; for arrivals it stays null, and OfferTakes, Entry and
    // accept test for that. A new choice by the keeper hides the old reason, since it may no
    // longer hold.
    if (mode == Mode::Departure) {
        arrivals = new ArrivalChoice(this);
        pageLayout->addWidget(arrivals, 1);
        for (QSpinBox* box : {malesSpin, femalesSpin, unknownSexSpin}) {
            connect(box, &QSpinBox::valueChanged, this, &StockEntryDialog::OfferTakes);
        }
        connect(speciesEdit, &QLineEdit::textChanged, this, &StockEntryDialog::OfferTakes);
        connect(dayEdit, &QDateEdit::dateChanged, this, &StockEntryDialog::OfferTakes);
        connect(arrivals, &ArrivalChoice::ChoiceChanged, problemLabel, &QLabel::hide);
    }

    layout->addWidget(problemLabel);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Record"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    layout->addWidget(buttons);
    // Accepting goes to this class's accept(), so the check and the save run before the dialog
    // closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &StockEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(kindCombo, &QComboBox::currentIndexChanged, this, &StockEntryDialog::ShowKind);
    connect(speciesEdit, &QLineEdit::editingFinished, this, &StockEntryDialog::FillCommonName);

    // Example: if ScreenRoom gives a height of 560, a departure dialog becomes 680 x 560 and the
    // scroller takes up the difference.
    resize(QSize(mode == Mode::Arrival ? 560 : 680, mode == Mode::Arrival ? 460 : 660)
               .boundedTo(ScreenRoom(parent)));
    // Called once here so that the enabled fields match the first kind before any change of index.
    ShowKind();
    ApplyWindowStyle(this);
}

void StockEntryDialog::ShowKind() {
    const auto kind = static_cast<EntryKind>(kindCombo->currentData().toInt());
    // Own breeding names the parents, not a supplier; animals that died or
    // escaped have no recipient.
    const bool party =
        m_mode == Mode::Arrival ? kind != EntryKind::OwnBreeding : HasRecipient(kind);
    partyNameEdit->setEnabled(party);
    partyAddressEdit->setEnabled(party);
    parentsEdit->setEnabled(kind == EntryKind::OwnBreeding);
}

void StockEntryDialog::FillCommonName() {
    // A common name the keeper typed is never replaced.
    if (!commonNameEdit->text().trimmed().isEmpty()) {
        return;
    }
    // Compares species keys, not raw text, and takes the first entry in Entries() order that has a
    // common name.
    const QString key = StockLedger::SpeciesKey(speciesEdit->text());
    for (const StockEntry& entry : m_ledger.Entries()) {
        if (StockLedger::SpeciesKey(entry.species) == key && !entry.commonName.isEmpty()) {
            commonNameEdit->setText(entry.commonName);
            return;
        }
    }
}

void StockEntryDialog::OfferTakes() {
    if (arrivals == nullptr) {
        return;
    }
    // Builds the entry from the current fields, then replaces its takes with the ledger's
    // first-in-first-out proposal for that species, count and day; it runs on each keystroke in
    // the species field.
    StockEntry wanted = Entry();
    wanted.takes = m_ledger.FirstInFirstOut(wanted.species, wanted.count, wanted.day);
    arrivals->Show(m_ledger, wanted);
}

StockEntry StockEntryDialog::Entry() const {
    StockEntry entry;
    entry.kind = static_cast<EntryKind>(kindCombo->currentData().toInt());
    entry.day = dayEdit->date();
    // Species and common name are simplified, so runs of inner spaces shrink to one; the other
    // texts are only trimmed.
    entry.species = speciesEdit->text().simplified();
    entry.commonName = commonNameEdit->text().simplified();
    entry.count = {malesSpin->value(), femalesSpin->value(), unknownSexSpin->value()};
    // The party fields are read only while enabled, so a kind without a party leaves them at their
    // defaults. In the address, each line is trimmed and blank lines are dropped: " a \n\n b"
    // becomes "a\nb".
    if (partyNameEdit->isEnabled()) {
        entry.partyName = partyNameEdit->text().trimmed();
        QStringList lines;
        for (const QString& line : partyAddressEdit->toPlainText().split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                lines.append(line.trimmed());
            }
        }
        entry.partyAddress = lines.join(QLatin1Char('\n'));
    }
    entry.marking = markingEdit->text().trimmed();
    entry.papers = papersEdit->text().trimmed();
    if (parentsEdit->isEnabled()) {
        entry.parents = parentsEdit->text().trimmed();
    }
    entry.remark = remarkEdit->text().trimmed();
    if (arrivals != nullptr) {
        entry.takes = arrivals->Takes();
    }
    return entry;
}

void StockEntryDialog::Fill(const StockEntry& entry) {
    // A kind the combo does not offer, such as an arrival kind in a departure dialog, is ignored.
    // Setting the index triggers ShowKind when the index changes.
    const int kind = kindCombo->findData(static_cast<int>(entry.kind));
    if (kind >= 0) {
        kindCombo->setCurrentIndex(kind);
    }
    // Day, party and papers are not filled. In a departure, each value set here also triggers
    // OfferTakes.
    speciesEdit->setText(entry.species);
    if (!entry.commonName.isEmpty()) {
        commonNameEdit->setText(entry.commonName);
    }
    malesSpin->setValue(static_cast<int>(entry.count.males));
    femalesSpin->setValue(static_cast<int>(entry.count.females));
    unknownSexSpin->setValue(static_cast<int>(entry.count.unknown));
    markingEdit->setText(entry.marking);
    parentsEdit->setText(entry.parents);
    remarkEdit->setText(entry.remark);
}

void StockEntryDialog::accept() {
    StockEntry entry = Entry();
    // The ledger's check comes first. The save callback runs only when the check passes and a
    // callback is set; an empty text from it means saved, and without a callback a passing entry
    // closes the dialog unsaved.
    QString refused = m_ledger.CheckNew(entry).Reason();
    if (refused.isEmpty() && save) {
        refused = save(entry);
    }
    if (!refused.isEmpty()) {
        // A choice of arrivals that does not add up is said beside them already.
        problemLabel->setText(refused);
        // The label stays hidden when the arrival choice's own label already shows the same text.
        problemLabel->setVisible(!arrivals || arrivals->takenLabel->text() != refused);
        return;
    }
    QDialog::accept();
}
