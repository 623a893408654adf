#pragma once

#include "pdf/PdfOutcome.h"
#include "platform/pdf/Graphics.h"
#include "platform/pdf/PdfDocument.h"

#include <QString>

#include <functional>

// Page margins and the small drawing helpers the certificate stands on.
// Helpers set pen, colour and font on the context and leave them so; the
// layout relies on that.
namespace pdf {

// 0 until InitPageMargins.
extern double TopMargin;
extern double BottomMargin;
extern double LeftMargin;
extern double RightMargin;
extern qint64 InnerWidth;
extern double InnerHeight;

void InitPageMargins();

// Marks in the left margin: the middle one, and unless middleOnly the two
// thirds of a letter fold.
void DrawFoldingMarks(platform::Graphics& g, bool middleOnly);

// A square box with its top left corner at (x, y), crossed when ticked.
void DrawCheckBox(platform::Graphics& g, double x, double y, double lineWidth, bool ticked,
                  qint64 size);

// "draft" four times across the page, faint dark red.
void DrawDraftWatermark(platform::Graphics& g);

// Writes document to path without asking. A failure goes to the debug log and
// comes back as Failed with its reason.
PdfOutcome SavePdf(const platform::PdfDocument& document, const QString& path);
// The same for a document rendered before: rendered's error, or its bytes
// written to path.
PdfOutcome SaveRenderedPdf(const platform::PdfDocument::Rendered& rendered, const QString& path);

// Opens a saved certificate with the user's PDF viewer. Returns false (and
// writes the debug log) when no viewer took it.
bool OpenSavedPdf(const QString& path);

// Called with the chosen path just before the file is saved there.
using BeforeSave = std::function<void(const QString& path)>;

// Lets the user choose where to save, starting in folder (the Desktop, which
// then also becomes documentsFolder, when folder is unset or missing);
// saves, remembers the chosen folder in documentsFolder and opens the
// file. A failed save changes no folder and opens nothing. beforeSave, when
// set, learns the chosen path before the file is written.
PdfOutcome SaveWithDialog(const platform::PdfDocument& document, const QString& suggestedName,
                          const QString& folder, const BeforeSave& beforeSave = {});

} // namespace pdf
