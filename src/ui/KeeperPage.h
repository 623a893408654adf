#pragma once

#include "app/KeeperProfile.h"

#include <QGroupBox>

class QLineEdit;
class QPlainTextEdit;

// The Settings window's page "Keeper": the keeper's own name, address and
// place, who issues every certificate and keeps the stock book. Each change
// holds at once in the profile it is given.
class KeeperPage : public QGroupBox {
    Q_OBJECT
public:
    KeeperPage(app::KeeperProfile& keeper, QWidget* parent);

signals:
    void Changed();

private:
    app::KeeperProfile& m_keeper;
    QLineEdit* m_nameEdit;
    QPlainTextEdit* m_addressEdit;
    QLineEdit* m_placeEdit;
};
