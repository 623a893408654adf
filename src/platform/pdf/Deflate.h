#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

// data compressed as a PDF's /FlateDecode filter reads it (a zlib stream).
QByteArray Deflated(QByteArrayView data);

} // namespace platform
