#include "cli/CertificateBatch.h"

#include "app/Version.h"
#include "form/FormModel.h"
#include "issue/IssueCertificate.h"
#include "pdf/Certificate.h"
#include "platform/SpecialFolders.h"
#include "register/CertificateRegister.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ToolName = QStringLiteral("tesselo-certificate");

QTextStream& told(QTextStream& stream) {
    return stream << ToolName << QStringLiteral(": ");
}

QString readFailure(const TemplateOutcome& outcome) {
    // A missing file comes back without a reason of its own.
    return outcome.status == TemplateStatus::NoFile
               ? CertificateBatch::tr("the file does not exist")
               : outcome.reason;
}

// The output folder is made when missing; a file in its place is an error.
bool prepareFolder(const QString& folder, QTextStream& err) {
    const QFileInfo info(folder);
    if (info.isDir()) {
        return true;
    }
    if (info.exists()) {
        told(err) << CertificateBatch::tr("cannot save into \"%1\": it is a file, not a folder")
                         .arg(folder)
                  << Qt::endl;
        return false;
    }
    if (!QDir().mkpath(folder)) {
        told(err) << CertificateBatch::tr("cannot save into \"%1\": the folder cannot be made")
                         .arg(folder)
                  << Qt::endl;
        return false;
    }
    told(err) << CertificateBatch::tr("made the folder \"%1\"").arg(folder) << Qt::endl;
    return true;
}

// The record as the window hands it on after loading it into a cleared form.
CertificateRecord throughForm(const CertificateRecord& read) {
    form::FormModel form;
    form.Load(read);
    return form.Record();
}

} // namespace

CertificateBatch::CertificateBatch(const QString& outputFolder, bool draft, QTextStream& out,
                                   QTextStream& err, const QString& registerFile)
    : m_outputFolder(outputFolder), m_draft(draft), m_out(out), m_err(err) {
    // The footer names the version, as the window's does.
    m_context.version = VersionText(BuildVersion, BuildVersion.stage == BetaStage);
    m_context.registerFile = registerFile;
}

TemplateCertificate CertificateBatch::Draw(const QString& templateFile) {
    const TemplateLoadResult read = ReadTemplateFile(templateFile);
    if (read.outcome.status != TemplateStatus::Done) {
        return {read.outcome, {}, {}};
    }
    CertificateRecord record = throughForm(read.record);
    platform::PdfDocument document = pdf::CertificateDocument(record, m_draft, m_context.version);
    return {read.outcome, std::move(record), std::move(document)};
}

bool CertificateBatch::Issue(const QString& templateFile) {
    const TemplateLoadResult read = ReadTemplateFile(templateFile);
    if (read.outcome.status != TemplateStatus::Done) {
        told(m_err) << CertificateBatch::tr("cannot read the template \"%1\": %2")
                           .arg(templateFile, readFailure(read.outcome))
                    << Qt::endl;
        return false;
    }

    const issue::Issued issued = issue::IssueCertificate(
        throughForm(read.record), m_draft ? issue::Kind::Draft : issue::Kind::Final, m_outputFolder,
        m_context);
    if (issued.status != issue::Issued::Status::Saved) {
        const Failure& failure = issued.saved.failure();
        told(m_err) << CertificateBatch::tr("cannot save the certificate of \"%1\" as \"%2\": %3")
                           .arg(templateFile, failure.file, failure.reason)
                    << Qt::endl;
        return false;
    }
    m_out << issued.file << Qt::endl;
    if (!issued.recorded.done()) {
        ++m_registerFailures;
        const Failure& failure = issued.recorded.failure();
        told(m_err) << tr("the certificate \"%1\" was saved, but the register "
                          "\"%2\" could not be updated: %3")
                           .arg(issued.file, failure.file, failure.reason)
                    << Qt::endl;
    }
    return true;
}

QString ToolRegisterFile() {
    // The window's data folder is named after its executable, "Tesselo".
    return RegisterFileIn(
        QDir(platform::applicationDataFolder()).filePath(QStringLiteral("Tesselo")));
}

int RunCertificateBatch(const QStringList& templates, const QString& outputFolder, bool draft,
                        QTextStream& out, QTextStream& err, const QString& registerFile) {
    if (templates.isEmpty()) {
        told(err) << CertificateBatch::tr("no template given") << Qt::endl;
        return ExitUsage;
    }
    const QString folder = outputFolder.isEmpty() ? QStringLiteral(".") : outputFolder;
    if (!prepareFolder(folder, err)) {
        return ExitFailed;
    }

    CertificateBatch batch(folder, draft, out, err, registerFile);
    qsizetype failed = 0;
    for (const QString& file : templates) {
        if (!batch.Issue(file)) {
            ++failed;
        }
    }
    if (failed > 0) {
        told(err) << CertificateBatch::tr("%1 of %2 templates gave no certificate")
                         .arg(failed)
                         .arg(templates.size())
                  << Qt::endl;
        return ExitFailed;
    }
    return batch.RegisterFailures() > 0 ? ExitFailed : ExitDone;
}
