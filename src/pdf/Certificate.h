#pragma once

#include "pdf/DrawingHelpers.h"
#include "pdf/PdfOutcome.h"
#include "platform/pdf/Graphics.h"
#include "platform/pdf/PdfDocument.h"
#include "record/CertificateEnvelope.h"
#include "record/CertificateRecord.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The trilingual certificate of origin.
namespace pdf {

// Strikes through the right-hand part of a two-row origin section: from the
// 55 mm column at top down to the frame's right edge. Leaves the pen at
// lineWidth.
void DrawDiagonalLine(platform::Graphics& g, double top, double height, double lineWidth);

// The whole certificate for record: the page (with the watermark on top for
// a draft), its properties and the record it carries, stamped with stamp.
platform::PdfDocument CertificateDocument(const CertificateRecord& record,
                                          const CertificateStamp& stamp);
// The same with a new stamp issued now.
platform::PdfDocument CertificateDocument(const CertificateRecord& record, bool draft);

// "tmp" + yyyyMMddHHmmss + ".pdf": calendar year and 24-hour clock, so that a
// preview never replaces one made twelve hours earlier.
QString PreviewName(const QDateTime& time);

// "Certificate_of_Origin – yyyy-MM-dd", then " – " and the new owner's name
// when it holds more than blanks (trimmed, made safe for a file name), ".pdf".
QString FinalCertificateName(const CertificateRecord& record, const QDateTime& time);

// Draws record and saves it. A draft goes without a dialog into
// tempFolder and is opened; a final certificate goes through the save
// dialog, which starts in folder. fileName is not used: the names above hold.
// A failure is written to the debug log and returned for the window to show.
// The certificate carries stamp (its id and time of issue, also its file
// name's date), or a new one issued now. beforeSave learns the path of a
// final certificate before it is written.
PdfOutcome DrawAndSaveCertificate(const QString& fileName, const QString& folder,
                                  const CertificateRecord& record, bool draft,
                                  const std::optional<CertificateStamp>& stamp = std::nullopt,
                                  const pdf::BeforeSave& beforeSave = {});

} // namespace pdf
