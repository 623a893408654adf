#pragma once

#include <QString>

// Text with a fixed capacity in bytes of UTF-8. A longer text keeps only its
// beginning, cut so that it ends on a whole character.
template <int CapacityBytes> class CappedText {
public:
    CappedText() = default;
    CappedText(const QString& text) { Assign(text); } // NOLINT: assignable like a string
    CappedText& operator=(const QString& text) {
        Assign(text);
        return *this;
    }

    operator QString() const { return m_text; } // NOLINT: reads like a string
    const QString& Text() const { return m_text; }
    bool operator==(const CappedText&) const = default;

    static constexpr int Capacity = CapacityBytes;

private:
    void Assign(const QString& text);
    QString m_text;
};

// The longest leading part of text whose UTF-8 form has at most maxBytes bytes,
// never splitting a character.
QString CutToUtf8Bytes(const QString& text, int maxBytes);

template <int CapacityBytes> void CappedText<CapacityBytes>::Assign(const QString& text) {
    m_text = CutToUtf8Bytes(text, CapacityBytes);
}
