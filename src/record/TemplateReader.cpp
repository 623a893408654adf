#include "record/TemplateFiles.h"

#include "app/JsonErrorText.h"
#include "app/JsonFile.h"
#include "platform/DebugLog.h"
#include "record/TemplateFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

using namespace TemplateFormat;

namespace {

// Thrown inside the reader for a value it cannot take; becomes a Failed outcome.
struct Unreadable {
    QString reason;
};

// A value's text: a string as it is, a number or boolean in its text form.
QString valueText(const nlohmann::ordered_json& value, const char* key) {
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_number() || value.is_boolean()) {
        return QString::fromStdString(value.dump());
    }
    throw Unreadable{QCoreApplication::translate("TemplateFiles", "the value of \"%1\" is not text")
                         .arg(QLatin1String(key))};
}

qint64 wholeNumber(const QString& text, const char* key) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok) {
        throw Unreadable{QStringLiteral("\"%1\" holds \"%2\", which is no whole number")
                             .arg(QLatin1String(key), text)};
    }
    return number;
}

void fillRecord(CertificateRecord& record, const nlohmann::ordered_json& object) {
    for (const Key& key : TemplateKeys()) {
        const auto member = object.find(key.name);
        const bool present = member != object.end();
        std::visit(
            [&](const auto& field) {
                using F = std::decay_t<decltype(field)>;
                if constexpr (std::is_same_v<F, Constant> || std::is_same_v<F, ProgramVersion>) {
                    return; // header keys are never examined
                } else {
                    // A missing key reads as its stand-in value: empty text,
                    // "0" for numbers and "true" for the two flags.
                    QString text;
                    if (present) {
                        text = valueText(*member, key.name);
                    } else if constexpr (std::is_same_v<F, bool CertificateRecord::*>) {
                        text = QStringLiteral("true");
                    } else if constexpr (!std::is_same_v<F, AddressField> &&
                                         !std::is_same_v<F, QString CertificateRecord::*>) {
                        text = QStringLiteral("0");
                    }
                    if constexpr (std::is_same_v<F, AddressField>) {
                        SetAddressLine(record.*field.owner, field.line, text);
                    } else if constexpr (std::is_same_v<F, QString CertificateRecord::*>) {
                        record.*field = text;
                    } else if constexpr (std::is_same_v<F, qint64 CertificateRecord::*>) {
                        record.*field = wholeNumber(text, key.name);
                    } else if constexpr (std::is_same_v<F, bool CertificateRecord::*>) {
                        record.*field =
                            text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                    } else if constexpr (std::is_same_v<F, OriginNumber>) {
                        record.OriginIndex = wholeNumber(text, key.name);
                    }
                }
            },
            key.field);
    }
    record.Males = ClampCount(record.Males);
    record.Females = ClampCount(record.Females);
    record.UnknownSex = ClampCount(record.UnknownSex);
    if (record.MarkingMethodIndex < 0 || record.MarkingMethodIndex > 3) {
        record.MarkingMethodIndex = 0;
    }
}

// detail is the JSON library's own text: it goes to the debug log, never to the user.
TemplateLoadResult failed(const QString& file, const QString& reason, const QString& detail = {}) {
    platform::debugLog(
        QStringLiteral("Template: cannot read %1: %2%3")
            .arg(file, reason, detail.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(detail)));
    return {CertificateRecord{}, {TemplateStatus::Failed, file, reason}};
}

QString notATemplate(const QString& why) {
    return QCoreApplication::translate("TemplateFiles", "not a template file: ") + why;
}

} // namespace

TemplateLoadResult ReadTemplateFile(const QString& file) {
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        return {CertificateRecord{}, {TemplateStatus::NoFile, file, {}}};
    }
    const JsonFile::ReadResult read = JsonFile::read(file);
    if (!read.value) {
        return read.readFailed ? failed(file, read.error)
                               : failed(file, notATemplate(read.error), read.detail);
    }
    if (!read.value->is_object()) {
        return failed(
            file, QCoreApplication::translate("TemplateFiles", "the file holds no JSON object"));
    }
    CertificateRecord record;
    try {
        fillRecord(record, *read.value);
    } catch (const Unreadable& e) {
        return failed(file, e.reason);
    } catch (const nlohmann::json::exception& e) {
        return failed(file, notATemplate(JsonErrorText(e)), QString::fromUtf8(e.what()));
    }
    SetOriginFlags(record, record.OriginIndex);
    return {record, {TemplateStatus::Done, file, {}}};
}

TemplateLoadResult ReadTemplateText(const QString& text, const QString& source) {
    const nlohmann::ordered_json value =
        nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    if (value.is_discarded()) {
        return failed(source,
                      QCoreApplication::translate("TemplateFiles", "the text is not valid JSON"));
    }
    if (!value.is_object()) {
        return failed(
            source, QCoreApplication::translate("TemplateFiles", "the text holds no JSON object"));
    }
    CertificateRecord record;
    try {
        fillRecord(record, value);
    } catch (const Unreadable& e) {
        return failed(source, e.reason);
    }
    SetOriginFlags(record, record.OriginIndex);
    return {record, {TemplateStatus::Done, source, {}}};
}
