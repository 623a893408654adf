#include "BenchRecords.h"

#include "record/TemplateFiles.h"

QString ImportCaseTemplate() {
    return QStringLiteral(TESSELO_BENCH_DATA "/import-case.tslx");
}

CertificateRecord ImportCaseRecord() {
    // Read from the same file run.sh hands to the tool, so both measure one page.
    return ReadTemplateFile(ImportCaseTemplate()).record;
}

CertificateRecord LongFieldsRecord() {
    QString longText;
    while (longText.size() < 32767) {
        longText += QStringLiteral("Dvořák Łódź Ελληνικά ");
    }
    longText.truncate(32767);
    CertificateRecord record = ImportCaseRecord();
    record.species = longText;
    record.specificCharacteristics = longText;
    record.remark = longText;
    return record;
}
