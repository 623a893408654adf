// How the controls react to input: the address rule, the counters and the
// rules that show, hide, enable and disable other controls. Each selection or
// check rule runs whenever its state changes, by the user or by code.
#include "ui/MainWindow.h"

#include "form/AddressRule.h"
#include "form/FormFields.h"
#include "form/FormModel.h"
#include "platform/Clock.h"
#include "ui/RadioGroup.h"
#include "ui/Rectangle.h"
#include "ui/SemicolonFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// This must run after FindFieldControls, because FieldControl reads the table that
// FindFieldControls fills.
void MainWindow::ConnectRules() {
    // The form's table says which entries refuse a typed semicolon.
    auto* semicolons = new SemicolonFilter(this);
    for (const form::FieldRule& rule : form::FieldTable()) {
        if (rule.refusesSemicolon) {
            FieldControl(rule.field)->installEventFilter(semicolons);
        }
    }

    // The address areas keep their four lines: AddressAreaGuard (MainWindowKeeper.cpp).

    connect(m_moreMalesButton, &QPushButton::clicked, this,
            [this] { ChangeCounter(m_quantityMales, m_malesCount, +1); });
    connect(m_fewerMalesButton, &QPushButton::clicked, this,
            [this] { ChangeCounter(m_quantityMales, m_malesCount, -1); });
    connect(m_moreFemalesButton, &QPushButton::clicked, this,
            [this] { ChangeCounter(m_quantityFemales, m_femalesCount, +1); });
    connect(m_fewerFemalesButton, &QPushButton::clicked, this,
            [this] { ChangeCounter(m_quantityFemales, m_femalesCount, -1); });
    connect(m_moreUnknownSexButton, &QPushButton::clicked, this,
            [this] { ChangeCounter(m_quantityUnknownSex, m_unknownSexCount, +1); });
    connect(m_fewerUnknownSexButton, &QPushButton::clicked, this,
            [this] { ChangeCounter(m_quantityUnknownSex, m_unknownSexCount, -1); });

    // The new combo index arrives as ApplyOriginRule's row argument.
    connect(m_originCombo, &QComboBox::currentIndexChanged, this, &MainWindow::ApplyOriginRule);
    connect(m_parentsMarkingNotPossibleCheck, &QCheckBox::toggled, this,
            &MainWindow::ApplyParentsMarkingRule);
    connect(m_oldStockOwnerChoice, &RadioGroup::SelectionChanged, this,
            &MainWindow::ApplyPreviousOwnerRule);
    connect(m_markingMethodCombo, &QComboBox::currentIndexChanged, this,
            &MainWindow::ApplyMarkingRule);
    connect(m_placeEdit, &QLineEdit::textChanged, this, &MainWindow::ApplyPlaceRule);
    connect(m_todayButton, &QPushButton::clicked, this, &MainWindow::SetToday);
}

void MainWindow::UpdateDisplayedSex() {
    m_quantityCodeLabel->setText(
        QuantityCode(m_quantityMales, m_quantityFemales, m_quantityUnknownSex));
}

// SteppedCount decides the new value. When it returns the old one, the label and the quantity code
// stay untouched.
void MainWindow::ChangeCounter(qint64& counter, QLabel* label, int step) {
    const qint64 changed = form::SteppedCount(counter, step);
    if (changed == counter) {
        return;
    }
    counter = changed;
    label->setText(QString::number(counter));
    UpdateDisplayedSex();
}

// Rows 0 to 3 each show exactly one of the four panels that share one rectangle. Any other row,
// such as -1 for a combo with no selection, hides all four.
void MainWindow::ApplyOriginRule(int row) {
    m_ownBreedingPanel->setVisible(row == 0);
    m_otherBreederPanel->setVisible(row == 1);
    m_importPanel->setVisible(row == 2);
    m_oldStockPanel->setVisible(row == 3);
}

void MainWindow::ApplyParentsMarkingRule() {
    const bool markable = !m_parentsMarkingNotPossibleCheck->isChecked();
    m_parentFemaleMarkingEdit->setEnabled(markable);
    m_parentMaleMarkingEdit->setEnabled(markable);
    // What the certificate will say, in the interface's words.
    const QString notPossible = markable ? QString() : tr("\u2013 marking not possible \u2013");
    m_parentFemaleMarkingEdit->setPlaceholderText(notPossible);
    m_parentMaleMarkingEdit->setPlaceholderText(notPossible);
}

void MainWindow::ApplyPreviousOwnerRule() {
    m_oldStockPreviousOwnerAddressEdit->setEnabled(m_oldStockOwnerChoice->SelectedIndex() != 0);
}

void MainWindow::ApplyMarkingRule() {
    // Marking row 0 greys the individual number field, and every other row enables it.
    m_individualNoEdit->setEnabled(m_markingMethodCombo->currentIndex() != 0);
}

void MainWindow::ApplyPlaceRule() {
    // A place of only spaces counts as empty, so the date field and the today button stay greyed.
    const bool placed = !m_placeEdit->text().trimmed().isEmpty();
    m_dateEdit->setEnabled(placed);
    m_todayButton->setEnabled(placed);
    // A greyed field without a reason looks broken.
    const QString why =
        placed ? QString() : tr("The date belongs to the place: fill in the place first.");
    m_dateEdit->setToolTip(why);
    m_todayButton->setToolTip(why);
}

void MainWindow::SetToday() {
    // The date is written with two-digit day and month and a four-digit year, separated by dots.
    m_dateEdit->setText(platform::Now().toString(QStringLiteral("dd.MM.yyyy")));
}
