#pragma once

#include "record/CertificateRecord.h"

#include <variant>
#include <vector>

// The template file: one JSON object whose keys the writer adds in the order
// of TemplateKeys() and the reader finds by name.
namespace template_format {

// When a key is written.
enum class Presence {
    Always,
    WhenNotBlank, // an address line, written only when it holds text
    Origin0,      // with OriginOwnBreeding
    Origin1,      // with OriginOtherBreeder
    Origin2,      // with OriginImport
    Origin3,      // with OriginOldStock
};

struct AddressField {
    NameAndAddress CertificateRecord::*owner;
    int line; // 0 the name, 1 to 4 the address lines
};
struct Constant {
    const char* value;
};
struct ProgramVersion {};
struct OriginNumber {}; // "AnimalOrigin", the one JSON integer

using Field = std::variant<Constant, ProgramVersion, AddressField, QString CertificateRecord::*,
                           qint64 CertificateRecord::*, bool CertificateRecord::*, OriginNumber>;

struct Key {
    const char* name;
    Presence presence;
    Field field;
};

// The 47 keys in writing order.
const std::vector<Key>& TemplateKeys();

// Reading and writing an address field by its line number.
QString AddressLine(const NameAndAddress& address, int line);
void SetAddressLine(NameAndAddress& address, int line, const QString& text);

} // namespace template_format
