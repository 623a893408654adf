#pragma once

// The tables of cases the form's tests and the main window's tests share.
// Each function adds its columns and rows to the running test's data (call
// it from a _data() slot). The form's tests check what the model makes of a
// case; the window's tests prove only that the controls carry what the model
// holds for the same case.

namespace form_cases {

// "typed" (QString): set into an address area; "held" (QString): what the
// area holds afterwards.
void AddressRuleRows();
// "area" (QString): an address area's text; "lines" (QStringList): the four
// address lines of the record.
void AddressToRecordRows();
// "lines" (QStringList): four address lines of a record; "area" (QString):
// what the address area shows.
void AddressFromRecordRows();
// "row" (int) of an import's or old stock's source list; "letter" (QString)
// in the record.
void SourceLetterRows();
// "letter" (QString) in a record; "row" (int) of the source list it selects.
void LoadSourceLetterRows();
// "index" (qint64): a record's marking index; "row" (int): the marking row it
// selects; "individualNo" (QString): the record's individual number when
// " TR-7 " was loaded.
void MarkingIndexRows();
// "notPossible" (bool): the parents' box; "male", "female" (QString): the
// record's markings when " Ring 12 " and "Ring 13" were typed.
void ParentsMarkingRows();
// "row" (int): each row of the origin list.
void OriginRows();
// "flags" (QList<bool>): a record's four origin flags; "row" (int): the
// origin row loading it leaves when the row was 2.
void LoadOriginFlagRows();
// "count" (qint64) of each sex in a record; "held" (qint64): what a counter
// holds after loading it.
void LoadCountRows();
// "males", "females", "unknown" (qint64): the counters; "code" (QString):
// the quantity code.
void QuantityCodeRows();

} // namespace form_cases
