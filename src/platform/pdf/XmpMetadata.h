#pragma once

#include "platform/pdf/PdfFinish.h"

#include <QByteArray>

namespace platform {

// The XMP packet that says what the document information says: title,
// subject, keywords, author, creating program and creation date.
QByteArray XmpPacket(const PdfProperties& properties);

// A date as XMP holds it: ISO 8601 with the offset from UTC.
QString XmpDate(const QDateTime& time);

// A date as the document information holds it: D:YYYYMMDDHHmmSS+HH'mm'.
QByteArray PdfDate(const QDateTime& time);

} // namespace platform
