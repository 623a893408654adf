/*
 * Builds the warning lines the tool prints to stderr about input it still accepts.
 * TemplateWarnings checks a loaded template: each field the form model cut, then a blank new owner
 * name and a blank species. ReceivedCutWarnings reports only the cut fields of a received
 * certificate. Both word a cut address by lines of AddressLineLength characters and any other
 * field by its rule's maxLength.
 */
#include "cli/TemplateWarnings.h"

#include "form/AddressRule.h"
#include "form/FieldNames.h"

#include <QCoreApplication>

namespace {
class TemplateWarningTexts {
    Q_DECLARE_TR_FUNCTIONS(TemplateWarningTexts)
};
} // namespace

QStringList TemplateWarnings(const QString& templateFile, const form::FormModel& loaded) {
    using form::Field;
    QStringList warnings;
    // An address is cut by lines, so its message gives the line length; any other field gives its
    // character limit, which the repeated %3 places twice.
    for (const Field field : loaded.CutFields()) {
        if (form::RuleOf(field).entry == form::Entry::Address) {
            warnings << TemplateWarningTexts::tr(
                            "warning: \"%1\": %2 is longer than four lines of %3 characters; the "
                            "certificate has what fits")
                            .arg(templateFile, form::FieldName(field))
                            .arg(form::AddressLineLength);
        } else {
            warnings << TemplateWarningTexts::tr("warning: \"%1\": %2 is longer than %3 "
                                                 "characters; the certificate has the first %3")
                            .arg(templateFile, form::FieldName(field))
                            .arg(form::RuleOf(field).maxLength);
        }
    }
    // The text is trimmed first, so a name of only spaces also counts as missing.
    if (loaded.Text(Field::NewOwnerName).trimmed().isEmpty()) {
        warnings << TemplateWarningTexts::tr(
                        "warning: \"%1\" has no new owner; the certificate is made anyway")
                        .arg(templateFile);
    }
    if (loaded.Text(Field::Species).trimmed().isEmpty()) {
        warnings << TemplateWarningTexts::tr(
                        "warning: \"%1\" has no species; the certificate is made anyway")
                        .arg(templateFile);
    }
    return warnings;
}

// Same wording choice as TemplateWarnings, but without the owner and species checks; the cut
// fields are passed in rather than read from a form model.
QStringList ReceivedCutWarnings(const QString& pdfFile, const std::vector<form::Field>& cutFields) {
    QStringList warnings;
    for (const form::Field field : cutFields) {
        if (form::RuleOf(field).entry == form::Entry::Address) {
            warnings << TemplateWarningTexts::tr(
                            "warning: \"%1\": %2 is longer than four lines of %3 characters; "
                            "the stock book and the form take what fits")
                            .arg(pdfFile, form::FieldName(field))
                            .arg(form::AddressLineLength);
        } else {
            warnings << TemplateWarningTexts::tr("warning: \"%1\": %2 is longer than %3 "
                                                 "characters; the stock book and the form take "
                                                 "the first %3")
                            .arg(pdfFile, form::FieldName(field))
                            .arg(form::RuleOf(field).maxLength);
        }
    }
    return warnings;
}
