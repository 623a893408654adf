/*
 * Thin wrappers that load a PDF with poppler and turn a page's text boxes into PdfWord values,
 * which can be searched by exact text.
 */
#include "PdfReadBack.h"

std::unique_ptr<Poppler::Document> loadPdf(const QByteArray& bytes) {
    return Poppler::Document::loadFromData(bytes);
}

std::unique_ptr<Poppler::Document> loadPdfFile(const QString& path) {
    return Poppler::Document::load(path);
}

double PdfWord::baseline() const {
    constexpr double ascent = 1854.0 / 2048.0;
    constexpr double descent = 434.0 / 2048.0;
    // The baseline lies ascent/(ascent+descent) of the box height below its top, about 0.81. A
    // 10-point-high box whose top is at 100 gives about 108.1.
    return box.top() + box.height() * ascent / (ascent + descent);
}

std::vector<PdfWord> wordsOf(const Poppler::Page& page) {
    std::vector<PdfWord> words;
    for (const auto& box : page.textList()) {
        words.push_back({box->text(), box->boundingBox()});
    }
    return words;
}

std::optional<PdfWord> findWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& word : words) {
        if (word.text == text) {
            return word;
        }
    }
    return std::nullopt;
}
