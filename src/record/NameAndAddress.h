#pragma once

#include "record/CappedText.h"

// A name and four address lines, held by value: copying an address copies
// all five texts.
struct NameAndAddress {
    CappedText<200> name;
    CappedText<100> line1;
    CappedText<100> line2;
    CappedText<100> line3;
    CappedText<100> line4;

    bool operator==(const NameAndAddress&) const = default;
};
