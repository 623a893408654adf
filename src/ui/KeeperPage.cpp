/*
 * Builds the keeper and authority settings as two side-by-side form boxes that edit a
 * KeeperProfile held by reference. Each text control is tied to one QString member of the profile
 * through a pointer to member; every edit writes straight into the profile and emits Changed. The
 * purpose and Land combos store a code or name as item data, and the spin box stores the report
 * days. The controls are filled before their change signals are connected, so building the page
 * emits no Changed. The profile must outlive the page, because the connected lambdas write to it.
 */
#include "ui/KeeperPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Making the field the label's buddy lets the ampersand shortcut in the caption move focus to the
// field.
void AddRow(QFormLayout* layout, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, layout->parentWidget());
    label->setBuddy(field);
    layout->addRow(label, field);
}

// Tight margins and spacing keep the two boxes compact; AllNonFixedFieldsGrow widens every field
// that has no fixed size policy to the column's width.
QFormLayout* CompactForm(QWidget* box) {
    auto* form = new QFormLayout(box);
    form->setContentsMargins(8, 6, 8, 6);
    form->setVerticalSpacing(4);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

} // namespace

// Sixteen names, offered in this order after the "(not chosen)" row; each name is both the item's
// text and its stored value.
QStringList KeeperPage::Laender() {
    return {QStringLiteral("Baden-Württemberg"),
            QStringLiteral("Bayern"),
            QStringLiteral("Berlin"),
            QStringLiteral("Brandenburg"),
            QStringLiteral("Bremen"),
            QStringLiteral("Hamburg"),
            QStringLiteral("Hessen"),
            QStringLiteral("Mecklenburg-Vorpommern"),
            QStringLiteral("Niedersachsen"),
            QStringLiteral("Nordrhein-Westfalen"),
            QStringLiteral("Rheinland-Pfalz"),
            QStringLiteral("Saarland"),
            QStringLiteral("Sachsen"),
            QStringLiteral("Sachsen-Anhalt"),
            QStringLiteral("Schleswig-Holstein"),
            QStringLiteral("Thüringen")};
}

QLineEdit* KeeperPage::LineFor(QString app::KeeperProfile::*member, const QString& name) {
    auto* edit = new QLineEdit(m_keeper.*member, this);
    edit->setObjectName(name);
    // textEdited fires only on the user's typing, not on setText, so only real edits mark the
    // profile changed.
    connect(edit, &QLineEdit::textEdited, this, [this, member](const QString& text) {
        m_keeper.*member = text;
        emit Changed();
    });
    return edit;
}

QPlainTextEdit* KeeperPage::LinesFor(QString app::KeeperProfile::*member, const QString& name,
                                     int height) {
    auto* edit = new QPlainTextEdit(m_keeper.*member, this);
    edit->setObjectName(name);
    // Tab moves to the next control instead of inserting a tab character into the address.
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(height);
    // textChanged also fires on programmatic changes; comparing with the stored text first avoids
    // a Changed signal when nothing differs.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, member] {
        if (edit->toPlainText() != m_keeper.*member) {
            m_keeper.*member = edit->toPlainText();
            emit Changed();
        }
    });
    return edit;
}

