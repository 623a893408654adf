#pragma once

#include "record/TemplateFiles.h"

#include <nlohmann/json.hpp>

// Reads a template already parsed, such as the record inside a certificate's
// envelope, without writing it out and parsing it again. value's nesting must
// have been checked (JsonDepth) before it was parsed. source names it in a
// failure.
TemplateLoadResult ReadTemplateObject(const nlohmann::ordered_json& value, const QString& source);
