#pragma once

#include "app/Settings.h"

#include <QObject>

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // tst_file.cpp: the translation file
    void everyMessageTranslated();
    void noSourceTextMissing();
    void placeholdersKept();

    // tst_unseen.cpp: texts the translation file cannot know of
    void noTextUnseenByTheTranslation();
    void noLocalTranslationWrappers();

    // tst_language.cpp: which language the interface speaks
    void interfaceLanguage_data();
    void interfaceLanguage();
    void installSwitchesBackToEnglish();
    void qtOwnTextsFollow();

    // tst_captions.cpp: what the windows say
    void englishCaptionsUnchanged_data();
    void englishCaptionsUnchanged();
    void germanCaptions_data();
    void germanCaptions();
    void germanPickListsKeepEnglishRecord();
    void germanDialogs();
    void germanSecondaryWindows();

    // tst_fit.cpp: every caption fits its control
    void captionsFit_data();
    void captionsFit();
    void fitFindsACaptionTooLong();

private:
    app::Settings m_settings; // what the windows of a test work on
};
