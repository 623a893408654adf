#pragma once

#include "app/Settings.h"
#include "app/StartupArguments.h"
#include "form/FormModel.h"
#include "record/CertificateRecord.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class AddressAreaGuard;
struct ReceivedCertificate;
class RadioGroup;
class Rectangle;

// The data-entry window: the two parties, the animals, their marking and
// origin, remarks, place and date, and the command row. Panels and controls
// sit at fixed positions in the content area (ContentArea()); each control
// carries its member's name without "m_" as its object name (a text entry
// its field's, FieldControlName), which is how the tests reach it. The
// panels own the controls.
//
// The window and the windows it opens work on settings, which outlive them,
// and change them as the keeper chooses (folders, Settings window).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens with startTemplate loaded instead of the default template; when it
    // cannot be read, a warning names it and the window opens as without it.
    explicit MainWindow(app::Settings& settings, StartupOptions options = {},
                        const QString& startTemplate = {}, QWidget* parent = nullptr);

    // What the window and the windows it opens work on.
    app::Settings& Settings() const { return m_settings; }
    const StartupOptions& Options() const { return m_options; }

    // Places the panels, sizes the window, sets the title and the developer controls.
    void ResizeWindow();
    // The 710 × 711 area the panels sit on. It lies in a scroll area that
    // scrolls only where the screen is too small for the whole window.
    QWidget* ContentArea() const;
    // Puts the window inside the available area of the given screen
    // rectangle: centred and of its full size where it fits, otherwise as
    // large as the area allows, resizable, with the content scrolling.
    void PlaceOnScreen(const QRect& available);
    // Puts every control back to its empty state.
    void ClearFields();
    // A new record filled from the controls; changes nothing in the window.
    CertificateRecord RecordFromControls() const;
    // Puts record into the controls and the three counters.
    void LoadFields(const CertificateRecord& record);
    // Shows the quantity code of the three counters in m_quantityCodeLabel.
    void UpdateDisplayedSex();

    // Asks for confirmation, then fills the form with a complete example.
    void SetTestValues();
    // Binds the menu bar's items, found by name, to the window's commands.
    void AddMenuHandlers();

    // The title ResizeWindow gives the window: name, version, build flags.
    QString TitleText() const;

    // MainWindowReceive.cpp: certificates received from the previous owner.
    // Shows what the certificate pdfFile holds in a window of its own, or
    // names the file and the reason in a warning. True when it is shown.
    bool ReceiveCertificate(const QString& pdfFile);
    // File › "Receive Certificate…": asks for the PDF first, starting in the
    // folder of the last one received.
    void AskReceiveCertificate();
    // "Pass On…" of a received certificate: the form for handing its
    // animals on; false when the keeper kept the form as it was.
    bool PassOn(const ReceivedCertificate& certificate);
    // Fills the form to hand on the animals the stock book's arrival still
    // holds (a received certificate's arrival as PassOn does); false when
    // the keeper kept the form or the arrival cannot be read.
    bool PassOnArrival(qint64 arrival);

    // MainWindowKeeper.cpp
    // LoadFields for a form the keeper chose (a template, a register entry):
    // afterwards the form counts as unchanged, and a cut address is noted.
    void LoadForm(const CertificateRecord& record);
    // A template handed to the running window (as a file manager does where
    // the platform passes files to a running program): asks first when the
    // form has changes. False when it was not loaded.
    bool OpenTemplateFromOutside(const QString& file);
    // Files a later start of Tesselo handed over: the window comes to the
    // front and opens them as a start with them would (a template into the
    // form, asking first about unsaved typing; a certificate in its window).
    void OpenHandedOverFiles(const QStringList& files);
    // Whether the form differs from what was last loaded, saved, cleared or issued.
    bool FormChanged() const;
    // When the session ends with nobody to ask (SIGTERM): a changed form is
    // kept as the recovery template, offered at the next start.
    void KeepFormForRecovery();
    // Asks "Save the form as a template first?" when the form has changes.
    // True when the form may go (saved or discarded), false on Cancel.
    bool MayReplaceForm();

