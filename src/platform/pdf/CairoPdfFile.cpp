/*
 * Splits a cairo-written PDF into its numbered objects and refuses anything unexpected.
 * ReadCairoPdf follows startxref to the table, which readTable turns into in-use entries. The
 * trailer gives /Size, /Root and /Info, and each object is cut out between its offset and the next
 * one's. Plain objects are compacted and checked as one value during that pass. Streams are
 * checked against /Length only afterwards, since a length may refer to another object.
 */
#include "platform/pdf/CairoPdfFile.h"

#include "platform/pdf/PdfValueReader.h"

#include <QList>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

namespace {

using pdfsyntax::DictionaryEntries;
using pdfsyntax::DictionaryEntry;
using pdfsyntax::ReferencedNumber;
using pdfsyntax::WholeNumber;

// The reasons are the finishing step's own account of a fault in the drawn
// file, like a library's message: shown after "The PDF could not be made:".
Failure damaged(const char* why) {
    return Failure{{}, QString::fromLatin1(why)};
}

bool isWhite(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

QByteArrayView trimmedEnd(QByteArrayView text) {
    while (!text.isEmpty() && isWhite(text.back())) {
        text.chop(1);
    }
    return text;
}

// Linear search for the first entry with the key. The pointer is valid only while entries lives.
const QByteArray* valueOf(const std::vector<DictionaryEntry>& entries, QByteArrayView key) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [key](const DictionaryEntry& e) { return e.key == key; });
    return found == entries.end() ? nullptr : &found->value;
}

struct TableEntry {
    int number = 0;
    qint64 offset = 0;
};

