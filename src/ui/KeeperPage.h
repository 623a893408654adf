#pragma once

#include "app/KeeperProfile.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The Settings window's page "Keeper and Authority": the keeper who issues
// every certificate and keeps the stock book, and what the reports to the
// authority of the keeper's Land need (phone, e-mail, keeping location,
// purpose, the authority, the reference number there, the days allowed).
// Each change holds at once in the profile it is given.
class KeeperPage : public QWidget {
    Q_OBJECT
public:
    KeeperPage(app::KeeperProfile& keeper, QWidget* parent);

    // The Länder of Germany, as the page offers them.
    static QStringList Laender();

signals:
    void Changed();

private:
    QLineEdit* LineFor(QString app::KeeperProfile::*member, const QString& name);
    QPlainTextEdit* LinesFor(QString app::KeeperProfile::*member, const QString& name, int height);

    app::KeeperProfile& m_keeper;
    QComboBox* m_purposeCombo;
    QComboBox* m_landCombo;
    QSpinBox* m_reportDaysSpin;
};
