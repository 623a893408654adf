#include "ui/StockEntryDialog.h"

#include "stockbook/BookPeriod.h"
#include "ui/ArrivalChoice.h"
#include "ui/PlacedControls.h"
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
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QSpinBox* countBox(QWidget* parent, const char* name) {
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
    auto* form = new QFormLayout;
    layout->addLayout(form);

    cboKind = new QComboBox(this);
    cboKind->setObjectName(QStringLiteral("cboKind"));
    const std::vector<EntryKind> kinds =
        mode == Mode::Arrival ? std::vector<EntryKind>{EntryKind::OwnBreeding, EntryKind::Acquired,
                                                       EntryKind::HeldBeforeProtection}
                              : std::vector<EntryKind>{EntryKind::GivenAway, EntryKind::Sold,
                                                       EntryKind::Died, EntryKind::EscapedOrStolen};
    for (const EntryKind kind : kinds) {
        cboKind->addItem(KindName(kind), static_cast<int>(kind));
    }
    form->addRow(tr("Kind:"), cboKind);

    dtpDay = new QDateEdit(today, this);
    dtpDay->setObjectName(QStringLiteral("dtpDay"));
    dtpDay->setCalendarPopup(true);
    // The book's own form of a day.
    dtpDay->setDisplayFormat(QCoreApplication::translate("StockBook", "yyyy-MM-dd"));
    form->addRow(tr("Day:"), dtpDay);

    txtSpecies = new QLineEdit(this);
    txtSpecies->setObjectName(QStringLiteral("txtSpecies"));
    auto* completer = new QCompleter(ledger.Species(), txtSpecies);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    txtSpecies->setCompleter(completer);
    form->addRow(tr("Species:"), txtSpecies);
    txtCommonName = new QLineEdit(this);
    txtCommonName->setObjectName(QStringLiteral("txtCommonName"));
    form->addRow(tr("Common name:"), txtCommonName);

    auto* counts = new QHBoxLayout;
    numMales = countBox(this, "numMales");
    numFemales = countBox(this, "numFemales");
    numUnknown = countBox(this, "numUnknown");
    counts->addWidget(new QLabel(tr("Males"), this));
    counts->addWidget(numMales);
    counts->addWidget(new QLabel(tr("Females"), this));
    counts->addWidget(numFemales);
    counts->addWidget(new QLabel(tr("Unknown"), this));
    counts->addWidget(numUnknown);
    counts->addStretch(1);
    form->addRow(tr("Number:"), counts);

    txtPartyName = new QLineEdit(this);
    txtPartyName->setObjectName(QStringLiteral("txtPartyName"));
    txtPartyAddress = new QPlainTextEdit(this);
    txtPartyAddress->setObjectName(QStringLiteral("txtPartyAddress"));
    txtPartyAddress->setTabChangesFocus(true);
    txtPartyAddress->setFixedHeight(64);
    const QString party = mode == Mode::Arrival ? tr("Supplier:") : tr("Recipient:");
    form->addRow(party, txtPartyName);
    form->addRow(tr("Address:"), txtPartyAddress);

    txtMarking = new QLineEdit(this);
    txtMarking->setObjectName(QStringLiteral("txtMarking"));
    form->addRow(tr("Marking:"), txtMarking);
    txtPapers = new QLineEdit(this);
    txtPapers->setObjectName(QStringLiteral("txtPapers"));
    txtPapers->setPlaceholderText(tr("Document, permit and certificate numbers"));
    form->addRow(tr("Papers:"), txtPapers);
    txtParents = new QLineEdit(this);
    txtParents->setObjectName(QStringLiteral("txtParents"));
    txtParents->setPlaceholderText(tr("The parents' stock-book numbers"));
    if (mode == Mode::Arrival) {
        form->addRow(tr("Parents:"), txtParents);
    } else {
        txtParents->hide();
    }
    txtRemark = new QLineEdit(this);
    txtRemark->setObjectName(QStringLiteral("txtRemark"));
    form->addRow(tr("Remark:"), txtRemark);

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->setStyleSheet(QStringLiteral("color: #A00000;"));
    lblProblem->hide();
    if (mode == Mode::Departure) {
        arrivals = new ArrivalChoice(this);
        layout->addWidget(arrivals, 1);
        for (QSpinBox* box : {numMales, numFemales, numUnknown}) {
            connect(box, &QSpinBox::valueChanged, this, &StockEntryDialog::OfferTakes);
        }
        connect(txtSpecies, &QLineEdit::textChanged, this, &StockEntryDialog::OfferTakes);
        connect(dtpDay, &QDateEdit::dateChanged, this, &StockEntryDialog::OfferTakes);
        connect(arrivals, &ArrivalChoice::choiceChanged, lblProblem, &QLabel::hide);
    }

    layout->addWidget(lblProblem);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Record"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &StockEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cboKind, &QComboBox::currentIndexChanged, this, &StockEntryDialog::ShowKind);
    connect(txtSpecies, &QLineEdit::editingFinished, this, &StockEntryDialog::FillCommonName);

    resize(mode == Mode::Arrival ? 560 : 680, mode == Mode::Arrival ? 460 : 660);
    ShowKind();
    ApplyWindowStyle(this);
}

