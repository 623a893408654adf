#pragma once

#include "platform/pdf/GraphicsState.h"

#include <QString>

#include <memory>

namespace platform {

class ShapedText;

// One drawing operation as the page will show it, with the state it was drawn
// in. The document is written from these records, so what a test reads here
// is exactly what the file shows.
struct GraphicsOperation {
    enum class Kind { Line, Rectangle, Text };
    Kind kind = Kind::Line;

    // Line: from (x, y) to (x2, y2). Rectangle: top left (x, y), width, height.
    // Text: the left end of the baseline at (x, y).
    double x = 0.0;
    double y = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double width = 0.0;
    double height = 0.0;

    // Text only: what was asked for, the width limit and shorten flag it came
    // with, what is drawn (shortened when it did not fit, characters a PDF
    // cannot hold replaced by U+FFFD) and its width.
    QString requestedText;
    bool shorten = false;
    QString text;
    double textWidth = 0.0;
    // text laid out once: measured, then drawn as it is.
    std::shared_ptr<const ShapedText> shaped;

    GraphicsState state;
};

} // namespace platform
