#pragma once

// Registers, entries and raw looks into the database for the register's tests.

#include "TestFiles.h"
#include "TestRecords.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "register/CertificateRegister.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

// The moment the window tests run at.
inline const QDateTime Now(QDate(2024, 3, 5), QTime(14, 7, 9));

// A started program in a temporary home: its data folder and settings,
// scripted dialogs, a recorder for opened files and a clock fixed at Now.
struct Session {
    Session();
    QString registerFile() const;

    TempHome home;
    FixedClock clock{Now};
    ScriptedDialogs dialogs;
    OpenRecorder opened;
    app::Settings settings; // what app::Opening made, for the windows
};

// The test values with another new owner, species, numbers and place.
struct EntrySketch {
    QString owner;
    QString species;
    QString documentNo;
    QString stockbookNo;
    QString individualNo;
    QString place;
    QDateTime issuedAt;
};
CertificateRecord RecordFrom(const EntrySketch& sketch);

// Adds one entry per sketch (the PDF named after the owner in folder) and
// returns the register file.
void AddEntries(const QString& registerFile, const std::vector<EntrySketch>& sketches,
                const QString& folder = QStringLiteral("/certificates"));

// The new owners of the entries matching search, as listed (newest first).
QStringList OwnersListed(const QString& registerFile, const QString& search = {});

// Runs one statement on its own connection and gives the first value.
QVariant RawValue(const QString& databaseFile, const QString& sql);
// Runs statements on their own connection; fails the test on an error.
void RawExec(const QString& databaseFile, const QStringList& statements);
// The names of the columns of the table certificates.
QStringList CertificateColumns(const QString& databaseFile);
// Makes a current register what the version before the stock book's species
// keys wrote (version 3): without their column and index, and without what
// version 5 brought (Tesselo's texts as data, the rows bound to entries).
void AsVersionThree(const QString& databaseFile);

// The fields of each line of an RFC 4180 text.
QList<QStringList> ParseCsv(const QString& text);

// The object names of window's push buttons whose caption has no mnemonic.
QStringList ButtonsWithoutMnemonic(const QWidget* window);

// What a run of the real tesselo-certificate gave.
struct ToolRun {
    int exitCode = -1;
    QStringList out; // its lines
    QString err;
};
// The real tesselo-certificate in folder, with a plain environment (no
// display, the temporary home).
ToolRun runTool(const QString& folder, const QStringList& arguments);
// The keeper's profile in the data folder the tool shares with the window.
void writeKeeper(const TempHome& home, const QByteArray& name);
void writeTemplate(const QString& path, const CertificateRecord& record);
