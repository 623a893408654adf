// The certificate drawn from a record of fuzzed texts, numbers and flags,
// rendered to a PDF in memory: no crash, and no failure for any text.
#include "FuzzSupport.h"

#include "pdf/modPDF_Forms_A.h"
#include "record/clsStructure.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

QString text(FuzzedDataProvider& input) {
    // Any UTF-8, also broken, of any length: the form hands on whatever Qt
    // made of it, and the drawing shortens what does not fit.
    const std::string bytes = input.ConsumeRandomLengthString();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void fillAddress(sAddress& address, FuzzedDataProvider& input) {
    address.Name = text(input);
    address.Address_1 = text(input);
    address.Address_2 = text(input);
    address.Address_3 = text(input);
    address.Address_4 = text(input);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    clsStructure record;
    for (QString* field : {&record.COO_DocumentNumber,
                           &record.Species,
                           &record.CommonName,
                           &record.Age,
                           &record.Size_Lenght,
                           &record.Quantity_Sex,
                           &record.Weight,
                           &record.BescheinigungsNr,
                           &record.BestandbuchNr,
                           &record.MarkingIndividualNo,
                           &record.SpecificCharacteristics,
                           &record.ElternMännchenBestandsbuchNr,
                           &record.ElternWeibchenBestandsbuchNr,
                           &record.ElternMännchenKennzeichen,
                           &record.FremdNachzuchtAnschrift,
                           &record.FremdNachzuchtErwerbsdatum,
                           &record.Einfuhrland,
                           &record.EinfuhrDatum,
                           &record.EinfuhrGenehmigungsnummer,
                           &record.EinfuhrSource,
                           &record.AltbesitzFremdAdresse,
                           &record.AltbesitzSeit,
                           &record.AltbesitzSource,
                           &record.Bemerkung,
                           &record.ElternWeibchenKennzeichen,
                           &record.CertificatePlace,
                           &record.CertificateDate,
                           &record.MarkingMethodText}) {
        *field = text(input);
    }
    for (bool* flag : {&record.ElternKennzeichen_nicht_moeglich, &record.EigernerAltbesitz}) {
        *flag = input.ConsumeBool();
    }
    for (qint64* number : {&record.Quantity_Males, &record.Quantity_Females,
                           &record.Quantity_Unkown, &record.MarkingMethodIndex}) {
        *number = input.ConsumeIntegral<qint64>();
    }
    fillAddress(record.OwnerNewAddress, input);
    fillAddress(record.OwnerPreviousAddress, input);
    record.OriginInt = input.ConsumeIntegralInRange<qint64>(-1, 4);
    SetOriginFlags(record, record.OriginInt);
    const bool draft = input.ConsumeBool();

    if (input.ConsumeBool()) {
        // As the form makes it, from counts of any size.
        record.Quantity_Sex =
            QuantityCode(record.Quantity_Males, record.Quantity_Females, record.Quantity_Unkown);
    }
    const platform::PdfDocument document = modPDF_Forms_A::CertificateDocument(record, draft);
    const platform::PdfDocument::Rendered rendered = document.render();
    if (!rendered.error.isEmpty()) {
        FuzzFailure("a certificate could not be rendered");
    }
    const QString name =
        modPDF_Forms_A::FinalCertificateName(record, QDateTime(QDate(2024, 6, 16), QTime(9, 0)));
    if (name.contains(QLatin1Char('/')) || !name.endsWith(QLatin1String(".pdf"))) {
        FuzzFailure("the certificate's name is no file name in its folder");
    }
    return 0;
}
