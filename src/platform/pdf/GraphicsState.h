#pragma once

#include "platform/pdf/Colour.h"

#include <QString>

namespace platform {

// The state of a page's graphics context. Each value holds until it is set
// again; every drawing operation uses the values current when it is called.
struct GraphicsState {
    double PenSize = 1.0;         // line width in points
    Colour DrawingColor{0, 0, 0}; // lines and text
    QString FontName = QStringLiteral("Arial");
    double FontSize = 12.0; // points
    bool Bold = false;
    bool Italic = false;
    double Transparency = 0.0; // percent: 0 opaque, 100 invisible
    double Rotate = 0.0;       // radians, for text; negative turns counter-clockwise

    bool operator==(const GraphicsState&) const = default;
};

} // namespace platform
