#pragma once

#include "app/Settings.h"

#include <QObject>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    // tst_opening.cpp: opening, ClearFields, the default template
    void openingLeavesFieldsEmpty();
    void openingState_data();
    void openingState();
    void pickLists_data();
    void pickLists();
    void menuPanelAndTimer();
    void clearFieldsRestoresOpeningState_data();
    void clearFieldsRestoresOpeningState();
    void nameLimit_data();
    void nameLimit();
    void fieldLimits();
    void openingWithDefaultTemplate();
    void openingWithUnreadableTemplate_data();
    void openingWithUnreadableTemplate();
    // tst_badfiles.cpp
    void openingWithBadDefaultTemplate_data();
    void openingWithBadDefaultTemplate();

    // tst_keeper.cpp: the first hour of a keeper
    void dateIsTodayForANewForm();
    void createPdfAsksWhatIsMissing_data();
    void createPdfAsksWhatIsMissing();
    void dateSaysWhyItIsGreyed();
    void fifthAddressLineIsRefused_data();
    void fifthAddressLineIsRefused();
    void pastedAddressKeepsFourLinesWithANote();
    void unsavedFormAsksFirst_data();
    void unsavedFormAsksFirst();
    void cancelledSaveKeepsTheForm();
    void quitAsksOnce_data();
    void quitAsksOnce();
    void formKeptAtTerminationIsOffered();
    void developerMode_data();
    void developerMode();
    void menuPanelFromTheKeyboard();
    void keysReachTheCommands();

    // tst_layout.cpp: ResizeWindow, title, look
    void panelGeometry_data();
    void panelGeometry();
    void contentAreaIsFixed();
    void centredOnMainScreen();
    void panelsKeepRightMargin();
    void originGroupsShareOneRectangle();
    void controlsLieInsideTheirPanels();
    void title_data();
    void title();
    void developerControls_data();
    void developerControls();
    void fonts_data();
    void fonts();
    void alignment_data();
    void alignment();
    void originRowsFitTheirList();
    void colours();
    void coloursUnderDarkTheme();

    // tst_access.cpp: names for screen readers, the wheel over pop-ups
    void everyTabStopHasAName_data();
    void everyTabStopHasAName();
    void controlNames_data();
    void controlNames();
    void labelsNameTheirFields();
    void wheelNeedsTheFocus_data();
    void wheelNeedsTheFocus();

    // tst_rules.cpp: input rules
    void semicolonTyped_data();
    void semicolonTyped();
    void semicolonPasted_data();
    void semicolonPasted();
    void addressRule_data();
    void addressRule();
    void addressRuleOnTextSetByCode_data();
    void addressRuleOnTextSetByCode();
    void counterLimits_data();
    void counterLimits();
    void quantityCode_data();
    void quantityCode();
    void originShowsOnlyItsGroup_data();
    void originShowsOnlyItsGroup();
    void parentsMarkingRule();
    void previousOwnerRule();
    void markingRule_data();
    void markingRule();
    void placeRule();
    void setToday();

    // tst_mapping.cpp: RecordFromControls and LoadFields. The cases with a
    // table of the form's tests (FormCases.h) prove that the controls carry
    // what the form model holds for each case.
    void setFieldsTrimsTexts();
    void loadFieldsMapsEveryField();
    void addressToRecord_data();
    void addressToRecord();
    void addressFromRecord_data();
    void addressFromRecord();
    void sourceLetters_data();
    void sourceLetters();
    void loadSourceLetters_data();
    void loadSourceLetters();
    void markingRow_data();
    void markingRow();
    void parentsMarking_data();
    void parentsMarking();
    void originToRecord_data();
    void originToRecord();
    void loadOriginFlags_data();
    void loadOriginFlags();
    void loadInitialRecordOverFilledForm();
    void loadCountsOutOfRange_data();
    void loadCountsOutOfRange();
    void loadMovesFocusToMenuButton();
    void roundTrip_data();
    void roundTrip();

    // tst_startup.cpp: the command line, a template named on it
    void startupArguments_data();
    void startupArguments();
    void ignoredArgumentsAreLogged();
    void startTemplateReplacesDefault();
    void unreadableStartTemplate_data();
    void unreadableStartTemplate();
    void informationWithoutDisplay_data();
    void informationWithoutDisplay();

private:
    // The settings each test's windows work on: those of a fresh start, no
    // data folder, unless the test runs app::Opening.
    app::Settings m_settings;
};
