#pragma once

#include <QString>

// What became of saving a certificate. On Failed, file names the file and
// reason says why, so that the window can warn the user.
enum class PdfStatus {
    Saved,
    Cancelled, // the save dialog was cancelled: nothing written
    Failed,
};

struct [[nodiscard]] PdfOutcome {
    PdfStatus status = PdfStatus::Cancelled;
    QString file;
    QString reason;
    bool opened = false; // a saved file was handed to the user's PDF viewer
};
