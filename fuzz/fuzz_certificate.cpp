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

// Each call consumes bytes from the one provider, so the order of calls decides which input bytes
// become which field; once the input runs out, the string comes back empty.
QString text(FuzzedDataProvider& input) {
    // Any UTF-8, also broken, of any length: the form hands on whatever Qt
    // made of it, and the drawing shortens what does not fit.
    const std::string bytes = input.ConsumeRandomLengthString();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Consumes five texts in a fixed order: the name, then lines one to four.
void fillAddress(NameAndAddress& address, FuzzedDataProvider& input) {
    address.name = text(input);
    address.line1 = text(input);
    address.line2 = text(input);
    address.line3 = text(input);
    address.line4 = text(input);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    CertificateRecord record;
    // The order of this list is the order in which bytes are consumed, so reordering these fields
    // changes what every saved corpus input means.
    for (QString* field : {&record.documentNumber,
                           &record.species,
                           &record.commonName,
                           &record.age,
                           &record.sizeLength,
                           &record.quantityText,
                           &record.weight,
                           &record.certificateNo,
                           &record.stockbookNo,
                           &record.markingIndividualNo,
                           &record.specificCharacteristics,
                           &record.parentMaleStockbookNo,
                           &record.parentFemaleStockbookNo,
                           &record.parentMaleMarking,
                           &record.breederAddress,
                           &record.dateOfAcquisition,
                           &record.importCountry,
                           &record.importDate,
                           &record.importPermitNo,
                           &record.importSource,
                           &record.oldStockPreviousOwnerAddress,
                           &record.oldStockSince,
                           &record.oldStockSource,
                           &record.remark,
                           &record.parentFemaleMarking,
                           &record.certificatePlace,
                           &record.certificateDate,
                           &record.markingMethodText}) {
        *field = text(input);
    }
    for (bool* flag : {&record.parentMarkingNotPossible, &record.oldStockOwnHolding}) {
        *flag = input.ConsumeBool();
    }
    // Counts and the marking-method index take any 64-bit value, negatives and extremes included,
    // so both the drawing and QuantityCode face every such number.
    for (qint64* number :
         {&record.males, &record.females, &record.unknownSex, &record.markingMethodIndex}) {
        *number = input.ConsumeIntegral<qint64>();
    }
    fillAddress(record.newOwner, input);
    fillAddress(record.previousOwner, input);
    // The origin index is held to the range -1 through 4. SetOriginFlags then sets the origin
    // flags from it, rather than the flags being fuzzed on their own.
    record.originIndex = input.ConsumeIntegralInRange<qint64>(-1, 4);
    SetOriginFlags(record, record.originIndex);
    const bool draft = input.ConsumeBool();

    // One consumed byte decides whether the quantity text stays fuzzed or becomes the code built
    // from the counts.
    if (input.ConsumeBool()) {
        // As the form makes it, from counts of any size.
        record.quantityText = QuantityCode(record.males, record.females, record.unknownSex);
    }
    const platform::PdfDocument document =
        pdf::CertificateDocument(record, draft, ProgramVersion());
    const Result<QByteArray> rendered = document.Render();
    // Rendering must succeed for every input, so any failure is recorded as a crash.
    if (!rendered.Done()) {
        FuzzFailure("a certificate could not be rendered");
    }
    // A fixed time makes the name depend on the record alone. The name must end in .pdf and hold
    // no slash, so that it names a file directly in its folder.
    const QString name =
        pdf::FinalCertificateName(record, QDateTime(QDate(2024, 6, 16), QTime(9, 0)));
    if (name.contains(QLatin1Char('/')) || !name.endsWith(QLatin1String(".pdf"))) {
        FuzzFailure("the certificate's name is no file name in its folder");
    }
    return 0;
}
