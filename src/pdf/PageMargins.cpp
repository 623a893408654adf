#include "pdf/modPDF_Basics.h"

namespace modPDF_Basics {

double AbstandOben = 0.0;
double AbstandUnten = 0.0;
double AbstandLinks = 0.0;
double AbstanRechts = 0.0;
qint64 InnerWidth = 0;
double InnerHeight = 0.0;

void PDF_InitVariables() {
    AbstandOben = 31.185;  // 11 mm
    AbstandUnten = 31.185; // 11 mm
    AbstandLinks = 59.535; // 21 mm
    AbstanRechts = 28.35;  // 10 mm
    // Cut to whole points: the frame is 507 wide, not 507.115.
    InnerWidth =
        static_cast<qint64>(platform::PdfDocument::PageWidth - AbstandLinks - AbstanRechts);
    InnerHeight = platform::PdfDocument::PageHeight - AbstandOben - AbstandUnten;
}

} // namespace modPDF_Basics
