#pragma once

#include <QStringList>

// Short labels for a list of PDF paths that still tell the files apart:
// the file name without the part every name shares at its start (all final
// certificates begin "Certificate_of_Origin – "), cut back to a word; where
// two names are still alike, the folder's name follows in brackets. One path alone
// keeps its whole file name.
QStringList DistinctFileLabels(const QStringList& paths);
