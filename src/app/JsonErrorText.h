#pragma once

#include <QString>

#include <nlohmann/json.hpp>

// Turns an exception of the JSON library into words a keeper understands:
// "the text ends too early (line 1, column 45)". The library's own text is
// for the debug log only.
QString JsonErrorText(const nlohmann::json::exception& error);
