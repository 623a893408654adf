#pragma once

#include "platform/pdf/GraphicsOperation.h"
#include "platform/pdf/GraphicsState.h"

#include <QString>

#include <memory>
#include <vector>

namespace platform {

// A text laid out once in the font it was measured in. Drawn in that same
// font, the page shows this very layout: a list that measures every line to
// break and place it lays each out once.
struct MeasuredText {
    QString text; // as asked for
    double width = 0.0;
    std::shared_ptr<const ShapedText> shaped;
    GraphicsState font; // the state it was measured in; only the font counts
};

// The graphics context of a PDF page: points, origin top left, y downward.
// The state (PenSize, DrawingColor, FontName, ...) is set directly; the
// operations record what they draw, and the document writes those records.
class Graphics : public GraphicsState {
public:
    Graphics();
    ~Graphics();
    Graphics(Graphics&&) noexcept;
    Graphics& operator=(Graphics&&) noexcept;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void DrawLine(double x1, double y1, double x2, double y2);
    // Outline only, in the current pen.
    void DrawRectangle(double x, double y, double width, double height);
    // One line of text with the left end of its baseline at (x, y). With a
    // width and shorten, a wider text becomes its longest leading part that,
    // followed by "…", still fits. Without a width (or without shorten) the
    // text is drawn whole.
    void DrawText(const QString& text, double x, double y, double width = 0.0,
                  bool shorten = false);

    // A measured text, drawn whole. In another font than it was measured
    // in, it is laid out again.
    void DrawText(const MeasuredText& measured, double x, double y);

    // Width of text in the current font: the font's design metrics, unhinted
    // and unrounded.
    double TextWidth(const QString& text) const;
    // text laid out in the current font, to know its width and draw it later.
    MeasuredText MeasureText(const QString& text) const;

    // Every operation drawn so far, in order.
    const std::vector<GraphicsOperation>& Operations() const { return m_operations; }

    // The layout the page draws for a text operation of this context. All
    // texts of a page come from one font map, so each face is embedded once.
    std::shared_ptr<const ShapedText> ShapedForPage(const GraphicsOperation& op) const;

private:
    struct TextMeasure;
    struct Fitted;
    // text laid out whole, or when wider than a positive width, shortened.
    Fitted Fit(const QString& text, double width) const;

    std::unique_ptr<TextMeasure> m_measure;
    std::vector<GraphicsOperation> m_operations;
};

} // namespace platform
