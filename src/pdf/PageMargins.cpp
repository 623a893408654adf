#include "pdf/DrawingHelpers.h"

#include <mutex>

namespace pdf {

double TopMargin = 0.0;
double BottomMargin = 0.0;
double LeftMargin = 0.0;
double RightMargin = 0.0;
qint64 InnerWidth = 0;
double InnerHeight = 0.0;

void InitPageMargins() {
    // The values never change: set once, so that pages drawn on several
    // threads at once never write them while another reads them.
    static std::once_flag once;
    std::call_once(once, [] {
        TopMargin = 31.185;    // 11 mm
        BottomMargin = 31.185; // 11 mm
        LeftMargin = 59.535;   // 21 mm
        RightMargin = 28.35;   // 10 mm
        // Cut to whole points: the frame is 507 wide, not 507.115.
        InnerWidth =
            static_cast<qint64>(platform::PdfDocument::PageWidth - LeftMargin - RightMargin);
        InnerHeight = platform::PdfDocument::PageHeight - TopMargin - BottomMargin;
    });
}

} // namespace pdf
