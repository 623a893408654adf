#pragma once

#include "stockbook/StockLedger.h"

#include <QDialog>

#include <functional>

class ArrivalChoice;
class QDialogButtonBox;
class QLabel;

// "Choose Arrivals": which arrivals a departure already in the book takes
// its animals from, chosen again. A certificate's departure is tied first
// in, first out when it is issued; here the keeper picks the arrivals the
// animals really came from. The book is never changed: the departure is
// cancelled and written again with the arrivals chosen.
class ChooseArrivalsDialog : public QDialog {
    Q_OBJECT
public:
    // departure is the running number of a departure of ledger.
    ChooseArrivalsDialog(const StockLedger& ledger, qint64 departure, QWidget* parent = nullptr);

    // The arrivals chosen, each with what leaves from it.
    std::vector<Take> Takes() const;

    // Writes the choice when Record is pressed; returns why it was not
    // written (the dialog then stays open), or empty.
    std::function<QString(const std::vector<Take>&)> save;

    void accept() override;

    QLabel* departureLabel = nullptr;
    ArrivalChoice* arrivals = nullptr;
    QLabel* problemLabel = nullptr;
    QDialogButtonBox* buttons = nullptr;

private:
    // The book as it will be once the departure is cancelled: what the
    // arrivals hold without it.
    StockLedger m_preview;
    StockEntry m_departure;
};