signals:
    // "Close", the close box or the Quit item: the application should quit
    // (and run its shutdown).
    void QuitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A certificate (PDF) dropped on the window is received.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The keeper of the Settings as the form's previous owner, and the
    // keeper's place; nothing when no keeper is set.
    void FillKeeper();
    // MainWindowCommands.cpp
    void ConnectCommands();
    void CreateMenuBar();
    void CreateDeveloperMenus();
    void ShowMenuPanel();
    void LoadTemplate();
    // True when the template was written.
    bool SaveTemplate(bool asDefault);
    // True when a certificate was saved.
    bool CreatePdf(bool draft);
    void ConfirmClearFields();
    // Runs a command of a menu panel button. A dialog the command opens takes
    // the pointer from the panel without the pointer moving; the panel goes
    // only when the pointer is really outside it once the command is done.
    void RunFromMenuPanel(const std::function<void()>& command);
    bool PointerOnMenuPanel() const;
    bool m_menuPanelCommandRunning = false;

    // MainWindowKeeper.cpp
    void ConnectKeeperAids();
    void ApplyDeveloperMode();
    void Quit();
    bool QuitAnswered() const;
    void CreateFinalPdf();
    bool ConfirmIncompleteForm();
    // Before a final certificate: when the stock book holds fewer of its
    // animals, offers to record the arrival first (then false) or to issue
    // anyway (true); false when cancelled.
    bool ConfirmStockHolds(const CertificateRecord& record);
    QString FormSnapshot() const;
    void MarkFormUnchanged();
    void NoteCutAddresses(const CertificateRecord& record);
    void OfferRecoveredForm();
    void FocusMenuPanelIfByKeyboard();
    bool MenuPanelHasFocus() const;
    void ShowHelp();
    AddressAreaGuard* m_newOwnerAddressGuard = nullptr;
    AddressAreaGuard* m_previousOwnerAddressGuard = nullptr;
    QString m_unchangedForm;             // FormSnapshot() when last loaded, saved, cleared, issued
    bool m_menuOpenedByKeyboard = false; // the next ShowMenuPanel came from a key
    std::optional<QString> m_quitAnsweredFor; // FormSnapshot() when Quit was answered
    // The stock book's arrival whose animals the form hands on ("Pass On"), or 0.
    qint64 m_passOnArrival = 0;

    // MainWindowAccessibility.cpp
    void NameControlsForScreenReaders();

    // MainWindowControls.cpp
    void CreateControls();
    void CreatePartyPanels(QWidget* content);
    void CreateAnimalPanels(QWidget* content);
    void CreateOriginGroups(QWidget* content);
    void CreateClosingPanels(QWidget* content);
    void CreateMenuPanel(QWidget* content);
    void FillPickLists();
    // Every one-line field takes its maximum length from the form's table.
    void ApplyFieldLimits();

    // MainWindowRules.cpp
    void ConnectRules();
    void ApplyOriginRule(int row);
    void ApplyParentsMarkingRule();
    void ApplyPreviousOwnerRule();
    void ApplyMarkingRule();
    void ApplyPlaceRule();
    void SetToday();
    void ChangeCounter(qint64& counter, QLabel* label, int step);

    // MainWindowMapping.cpp
    // The controls' contents as a form model.
    form::FormModel FormFromControls() const;
    // Puts model into the controls and applies every rule.
    void ShowForm(const form::FormModel& model);
    // The control of a text entry (the form's table names them).
    QWidget* FieldControl(form::Field field) const;
    void FindFieldControls();
    std::array<QWidget*, form::FieldCount> m_fieldControls{};

    // MainWindow.cpp
    app::Settings& m_settings;
    const StartupOptions m_options;
    void Opening(const QString& startTemplate);
    void LoadDefaultTemplate();
    bool LoadStartTemplate(const QString& file);
    void CentreOnScreen();
    QWidget* m_contentArea = nullptr;
    QString m_receiveFolder; // where the last received certificate was

    // The window's state besides its controls.
    qint64 m_quantityMales = 0;
    qint64 m_quantityUnknownSex = 0;
    qint64 m_quantityFemales = 0;

    // New owner
    Rectangle* m_newOwnerPanel = nullptr;
    QLineEdit* m_newOwnerNameEdit = nullptr;
    QPlainTextEdit* m_newOwnerAddressEdit = nullptr;
    // Previous owner
    Rectangle* m_previousOwnerPanel = nullptr;
    QLineEdit* m_previousOwnerNameEdit = nullptr;
    QPlainTextEdit* m_previousOwnerAddressEdit = nullptr;
    // Species
    Rectangle* m_speciesPanel = nullptr;
    QLineEdit* m_speciesEdit = nullptr;
    QLineEdit* m_commonNameEdit = nullptr;
    // Quantity and the three counters
    Rectangle* m_quantityPanel = nullptr;
    QLabel* m_quantityCodeLabel = nullptr;
    QPushButton* m_developerTestButton = nullptr;
    Rectangle* m_malesPanel = nullptr;
    QLabel* m_malesCount = nullptr;
    QPushButton* m_moreMalesButton = nullptr;
    QPushButton* m_fewerMalesButton = nullptr;
    Rectangle* m_femalesPanel = nullptr;
    QLabel* m_femalesCount = nullptr;
    QPushButton* m_moreFemalesButton = nullptr;
    QPushButton* m_fewerFemalesButton = nullptr;
    Rectangle* m_unknownSexPanel = nullptr;
    QLabel* m_unknownSexCount = nullptr;
    QPushButton* m_moreUnknownSexButton = nullptr;
    QPushButton* m_fewerUnknownSexButton = nullptr;
    // Age, size, weight and numbers
    Rectangle* m_detailsPanel = nullptr;
    QLineEdit* m_ageEdit = nullptr;
    QLineEdit* m_sizeEdit = nullptr;
    QLineEdit* m_weightEdit = nullptr;
    QLineEdit* m_certificateNoEdit = nullptr;
    QLineEdit* m_stockbookNoEdit = nullptr;
    // Marking
    Rectangle* m_markingPanel = nullptr;
    QToolButton* m_developerMenuButton = nullptr;
    QComboBox* m_markingMethodCombo = nullptr;
    QLineEdit* m_individualNoEdit = nullptr;
    QLineEdit* m_specificCharacteristicEdit = nullptr;
    // Origin choice and its four groups
    QComboBox* m_originCombo = nullptr;
    Rectangle* m_ownBreedingPanel = nullptr;
    QCheckBox* m_parentsMarkingNotPossibleCheck = nullptr;
    QLineEdit* m_parentMaleStockbookNoEdit = nullptr;
    QLineEdit* m_parentMaleMarkingEdit = nullptr;
    QLineEdit* m_parentFemaleStockbookNoEdit = nullptr;
    QLineEdit* m_parentFemaleMarkingEdit = nullptr;
    Rectangle* m_otherBreederPanel = nullptr;
    QLineEdit* m_breederAddressEdit = nullptr;
    QLineEdit* m_dateOfAcquisitionEdit = nullptr;
    Rectangle* m_importPanel = nullptr;
    QLineEdit* m_importCountryEdit = nullptr;
    QComboBox* m_importSourceCombo = nullptr;
    QLineEdit* m_importPermitNoEdit = nullptr;
    QLineEdit* m_importDateEdit = nullptr;
    Rectangle* m_oldStockPanel = nullptr;
    RadioGroup* m_oldStockOwnerChoice = nullptr;
    QLineEdit* m_oldStockSinceEdit = nullptr;
    QComboBox* m_oldStockSourceCombo = nullptr;
    QLineEdit* m_oldStockPreviousOwnerAddressEdit = nullptr;
    // Remarks, place and date
    Rectangle* m_remarkPanel = nullptr;
    QLineEdit* m_remarkEdit = nullptr;
    Rectangle* m_placeAndDatePanel = nullptr;
    QLineEdit* m_placeEdit = nullptr;
    QLineEdit* m_dateEdit = nullptr;
    QPushButton* m_todayButton = nullptr;
    // Command row
    Rectangle* m_commandPanel = nullptr;
    QPushButton* m_aboutButton = nullptr;
    QPushButton* m_menuButton = nullptr;
    QPushButton* m_loadTemplateButton = nullptr;
    QPushButton* m_previewPdfButton = nullptr;
    QPushButton* m_createPdfButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    // Menu panel, created last so that it lies above everything
    Rectangle* m_menuPanel = nullptr;
    QPushButton* m_testValuesButton = nullptr;
    QPushButton* m_clearFieldsButton = nullptr;
    QPushButton* m_settingsButton = nullptr;
    QPushButton* m_saveAsDefaultButton = nullptr;
    QPushButton* m_saveTemplateButton = nullptr;
    QTimer* m_menuPanelTimer = nullptr;
    // The developers' context menu of m_aboutButton.
    QMenu* m_aboutContextMenu = nullptr;
};
