/*
 * A single QtTest class that gathers the register tests spread over several source files, grouped
 * under comments that name those files. QTest calls each private slot as a test function. Every
 * slot ending in _data supplies the rows for the slot of the same name without that suffix, and
 * init and cleanup run around each test. The test bodies rely on the helpers in RegisterFixture,
 * which build registers in temporary homes, edit the SQLite file directly or run the command-line
 * tool.
 */
#pragma once

#include <QObject>

// QTest runs the private slots in the order they are declared here, so the groups run file by file
// in this order.
class RegisterTest : public QObject {
    Q_OBJECT
private slots:
    // Called before each test function, and for a data-driven test before each of its rows.
    void init();
    // Called after each test function or data row, including one that failed.
    void cleanup();

    // tst_store.cpp: the database itself
    void newRegisterHasTheTable();
    // Rows for entryKeepsTheRecord; QFETCH in the test reads the columns declared here.
    void entryKeepsTheRecord_data();
    void entryKeepsTheRecord();
    void search_data();
    void search();
    void removeTakesOnlyTheEntry();
    void unusableFileIsNeverWritten_data();
    void unusableFileIsNeverWritten();
    void emptyFileBecomesARegister();

    // tst_pending.cpp: entries and files in step after a kill; read-only registers
    void killedSaveIsSettled_data();
    void killedSaveIsSettled();
    void pendingEntryOfARunningSave();
    void transactionKeepsOnlyWhatIsCommitted();
    void readOnlyRegisterLeavesNothingBehind_data();
    void readOnlyRegisterLeavesNothingBehind();
    void failureNamesTheRegisterFile_data();
    void failureNamesTheRegisterFile();
    void leftoversOfAReadOnlyRunAreRepaired();

    // tst_upgrade.cpp: a register of version 1 becomes a stock book
    void versionOneUpgrades();
    void tableTextsHold();
    void failedUpgradeLeavesVersionOne();

    // tst_speciesbook.cpp: a departure reads only its species' entries
    void speciesEntriesCountAsTheWholeBook();
    void certificateTakesAsTheWholeBook_data();
    void certificateTakesAsTheWholeBook();
    void versionThreeUpgradesKeepingEveryEntry();

    // tst_folding.cpp: the folded search, file labels and dates
    void foldedSearch_data();
    void foldedSearch();
    void foldingIsStable();
    // Each row says whether the register is rewound to version 3 before it is opened, and what the
    // search and the stored text should then be.
    void olderSearchTextsAreRefolded_data();
    void olderSearchTextsAreRefolded();
    // Rows of full paths paired with the short labels expected for them.
    void fileLabels_data();
    void fileLabels();
    // Takes no rows; it builds its locales itself.
    void issueDatesFollowTheLanguage();

    // tst_spreadsheet.cpp: the export as LibreOffice reads it
    void spreadsheetKeepsEveryCell();

    // tst_csv.cpp: the export
    void csvField_data();
    void csvField();
    // Writes the export and reads it back with the fixture's ParseCsv.
    void csvDocumentReadsBack();

    // tst_writers.cpp: two programs writing at once
    void concurrentWritersLoseNothing();
    void toolRunTwiceAtOnce();

    // tst_tool.cpp: tesselo-certificate's entries
    void toolEntries_data();
    void toolEntries();
    void toolKeepsADamagedRegister();
    void toolWritesTheStockBook_data();
    void toolWritesTheStockBook();
    void toolNamesEveryFinding();
    void toolPassesReceivedAnimalsOn();
    void toolChecksAgainstAPrintedBook();

    // tst_reports.cpp: reports to the authority
    void reportDueAfterIssuingAndGoneAfterReporting();
    void toolReportOptions_data();
    void toolReportOptions();
    void toolRefusesAReportWithoutKeeper();
    void reportsAreKeptAsMade();
    void versionOneRegisterKeepsReports();
    void reportReadBack_data();
    void reportReadBack();
    void mailArguments_data();
    void mailArguments();
    void reportGoesToTheMailProgram();
    void portalTextHoldsTheLabelledData();
    void restrictedSpeciesAsksFirst_data();
    void restrictedSpeciesAsksFirst();
    void dueListShowsTheOverdueInRed();
    void mainWindowCountsTheReportsDue();

    // tst_window.cpp: the window's entries and the "Stock Book" window
    void windowEntries_data();
    void windowEntries();
    void windowWarnsWhenTheRegisterIsDamaged();
    void registerWindowFromTheMenu();
    void registerWindowListsAndSearches();
    void registerWindowOpensPdf_data();
    void registerWindowOpensPdf();
    void registerWindowLoadsIntoForm_data();
    void registerWindowLoadsIntoForm();
    void registerWindowExports();
    void windowRecordsAsSettingsSay();
    void registerWindowCancels_data();
    void registerWindowCancels();
    void registerWindowSaysWhatIsWrong();

    // tst_stockbook.cpp: the stock book
    void stockBookHoldsCertificatesAndHandEntries();
    void stockBookRefusesWhatTheBookDoesNotAllow();
    void stockBookEntriesCannotBeChangedBySql();
    void cancelledCertificateIsMarkedInExports();
    void stockBookCheckFindsSqlChanges_data();
    void stockBookCheckFindsSqlChanges();
    void certificatesPageShowsTheCheck();
    void stockBookFromAnOlderRegister();
    void stockBookChoosesArrivalsAgain_data();
    void stockBookChoosesArrivalsAgain();
    void stockBookWindowWritesEntries();
    void stockBookWindowShowsStockBelowZero();
    void stockBookWindowChecksAgainstAPrintedBook();
    void issuingAsksWhenTheBookHoldsTooFew_data();
    void issuingAsksWhenTheBookHoldsTooFew();
    void stockBookWindowChoosesArrivals();
    void stockBookWindowPrintsAndExports();
    void tableModelsShareOneShape_data();
    void tableModelsShareOneShape();
    // tst_receive.cpp: certificates received, and both directions in the stock book
    void receiveWindowShowsAndRecords();
    void receiveWindowRefusesBadFiles();
    void receiveFromMenuAndDrop();
    void receiveWindowSaysWhatWasCut();
    void receiveWindowRefusesOwnCertificate();
    void escapeClosesTheReceiveWindow();
    void passedOnCertificateTakesFromItsArrival();
    void handedOverCertificateIsShown();
    void stockBookShowsBothDirections();
};
