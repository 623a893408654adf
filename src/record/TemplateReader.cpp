#include "record/TemplateFiles.h"

#include "app/JsonDepth.h"
#include "app/JsonErrorText.h"
#include "app/JsonFile.h"
#include "platform/DebugLog.h"
#include "platform/RegularFile.h"
#include "record/TemplateFormat.h"
#include "record/TemplateObject.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace template_format;

namespace {

// Thrown inside the reader for a value it cannot take; becomes a Failed outcome.
struct Unreadable {
    QString reason;
};

// A value's text: a string as it is, a number or boolean in its text form.
QString ValueText(const nlohmann::ordered_json& value, const char* key) {
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    if (value.is_number() || value.is_boolean()) {
        return QString::fromStdString(value.dump());
    }
    throw Unreadable{QCoreApplication::translate("TemplateFiles", "the value of \"%1\" is not text")
                         .arg(QLatin1String(key))};
}

// A whole number in any spelling JSON allows: an integer, a number without a
// fraction (2.0, 1e3) or a string of digits ("12", "-3"). One too large for
// 64 bits stands at the largest one, so that every too-large count is clamped
// alike, however many digits it has.
std::optional<qint64> WholeNumberOf(const nlohmann::ordered_json& value) {
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(largest) ? largest : qint64(number);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::floor(number) != number) {
            return std::nullopt;
        }
        // 2^63 is the first double beyond qint64.
        if (number >= 9223372036854775808.0) {
            return largest;
        }
        if (number < -9223372036854775808.0) {
            return smallest;
        }
        return static_cast<qint64>(number);
    }
    if (value.is_string()) {
        static const QRegularExpression digits(QStringLiteral("^\\s*([+-]?)0*([0-9]+)\\s*$"));
        const QRegularExpressionMatch match =
            digits.match(QString::fromStdString(value.get<std::string>()));
        if (!match.hasMatch()) {
            return std::nullopt;
        }
        const bool negative = match.captured(1) == QLatin1String("-");
        const QString magnitude = match.captured(2);
        if (magnitude.size() > 18) { // beyond what 64 bits surely hold
            bool ok = false;
            const qint64 number = (match.captured(1) + magnitude).toLongLong(&ok);
            return ok ? number : (negative ? smallest : largest);
        }
        const qint64 number = magnitude.toLongLong();
        return negative ? -number : number;
    }
    return std::nullopt;
}

qint64 WholeNumber(const nlohmann::ordered_json& value, const char* key) {
    const std::optional<qint64> number = WholeNumberOf(value);
    if (!number) {
        throw Unreadable{QCoreApplication::translate(
                             "TemplateFiles", "\"%1\" holds \"%2\", which is no whole number")
                             .arg(QLatin1String(key), ValueText(value, key))};
    }
    return *number;
}

// The origin is what the certificate states about where the animals come
// from: a value outside 0 to 3 has no meaning to fall back on and is refused,
// whatever its kind.
qint64 ReadOriginNumber(const nlohmann::ordered_json& value, const char* key) {
    const std::optional<qint64> number = WholeNumberOf(value);
    if (!number || *number < 0 || *number > 3) {
        throw Unreadable{QCoreApplication::translate(
                             "TemplateFiles", "\"%1\" holds \"%2\", which is none of 0, 1, 2 and 3")
                             .arg(QLatin1String(key), ValueText(value, key))};
    }
    return *number;
}

