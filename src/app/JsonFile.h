#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

// Reading and writing the program's small JSON files (settings, templates).
namespace json_file {

// Parses the whole UTF-8 text of file (as read with platform::ReadRegularFile);
// file names it in a failure. A text nested deeper than json_depth::Limit is
// refused before it is parsed; anything the JSON library throws ends as a
// failure in plain words, never as a crash. Every failure is written to the
// debug log here, once, with the library's own text; reader names what was
// being read at the start of that line ("Template", "Settings").
Result<nlohmann::ordered_json> Parse(const QByteArray& text, const QString& file,
                                     const QString& reader);

// Writes the value in its indented form followed by one line end, atomically:
// either the whole new file is there afterwards or the old one is untouched.
// A link at path is followed to the regular file it names.
Outcome Write(const QString& path, const nlohmann::ordered_json& value);

} // namespace json_file
