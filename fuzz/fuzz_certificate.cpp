// The certificate drawn from a record of fuzzed texts, numbers and flags,
// rendered to a PDF in memory: no crash, and no failure for any text.
#include "FuzzSupport.h"
#include "app/Version.h"

#include "pdf/Certificate.h"
#include "record/CertificateRecord.h"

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

void fillAddress(NameAndAddress& address, FuzzedDataProvider& input) {
    address.Name = text(input);
    address.Line1 = text(input);
    address.Line2 = text(input);
    address.Line3 = text(input);
    address.Line4 = text(input);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    CertificateRecord record;
    for (QString* field : {&record.DocumentNumber,
                           &record.Species,
                           &record.CommonName,
                           &record.Age,
                           &record.SizeLength,
                           &record.QuantityText,
                           &record.Weight,
                           &record.CertificateNo,
                           &record.StockbookNo,
                           &record.MarkingIndividualNo,
                           &record.SpecificCharacteristics,
                           &record.ParentMaleStockbookNo,
                           &record.ParentFemaleStockbookNo,
                           &record.ParentMaleMarking,
                           &record.BreederAddress,
                           &record.DateOfAcquisition,
                           &record.ImportCountry,
                           &record.ImportDate,
                           &record.ImportPermitNo,
                           &record.ImportSource,
                           &record.OldStockPreviousOwnerAddress,
                           &record.OldStockSince,
                           &record.OldStockSource,
                           &record.Remark,
                           &record.ParentFemaleMarking,
                           &record.CertificatePlace,
                           &record.CertificateDate,
                           &record.MarkingMethodText}) {
        *field = text(input);
    }
    for (bool* flag : {&record.ParentMarkingNotPossible, &record.OldStockOwnHolding}) {
        *flag = input.ConsumeBool();
    }
    for (qint64* number :
         {&record.Males, &record.Females, &record.UnknownSex, &record.MarkingMethodIndex}) {
        *number = input.ConsumeIntegral<qint64>();
    }
    fillAddress(record.NewOwner, input);
    fillAddress(record.PreviousOwner, input);
    record.OriginIndex = input.ConsumeIntegralInRange<qint64>(-1, 4);
    SetOriginFlags(record, record.OriginIndex);
    const bool draft = input.ConsumeBool();

    if (input.ConsumeBool()) {
        // As the form makes it, from counts of any size.
        record.QuantityText = QuantityCode(record.Males, record.Females, record.UnknownSex);
    }
    const platform::PdfDocument document =
        pdf::CertificateDocument(record, draft, ProgramVersion());
    const Result<QByteArray> rendered = document.render();
    if (!rendered.done()) {
        FuzzFailure("a certificate could not be rendered");
    }
    const QString name =
        pdf::FinalCertificateName(record, QDateTime(QDate(2024, 6, 16), QTime(9, 0)));
    if (name.contains(QLatin1Char('/')) || !name.endsWith(QLatin1String(".pdf"))) {
        FuzzFailure("the certificate's name is no file name in its folder");
    }
    return 0;
}
