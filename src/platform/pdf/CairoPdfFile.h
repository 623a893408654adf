#pragma once

// The objects of a PDF as our drawing library (cairo) writes it: a classic
// cross-reference table, objects numbered from 1 with generation 0, and a
// trailer naming the catalog and the document information. Anything else is
// refused rather than guessed at: the file is ours, so a surprise means a
// fault, and a fault must not turn into a damaged certificate.

#include "platform/Outcome.h"

#include <QByteArray>

#include <map>

namespace platform {

struct CairoPdfObject {
    // From "N 0 obj" to "endobj", as written: a stream is copied like this.
    QByteArray whole;
    // The value between "obj" and "endobj", compacted; empty for a stream.
    QByteArray value;
    bool stream = false;
};

struct CairoPdfFile {
    std::map<int, CairoPdfObject> objects; // by object number
    int size = 0;                          // the trailer's /Size: the first number not in use
    int root = 0;                          // the catalog
    int info = 0;                          // the document information; 0 when there is none
};

// The objects of file, each found through the cross-reference table and
// checked: it starts with its own "N 0 obj", a stream's data is exactly
// its /Length long, every other value is whole.
Result<CairoPdfFile> ReadCairoPdf(const QByteArray& file);

} // namespace platform
