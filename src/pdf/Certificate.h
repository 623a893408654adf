#pragma once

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
// version is the program's version text, which the footer names.
platform::PdfDocument CertificateDocument(const CertificateRecord& record,
                                          const CertificateStamp& stamp, const QString& version);
// The same with a new stamp issued now.
platform::PdfDocument CertificateDocument(const CertificateRecord& record, bool draft,
                                          const QString& version);

// "tmp" + yyyyMMddHHmmss + ".pdf": calendar year and 24-hour clock, so that a
// preview never replaces one made twelve hours earlier.
QString PreviewName(const QDateTime& time);

// "Certificate_of_Origin – yyyy-MM-dd", then " – " and the new owner's name
// when it holds more than blanks (trimmed, made safe for a file name), ".pdf".
QString FinalCertificateName(const CertificateRecord& record, const QDateTime& time);

} // namespace pdf
