#pragma once

#include "form/FormFields.h"

#include <QString>

// The object name of the main window's control for a text entry: the
// field's name in the form's table followed by "Edit" ("newOwnerNameEdit").
// The window names its controls by it and the tests find them by it, so
// both follow the table.
QString FieldControlName(form::Field field);
