/*
 * Small helpers over a certificate record: the quantity code text, the origin flags set from one
 * number, and counts kept in range.
 */
#include "record/CertificateRecord.h"

#include <algorithm>

QString QuantityCode(qint64 males, qint64 females, qint64 unknown) {
    // For example males 2, females 3 and unknown 0 give "2,3"; unknown 1 gives "2,3,1".
    QString code = QString::number(males) + QLatin1Char(',') + QString::number(females);
    if (unknown != 0) {
        code += QLatin1Char(',') + QString::number(unknown);
    }
    return code;
}

void SetOriginFlags(CertificateRecord& record, qint64 origin) {
    record.originOwnBreeding = origin == 0;
    record.originOtherBreeder = origin == 1;
    record.originImport = origin == 2;
    record.originOldStock = origin == 3;
}

qint64 ClampCount(qint64 count) {
    return std::clamp<qint64>(count, 0, CountMaximum);
}
