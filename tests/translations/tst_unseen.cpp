// Texts the translation file never heard of: a text that reaches the
// translator but is not in tesselo_de.ts stays English under German. lupdate
// cannot see a text handed through a local wrapper ("tr(text)" with a
// variable), so the file's own check cannot find those; this test asks the
// running program instead: every text the windows, the register, the
// template reader and the tool's messages hand to the translator under
// German must have a German translation.
#include "TranslationsTest.h"

#include "TestSupport.h"
#include "app/Translations.h"
#include "cli/TemplateWarnings.h"
#include "form/FieldNames.h"
#include "form/FormModel.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"
#include "register/RegisterColumns.h"
#include "register/RegisterEntry.h"
#include "register/RegisterErrors.h"
#include "ui/AboutWindow.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/RegisterWindow.h"
#include "ui/SettingsWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QTest>
#include <QTranslator>

namespace {

// Installed before the German translators, so asked only for what they lack.
class MissingTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        const QString where = QString::fromUtf8(context);
        // Qt's own contexts ("QShortcut", "QPlatformTheme" …) are Qt's to translate.
        if (!where.startsWith(QLatin1Char('Q')) && sourceText && *sourceText) {
            m_missing.insert(where + QStringLiteral(": ") + QString::fromUtf8(sourceText));
        }
        return {};
    }
    bool isEmpty() const override { return false; }
    QStringList missing() const {
        QStringList list(m_missing.begin(), m_missing.end());
        list.sort();
        return list;
    }

private:
    mutable QSet<QString> m_missing;
};

void closeAndDelete(QWidget* window) {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void TranslationsTest::noTextUnseenByTheTranslation() {
    TempHome home;
    ScriptedDialogs dialogs;
    MissingTexts missing;
    QCoreApplication::installTranslator(&missing);
    app::InstallTranslations(QStringLiteral("de"));

    {
        MainWindow window(m_settings);
        for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
            (void)action->text();
        }
        closeAndDelete(AboutWindow::ShowAbout(&window, {}));
        closeAndDelete(SettingsWindow::ShowSetting(&window, m_settings));
        closeAndDelete(HelpWindow::ShowHelp(&window));
        closeAndDelete(RegisterWindow::ShowRegister(&window));
    }
    // The register's words: its columns, origins and every problem it reports.
    (void)RegisterColumnCaptions();
    (void)RegisterSheetName();
    for (int origin = 0; origin < 4; ++origin) {
        (void)OriginName(origin);
    }
    for (const char* code : {"5", "8", "10", "11", "13", "14", "99"}) {
        (void)RegisterFailureReason(
            QSqlError({}, {}, QSqlError::StatementError, QString::fromLatin1(code)),
            QStringLiteral("test"));
    }
    const QString damaged = home.file(QStringLiteral("damaged.sqlite"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    (void)CertificateRegister(damaged).Problem();
    (void)CertificateRegister(QString()).Problem();
    // The template reader's failures, the tool's warnings and the field names.
    for (const char* text : {"{\"Quantity_Males\": \"x\"}", "{", "[]", "{\"Species\": {}}"}) {
        (void)ReadTemplateText(QString::fromLatin1(text), QStringLiteral("test"));
    }
    form::FormModel empty;
    empty.SetText(form::Field::NewOwnerName, QString(50, QLatin1Char('x')));
    empty.SetText(form::Field::NewOwnerAddress, QStringLiteral("1\n2\n3\n4\n5"));
    (void)TemplateWarnings(QStringLiteral("test.tslx"), empty);
    for (int field = 0; field < form::FieldCount; ++field) {
        (void)form::FieldName(static_cast<form::Field>(field));
    }

    QCoreApplication::removeTranslator(&missing);
    const QStringList unseen = missing.missing();
    QVERIFY2(unseen.isEmpty(),
             qPrintable(QStringLiteral("No German for:\n") + unseen.join(QLatin1Char('\n'))));
}

void TranslationsTest::noLocalTranslationWrappers() {
    // A function that hands a variable to the translator hides its texts
    // from lupdate; texts go through tr() of a class, QT_TRANSLATE_NOOP or
    // a literal in QCoreApplication::translate.
    const QRegularExpression wrapper(
        QStringLiteral(R"(QString\s+\w*tr\w*\s*\(\s*const\s+char\s*\*)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    QDir sources(QStringLiteral(TESSELO_SOURCE_DIR "/src"));
    QStringList paths;
    QDirIterator it(sources.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        paths << it.next();
    }
    for (const QString& path : paths) {
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll());
        if (wrapper.match(text).hasMatch()) {
            found << sources.relativeFilePath(path);
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char(' '))));
}
