#pragma once

#include "platform/pdf/PdfReaderModule.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The PDF reader module's entry point once loaded, or why it could not be.
struct PdfReaderEntry {
    decltype(&tesselo_pdf_reader_read_embedded_file_1) read = nullptr;
    QString error; // the loader's words when read is null
};

// Loads the PDF reader module on the first call and keeps it loaded; later
// calls give the same answer. A failure is written to the debug log once.
// Safe to call from any thread.
PdfReaderEntry LoadPdfReader();

// The files the module is looked for at, in this order; the first that
// exists is loaded. Beside the running program: the package's private
// library folder, reached from the program's own folder (/usr/bin ->
// /usr/lib/<multiarch>/tesselo; build/bin -> build/lib/<multiarch>/tesselo). Then the
// folders of the program's own run path, which only the build's tests and
// fuzz harnesses have. Never the current folder and never a folder named by
// the environment: only absolute paths from the program's own file.
QStringList PdfReaderModuleFiles();

// For tests only: looks for the module at files instead of
// PdfReaderModuleFiles() (again at those with nullopt) from the next read on.
// A module loaded before stays in memory.
void LookForPdfReaderAtForTests(std::optional<QStringList> files);

} // namespace platform
