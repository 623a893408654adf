#pragma once

// Private to the PDF writer: drawing recorded operations with cairo, shared
// by the one-page and the paged document.

#include "platform/pdf/Graphics.h"
#include "platform/pdf/PdfDocument.h"

#include <QByteArray>
#include <QString>

#include <cairo-pdf.h>

#include <functional>
#include <memory>

namespace platform::pdfdraw {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;

// The PDF file cairo writes for pages of the given size; drawPages draws
// every page and shows it. A cairo failure comes back in the keeper's words;
// cairo's own goes to the debug log.
Result<QByteArray> WritePdf(double width, double height,
                            const std::function<void(cairo_t* cr)>& drawPages);

// Draws op, one of graphics' operations.
void Draw(cairo_t* cr, const Graphics& graphics, const GraphicsOperation& op);

// Draws the operations from first to last (not included). Lines next to each
// other in the same opaque pen are stroked as one path: the page looks the
// same, and the PDF holds one stroke instead of one for each line.
void DrawAll(cairo_t* cr, const Graphics& graphics, const GraphicsOperation* first,
             const GraphicsOperation* last);

// The keeper's words for a cairo failure, which goes to the debug log.
Failure CairoError(cairo_status_t status);

} // namespace platform::pdfdraw
