#include "record/clsStructure.h"

#include <algorithm>

QString QuantityCode(qint64 males, qint64 females, qint64 unknown) {
    QString code = QString::number(males) + QLatin1Char(',') + QString::number(females);
    if (unknown != 0) {
        code += QLatin1Char(',') + QString::number(unknown);
    }
    return code;
}

void SetOriginFlags(clsStructure& record, qint64 origin) {
    record.TierHerkunftEigenzucht = origin == 0;
    record.TierHerkunftFremdzucht = origin == 1;
    record.TierHerkunftImport = origin == 2;
    record.TierHerkunftAltbesitz = origin == 3;
}

qint64 ClampCount(qint64 count) {
    return std::clamp<qint64>(count, 0, CountMaximum);
}
