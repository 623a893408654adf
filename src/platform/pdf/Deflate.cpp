#include "platform/pdf/Deflate.h"

#include <zlib.h>

namespace platform {

QByteArray Deflated(QByteArrayView data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray compressed(static_cast<qsizetype>(size), Qt::Uninitialized);
    // compress2 fails only without memory or with a wrong bound; the bound is zlib's own.
    const int status = compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                                 reinterpret_cast<const Bytef*>(data.data()),
                                 static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION);
    Q_ASSERT(status == Z_OK);
    Q_UNUSED(status);
    compressed.truncate(static_cast<qsizetype>(size));
    return compressed;
}

} // namespace platform
