#include "cli/CertificateBatch.h"

#include "cli/ParallelPreparation.h"

#include "app/App.h"
#include "cli/TemplateWarnings.h"
#include "form/FormModel.h"
#include "pdf/Certificate.h"
#include "pdf/DrawingHelpers.h"
#include "platform/Clock.h"
#include "platform/SpecialFolders.h"
#include "register/CertificateRegister.h"
#include "register/PendingCertificate.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <optional>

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

} // namespace

CertificateBatch::CertificateBatch(const QString& outputFolder, bool draft, QTextStream& out,
                                   QTextStream& err, const QString& registerFile)
    : m_outputFolder(outputFolder), m_draft(draft), m_out(out), m_err(err),
      m_registerFile(registerFile) {
    // The footer names the version, as after the program's start-up.
    App::SetVersionGlobals();
}

TemplateCertificate CertificateBatch::Draw(const QString& templateFile) const {
    const TemplateLoadResult read = ReadTemplateFile(templateFile);
    if (read.outcome.status != TemplateStatus::Done) {
        return {read.outcome, {}, {}, {}, {}};
    }
    form::FormModel form;
    form.Load(read.record);
    CertificateRecord record = form.Record();
    const CertificateStamp stamp = NewCertificateStamp(platform::now(), m_draft);
    platform::PdfDocument document = pdf::CertificateDocument(record, stamp);
    return {read.outcome, std::move(record), stamp, std::move(document),
            TemplateWarnings(templateFile, form)};
}

PreparedCertificate CertificateBatch::Prepare(const QString& templateFile) const {
    TemplateCertificate drawn = Draw(templateFile);
    if (drawn.read.status != TemplateStatus::Done) {
        return {std::move(drawn.read), {}, {}, {}, {}};
    }
    platform::PdfDocument::Rendered rendered = drawn.document.render();
    return {std::move(drawn.read), std::move(drawn.record), drawn.stamp, std::move(rendered),
            std::move(drawn.warnings)};
}

bool CertificateBatch::Issue(const QString& templateFile) {
    return Finish(templateFile, Prepare(templateFile));
}

bool CertificateBatch::Finish(const QString& templateFile, const PreparedCertificate& certificate) {
    if (certificate.read.status != TemplateStatus::Done) {
        told(m_err) << CertificateBatch::tr("cannot read the template \"%1\": %2")
                           .arg(templateFile, readFailure(certificate.read))
                    << Qt::endl;
        return false;
    }
    // Told, never fatal: the certificate is what the window would make.
    for (const QString& warning : certificate.warnings) {
        told(m_err) << warning << Qt::endl;
    }

    const QDateTime time = certificate.stamp.issuedAt;
    const QString name =
        m_draft ? pdf::PreviewName(time) : pdf::FinalCertificateName(certificate.record, time);
    const QString path = QDir::cleanPath(m_names.FreePath(m_outputFolder, name));
    // The entry is written before the file is put in place and completed
    // after, so that a kill in between never leaves a certificate without
    // its entry; a path is printed only once it is recorded.
    std::optional<PendingCertificate> entry;
    if (!m_draft && !m_registerFile.isEmpty()) {
        entry.emplace(m_registerFile, certificate.record, path, time,
                      certificate.stamp.id.toString(QUuid::WithoutBraces));
    }
    const PdfOutcome saved = pdf::SaveRenderedPdf(certificate.pdf, path);
    if (saved.status != PdfStatus::Saved) {
        told(m_err) << CertificateBatch::tr("cannot save the certificate of \"%1\" as \"%2\": %3")
                           .arg(templateFile, path, saved.reason)
                    << Qt::endl;
        return false; // the pending entry goes with entry
    }
    m_names.Written(path);
    if (entry) {
        const RegisterOutcome recorded = entry->Complete();
        if (!recorded.done()) {
            ++m_registerFailures;
            told(m_err) << tr("the certificate \"%1\" was saved, but the register "
                              "\"%2\" could not be updated: %3")
                               .arg(path, m_registerFile, recorded.reason)
                        << Qt::endl;
        }
    }
    m_out << path << Qt::endl;
    return true;
}

QString ToolRegisterFile() {
    // The window's data folder is named after its executable, "Tesselo".
    return RegisterFileIn(
        QDir(platform::applicationDataFolder()).filePath(QStringLiteral("Tesselo")));
}

int RunCertificateBatch(const QStringList& templates, const QString& outputFolder, bool draft,
                        QTextStream& out, QTextStream& err, const QString& registerFile,
                        int threads) {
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
    PrepareInParallel(
        templates, threads, [&batch](const QString& file) { return batch.Prepare(file); },
        [&batch, &failed](const QString& file, const PreparedCertificate& certificate) {
            if (!batch.Finish(file, certificate)) {
                ++failed;
            }
        });
    if (failed > 0) {
        told(err) << CertificateBatch::tr("%1 of %2 templates gave no certificate")
                         .arg(failed)
                         .arg(templates.size())
                  << Qt::endl;
        return ExitFailed;
    }
    return batch.RegisterFailures() > 0 ? ExitFailed : ExitDone;
}
