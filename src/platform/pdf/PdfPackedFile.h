#pragma once

// Writes a whole PDF file in the compact layout of PDF 1.5: streams as
// objects of their own, every other object packed into one compressed object
// stream, and a compressed cross-reference stream in place of the table.

#include <QByteArray>
#include <QByteArrayView>

#include <map>

namespace platform {

class PdfPackedFile {
public:
    // A stream object copied as it is, from "N 0 obj" to "endobj".
    void addWrittenStream(int number, const QByteArray& whole);
    // A new stream: its dictionary's entries other than /Length and
    // /Filter, and its data, which is compressed here.
    void addStream(int number, const QByteArray& entries, QByteArrayView data);
    // Any other value, packed into the object stream.
    void addValue(int number, const QByteArray& value);

    // The file. Objects appear in the order of their numbers; the object
    // stream and the cross-reference stream take the two numbers after the
    // highest. The /ID is a hash of everything before the cross-reference
    // stream, so the same objects give the same bytes.
    QByteArray write(int root, int info) const;

private:
    std::map<int, QByteArray> m_streams; // whole objects
    std::map<int, QByteArray> m_values;
};

} // namespace platform