void FillRecord(CertificateRecord& record, const nlohmann::ordered_json& object) {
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
                    // 0 for numbers and "true" for the two flags.
                    if constexpr (std::is_same_v<F, qint64 CertificateRecord::*>) {
                        record.*field = present ? WholeNumber(*member, key.name) : 0;
                    } else if constexpr (std::is_same_v<F, OriginNumber>) {
                        record.originIndex = present ? ReadOriginNumber(*member, key.name) : 0;
                    } else {
                        QString text;
                        if (present) {
                            text = ValueText(*member, key.name);
                        } else if constexpr (std::is_same_v<F, bool CertificateRecord::*>) {
                            text = QStringLiteral("true");
                        }
                        if constexpr (std::is_same_v<F, AddressField>) {
                            SetAddressLine(record.*field.owner, field.line, text);
                        } else if constexpr (std::is_same_v<F, QString CertificateRecord::*>) {
                            record.*field = text;
                        } else if constexpr (std::is_same_v<F, bool CertificateRecord::*>) {
                            record.*field =
                                text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
                        }
                    }
                }
            },
            key.field);
    }
    record.males = ClampCount(record.males);
    record.females = ClampCount(record.females);
    record.unknownSex = ClampCount(record.unknownSex);
    if (record.markingMethodIndex < 0 || record.markingMethodIndex > 3) {
        record.markingMethodIndex = 0;
    }
}

// A failure that reaches the debug log here, and the user through the outcome.
// detail is the JSON library's own text: it goes to the debug log, never to the user.
TemplateLoadResult Failed(const QString& file, const QString& reason, const QString& detail = {}) {
    platform::DebugLog(
        QStringLiteral("Template: cannot read %1: %2%3")
            .arg(file, reason, detail.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(detail)));
    return {CertificateRecord{}, {TemplateStatus::Failed, file, {file, reason}}};
}

// A failure the debug log has heard of where it arose.
TemplateLoadResult FailedUnlogged(const Failure& failure) {
    return {CertificateRecord{}, {TemplateStatus::Failed, failure.file, failure}};
}

QString NotATemplate(const QString& why) {
    return QCoreApplication::translate("TemplateFiles", "not a template file: ") + why;
}

} // namespace

TemplateLoadResult ReadTemplateFile(const QString& file) {
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        return {CertificateRecord{}, {TemplateStatus::NoFile, file, {}}};
    }
    const Result<QByteArray> text = platform::ReadRegularFile(file);
    if (!text.Done()) {
        return Failed(file, text.Reason());
    }
    const Result<nlohmann::ordered_json> read =
        json_file::Parse(text.Value(), file, QStringLiteral("Template"));
    if (!read.Done()) {
        return FailedUnlogged({file, NotATemplate(read.Reason())});
    }
    if (!read.Value().is_object()) {
        return Failed(
            file, QCoreApplication::translate("TemplateFiles", "the file holds no JSON object"));
    }
    CertificateRecord record;
    try {
        FillRecord(record, read.Value());
    } catch (const Unreadable& e) {
        return Failed(file, e.reason);
    } catch (const nlohmann::json::exception& e) {
        return Failed(file, NotATemplate(JsonErrorText(e)), QString::fromUtf8(e.what()));
    }
    SetOriginFlags(record, record.originIndex);
    return {record, {TemplateStatus::Done, file, {}}};
}

TemplateLoadResult ReadTemplateText(const QString& text, const QString& source) {
    const std::string bytes = text.toStdString();
    if (const Outcome depth = json_depth::Check(bytes.data(), bytes.data() + bytes.size());
        !depth.Done()) {
        return Failed(source, NotATemplate(depth.Reason()));
    }
    const nlohmann::ordered_json value = nlohmann::ordered_json::parse(bytes, nullptr, false);
    if (value.is_discarded()) {
        return Failed(source,
                      QCoreApplication::translate("TemplateFiles", "the text is not valid JSON"));
    }
    return ReadTemplateObject(value, source);
}

TemplateLoadResult ReadTemplateObject(const nlohmann::ordered_json& value, const QString& source) {
    if (!value.is_object()) {
        return Failed(
            source, QCoreApplication::translate("TemplateFiles", "the text holds no JSON object"));
    }
    CertificateRecord record;
    try {
        FillRecord(record, value);
    } catch (const Unreadable& e) {
        return Failed(source, e.reason);
    }
    SetOriginFlags(record, record.originIndex);
    return {record, {TemplateStatus::Done, source, {}}};
}
