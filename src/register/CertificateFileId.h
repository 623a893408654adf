#pragma once

#include <QString>

// Whether the PDF at file carries certificateId in its embedded record: the
// file at a certificate's name may be another certificate of that name (the
// tool replaces the same-named files of its earlier runs). A file that is
// missing, too large, damaged or without a record carries no id.
bool FileCarriesCertificate(const QString& file, const QString& certificateId);
