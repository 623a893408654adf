#pragma once

#include "pdf/PageMargins.h"
#include "platform/pdf/Graphics.h"

#include <QString>

// The small drawing helpers the certificate stands on.
// Helpers set pen, colour and font on the context and leave them so; the
// layout relies on that.
namespace pdf {

// Marks in the left margin: the middle one, and unless middleOnly the two
// thirds of a letter fold.
void DrawFoldingMarks(platform::Graphics& g, bool middleOnly);

// A square box with its top left corner at (x, y), crossed when ticked.
void DrawCheckBox(platform::Graphics& g, double x, double y, double lineWidth, bool ticked,
                  qint64 size);

// "draft" four times across the page, faint dark red.
void DrawDraftWatermark(platform::Graphics& g);

} // namespace pdf
