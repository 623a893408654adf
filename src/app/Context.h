#pragma once

#include "app/Version.h"

#include <QString>

namespace app {

// What the libraries below are told about the run: the version text and the
// folders and files the program keeps. Made once at start (app::Opening for
// the window, the tool's own start for tesselo-certificate) and handed down,
// so that no library reads a global.
struct Context {
    QString version = ProgramVersion(); // the certificate's footer, a template's version
    QString dataFolder;                 // settings, default template, register
    QString tempFolder;                 // previews; removed when the program ends
    QString defaultTemplateFile;        // filled in when the window opens
    QString registerFile;               // the register and stock book; empty: none is kept
};

// The register in a data folder; empty for no folder.
QString RegisterFileIn(const QString& dataFolder);

} // namespace app
