#pragma once

#include "platform/Outcome.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Reading and writing the program's small JSON files (settings, templates).
namespace json_file {

struct [[nodiscard]] ReadResult {
    std::optional<nlohmann::ordered_json> value; // set when the file held valid JSON
    bool readFailed = false;                     // the file could not be read at all
    QString error;                               // why there is no value, in plain words
    QString detail;                              // the JSON library's own text, for the debug log
};

// Reads a whole UTF-8 file and parses it. Only a regular file of at most
// platform::MaxReadBytes is read; a text nested deeper than json_depth::Limit
// is refused before it is parsed; anything the JSON library throws ends as an
// error, never as a crash.
ReadResult read(const QString& path);

// Writes the value in its indented form followed by one line end, atomically:
// either the whole new file is there afterwards or the old one is untouched.
// A link at path is followed to the regular file it names.
Outcome write(const QString& path, const nlohmann::ordered_json& value);

} // namespace json_file
