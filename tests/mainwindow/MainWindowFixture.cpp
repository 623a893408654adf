/*
 * Renders the main window's form as text lines, so that two windows can be compared for equality
 * as plain string lists. Each kind of control in turn adds its object name, its value and whether
 * it is enabled and shown. A fixed set of labels is then added by name with their text, and a
 * fixed set of panels and buttons with their flags. The male, female and unknown-sex counts come
 * last, read back through RecordFromControls.
 */
#include "MainWindowFixture.h"

#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// "shown" is measured against ContentArea with isVisibleTo, so it tells whether the control would
// appear in the content area even while the window itself is hidden.
QString Flags(const MainWindow& window, const QWidget* control) {
    return QStringLiteral(" enabled=%1 shown=%2")
        .arg(control->isEnabled())
        .arg(control->isVisibleTo(window.ContentArea()));
}
} // namespace

QStringList FormState(const MainWindow& window) {
    QStringList lines;
    for (const QLineEdit* field : window.ContentArea()->findChildren<QLineEdit*>()) {
        // Only line edits under the content area whose object name ends in "Edit" are listed; any
        // other QLineEdit is left out.
        if (field->objectName().endsWith(QLatin1String("Edit"))) {
            lines << field->objectName() + QStringLiteral(" text=") + field->text() +
                         Flags(window, field);
        }
    }
    for (const QPlainTextEdit* area : window.findChildren<QPlainTextEdit*>()) {
        lines << area->objectName() + QStringLiteral(" text=") + area->toPlainText() +
                     Flags(window, area);
    }
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        lines << list->objectName() + QStringLiteral(" row=") +
                     QString::number(list->currentIndex()) + Flags(window, list);
    }
    for (const QCheckBox* box : window.findChildren<QCheckBox*>()) {
        lines << box->objectName() + QStringLiteral(" checked=") +
                     QString::number(box->isChecked()) + Flags(window, box);
    }
    for (const RadioGroup* group : window.findChildren<RadioGroup*>()) {
        lines << group->objectName() + QStringLiteral(" index=") +
                     QString::number(group->SelectedIndex()) + Flags(window, group);
    }
    // These labels are found by object name, and only their text is recorded, without enabled or
    // shown flags.
    for (const char* name :
         {"malesCount", "femalesCount", "unknownSexCount", "quantityCodeLabel"}) {
        lines << QLatin1String(name) + QStringLiteral(" text=") +
                     window.findChild<QLabel*>(QLatin1String(name))->text();
    }
    for (const char* name : {"ownBreedingPanel", "otherBreederPanel", "importPanel",
                             "oldStockPanel", "menuPanel", "todayButton"}) {
        const auto* control = window.findChild<QWidget*>(QLatin1String(name));
        lines << QLatin1String(name) + Flags(window, control);
    }
    // The counts are taken from the record built from the controls, so any mismatch between the
    // count labels above and what RecordFromControls reads appears in the lines.
    const CertificateRecord counted = window.RecordFromControls();
    lines << QStringLiteral("counters=%1,%2,%3")
                 .arg(counted.males)
                 .arg(counted.females)
                 .arg(counted.unknownSex);
    return lines;
}
