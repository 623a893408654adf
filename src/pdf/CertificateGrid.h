#pragma once

#include "pdf/PageMargins.h"
#include "platform/pdf/Graphics.h"

#include <QString>

// The grid all sections of the certificate share: rows of 12 mm whose tops
// are offsets r from the top margin, columns c as offsets from the left
// margin.
namespace certificate_grid {

inline constexpr double RowHeight = 34.02; // 12 mm

// Columns, in points from the left margin.
inline constexpr double Col50mm = 141.75;
inline constexpr double Col55mm = 155.925;
inline constexpr double Col90mm = 255.15;
inline constexpr double Col95mm = 269.325;
inline constexpr double Col115mm = 326.025;
inline constexpr double Col120mm = 340.2;
inline constexpr double Col145mm = 411.075;
inline constexpr double Col165mm = 467.775;

// Pen widths: rules that close a group of rows, and every other rule,
// separator and box.
inline constexpr double ClosingPen = 1.2;
inline constexpr double RulePen = 0.7;

inline constexpr platform::Colour Black(0, 0, 0);
inline constexpr platform::Colour Navy(0, 0, 0x80);

constexpr double L() {
    return pdf::LeftMargin;
}
constexpr double T() {
    return pdf::TopMargin;
}
constexpr double W() {
    return static_cast<double>(pdf::InnerWidth);
}

// Rule across the inner width, inset one point left and two right.
void InsetRule(platform::Graphics& g, double r);
// Rule across the whole width of the frame.
void FullRule(platform::Graphics& g, double r);
// An inset rule that closes a group of rows: drawn 1.2 wide, then the pen
// goes back to 0.7.
void ClosingRule(platform::Graphics& g, double r);
// Rule from column c to the right edge of the frame.
void RuleFrom(platform::Graphics& g, double c, double r);
// Vertical line at a cell's left edge, the height of one row.
void Separator(platform::Graphics& g, double c, double r);

// A cell's caption, size 6.
void Label(platform::Graphics& g, double c, double r, const QString& caption);
// A cell's value, size 14, trimmed, shortened to width w (w 0: unshortened);
// nothing when blank.
void Value(platform::Graphics& g, double c, double r, const QString& text, double w);
// Caption and value.
void Cell(platform::Graphics& g, double c, double r, const QString& caption, const QString& text,
          double w);

// Plain text at a size, on one line without limit.
void Text(platform::Graphics& g, double size, const QString& text, double x, double y);

} // namespace certificate_grid
