/*
 * Assembles a PDF 1.5 file from numbered objects. Streams are written whole at known offsets,
 * plain values are packed into one Flate-compressed object stream, and a cross-reference stream
 * closes the file. The add methods fill two maps keyed by object number, so a later call of the
 * same kind for a number replaces the earlier one. write lays the objects out in ascending order
 * and numbers the two closing streams just above the highest object. Every unused number gets a
 * free row.
 */
#include "platform/pdf/PdfPackedFile.h"

#include "platform/pdf/Deflate.h"
#include "platform/pdf/PdfSyntax.h"

#include <QCryptographicHash>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// One row of the cross-reference stream: type (0 free, 1 at an offset,
// 2 in an object stream) and its two fields.
struct XrefRow {
    int type = 0;
    qint64 field2 = 0;
    qint64 field3 = 0;
};

int bytesFor(qint64 value) {
    int bytes = 1;
    // Finds the smallest width that holds value: 255 needs 1 byte, 256 needs 2.
    while (value >= (qint64(1) << (8 * bytes))) {
        ++bytes;
    }
    return bytes;
}

void appendBigEndian(QByteArray& out, qint64 value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

QByteArray streamObject(int number, const QByteArray& entries, const QByteArray& compressed) {
    return QByteArray::number(number) + " 0 obj\n<< " + entries + " /Filter /FlateDecode /Length " +
           QByteArray::number(compressed.size()) + " >>\nstream\n" + compressed +
           "\nendstream\nendobj\n";
}

} // namespace

void PdfPackedFile::addWrittenStream(int number, const QByteArray& whole) {
    m_streams[number] = whole + '\n';
}

void PdfPackedFile::addStream(int number, const QByteArray& entries, QByteArrayView data) {
    m_streams[number] = streamObject(number, entries, Deflated(data));
}

void PdfPackedFile::addValue(int number, const QByteArray& value) {
    m_values[number] = value;
}

QByteArray PdfPackedFile::write(int root, int info) const {
    // The binary comment tells transfer programs that the file is not text.
    QByteArray out("%PDF-1.5\n%\xBF\xF7\xA2\xFE\n");
    std::map<int, XrefRow> rows;
    for (const auto& [number, whole] : m_streams) {
        // In a type 1 row, field 2 is the byte offset where the object begins.
        rows[number] = {1, out.size(), 0};
        out += whole;
    }

    int highest = 0;
    if (!m_streams.empty()) {
        highest = m_streams.rbegin()->first;
    }
    if (!m_values.empty()) {
        highest = std::max(highest, m_values.rbegin()->first);
    }
    // With objects 1 to 7, the object stream is 8 and the cross-reference stream 9, so /Size is
    // 10.
    const int objectStream = highest + 1;
    const int xrefStream = highest + 2;

    QByteArray offsets;
    QByteArray values;
    qint64 index = 0;
    for (const auto& [number, value] : m_values) {
        // The header pairs each object number with its offset inside values, and /First places
        // values after that header. index is the object's position in the object stream, which its
        // type 2 row records.
        offsets += QByteArray::number(number) + ' ' + QByteArray::number(values.size()) + ' ';
        values += value + '\n';
        rows[number] = {2, objectStream, index++};
    }
    offsets += '\n';
    rows[objectStream] = {1, out.size(), 0};
    out += streamObject(objectStream,
                        "/Type /ObjStm /N " + QByteArray::number(index) + " /First " +
                            QByteArray::number(offsets.size()),
                        Deflated(offsets + values));

    // The /ID is an MD5 of every byte written before the cross-reference stream, so the same
    // objects give the same ID.
    const QByteArray id = QCryptographicHash::hash(out, QCryptographicHash::Md5).toHex().toUpper();
    const qint64 xrefOffset = out.size();
    rows[xrefStream] = {1, xrefOffset, 0};

    qint64 largest2 = 0;
    qint64 largest3 = 0;
    // The widths fit the largest field of any row, so /W stays small for small files.
    for (const auto& [number, row] : rows) {
        largest2 = std::max(largest2, row.field2);
        largest3 = std::max(largest3, row.field3);
    }
    const int width2 = bytesFor(largest2);
    const int width3 = bytesFor(largest3);
    QByteArray table;
    for (int number = 0; number <= xrefStream; ++number) {
        const auto found = rows.find(number);
        const XrefRow row = found == rows.end() ? XrefRow{} : found->second;
        table += static_cast<char>(row.type);
        appendBigEndian(table, row.field2, width2);
        appendBigEndian(table, row.field3, width3);
    }
    QByteArray trailer = "/Type /XRef /Size " + QByteArray::number(xrefStream + 1) + " /W [1 " +
                         QByteArray::number(width2) + ' ' + QByteArray::number(width3) +
                         "] /Root " + pdfsyntax::Reference(root);
    if (info != 0) {
        trailer += " /Info " + pdfsyntax::Reference(info);
    }
    trailer += " /ID [<" + id + "> <" + id + ">]";
    out += streamObject(xrefStream, trailer, Deflated(table));
    out += "startxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return out;
}

} // namespace platform
