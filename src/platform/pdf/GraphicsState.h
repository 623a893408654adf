#pragma once

#include "platform/pdf/Colour.h"

#include <QString>

namespace platform {

// The state of a page's graphics context. Each value holds until it is set
// again; every drawing operation uses the values current when it is called.
struct GraphicsState {
    double penSize = 1.0;         // line width in points
    Colour drawingColor{0, 0, 0}; // lines and text
    QString fontName = QStringLiteral("Arial");
    double fontSize = 12.0; // points
    bool bold = false;
    bool italic = false;
    double transparency = 0.0; // percent: 0 opaque, 100 invisible
    double rotate = 0.0;       // radians, for text; negative turns counter-clockwise

    bool operator==(const GraphicsState&) const = default;
};

} // namespace platform
