#pragma once

#include "record/CertificateRecord.h"

// The form's test values as the window copies them into a record: bred by
// the keeper, marking row 0, three address lines per party, the parents'
// markings typed in (box unticked).
CertificateRecord TestValuesRecord();
