#include "ui/KeeperPage.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

KeeperPage::KeeperPage(app::KeeperProfile& keeper, QWidget* parent)
    : QGroupBox(tr("Keeper"), parent), m_keeper(keeper) {
    setObjectName(QStringLiteral("keeperPage"));
    auto* layout = new QFormLayout(this);

    m_nameEdit = new QLineEdit(keeper.name, this);
    m_nameEdit->setObjectName(QStringLiteral("keeperNameEdit"));
    m_addressEdit = new QPlainTextEdit(keeper.address, this);
    m_addressEdit->setObjectName(QStringLiteral("keeperAddressEdit"));
    m_addressEdit->setTabChangesFocus(true);
    m_addressEdit->setFixedHeight(90);
    m_placeEdit = new QLineEdit(keeper.place, this);
    m_placeEdit->setObjectName(QStringLiteral("keeperPlaceEdit"));

    const auto row = [this, layout](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        layout->addRow(label, field);
    };
    row(tr("&Name:"), m_nameEdit);
    row(tr("A&ddress:"), m_addressEdit);
    row(tr("&Place:"), m_placeEdit);
    auto* note = new QLabel(tr("Issues every certificate and keeps the stock book: the previous "
                               "owner of a new form and the keeper on the printed book."),
                            this);
    note->setObjectName(QStringLiteral("keeperNoteLabel"));
    note->setWordWrap(true);
    layout->addRow(note);

    connect(m_nameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_keeper.name = text;
        emit Changed();
    });
    connect(m_addressEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (m_addressEdit->toPlainText() != m_keeper.address) {
            m_keeper.address = m_addressEdit->toPlainText();
            emit Changed();
        }
    });
    connect(m_placeEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_keeper.place = text;
        emit Changed();
    });
}
