#pragma once

#include "record/clsStructure.h"

#include "platform/Dialogs.h"

#include <variant>
#include <vector>

// The template file: one JSON object whose keys the writer adds in the order
// of TemplateKeys() and the reader finds by name.
namespace TemplateFormat {

// The file type the dialogs offer.
platform::FileType FileType();

// When a key is written.
enum class Presence {
    Always,
    WhenNotBlank, // an address line, written only when it holds text
    Origin0,      // with TierHerkunftEigenzucht
    Origin1,      // with TierHerkunftFremdzucht
    Origin2,      // with TierHerkunftImport
    Origin3,      // with TierHerkunftAltbesitz
};

struct AddressField {
    sAddress clsStructure::*owner;
    int line; // 0 the name, 1 to 4 the address lines
};
struct Constant {
    const char* value;
};
struct ProgramVersion {};
struct OriginNumber {}; // "AnimalOrigin", the one JSON integer

using Field = std::variant<Constant, ProgramVersion, AddressField, QString clsStructure::*,
                           qint64 clsStructure::*, bool clsStructure::*, OriginNumber>;

struct Key {
    const char* name;
    Presence presence;
    Field field;
};

// The 47 keys in writing order.
const std::vector<Key>& TemplateKeys();

// Reading and writing an address field by its line number.
QString AddressLine(const sAddress& address, int line);
void SetAddressLine(sAddress& address, int line, const QString& text);

} // namespace TemplateFormat
