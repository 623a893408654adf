// Copying between the controls and a certificate record, through the form
// model: the controls are copied into the model or from it, and the model
// holds the mapping's rules.
#include "ui/MainWindow.h"

#include "form/AddressRule.h"
#include "form/AddressText.h"
#include "form/FormModel.h"
#include "form/PassOn.h"
#include "form/PickLists.h"
#include "ui/FieldControlName.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using form::Counter;
using form::Field;

namespace {

void SetText(QLineEdit* field, const form::FormModel& model, Field entry) {
    field->setText(model.Text(entry));
}

void SetText(QPlainTextEdit* area, const form::FormModel& model, Field entry) {
    const QString& text = model.Text(entry);
    area->setPlainText(text);
    // Only a text the address rule rewrote ends in a line end (a loaded one
    // is trimmed); the insertion point then goes where the rule puts it.
    if (text.endsWith(address_text::LineEnd)) {
        QTextCursor cursor = area->textCursor();
        cursor.setPosition(form::ProvedCursorPosition(text));
        area->setTextCursor(cursor);
    }
}

} // namespace

form::FormModel MainWindow::FormFromControls() const {
    form::FormModel model;
    for (const form::FieldRule& rule : form::FieldTable()) {
        QWidget* control = FieldControl(rule.field);
        if (rule.entry == form::Entry::Address) {
            model.SetText(rule.field, static_cast<QPlainTextEdit*>(control)->toPlainText());
        } else {
            model.SetText(rule.field, static_cast<QLineEdit*>(control)->text());
        }
    }
    model.SetCount(Counter::Males, m_quantityMales);
    model.SetCount(Counter::Females, m_quantityFemales);
    model.SetCount(Counter::Unknown, m_quantityUnknownSex);
    model.SetMarkingRow(m_markingMethodCombo->currentIndex());
    model.SetOriginRow(m_originCombo->currentIndex());
    model.SetParentsMarkingNotPossible(m_parentsMarkingNotPossibleCheck->isChecked());
    model.SetImportSourceRow(m_importSourceCombo->currentIndex());
    model.SetOldStockOwnerIndex(m_oldStockOwnerChoice->SelectedIndex());
    model.SetOldStockSourceRow(m_oldStockSourceCombo->currentIndex());
    return model;
}

CertificateRecord MainWindow::RecordFromControls() const {
    return FormFromControls().Record();
}

void MainWindow::ShowForm(const form::FormModel& model) {
    for (const form::FieldRule& rule : form::FieldTable()) {
        QWidget* control = FieldControl(rule.field);
        if (rule.entry == form::Entry::Address) {
            SetText(static_cast<QPlainTextEdit*>(control), model, rule.field);
        } else {
            SetText(static_cast<QLineEdit*>(control), model, rule.field);
        }
    }

    m_quantityMales = model.Count(Counter::Males);
    m_quantityFemales = model.Count(Counter::Females);
    m_quantityUnknownSex = model.Count(Counter::Unknown);
    m_malesCount->setText(QString::number(m_quantityMales));
    m_femalesCount->setText(QString::number(m_quantityFemales));
    m_unknownSexCount->setText(QString::number(m_quantityUnknownSex));
    UpdateDisplayedSex();

    m_markingMethodCombo->setCurrentIndex(model.MarkingRow());
    m_originCombo->setCurrentIndex(model.OriginRow());
    m_parentsMarkingNotPossibleCheck->setChecked(model.ParentsMarkingNotPossible());
    m_importSourceCombo->setCurrentIndex(model.ImportSourceRow());
    m_oldStockOwnerChoice->SetSelectedIndex(model.OldStockOwnerIndex());
    m_oldStockSourceCombo->setCurrentIndex(model.OldStockSourceRow());

    // A control set to the state it already has raises no change, so every
    // rule is applied here.
    ApplyOriginRule(m_originCombo->currentIndex());
    ApplyMarkingRule();
    ApplyParentsMarkingRule();
    ApplyPreviousOwnerRule();
    ApplyPlaceRule();
}

void MainWindow::ClearFields() {
    m_passOnArrival = 0;
    ShowForm(form::FormModel());
    // A cleared form is issued today, by the keeper.
    SetToday();
    FillKeeper();
}

void MainWindow::FillKeeper() {
    const app::KeeperProfile& keeper = m_settings.keeper;
    if (!keeper.Known()) {
        return;
    }
    CertificateRecord record = RecordFromControls();
    record.previousOwner = form::KeeperParty(keeper);
    if (!keeper.place.trimmed().isEmpty()) {
        record.certificatePlace = keeper.place.trimmed();
    }
    LoadFields(record);
}

void MainWindow::LoadFields(const CertificateRecord& record) {
    // The model starts from the controls: a record without an origin keeps
    // the origin row the form has.
    form::FormModel model = FormFromControls();
    model.Load(record);
    ShowForm(model);
    m_menuButton->setFocus();
}

QWidget* MainWindow::FieldControl(form::Field field) const {
    return m_fieldControls[static_cast<std::size_t>(field)];
}

void MainWindow::FindFieldControls() {
    for (const form::FieldRule& rule : form::FieldTable()) {
        QWidget* control = findChild<QWidget*>(FieldControlName(rule.field));
        Q_ASSERT(control);
        m_fieldControls[static_cast<std::size_t>(rule.field)] = control;
    }
}
