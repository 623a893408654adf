#pragma once

#include "stockbook/StockLedger.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// Which arrivals a departure takes its animals from: the species' open
// arrivals with what each still holds by sex, and for each the number of
// males, females and animals of unknown sex that leave from it. First in,
// first out is offered; the keeper may change it, and sees at once whether
// the choice adds up to the animals that leave.
class ArrivalChoice : public QWidget {
    Q_OBJECT
public:
    explicit ArrivalChoice(QWidget* parent = nullptr);

    // The table's columns.
    enum Column {
        EntryColumn,
        DayColumn,
        SourceColumn,
        HeldColumn,
        MalesColumn,
        FemalesColumn,
        UnknownColumn,
        ColumnCount
    };

    // Shows the arrivals of ledger that departure may take from, with
    // departure's takes chosen. ledger must outlive the choice.
    void Show(const StockLedger& ledger, const StockEntry& departure);
    // The arrivals chosen, each with what leaves from it.
    std::vector<Take> Takes() const;
    // The number box of row (from 0) and column, one of the sexes' columns.
    QSpinBox* CountBox(int row, int column) const;

    QTableWidget* takesTable = nullptr;
    QPushButton* firstInFirstOutButton = nullptr;
    QLabel* takenLabel = nullptr; // what is taken, or why the choice does not add up

signals:
    void ChoiceChanged();

private:
    void ChooseFirstInFirstOut();
    void Choose(const std::vector<Take>& takes);
    void ShowTaken();

    const StockLedger* m_ledger = nullptr;
    StockEntry m_departure;
    bool m_filling = false;
};
