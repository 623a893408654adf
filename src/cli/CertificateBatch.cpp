/*
 * Issues certificates from template files without a window. Each template is loaded into a fresh
 * form model, so its record matches what the window hands on, and Prepare then draws and renders
 * it. Prepare reads only fields the constructor set, so it may run on several threads. Finish
 * checks the recipient, saves the file, prints its path, records it in the register and updates
 * the batch's counter. RunCertificateBatch prepares the output folder, builds one batch and feeds
 * the templates through PrepareInParallel, turning failures into the exit status.
 */
#include "cli/CertificateBatch.h"

#include "app/Settings.h"
#include "app/Version.h"
#include "cli/ParallelPreparation.h"
#include "cli/TemplateWarnings.h"
#include "cli/TerminalText.h"
#include "form/FormModel.h"
#include "form/PassOn.h"
#include "issue/IssueCertificate.h"
#include "pdf/Certificate.h"
#include "platform/Clock.h"
#include "platform/SpecialFolders.h"
#include "register/CertificateRegister.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ToolName = QStringLiteral("tesselo-certificate");

// One line of a message: file names and reasons may hold anything.
void Tell(QTextStream& stream, const QString& message) {
    stream << ToolName << QStringLiteral(": ") << TerminalText(message) << Qt::endl;
}

QString ReadFailure(const TemplateOutcome& outcome) {
    // A missing file comes back without a reason of its own.
    return outcome.status == TemplateStatus::NoFile
               ? CertificateBatch::tr("the file does not exist")
               : outcome.failure.reason;
}

// The output folder is made when missing; a file in its place is an error.
bool PrepareFolder(const QString& folder, QTextStream& err) {
    const QFileInfo info(folder);
    // An existing folder is used as it is. mkpath also makes any missing parents. The new folder
    // is announced on err, because out carries only certificate paths.
    if (info.isDir()) {
        return true;
    }
    if (info.exists()) {
        Tell(err, CertificateBatch::tr("cannot save into \"%1\": it is a file, not a folder")
                      .arg(folder));
        return false;
    }
    if (!QDir().mkpath(folder)) {
        Tell(
            err,
            CertificateBatch::tr("cannot save into \"%1\": the folder cannot be made").arg(folder));
        return false;
    }
    Tell(err, CertificateBatch::tr("made the folder \"%1\"").arg(folder));
    return true;
}

} // namespace

CertificateBatch::CertificateBatch(const QString& outputFolder, bool draft, QTextStream& out,
                                   QTextStream& err, const QString& registerFile)
    : m_outputFolder(outputFolder), m_draft(draft), m_out(out), m_err(err) {
    // The footer names the version, as the window's does.
    m_context.version = ToolVersion();
    m_context.registerFile = registerFile;
    app::Settings settings;
    // Settings are read from the folder that holds ToolRegisterFile(), so the keeper profile is
    // the window's own even when registerFile points elsewhere.
    settings.context.dataFolder = QFileInfo(ToolRegisterFile()).absolutePath();
    app::LoadSettings(settings);
    // Only the keeper profile is kept, and Finish compares the recipients of final certificates
    // with it.
    m_keeper = settings.keeper;
}

CertificateBatch::Loaded CertificateBatch::Load(const QString& templateFile) const {
    const TemplateLoadResult read = ReadTemplateFile(templateFile);
    if (read.outcome.status != TemplateStatus::Done) {
        // For any status other than Done, the record and warnings stay empty, and callers check
        // read.status before using them.
        return {read.outcome, {}, {}};
    }
    // The record as the window hands it on after loading it into a cleared form.
    form::FormModel form;
    form.Load(read.record);
    return {read.outcome, form.Record(), TemplateWarnings(templateFile, form)};
}

TemplateCertificate CertificateBatch::Draw(const QString& templateFile) const {
    Loaded loaded = Load(templateFile);
    if (loaded.read.status != TemplateStatus::Done) {
        return {std::move(loaded.read), {}, {}, {}, {}};
    }
    // Draw takes its stamp from the clock at this moment and returns it together with the
    // document.
    const CertificateStamp stamp = NewCertificateStamp(platform::Now(), m_draft);
    platform::PdfDocument document =
        pdf::CertificateDocument(loaded.record, stamp, m_context.version);
    return {std::move(loaded.read), std::move(loaded.record), stamp, std::move(document),
            std::move(loaded.warnings)};
}

