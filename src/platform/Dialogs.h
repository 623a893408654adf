#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

struct FileType {
    QString displayName; // "Tesselo Type-A/tslx"
    QString extension;   // without the dot: "tslx"
};

struct SaveFileRequest {
    QString suggestedName;
    QString title;
    QString promptText;
    FileType filter;
    QString startFolder;
};

struct OpenFileRequest {
    QString actionCaption;
    QString title;
    QString promptText;
    QString startFolder;
    FileType filter;
};

// A modal question with a caution icon, an action button and a cancel button.
struct ConfirmRequest {
    QString actionCaption;
    QString message;
    QString explanation;
};

// A question before something is lost: "Save the form as a template first?"
// answered with the desktop's three buttons.
struct SaveChangesRequest {
    QString message;
    QString explanation;
};
enum class SaveChoice { Save, Discard, Cancel };

// A folder to choose (the folder for certificates).
struct FolderRequest {
    QString title;
    QString startFolder;
};

// A question with several ways on, each an action button, and a cancel
// button: "Record the arrival first, or issue anyway?"
struct ChoiceRequest {
    QString message;
    QString explanation;
    QStringList actions; // captions, the default first
};

// A failure the user must know about.
struct WarningRequest {
    QString message;
    QString explanation;
};

// The modal dialogs of the platform. The program installs the real dialogs at
// start; tests install scripted answers. With nothing installed a file dialog
// answers as if cancelled, a confirmation as if refused, and warnings and
// messages go to the debug log.
struct DialogHandlers {
    std::function<std::optional<QString>(const SaveFileRequest&)> saveFile;
    std::function<std::optional<QString>(const OpenFileRequest&)> openFile;
    std::function<bool(const ConfirmRequest&)> confirm;
    std::function<void(const WarningRequest&)> warn;
    std::function<void(const QString&)> inform;
    std::function<SaveChoice(const SaveChangesRequest&)> saveChanges;
    std::function<std::optional<QString>(const FolderRequest&)> chooseFolder;
    std::function<std::optional<int>(const ChoiceRequest&)> choose;
};

// Installs handlers; returns the ones installed before.
DialogHandlers SetDialogHandlers(DialogHandlers handlers);

// Absolute path of the chosen file, or nothing when cancelled. A chosen file
// without the filter's extension gets it appended; when that names a file
// that exists, replacing it is confirmed first (the dialog only asked about
// the name as typed), and a refusal opens the dialog again.
std::optional<QString> AskSaveFile(const SaveFileRequest& request);
std::optional<QString> AskOpenFile(const OpenFileRequest& request);
bool AskConfirmation(const ConfirmRequest& request);
// Cancel when nothing is installed: nothing is lost without an answer.
SaveChoice AskSaveChanges(const SaveChangesRequest& request);
// The chosen folder's absolute path, or nothing when cancelled.
std::optional<QString> AskFolder(const FolderRequest& request);
// The index of the action chosen, or nothing when cancelled (as when
// nothing is installed).
std::optional<int> AskChoice(const ChoiceRequest& request);
void ShowWarning(const WarningRequest& request);
void ShowMessage(const QString& text);

} // namespace platform
