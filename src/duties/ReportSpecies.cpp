#include "duties/ReportSpecies.h"

#include <QStringList>

#include <array>

namespace report_species {

namespace {

// Annex 5, reptiles and amphibians.
constexpr std::array<const char*, 11> ExemptNames{
    "Iguana iguana",
    "Python regius",
    "Boa constrictor constrictor",
    "Boa constrictor imperator",
    "Phelsuma madagascariensis",
    "Phelsuma laticauda",
    "Trachemys scripta elegans",
    "Ambystoma mexicanum",
    "Bombina orientalis",
    "Dendrobates auratus",
    "Dendrobates azureus",
};

QStringList Words(const QString& name) {
    return name.simplified().toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whether name is listed or, for a listed species, one of its subspecies:
// its first words are the listed ones. An author or year after the name
// does not matter; an abbreviated genus matches nothing.
bool Covers(const char* listed, const QString& name) {
    const QStringList listedWords = Words(QString::fromLatin1(listed));
    const QStringList words = Words(name);
    return words.size() >= listedWords.size() && words.mid(0, listedWords.size()) == listedWords;
}

} // namespace

bool ExemptFromReports(const QString& species) {
    for (const char* listed : ExemptNames) {
        if (Covers(listed, species)) {
            return true;
        }
    }
    return false;
}

bool RestrictedInvasive(const QString& species) {
    return Covers("Trachemys scripta", species);
}

} // namespace report_species
