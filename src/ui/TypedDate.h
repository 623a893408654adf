#pragma once

class QDateEdit;

// A whole date typed over the selected date of edit gives that date. Qt's
// date edit takes typed digits section by section and, in the German form
// dd.MM.yyyy, keeps the old day when the whole text is typed over; here the
// typed text is collected and read as a date of the edit's display format
// once it is complete (or, when the keeper leaves the field, in its short
// form without leading zeros). A text that is no date leaves the date as it
// was. The helper belongs to edit.
void TypeWholeDates(QDateEdit* edit);
