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

void MainWindow::ConnectRules() {
    // The form's table says which entries refuse a typed semicolon.
    auto* semicolons = new SemicolonFilter(this);
    for (const form::FieldRule& rule : form::FieldTable()) {
        if (rule.refusesSemicolon) {
            FieldControl(rule.field)->installEventFilter(semicolons);
        }
    }

    // The address areas keep their four lines: AddressAreaGuard (MainWindowKeeper.cpp).

    connect(btnUpMale, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityMales, lblMales, +1); });
    connect(btnDownMale, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityMales, lblMales, -1); });
    connect(btnUpFemale, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityFemales, lblFemales, +1); });
    connect(btnDownFemale, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityFemales, lblFemales, -1); });
    connect(btnUpUnkown, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityUnknownSex, lblUnkownSex, +1); });
    connect(btnDownUnkown, &QPushButton::clicked, this,
            [this] { ChangeCounter(quantityUnknownSex, lblUnkownSex, -1); });

    connect(cmbHerkunft, &QComboBox::currentIndexChanged, this, &MainWindow::ApplyOriginRule);
    connect(chbMarkingNotPossibleParents, &QCheckBox::toggled, this,
            &MainWindow::ApplyParentsMarkingRule);
    connect(rgbEigenerAltbesitz, &RadioGroup::selectionChanged, this,
            &MainWindow::ApplyPreviousOwnerRule);
    connect(pumMarking, &QComboBox::currentIndexChanged, this, &MainWindow::ApplyMarkingRule);
    connect(txtPlace, &QLineEdit::textChanged, this, &MainWindow::ApplyPlaceRule);
    connect(btnSetDate, &QPushButton::clicked, this, &MainWindow::SetToday);
}

void MainWindow::UpdateDisplayedSex() {
    lblSexDisplayed->setText(QuantityCode(quantityMales, quantityFemales, quantityUnknownSex));
}

void MainWindow::ChangeCounter(qint64& counter, QLabel* label, int step) {
    const qint64 changed = form::SteppedCount(counter, step);
    if (changed == counter) {
        return;
    }
    counter = changed;
    label->setText(QString::number(counter));
    UpdateDisplayedSex();
}

void MainWindow::ApplyOriginRule(int row) {
    recOwnBreed->setVisible(row == 0);
    recOtherBreed->setVisible(row == 1);
    recImport->setVisible(row == 2);
    recBeforeProtected->setVisible(row == 3);
}

void MainWindow::ApplyParentsMarkingRule() {
    const bool markable = !chbMarkingNotPossibleParents->isChecked();
    txtStockbookFemaleMarking->setEnabled(markable);
    txtStockbookMaleMarking->setEnabled(markable);
    // What the certificate will say, in the interface's words.
    const QString notPossible = markable ? QString() : tr("\u2013 marking not possible \u2013");
    txtStockbookFemaleMarking->setPlaceholderText(notPossible);
    txtStockbookMaleMarking->setPlaceholderText(notPossible);
}

void MainWindow::ApplyPreviousOwnerRule() {
    txtAltbestandFremdAdresse->setEnabled(rgbEigenerAltbesitz->selectedIndex() != 0);
}

void MainWindow::ApplyMarkingRule() {
    txtIndividualNo->setEnabled(pumMarking->currentIndex() != 0);
}

void MainWindow::ApplyPlaceRule() {
    const bool placed = !txtPlace->text().trimmed().isEmpty();
    txtDate->setEnabled(placed);
    btnSetDate->setEnabled(placed);
}

void MainWindow::SetToday() {
    txtDate->setText(platform::now().toString(QStringLiteral("dd.MM.yyyy")));
}
