#pragma once

#include <QByteArray>
#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the last hash printed on a stock book, to compare the book in the
// register with that paper. Only a whole SHA-256 (64 hex digits; spaces and
// line breaks as copied from the paper are left out) can be checked.
class PrintedHashDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintedHashDialog(QWidget* parent = nullptr);

    // The hash typed, without spaces, in lower case.
    QByteArray Hash() const;

    QLineEdit* hashEdit = nullptr;
    QPushButton* checkButton = nullptr;
};
