/*
 * Implements the test seams. Each class saves what it replaces in its constructor and puts it back
 * in its destructor. TempHome swaps environment variables. ScriptedDialogs, OpenRecorder and
 * FixedClock swap the platform's handlers for lambdas that capture this, so each object must
 * outlive its handlers, which its destructor ensures by restoring the old ones. LogCapture swaps
 * Qt's message handler, and captured lines live in function-local statics.
 */
#include "TestSupport.h"

#include <QDir>
#include <QtGlobal>

#include <cstring>

namespace {
// Records whether the variable was set at all, not only its value, so that a variable that did not
// exist is unset again rather than left empty.
void setEnv(std::vector<std::pair<QByteArray, std::optional<QByteArray>>>& saved, const char* name,
            const QString& value) {
    std::optional<QByteArray> old;
    if (qEnvironmentVariableIsSet(name)) {
        old = qgetenv(name);
    }
    saved.emplace_back(name, old);
    qputenv(name, value.toUtf8());
}
} // namespace

// The folders exist before the variables point at them.
TempHome::TempHome() {
    QDir home(m_dir.path());
    home.mkpath(QStringLiteral("Desktop"));
    home.mkpath(QStringLiteral("Documents"));
    home.mkpath(QStringLiteral(".local/share"));
    home.mkpath(QStringLiteral(".config"));
    setEnv(m_saved, "HOME", m_dir.path());
    setEnv(m_saved, "XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")));
    setEnv(m_saved, "XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")));
}

TempHome::~TempHome() {
    // Restores in reverse order of setting, so if one name were set twice, its oldest value would
    // come back last and stay.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second) {
            qputenv(it->first.constData(), *it->second);
        } else {
            qunsetenv(it->first.constData());
        }
    }
}

QString TempHome::desktop() const {
    return QDir(m_dir.path()).filePath(QStringLiteral("Desktop"));
}

QString TempHome::documents() const {
    return QDir(m_dir.path()).filePath(QStringLiteral("Documents"));
}

QString TempHome::dataHome() const {
    return QDir(m_dir.path()).filePath(QStringLiteral(".local/share"));
}

QString TempHome::file(const QString& relative) const {
    return QDir(m_dir.path()).filePath(relative);
}

namespace {

// The next scripted answer; none left is a cancelled dialog.
std::optional<QString> takeFirst(std::deque<std::optional<QString>>& answers) {
    // Swapping out the front keeps a scripted empty optional, meaning cancel, apart from a path.
    // An empty queue also gives an empty optional.
    std::optional<QString> answer;
    if (!answers.empty()) {
        answer.swap(answers.front());
        answers.pop_front();
    }
    return answer;
}

} // namespace

ScriptedDialogs::ScriptedDialogs() {
    platform::DialogHandlers handlers;
    handlers.saveFile = [this](const platform::SaveFileRequest& request) {
        saveRequests.push_back(request);
        return takeFirst(saveAnswers);
    };
    handlers.openFile = [this](const platform::OpenFileRequest& request) {
        openRequests.push_back(request);
        return takeFirst(openAnswers);
    };
    handlers.confirm = [this](const platform::ConfirmRequest& request) {
        confirmRequests.push_back(request);
        // With no scripted answer, the confirmation is refused.
        if (confirmAnswers.empty()) {
            return false;
        }
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    };
    handlers.warn = [this](const platform::WarningRequest& request) {
        warnings.push_back(request);
    };
    handlers.inform = [this](const QString& text) { messages << text; };
    handlers.saveChanges = [this](const platform::SaveChangesRequest& request) {
        saveChangesRequests.push_back(request);
        if (saveChangesAnswers.empty()) {
            // With no scripted answer, the question is cancelled.
            return platform::SaveChoice::Cancel;
        }
        const platform::SaveChoice answer = saveChangesAnswers.front();
        saveChangesAnswers.pop_front();
        return answer;
    };
    handlers.chooseFolder = [this](const platform::FolderRequest& request) {
        folderRequests.push_back(request);
        return takeFirst(folderAnswers);
    };
    handlers.choose = [this](const platform::ChoiceRequest& request) -> std::optional<int> {
        choiceRequests.push_back(request);
        if (choiceAnswers.empty()) {
            // The index of the last action: with three actions, 2. With no actions at all, this
            // gives -1.
            return static_cast<int>(request.actions.size()) - 1;
        }
        const std::optional<int> answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    };
    // SetDialogHandlers returns the handlers it replaces. They go back on destruction, so nested
    // objects restore correctly as long as they are destroyed in reverse order of construction.
    m_previous = platform::SetDialogHandlers(std::move(handlers));
}

ScriptedDialogs::~ScriptedDialogs() {
    platform::SetDialogHandlers(std::move(m_previous));
}

OpenRecorder::OpenRecorder() {
    // The three handlers, in order, open files by path, URLs and mail. Each records its request
    // and answers with the availability flag it reads at call time, so a test may change the flag
    // after construction.
    m_previous = platform::SetOpenHandlers({
        [this](const QString& path) {
            files << path;
            return viewerAvailable;
        },
        [this](const QUrl& url) {
            urls.push_back(url);
            return viewerAvailable;
        },
        [this](const platform::MailMessage& message) {
            mails.push_back(message);
            return mailAvailable;
        },
    });
}

OpenRecorder::~OpenRecorder() {
    platform::SetOpenHandlers(std::move(m_previous));
}

FixedClock::FixedClock(const QDateTime& time) : m_time(time) {
    // The clock reads m_time on every call, so set() changes later answers.
    m_previous = platform::SetClock([this] { return m_time; });
}

FixedClock::~FixedClock() {
    platform::SetClock(std::move(m_previous));
}

namespace {
// These are statics because captureMessage is a plain function pointer and has no object to reach.
QStringList& capturedLines() {
    static QStringList lines;
    return lines;
}
QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Only messages of the tesselo category are kept, and they are not passed on. Every other
    // message goes to the handler installed before, if there was one.
    if (context.category && std::strcmp(context.category, "tesselo") == 0) {
        capturedLines() << message;
        return;
    }
    if (previousHandler()) {
        previousHandler()(type, context, message);
    }
}
} // namespace

LogCapture::LogCapture() {
    // Drops lines left by an earlier capture.
    capturedLines().clear();
    previousHandler() = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previousHandler());
}

// Returns a copy, so later messages do not change a list already taken.
QStringList LogCapture::lines() const {
    return capturedLines();
}
