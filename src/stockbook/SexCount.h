#pragma once

#include <QString>

// A number of animals by sex. Counts of the stock may fall below zero when
// the book holds a departure without the arrival it needs; they are kept as
// they are so that the fault shows.
struct SexCount {
    qint64 males = 0;
    qint64 females = 0;
    qint64 unknown = 0;

    qint64 Total() const { return males + females + unknown; }
    bool IsZero() const { return males == 0 && females == 0 && unknown == 0; }
    bool AnyNegative() const { return males < 0 || females < 0 || unknown < 0; }
    // The quantity code: males "," females, and "," unknown only when not 0.
    QString Code() const;

    SexCount& operator+=(const SexCount& other);
    SexCount& operator-=(const SexCount& other);
    friend SexCount operator+(SexCount a, const SexCount& b) { return a += b; }
    friend SexCount operator-(SexCount a, const SexCount& b) { return a -= b; }
    bool operator==(const SexCount&) const = default;
};

// The smaller of a and b in each sex.
SexCount Smaller(const SexCount& a, const SexCount& b);
