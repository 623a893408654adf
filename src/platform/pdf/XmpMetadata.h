#pragma once

#include "platform/pdf/PdfFinish.h"

#include <QByteArray>

namespace platform {

// The XMP packet that says what the document information says: title,
// subject, keywords, author, creating program, producer and dates.
QByteArray XmpPacket(const PdfProperties& properties, const QString& producer);

// A date as the document information holds it: D:YYYYMMDDHHmmSS+HH'mm'.
QByteArray PdfDate(const QDateTime& time);

} // namespace platform
