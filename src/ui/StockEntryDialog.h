#pragma once

#include "stockbook/StockLedger.h"

#include <QDialog>

#include <functional>

class ArrivalChoice;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// "New Arrival" and "New Departure": what comes or goes without a Tesselo
// certificate. The species already in the book are offered as the keeper
// types; a departure offers the arrivals its animals leave from, first in
// first out, and the keeper may choose others and how many leave from which.
class StockEntryDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Arrival, Departure };

    StockEntryDialog(Mode mode, const StockLedger& ledger, const QDate& today,
                     QWidget* parent = nullptr);

    // The entry as typed, with the arrivals a departure takes from.
    StockEntry Entry() const;
    // Fills the fields from entry: its kind (when the dialog offers it),
    // species, common name, animals, marking, parents and remark.
    void Fill(const StockEntry& entry);

    // Writes the entry when OK is pressed and the book allows it; returns
    // why it was not written (the dialog then stays open), or empty.
    std::function<QString(StockEntry&)> save;

    void accept() override;

    QComboBox* kindCombo = nullptr;
    QDateEdit* dayEdit = nullptr;
    QLineEdit* speciesEdit = nullptr;
    QLineEdit* commonNameEdit = nullptr;
    QSpinBox* malesSpin = nullptr;
    QSpinBox* femalesSpin = nullptr;
    QSpinBox* unknownSexSpin = nullptr;
    QLineEdit* partyNameEdit = nullptr;
    QPlainTextEdit* partyAddressEdit = nullptr;
    QLineEdit* markingEdit = nullptr;
    QLineEdit* papersEdit = nullptr;
    QLineEdit* parentsEdit = nullptr;
    QLineEdit* remarkEdit = nullptr;
    ArrivalChoice* arrivals = nullptr; // departures only
    QLabel* problemLabel = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    void ShowKind();
    void FillCommonName();
    // The open arrivals of the species, with the first-in-first-out offer.
    void OfferTakes();

    Mode m_mode;
    const StockLedger& m_ledger;
};