PreparedCertificate CertificateBatch::Prepare(const QString& templateFile) const {
    Loaded loaded = Load(templateFile);
    if (loaded.read.status != TemplateStatus::Done) {
        return {std::move(loaded.read), {}, {}};
    }
    // The draft flag picks the kind, Draft for previews and Final otherwise. The version is the
    // one set in the constructor.
    issue::Prepared certificate = issue::Prepare(
        loaded.record, m_draft ? issue::Kind::Draft : issue::Kind::Final, m_context.version);
    return {std::move(loaded.read), std::move(certificate), std::move(loaded.warnings)};
}

bool CertificateBatch::Issue(const QString& templateFile) {
    return Finish(templateFile, Prepare(templateFile));
}

bool CertificateBatch::Finish(const QString& templateFile, const PreparedCertificate& prepared) {
    if (prepared.read.status != TemplateStatus::Done) {
        Tell(m_err, CertificateBatch::tr("cannot read the template \"%1\": %2")
                        .arg(templateFile, ReadFailure(prepared.read)));
        return false;
    }
    // Told, never fatal: the certificate is what the window would make.
    for (const QString& warning : prepared.warnings) {
        Tell(m_err, warning);
    }

    // Drafts skip this check. A final certificate that CheckNotToTheKeeper rejects against the
    // settings' keeper is refused and counts as failed, and nothing is saved.
    if (!m_draft) {
        const Outcome toSomeoneElse =
            form::CheckNotToTheKeeper(prepared.certificate.record, m_keeper);
        if (!toSomeoneElse.Done()) {
            Tell(m_err, CertificateBatch::tr("refused the template \"%1\": %2")
                            .arg(templateFile, toSomeoneElse.Reason()));
            return false;
        }
    }
    // Saving and recording give separate results. A save failure fails the template, while a
    // register failure only adds to RegisterFailures and the file stays.
    const issue::Issued issued = issue::Finish(prepared.certificate, m_outputFolder, m_context);
    if (issued.status != issue::Issued::Status::Saved) {
        const Failure& failure = issued.saved.Problem();
        Tell(m_err, CertificateBatch::tr("cannot save the certificate of \"%1\" as \"%2\": %3")
                        .arg(templateFile, failure.file, failure.reason));
        return false;
    }
    if (!issued.recorded.Done()) {
        ++m_registerFailures;
        const Failure& failure = issued.recorded.Problem();
        Tell(m_err, tr("the certificate \"%1\" was saved, but the register "
                       "\"%2\" could not be updated: %3")
                        .arg(issued.file, failure.file, failure.reason));
    }
    // A path is printed only once its certificate is recorded.
    m_out << TerminalText(issued.file) << Qt::endl;
    return true;
}

QString ToolVersion() {
    // Gives the same text as ProgramVersion, with the beta flag worked out from the record's
    // stage.
    return VersionText(BuildVersion, BuildVersion.stage == BetaStage);
}

QString ToolRegisterFile() {
    // The window's data folder is named after its executable, "Tesselo".
    return RegisterFileIn(
        QDir(platform::ApplicationDataFolder()).filePath(QStringLiteral("Tesselo")));
}

int RunCertificateBatch(const QStringList& templates, const QString& outputFolder, bool draft,
                        QTextStream& out, QTextStream& err, const QString& registerFile,
                        int threads) {
    if (templates.isEmpty()) {
        Tell(err, CertificateBatch::tr("no template given"));
        return ExitUsage;
    }
    // An empty output folder stands for ".". The folder is checked or made before any template is
    // read, so an unusable folder ends the run with ExitFailed.
    const QString folder = outputFolder.isEmpty() ? QStringLiteral(".") : outputFolder;
    if (!PrepareFolder(folder, err)) {
        return ExitFailed;
    }

    // One batch serves every template. The first callback calls Prepare, possibly on several
    // threads, and the second calls Finish and counts the templates that gave no certificate.
    CertificateBatch batch(folder, draft, out, err, registerFile);
    qsizetype failed = 0;
    PrepareInParallel(
        templates, threads, [&batch](const QString& file) { return batch.Prepare(file); },
        [&batch, &failed](const QString& file, const PreparedCertificate& certificate) {
            if (!batch.Finish(file, certificate)) {
                ++failed;
            }
        });
    // Unreadable, refused or unsaved templates give ExitFailed and a count, such as "2 of 5
    // templates gave no certificate". Without them, register failures alone still make the status
    // ExitFailed.
    if (failed > 0) {
        Tell(err, CertificateBatch::tr("%1 of %2 templates gave no certificate")
                      .arg(failed)
                      .arg(templates.size()));
        return ExitFailed;
    }
    return batch.RegisterFailures() > 0 ? ExitFailed : ExitDone;
}
