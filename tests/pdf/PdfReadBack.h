#pragma once

// Reading a written PDF back with poppler: document, words and where they sit.

#include <poppler-qt6.h>

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

std::unique_ptr<Poppler::Document> loadPdf(const QByteArray& bytes);
std::unique_ptr<Poppler::Document> loadPdfFile(const QString& path);

struct PdfWord {
    QString text;
    QRectF box; // points, origin top left

    // poppler's box runs from the font's ascent to its descent; the baseline
    // lies between in the proportion of the page's font, Tesselo Sans (Arimo):
    // ascent 0.905, descent 0.212.
    double baseline() const;
};

std::vector<PdfWord> wordsOf(const Poppler::Page& page);
// The first word with exactly this text.
std::optional<PdfWord> findWord(const std::vector<PdfWord>& words, const QString& text);
