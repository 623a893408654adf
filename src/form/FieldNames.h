#pragma once

#include "form/FormFields.h"

#include <QString>

namespace form {

// The name of a field in a message ("the new owner's address"), in the
// interface's language.
QString FieldName(Field field);

} // namespace form
