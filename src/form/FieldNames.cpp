/*
 * Gives each form field a readable name for messages, in the interface's language. The names are
 * marked for extraction under the "FieldNames" context and translated only when asked for, so the
 * translator installed at that moment decides the language.
 */
#include "form/FieldNames.h"

#include <QCoreApplication>

namespace form {

namespace {
// In the order of Field.
constexpr const char* Names[FieldCount] = {
    QT_TRANSLATE_NOOP("FieldNames", "the new owner's name"),
    QT_TRANSLATE_NOOP("FieldNames", "the new owner's address"),
    QT_TRANSLATE_NOOP("FieldNames", "the previous owner's name"),
    QT_TRANSLATE_NOOP("FieldNames", "the previous owner's address"),
    QT_TRANSLATE_NOOP("FieldNames", "the scientific name"),
    QT_TRANSLATE_NOOP("FieldNames", "the common name"),
    QT_TRANSLATE_NOOP("FieldNames", "the age"),
    QT_TRANSLATE_NOOP("FieldNames", "the size"),
    QT_TRANSLATE_NOOP("FieldNames", "the weight"),
    QT_TRANSLATE_NOOP("FieldNames", "the certificate number"),
    QT_TRANSLATE_NOOP("FieldNames", "the stock-book number"),
    QT_TRANSLATE_NOOP("FieldNames", "the individual number"),
    QT_TRANSLATE_NOOP("FieldNames", "the specific characteristics"),
    QT_TRANSLATE_NOOP("FieldNames", "the male parent's stock-book number"),
    QT_TRANSLATE_NOOP("FieldNames", "the male parent's marking"),
    QT_TRANSLATE_NOOP("FieldNames", "the female parent's stock-book number"),
    QT_TRANSLATE_NOOP("FieldNames", "the female parent's marking"),
    QT_TRANSLATE_NOOP("FieldNames", "the breeder's address"),
    QT_TRANSLATE_NOOP("FieldNames", "the date of acquisition"),
    QT_TRANSLATE_NOOP("FieldNames", "the country of origin"),
    QT_TRANSLATE_NOOP("FieldNames", "the import permit number"),
    QT_TRANSLATE_NOOP("FieldNames", "the date of import"),
    QT_TRANSLATE_NOOP("FieldNames", "the date since when the animals are held"),
    QT_TRANSLATE_NOOP("FieldNames", "the previous owner's address (held before protection)"),
    QT_TRANSLATE_NOOP("FieldNames", "the remarks"),
    QT_TRANSLATE_NOOP("FieldNames", "the place"),
    QT_TRANSLATE_NOOP("FieldNames", "the date"),
};
} // namespace

// Names is indexed by the enumerator's value, so adding or moving a Field needs the same change in
// Names. Because the array is sized FieldCount, one name too many fails to compile.
QString FieldName(Field field) {
    // The context must match the one given to QT_TRANSLATE_NOOP, or no translation is found and
    // the English text is returned as it stands.
    return QCoreApplication::translate("FieldNames", Names[static_cast<int>(field)]);
}

} // namespace form
