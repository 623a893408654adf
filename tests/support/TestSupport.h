#pragma once

// Seams for the tests: a temporary home folder, scripted dialogs, recorded
// "open with the default application" calls, a fixed clock and a capture of
// the debug log. Each installs itself on construction and restores on
// destruction.

#include "platform/Clock.h"
#include "platform/DefaultApplication.h"
#include "platform/Dialogs.h"

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>
#include <optional>
#include <vector>

// HOME and the XDG folders point into a fresh temporary folder that holds an
// empty Desktop and Documents folder.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString desktop() const;
    QString documents() const;
    QString dataHome() const; // ~/.local/share
    QString file(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers in order; an empty optional is a cancel. With no answer left
    // a dialog is cancelled (and a confirmation refused).
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<bool> confirmAnswers;
    // With none left, the question about unsaved changes is cancelled.
    std::deque<platform::SaveChoice> saveChangesAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    // With none left, the last action is chosen: the one that goes on as if
    // nothing had been asked.
    std::deque<std::optional<int>> choiceAnswers;

    std::vector<platform::SaveFileRequest> saveRequests;
    std::vector<platform::OpenFileRequest> openRequests;
    std::vector<platform::ConfirmRequest> confirmRequests;
    std::vector<platform::SaveChangesRequest> saveChangesRequests;
    std::vector<platform::FolderRequest> folderRequests;
    std::vector<platform::ChoiceRequest> choiceRequests;
    std::vector<platform::WarningRequest> warnings;
    QStringList messages;

private:
    platform::DialogHandlers m_previous;
};

class OpenRecorder {
public:
    OpenRecorder();
    ~OpenRecorder();
    OpenRecorder(const OpenRecorder&) = delete;
    OpenRecorder& operator=(const OpenRecorder&) = delete;

    QStringList files;
    std::vector<QUrl> urls;
    bool viewerAvailable = true; // false: every open fails, as without a viewer
    std::vector<platform::MailMessage> mails;
    bool mailAvailable = true; // false: no mail program is set up

private:
    platform::OpenHandlers m_previous;
};

class FixedClock {
public:
    explicit FixedClock(const QDateTime& time);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void set(const QDateTime& time) { m_time = time; }

private:
    QDateTime m_time;
    platform::ClockSource m_previous;
};

// Collects the lines written to the program's debug log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
};