// Reads "xref", its sections and "trailer" at offset; the entries in use.
std::optional<std::vector<TableEntry>> readTable(const QByteArray& file, qint64 offset,
                                                 qint64* trailerAt) {
    // An offset of zero cannot hold the table, since the file starts with its header.
    if (offset <= 0 || offset >= file.size() ||
        !QByteArrayView(file).sliced(offset).startsWith("xref")) {
        return std::nullopt;
    }
    std::vector<TableEntry> used;
    qsizetype pos = offset + 4;
    for (;;) {
        while (pos < file.size() && isWhite(file[pos])) {
            ++pos;
        }
        // "trailer" ends the sections. The position past its seven letters is where the dictionary
        // begins.
        if (QByteArrayView(file).sliced(pos).startsWith("trailer")) {
            *trailerAt = pos + 7;
            return used;
        }
        const qsizetype lineEnd = file.indexOf('\n', pos);
        if (lineEnd < 0) {
            return std::nullopt;
        }
        // A section header is two numbers, the first object number and the count: "0 7" covers
        // objects 0 to 6.
        const QList<QByteArray> section = file.sliced(pos, lineEnd - pos).simplified().split(' ');
        if (section.size() != 2) {
            return std::nullopt;
        }
        const qint64 first = WholeNumber(section[0]).value_or(-1);
        const qint64 count = WholeNumber(section[1]).value_or(-1);
        if (first < 0 || count < 0 || first + count > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        // Comparing count with the bytes left keeps every 20-byte slice below inside the file.
        pos = lineEnd + 1;
        // Each entry is exactly 20 bytes: "oooooooooo ggggg n" and a two-byte end of line.
        if (count > (file.size() - pos) / 20) {
            return std::nullopt;
        }
        for (qint64 i = 0; i < count; ++i, pos += 20) {
            const QByteArrayView entry = QByteArrayView(file).sliced(pos, 20);
            const std::optional<qint64> at = WholeNumber(entry.sliced(0, 10));
            const std::optional<qint64> generation = WholeNumber(entry.sliced(11, 5));
            // Offset in columns 0 to 9, generation in 11 to 15, single spaces between: "0000000015
            // 00000 n" gives offset 15, generation 0.
            if (!at || !generation || entry[10] != ' ' || entry[16] != ' ') {
                return std::nullopt;
            }
            if (entry[17] == 'n') {
                // Only generation 0 is accepted in use. Free entries are skipped whatever their
                // generation, so object 0's 65535 passes.
                if (*generation != 0) {
                    return std::nullopt;
                }
                used.push_back({static_cast<int>(first + i), *at});
            } else if (entry[17] != 'f') {
                return std::nullopt;
            }
        }
    }
}

// "N 0 obj" at the start of text; the position after it.
std::optional<qsizetype> objectHeader(QByteArrayView text, int number) {
    // After the header must come white space or a character that opens a value, so a longer
    // keyword such as "objx" does not match.
    const QByteArray header = QByteArray::number(number) + " 0 obj";
    if (!text.startsWith(header) || text.size() == header.size() ||
        !(isWhite(text[header.size()]) || text[header.size()] == '<' ||
          text[header.size()] == '[' || text[header.size()] == '(' || text[header.size()] == '/')) {
        return std::nullopt;
    }
    return header.size();
}

// A stream's data is exactly its /Length long: "stream", an end of line,
// the data, an optional end of line, "endstream".
bool streamIsWhole(QByteArrayView inside, const std::map<int, CairoPdfObject>& objects) {
    qsizetype dictionaryEnd = 0;
    const auto entries = DictionaryEntries(inside, &dictionaryEnd);
    if (!entries) {
        return false;
    }
    const QByteArray* lengthValue = valueOf(*entries, "/Length");
    if (!lengthValue) {
        return false;
    }
    std::optional<qint64> length = WholeNumber(*lengthValue);
    // A reference such as "12 0 R" takes its number from that object when it was read and is no
    // stream. This is why streams are checked only after every object is in the map.
    if (const std::optional<int> number = ReferencedNumber(*lengthValue)) {
        const auto found = objects.find(*number);
        if (found != objects.end() && !found->second.stream) {
            length = WholeNumber(found->second.value);
        }
    }
    if (!length) {
        return false;
    }
    qsizetype pos = dictionaryEnd;
    while (pos < inside.size() && isWhite(inside[pos])) {
        ++pos;
    }
    if (!inside.sliced(pos).startsWith("stream")) {
        return false;
    }
    pos += 6;
    // Only CRLF or LF may follow "stream", as the PDF rules require.
    if (inside.sliced(pos).startsWith("\r\n")) {
        pos += 2;
    } else if (inside.sliced(pos).startsWith("\n")) {
        pos += 1;
    } else {
        return false;
    }
    // A /Length reaching past the object fails here instead of slicing out of range.
    if (*length > inside.size() - pos) {
        return false;
    }
    // inside was trimmed, so exactly one optional end of line and "endstream" must follow. With
    // data "hello\nendstream", /Length 5 passes, and /Length 4 leaves "o\nendstream" and fails.
    const QByteArrayView after = inside.sliced(pos + *length);
    return after == "endstream" || after == "\nendstream" || after == "\r\nendstream" ||
           after == "\rendstream";
}

} // namespace