KeeperPage::KeeperPage(app::KeeperProfile& keeper, QWidget* parent)
    : QWidget(parent), m_keeper(keeper) {
    setObjectName(QStringLiteral("keeperPage"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    auto* columns = new QHBoxLayout;
    page->addLayout(columns);

    auto* keeperBox = new QGroupBox(tr("Keeper"), this);
    keeperBox->setObjectName(QStringLiteral("keeperBox"));
    QFormLayout* keeperForm = CompactForm(keeperBox);
    AddRow(keeperForm, tr("&Name:"),
           LineFor(&app::KeeperProfile::name, QStringLiteral("keeperNameEdit")));
    AddRow(keeperForm, tr("A&ddress:"),
           LinesFor(&app::KeeperProfile::address, QStringLiteral("keeperAddressEdit"), 58));
    AddRow(keeperForm, tr("&Place:"),
           LineFor(&app::KeeperProfile::place, QStringLiteral("keeperPlaceEdit")));
    AddRow(keeperForm, tr("P&hone by day:"),
           LineFor(&app::KeeperProfile::phone, QStringLiteral("keeperPhoneEdit")));
    AddRow(keeperForm, tr("&E-mail:"),
           LineFor(&app::KeeperProfile::email, QStringLiteral("keeperEmailEdit")));
    AddRow(
        keeperForm, tr("Keep&ing location:"),
        LinesFor(&app::KeeperProfile::keepingLocation, QStringLiteral("keepingLocationEdit"), 42));
    m_purposeCombo = new QComboBox(this);
    m_purposeCombo->setObjectName(QStringLiteral("purposeCombo"));
    // The "(not chosen)" row carries an empty string, so an empty stored purpose selects it and
    // choosing it stores empty again.
    m_purposeCombo->addItem(tr("(not chosen)"), QString());
    m_purposeCombo->addItem(tr("Private keeping"), QString::fromLatin1(app::PurposePrivate));
    m_purposeCombo->addItem(tr("Breeding"), QString::fromLatin1(app::PurposeBreeding));
    m_purposeCombo->addItem(tr("Commercial"), QString::fromLatin1(app::PurposeCommercial));
    AddRow(keeperForm, tr("P&urpose:"), m_purposeCombo);
    columns->addWidget(keeperBox, 1);

    auto* authorityBox = new QGroupBox(tr("Authority"), this);
    authorityBox->setObjectName(QStringLiteral("authorityBox"));
    QFormLayout* authorityForm = CompactForm(authorityBox);
    m_landCombo = new QComboBox(this);
    m_landCombo->setObjectName(QStringLiteral("landCombo"));
    m_landCombo->addItem(tr("(not chosen)"), QString());
    for (const QString& land : Laender()) {
        m_landCombo->addItem(land, land);
    }
    AddRow(authorityForm, tr("&Land:"), m_landCombo);
    AddRow(authorityForm, tr("Au&thority:"),
           LineFor(&app::KeeperProfile::authorityName, QStringLiteral("authorityNameEdit")));
    AddRow(authorityForm, tr("Its add&ress:"),
           LinesFor(&app::KeeperProfile::authorityAddress, QStringLiteral("authorityAddressEdit"),
                    58));
    AddRow(authorityForm, tr("Its e-m&ail:"),
           LineFor(&app::KeeperProfile::authorityEmail, QStringLiteral("authorityEmailEdit")));
    AddRow(
        authorityForm, tr("Your re&ference:"),
        LineFor(&app::KeeperProfile::authorityReference, QStringLiteral("authorityReferenceEdit")));
    m_reportDaysSpin = new QSpinBox(this);
    m_reportDaysSpin->setObjectName(QStringLiteral("reportDaysSpin"));
    // QSpinBox clamps to 0 through MaxReportDays.
    m_reportDaysSpin->setRange(0, app::KeeperProfile::MaxReportDays);
    m_reportDaysSpin->setValue(keeper.reportDays);
    AddRow(authorityForm, tr("Days for a rep&ort:"), m_reportDaysSpin);
    columns->addWidget(authorityBox, 1);

    auto* note = new QLabel(tr("The keeper issues every certificate, keeps the stock book and "
                               "signs the reports to the authority, which are always in German."),
                            this);
    note->setObjectName(QStringLiteral("keeperNoteLabel"));
    note->setWordWrap(true);
    page->addWidget(note);

    // A purpose or Land of a newer or hand-edited file is kept and shown as it is.
    const auto select = [](QComboBox* combo, const QString& value) {
        // A value missing from the list is appended as an item of its own, so it is shown and
        // stays in the profile until the keeper picks another; an empty value matches the "(not
        // chosen)" row.
        int row = combo->findData(value);
        if (row < 0) {
            combo->addItem(value, value);
            row = combo->count() - 1;
        }
        combo->setCurrentIndex(row);
    };
    select(m_purposeCombo, keeper.purpose);
    select(m_landCombo, keeper.land);
    // Connected only after select has set the starting rows; connecting earlier would emit Changed
    // while the page is still being built.
    connect(m_purposeCombo, &QComboBox::currentIndexChanged, this, [this](int row) {
        // The item data is stored, not the shown text, so a translated caption never reaches the
        // profile.
        m_keeper.purpose = m_purposeCombo->itemData(row).toString();
        emit Changed();
    });
    connect(m_landCombo, &QComboBox::currentIndexChanged, this, [this](int row) {
        m_keeper.land = m_landCombo->itemData(row).toString();
        emit Changed();
    });
    connect(m_reportDaysSpin, &QSpinBox::valueChanged, this, [this](int days) {
        m_keeper.reportDays = days;
        emit Changed();
    });
}
