#pragma once

#include <QObject>

class CliTest : public QObject {
    Q_OBJECT
private slots:
    // tst_batch.cpp: good and unreadable templates, the output folder, saving
    void goodTemplate_data();
    void goodTemplate();
    void unreadableTemplate_data();
    void unreadableTemplate();
    void outputFolder_data();
    void outputFolder();
    void outputFolderIsAFile();
    void saveFailure();

    // tst_warnings.cpp: cuts and missing parties told, the certificate made
    void warnings_data();
    void warnings();

    // tst_names.cpp: certificates of one run never replace each other
    void namesWithinRun_data();
    void namesWithinRun();
    void earlierFileIsReplaced();

    // tst_drawing.cpp: the same record and drawing as the window's
    void drawingEqualsWindow_data();
    void drawingEqualsWindow();

    // tst_badfiles.cpp: files that are no template, a full disk
    void badTemplateFile_data();
    void badTemplateFile();
    void certificateOntoFullDisk();

    // tst_kill.cpp: killed between a certificate's file and its entry
    void killBetweenSaveAndEntry();
    void killBetweenEntryAndRename();

    // tst_parallel.cpp: a batch on several threads is the batch on one
    void parallelBatchEqualsSerial_data();
    void parallelBatchEqualsSerial();
    void preparationThreads_data();
    void preparationThreads();

    // tst_tool.cpp: the built executable
    void tool_data();
    void tool();
    void toolLinksNoWidgets();
    void toolQuietInPlainEnvironment();

    // tst_language.cpp: the tool speaks the system's language
    void toolLanguage_data();
    void toolLanguage();
};