Result<CairoPdfFile> ReadCairoPdf(const QByteArray& file) {
    if (!file.startsWith("%PDF-1.")) {
        return damaged("not a PDF file");
    }
    const qsizetype startxref = file.lastIndexOf("startxref");
    const std::optional<qint64> tableAt =
        startxref < 0 ? std::nullopt
                      : WholeNumber(QByteArray(file.sliced(startxref + 9)).replace("%%EOF", ""));
    qint64 trailerAt = 0;
    const auto table = tableAt ? readTable(file, *tableAt, &trailerAt) : std::nullopt;
    if (!table) {
        return damaged("no cross-reference table");
    }
    const auto trailer = DictionaryEntries(QByteArrayView(file).sliced(trailerAt));
    if (!trailer) {
        return damaged("no trailer");
    }
    // /Prev marks an incremental update and /Encrypt an encrypted file; this reader follows
    // neither.
    if (valueOf(*trailer, "/Prev") || valueOf(*trailer, "/Encrypt")) {
        return damaged("an updated or encrypted file");
    }
    const QByteArray* size = valueOf(*trailer, "/Size");
    const QByteArray* root = valueOf(*trailer, "/Root");
    const QByteArray* info = valueOf(*trailer, "/Info");
    CairoPdfFile read;
    const qint64 sizeNumber = size ? WholeNumber(*size).value_or(-1) : -1;
    read.root = root ? ReferencedNumber(*root).value_or(0) : 0;
    // A missing /Info gives 0, meaning none, while one that is no reference gives -1, refused
    // below. A /Root that is no reference gives 0, also refused.
    read.info = info ? ReferencedNumber(*info).value_or(-1) : 0;
    if (sizeNumber < 0 || sizeNumber > std::numeric_limits<int>::max() / 2 || read.root <= 0 ||
        read.info < 0) {
        return damaged("a trailer without /Size or /Root");
    }
    read.size = static_cast<int>(sizeNumber);

    // An object runs from its offset to the next object's, the last one to
    // the table: stream data may hold any bytes, "endobj" among them.
    std::vector<TableEntry> byOffset = *table;
    // Sorting lets each object end where the next begins: offsets 15, 80 and 200 with the table at
    // 300 give spans 15–80, 80–200 and 200–300.
    std::sort(byOffset.begin(), byOffset.end(),
              [](const TableEntry& a, const TableEntry& b) { return a.offset < b.offset; });
    std::vector<std::pair<int, QByteArrayView>> streams;
    for (std::size_t i = 0; i < byOffset.size(); ++i) {
        const TableEntry& entry = byOffset[i];
        const qint64 end = i + 1 < byOffset.size() ? byOffset[i + 1].offset : *tableAt;
        // Refuses object 0, numbers at or past /Size, offsets inside the header line, empty spans
        // (two entries at one offset included) and a number listed twice.
        if (entry.number <= 0 || entry.number >= read.size || entry.offset < 9 ||
            entry.offset >= end || end > *tableAt || read.objects.count(entry.number)) {
            return damaged("a cross-reference table that does not fit the file");
        }
        const QByteArrayView whole =
            trimmedEnd(QByteArrayView(file).sliced(entry.offset, end - entry.offset));
        const std::optional<qsizetype> header = objectHeader(whole, entry.number);
        if (!header || !whole.endsWith("endobj")) {
            return damaged("an object that is not where the cross-reference table says");
        }
        // Drops the header and the six bytes of "endobj", then trims again, so a stream ends in
        // "endstream" and a plain object in its value.
        const QByteArrayView inside = trimmedEnd(whole.sliced(*header, whole.size() - *header - 6));
        CairoPdfObject object;
        object.whole = whole.toByteArray();
        object.stream = inside.endsWith("endstream");
        if (object.stream) {
            streams.emplace_back(entry.number, inside);
        } else {
            object.value = pdfsyntax::Compacted(inside);
            if (!pdfsyntax::IsOneValue(object.value)) {
                return damaged("an object that is not one whole value");
            }
        }
        read.objects.emplace(entry.number, std::move(object));
    }
    for (const auto& [number, inside] : streams) {
        if (!streamIsWhole(inside, read.objects)) {
            return damaged("a stream whose data does not match its /Length");
        }
    }
    const auto isDictionary = [&read](int number) {
        const auto found = read.objects.find(number);
        return found != read.objects.end() && !found->second.stream &&
               DictionaryEntries(found->second.value).has_value();
    };
    // The catalog must always be a dictionary, and the information only when /Info was given.
    if (!isDictionary(read.root) || (read.info != 0 && !isDictionary(read.info))) {
        return damaged("no catalog or document information where the trailer says");
    }
    return read;
}

} // namespace platform
