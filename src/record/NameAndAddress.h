#pragma once

#include "record/CappedText.h"

// A name and four address lines, held by value: copying an address copies
// all five texts.
struct sAddress {
    CappedText<200> Name;
    CappedText<100> Address_1;
    CappedText<100> Address_2;
    CappedText<100> Address_3;
    CappedText<100> Address_4;

    bool operator==(const sAddress&) const = default;
};
