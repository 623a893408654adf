/*
 * Builds the object name from the field's rule name, so a field named "newOwnerName" gives
 * "newOwnerNameEdit".
 */
#include "ui/FieldControlName.h"

QString FieldControlName(form::Field field) {
    return QLatin1String(form::RuleOf(field).name) + QStringLiteral("Edit");
}
