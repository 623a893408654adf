#pragma once

#include "record/CappedText.h"

// A name and four address lines, held by value: copying an address copies
// all five texts.
struct NameAndAddress {
    CappedText<200> Name;
    CappedText<100> Line1;
    CappedText<100> Line2;
    CappedText<100> Line3;
    CappedText<100> Line4;

    bool operator==(const NameAndAddress&) const = default;
};
