#include "MainWindowFixture.h"

#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
QString Flags(const MainWindow& window, const QWidget* control) {
    return QStringLiteral(" enabled=%1 shown=%2")
        .arg(control->isEnabled())
        .arg(control->isVisibleTo(window.ContentArea()));
}
} // namespace

QStringList FormState(const MainWindow& window) {
    QStringList lines;
    for (const QLineEdit* field : window.ContentArea()->findChildren<QLineEdit*>()) {
        if (field->objectName().startsWith(QLatin1String("txt"))) {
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
                     QString::number(group->selectedIndex()) + Flags(window, group);
    }
    for (const char* name : {"lblMales", "lblFemales", "lblUnkownSex", "lblSexDisplayed"}) {
        lines << QLatin1String(name) + QStringLiteral(" text=") +
                     window.findChild<QLabel*>(QLatin1String(name))->text();
    }
    for (const char* name : {"recOwnBreed", "recOtherBreed", "recImport", "recBeforeProtected",
                             "recMenue", "btnSetDate"}) {
        const auto* control = window.findChild<QWidget*>(QLatin1String(name));
        lines << QLatin1String(name) + Flags(window, control);
    }
    lines << QStringLiteral("counters=%1,%2,%3")
                 .arg(window.quantityMales)
                 .arg(window.quantityFemales)
                 .arg(window.quantityUnknownSex);
    return lines;
}

CertificateRecord FilledRecord(int origin) {
    CertificateRecord record;
    record.NewOwner.Name = QStringLiteral("Maximilian Mustermann");
    record.NewOwner.Line1 = QStringLiteral("Kleiner Weg 14");
    record.NewOwner.Line2 = QStringLiteral("12345 Musterstadt");
    record.NewOwner.Line3 = QStringLiteral("Germany");
    record.PreviousOwner.Name = QStringLiteral("Renate Sample");
    record.PreviousOwner.Line1 = QStringLiteral("Lindenstrasse 1234");
    record.PreviousOwner.Line4 = QStringLiteral("Deutschland");
    record.Species = QStringLiteral("Salamandra salamandra");
    record.CommonName = QStringLiteral("Fire Salamander");
    record.Age = QStringLiteral("CB 09/2021");
    record.SizeLength = QStringLiteral("12 cm");
    record.Weight = QStringLiteral("25 g");
    record.CertificateNo = QStringLiteral("HB2019/656778");
    record.DocumentNumber = record.CertificateNo;
    record.StockbookNo = QStringLiteral("10023");
    record.Males = 2;
    record.Females = 1;
    record.UnknownSex = 3;
    record.QuantityText = QuantityCode(2, 1, 3);
    record.MarkingMethodIndex = 2;
    record.MarkingMethodText = QStringLiteral("Transponder");
    record.MarkingIndividualNo = QStringLiteral("276098106543210");
    record.SpecificCharacteristics = QStringLiteral("missing a toe");
    record.OriginIndex = origin;
    SetOriginFlags(record, origin);
    record.ParentMarkingNotPossible = false;
    record.ParentMaleStockbookNo = QStringLiteral("9044");
    record.ParentMaleMarking = QStringLiteral("photo 9044");
    record.ParentFemaleStockbookNo = QStringLiteral("9445");
    record.ParentFemaleMarking = QStringLiteral("photo 9445");
    record.BreederAddress = QStringLiteral("Hans Zucht, Bremen");
    record.DateOfAcquisition = QStringLiteral("01.02.2023");
    record.ImportCountry = QStringLiteral("Spain");
    record.ImportDate = QStringLiteral("03.04.2019");
    record.ImportPermitNo = QStringLiteral("E-1234");
    record.ImportSource = QStringLiteral("W");
    record.OldStockOwnHolding = false;
    record.OldStockPreviousOwnerAddress = QStringLiteral("Otto Alt, Kiel");
    record.OldStockSince = QStringLiteral("1985");
    record.OldStockSource = QStringLiteral("R");
    record.Remark = QStringLiteral("handed over in good health");
    record.CertificatePlace = QStringLiteral("Bielefeld");
    record.CertificateDate = QStringLiteral("16.06.2024");
    return record;
}