void StockEntryDialog::ShowKind() {
    const auto kind = static_cast<EntryKind>(cboKind->currentData().toInt());
    // Own breeding names the parents, not a supplier; animals that died or
    // escaped have no recipient.
    const bool party =
        m_mode == Mode::Arrival ? kind != EntryKind::OwnBreeding : HasRecipient(kind);
    txtPartyName->setEnabled(party);
    txtPartyAddress->setEnabled(party);
    txtParents->setEnabled(kind == EntryKind::OwnBreeding);
}

void StockEntryDialog::FillCommonName() {
    if (!txtCommonName->text().trimmed().isEmpty()) {
        return;
    }
    const QString key = StockLedger::SpeciesKey(txtSpecies->text());
    for (const StockEntry& entry : m_ledger.entries()) {
        if (StockLedger::SpeciesKey(entry.species) == key && !entry.commonName.isEmpty()) {
            txtCommonName->setText(entry.commonName);
            return;
        }
    }
}

void StockEntryDialog::OfferTakes() {
    if (arrivals == nullptr) {
        return;
    }
    StockEntry wanted = Entry();
    wanted.takes = m_ledger.FirstInFirstOut(wanted.species, wanted.count, wanted.day);
    arrivals->Show(m_ledger, wanted);
}

StockEntry StockEntryDialog::Entry() const {
    StockEntry entry;
    entry.kind = static_cast<EntryKind>(cboKind->currentData().toInt());
    entry.day = dtpDay->date();
    entry.species = txtSpecies->text().simplified();
    entry.commonName = txtCommonName->text().simplified();
    entry.count = {numMales->value(), numFemales->value(), numUnknown->value()};
    if (txtPartyName->isEnabled()) {
        entry.partyName = txtPartyName->text().trimmed();
        QStringList lines;
        for (const QString& line : txtPartyAddress->toPlainText().split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                lines.append(line.trimmed());
            }
        }
        entry.partyAddress = lines.join(QLatin1Char('\n'));
    }
    entry.marking = txtMarking->text().trimmed();
    entry.papers = txtPapers->text().trimmed();
    if (txtParents->isEnabled()) {
        entry.parents = txtParents->text().trimmed();
    }
    entry.remark = txtRemark->text().trimmed();
    if (arrivals != nullptr) {
        entry.takes = arrivals->Takes();
    }
    return entry;
}

void StockEntryDialog::accept() {
    StockEntry entry = Entry();
    QString refused = m_ledger.CheckNew(entry);
    if (refused.isEmpty() && save) {
        refused = save(entry);
    }
    if (!refused.isEmpty()) {
        lblProblem->setText(refused);
        lblProblem->show();
        return;
    }
    QDialog::accept();
}
