#include "record/CertificateEnvelope.h"

#include "app/JsonDepth.h"
#include "record/TemplateFiles.h"
#include "record/TemplateObject.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

namespace {

const char* const FormatName = "Tesselo certificate record";
constexpr int FormatVersion = 1;

// The texts a keeper reads, for the translations.
struct EnvelopeTexts {
    Q_DECLARE_TR_FUNCTIONS(EnvelopeTexts)
};

// Bytes in memory: the failure names no file.
Failure Refused(const QString& reason) {
    return {{}, reason};
}

std::string Dumped(const nlohmann::ordered_json& value) {
    return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace

CertificateStamp NewCertificateStamp(const QDateTime& issuedAt, bool draft) {
    return {QUuid::createUuid(), issuedAt, draft};
}

QByteArray CertificateEnvelope(const CertificateRecord& record, const CertificateStamp& stamp,
                               const QString& version) {
    nlohmann::ordered_json envelope = nlohmann::ordered_json::object();
    envelope["Format"] = FormatName;
    envelope["FormatVersion"] = FormatVersion;
    envelope["CertificateId"] = stamp.id.toString(QUuid::WithoutBraces).toStdString();
    // With its offset from UTC: the receiver may live in another time zone.
    envelope["Issued"] = stamp.issuedAt.toOffsetFromUtc(stamp.issuedAt.offsetFromUtc())
                             .toString(Qt::ISODateWithMs)
                             .toStdString();
    envelope["Draft"] = stamp.draft;
    // The template writer's own text, so that the record is the template's.
    envelope["Record"] = nlohmann::ordered_json::parse(TemplateText(record, version).toStdString());
    // Compact: it travels inside every certificate.
    return QByteArray::fromStdString(
        envelope.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

Result<Envelope> ReadCertificateEnvelope(const QByteArray& json) {
    if (const Outcome depth = json_depth::Check(json.constBegin(), json.constEnd());
        !depth.Done()) {
        return Refused(depth.Reason());
    }
    const nlohmann::ordered_json envelope =
        nlohmann::ordered_json::parse(json.constBegin(), json.constEnd(), nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object()) {
        return Refused(EnvelopeTexts::tr("the embedded record is not valid JSON"));
    }
    const auto format = envelope.find("Format");
    if (format == envelope.end() || !format->is_string() ||
        format->get<std::string>() != FormatName) {
        return Refused(EnvelopeTexts::tr("the embedded file is not a Tesselo certificate record"));
    }
    const auto version = envelope.find("FormatVersion");
    if (version == envelope.end() || !version->is_number_integer()) {
        return Refused(EnvelopeTexts::tr("the record's format version is missing"));
    }
    if (version->get<qint64>() > FormatVersion || version->get<qint64>() < 1) {
        return Refused(EnvelopeTexts::tr("the record was written by a newer version of Tesselo"));
    }
    Envelope read;
    const auto id = envelope.find("CertificateId");
    if (id != envelope.end() && id->is_string()) {
        read.stamp.id = QUuid::fromString(QString::fromStdString(id->get<std::string>()));
    }
    if (read.stamp.id.isNull()) {
        return Refused(EnvelopeTexts::tr("the record has no valid certificate id"));
    }
    const auto issued = envelope.find("Issued");
    if (issued != envelope.end() && issued->is_string()) {
        read.stamp.issuedAt =
            QDateTime::fromString(QString::fromStdString(issued->get<std::string>()), Qt::ISODate);
    }
    if (!read.stamp.issuedAt.isValid()) {
        return Refused(EnvelopeTexts::tr("the record has no valid date of issue"));
    }
    // Only the writer's own true or false says what the file is: a record
    // that says neither could be taken for a final certificate it never was.
    const auto draft = envelope.find("Draft");
    if (draft == envelope.end() || !draft->is_boolean()) {
        return Refused(EnvelopeTexts::tr("the record does not say whether it is a draft: \"Draft\" "
                                         "is neither true nor false"));
    }
    read.stamp.draft = draft->get<bool>();
    const auto record = envelope.find("Record");
    if (record == envelope.end() || !record->is_object()) {
        return Refused(EnvelopeTexts::tr("the certificate's record is missing"));
    }
    // Read as it was parsed; the nesting checked above keeps the indented
    // text as long as the record, whatever its depth.
    const TemplateLoadResult loaded =
        ReadTemplateObject(*record, QStringLiteral("embedded record"));
    if (loaded.outcome.status != TemplateStatus::Done) {
        return Refused(loaded.outcome.failure.reason);
    }
    read.record = loaded.record;
    read.recordText = QString::fromStdString(Dumped(*record));
    return read;
}
