#pragma once

#include "record/CertificateRecord.h"

// The form's test values as the window copies them into a record: bred by
// the keeper, marking row 0, three address lines per party, the parents'
// markings typed in (box unticked).
CertificateRecord TestValuesRecord();

// Where the animals come from; old stock twice, as the keeper's own holding
// and as acquired from a previous owner.
enum class Origin { OwnBreeding, OtherBreeder, Import, OldStockOwn, OldStockPreviousOwner };

// The test values with the given origin and that origin's particulars filled
// as a keeper fills them (an import is marked with a transponder); the other
// origins' particulars stay empty.
CertificateRecord OriginRecord(Origin origin);

// Every field filled, the particulars of all four origins and a fourth
// address line of each party among them, with the origin row originRow
// (0..3): what a form holds after the keeper has gone through every origin.
CertificateRecord FilledRecord(int originRow);
