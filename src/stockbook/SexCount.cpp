/*
 * Implements the count's quantity code and its arithmetic by sex. Each operator works on every sex
 * separately and never clamps, so the results may fall below zero.
 */
#include "stockbook/SexCount.h"

#include <algorithm>

// For example, 2 males and 1 female give "2,1", and with 3 unknown they give "2,1,3".
QString SexCount::Code() const {
    QString text = QString::number(males) + QLatin1Char(',') + QString::number(females);
    if (unknown != 0) {
        text += QLatin1Char(',') + QString::number(unknown);
    }
    return text;
}

SexCount& SexCount::operator+=(const SexCount& other) {
    males += other.males;
    females += other.females;
    unknown += other.unknown;
    return *this;
}

SexCount& SexCount::operator-=(const SexCount& other) {
    males -= other.males;
    females -= other.females;
    unknown -= other.unknown;
    return *this;
}

// The minimum is taken in each sex separately. For example, (2,0,1) and (1,3,1) give (1,0,1).
SexCount Smaller(const SexCount& a, const SexCount& b) {
    return {std::min(a.males, b.males), std::min(a.females, b.females),
            std::min(a.unknown, b.unknown)};
}
