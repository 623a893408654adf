#include "MainWindowFixture.h"

#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
QString Flags(const frmMainWindow& window, const QWidget* control) {
    return QStringLiteral(" enabled=%1 shown=%2")
        .arg(control->isEnabled())
        .arg(control->isVisibleTo(window.ContentArea()));
}
} // namespace

QStringList FormState(const frmMainWindow& window) {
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
                 .arg(window.quantityUnkownSex);
    return lines;
}

clsStructure FilledRecord(int origin) {
    clsStructure record;
    record.OwnerNewAddress.Name = QStringLiteral("Maximilian Mustermann");
    record.OwnerNewAddress.Address_1 = QStringLiteral("Kleiner Weg 14");
    record.OwnerNewAddress.Address_2 = QStringLiteral("12345 Musterstadt");
    record.OwnerNewAddress.Address_3 = QStringLiteral("Germany");
    record.OwnerPreviousAddress.Name = QStringLiteral("Renate Sample");
    record.OwnerPreviousAddress.Address_1 = QStringLiteral("Lindenstrasse 1234");
    record.OwnerPreviousAddress.Address_4 = QStringLiteral("Deutschland");
    record.Species = QStringLiteral("Salamandra salamandra");
    record.CommonName = QStringLiteral("Fire Salamander");
    record.Age = QStringLiteral("CB 09/2021");
    record.Size_Lenght = QStringLiteral("12 cm");
    record.Weight = QStringLiteral("25 g");
    record.BescheinigungsNr = QStringLiteral("HB2019/656778");
    record.COO_DocumentNumber = record.BescheinigungsNr;
    record.BestandbuchNr = QStringLiteral("10023");
    record.Quantity_Males = 2;
    record.Quantity_Females = 1;
    record.Quantity_Unkown = 3;
    record.Quantity_Sex = QuantityCode(2, 1, 3);
    record.MarkingMethodIndex = 2;
    record.MarkingMethodText = QStringLiteral("Transponder");
    record.MarkingIndividualNo = QStringLiteral("276098106543210");
    record.SpecificCharacteristics = QStringLiteral("missing a toe");
    record.OriginInt = origin;
    SetOriginFlags(record, origin);
    record.ElternKennzeichen_nicht_moeglich = false;
    record.ElternMännchenBestandsbuchNr = QStringLiteral("9044");
    record.ElternMännchenKennzeichen = QStringLiteral("photo 9044");
    record.ElternWeibchenBestandsbuchNr = QStringLiteral("9445");
    record.ElternWeibchenKennzeichen = QStringLiteral("photo 9445");
    record.FremdNachzuchtAnschrift = QStringLiteral("Hans Zucht, Bremen");
    record.FremdNachzuchtErwerbsdatum = QStringLiteral("01.02.2023");
    record.Einfuhrland = QStringLiteral("Spain");
    record.EinfuhrDatum = QStringLiteral("03.04.2019");
    record.EinfuhrGenehmigungsnummer = QStringLiteral("E-1234");
    record.EinfuhrSource = QStringLiteral("W");
    record.EigernerAltbesitz = false;
    record.AltbesitzFremdAdresse = QStringLiteral("Otto Alt, Kiel");
    record.AltbesitzSeit = QStringLiteral("1985");
    record.AltbesitzSource = QStringLiteral("R");
    record.Bemerkung = QStringLiteral("handed over in good health");
    record.CertificatePlace = QStringLiteral("Bielefeld");
    record.CertificateDate = QStringLiteral("16.06.2024");
    return record;
}
