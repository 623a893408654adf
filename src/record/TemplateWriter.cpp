/*
 * Builds a template's JSON object from a record by walking TemplateKeys in order and skipping each
 * key whose presence rule says it is not written. Every kept key's field becomes one JSON value.
 * Texts are trimmed, counts and flags are written as strings, and the origin is written as an
 * integer. TemplateText dumps that object as indented text, and WriteTemplateFile hands the same
 * object to json_file::Write, logging and returning a Failed outcome when the write fails.
 */
#include "record/TemplateFiles.h"

#include "app/JsonFile.h"
#include "platform/DebugLog.h"
#include "record/TemplateFormat.h"

using namespace template_format;

namespace {

// Merges the lambdas below into one callable, so std::visit picks the lambda whose parameter
// matches the field kind held by the variant.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// clang before 17 (and so clang-tidy) deduces no aggregate's arguments without it.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// A WhenNotBlank key must hold an AddressField: std::get throws std::bad_variant_access for any
// other field kind.
bool IsWritten(Presence presence, const CertificateRecord& record, const Key& key) {
    switch (presence) {
    case Presence::Always:
        return true;
    case Presence::WhenNotBlank: {
        const auto& address = std::get<AddressField>(key.field);
        // A line of only spaces counts as blank and is left out, for example "  "; the reader then
        // reads the missing key as empty text.
        return !AddressLine(record.*address.owner, address.line).trimmed().isEmpty();
    }
    case Presence::Origin0:
        return record.originOwnBreeding;
    case Presence::Origin1:
        return record.originOtherBreeder;
    case Presence::Origin2:
        return record.originImport;
    case Presence::Origin3:
        return record.originOldStock;
    }
    // Reached only for a value outside the listed enumerators, which is never written.
    return false;
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

nlohmann::ordered_json TemplateObject(const CertificateRecord& record, const QString& version) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const Key& key : TemplateKeys()) {
        if (!IsWritten(key.presence, record, key)) {
            continue;
        }
        object[key.name] = std::visit(
            Overloaded{
                [](const Constant& c) -> nlohmann::ordered_json { return c.value; },
                [&](const ProgramVersion&) -> nlohmann::ordered_json { return Utf8(version); },
                [&](const AddressField& a) -> nlohmann::ordered_json {
                    // Address lines are trimmed here as well, so the text written matches the text
                    // IsWritten tested.
                    return Utf8(AddressLine(record.*a.owner, a.line).trimmed());
                },
                [&](QString CertificateRecord::*text) -> nlohmann::ordered_json {
                    return Utf8((record.*text).trimmed());
                },
                [&](qint64 CertificateRecord::*number) -> nlohmann::ordered_json {
                    // Counts go out as JSON strings, for example 3 becomes "3". The reader's
                    // WholeNumberOf takes digit strings as well as numbers.
                    return std::to_string(record.*number);
                },
                [&](bool CertificateRecord::*flag) -> nlohmann::ordered_json {
                    // Flags go out as the strings "True" and "False"; the reader compares
                    // case-insensitively against "true", so both read back unchanged.
                    return record.*flag ? "True" : "False";
                },
                [&](const OriginNumber&) -> nlohmann::ordered_json { return record.originIndex; },
            },
            key.field);
    }
    return object;
}

TemplateOutcome WriteFile(const QString& file, const nlohmann::ordered_json& object) {
    const Outcome written = json_file::Write(file, object);
    if (!written.Done()) {
        platform::DebugLog(
            QStringLiteral("Template: cannot write %1: %2").arg(file, written.Reason()));
        // The failure carries the file and the reason, so the window can tell the user which
        // template could not be written.
        return {TemplateStatus::Failed, file, {file, written.Reason()}};
    }
    return {TemplateStatus::Done, file, {}};
}

} // namespace

QString TemplateText(const CertificateRecord& record, const QString& version) {
    // Indented by two spaces and ended with a newline; the object is the same one that
    // WriteTemplateFile passes on.
    return QString::fromStdString(TemplateObject(record, version).dump(2) + "\n");
}

TemplateOutcome WriteTemplateFile(const CertificateRecord& record, const QString& file,
                                  const QString& version) {
    return WriteFile(file, TemplateObject(record, version));
}
