#pragma once

#include <QString>

// Text with a fixed capacity in bytes of UTF-8. A longer text keeps only its
// beginning, cut so that it ends on a whole character.
template <int CapacityBytes> class CappedText {
public:
    CappedText() = default;
    CappedText(const QString& text) { assign(text); } // NOLINT: assignable like a string
    CappedText& operator=(const QString& text) {
        assign(text);
        return *this;
    }

    operator QString() const { return m_text; } // NOLINT: reads like a string
    const QString& text() const { return m_text; }
    bool operator==(const CappedText&) const = default;

    static constexpr int capacity = CapacityBytes;

private:
    void assign(const QString& text);
    QString m_text;
};

// The longest leading part of text whose UTF-8 form has at most maxBytes bytes,
// never splitting a character.
QString cutToUtf8Bytes(const QString& text, int maxBytes);

template <int CapacityBytes> void CappedText<CapacityBytes>::assign(const QString& text) {
    m_text = cutToUtf8Bytes(text, CapacityBytes);
}
