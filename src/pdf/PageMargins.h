#pragma once

#include "platform/pdf/PdfDocument.h"

#include <QtGlobal>

// The certificate page's margins and the frame they leave, in points.
namespace pdf {

inline constexpr double TopMargin = 31.185;    // 11 mm
inline constexpr double BottomMargin = 31.185; // 11 mm
inline constexpr double LeftMargin = 59.535;   // 21 mm
inline constexpr double RightMargin = 28.35;   // 10 mm
// Cut to whole points: the frame is 507 wide, not 507.115.
inline constexpr qint64 InnerWidth =
    static_cast<qint64>(platform::PdfDocument::PageWidth - LeftMargin - RightMargin);
inline constexpr double InnerHeight = platform::PdfDocument::PageHeight - TopMargin - BottomMargin;

} // namespace pdf
