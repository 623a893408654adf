#pragma once

#include "app/Context.h"
#include "app/KeeperProfile.h"
#include "issue/IssueCertificate.h"
#include "issue/OutputFolder.h"
#include "platform/pdf/PdfDocument.h"
#include "record/CertificateEnvelope.h"
#include "record/CertificateRecord.h"
#include "record/TemplateFiles.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

// A certificate as the main window makes it from a template.
struct TemplateCertificate {
    TemplateOutcome read;           // Done, or why the template could not be read
    CertificateRecord record;       // the record "Create PDF" hands on
    CertificateStamp stamp;         // its id and time of issue
    platform::PdfDocument document; // its drawing
    QStringList warnings;           // what the form cut or misses (cli/TemplateWarnings.h)
};

// A template's certificate drawn and rendered, ready to be named and saved:
// the part of its work that does not depend on the certificates before it in
// a batch.
struct PreparedCertificate {
    TemplateOutcome read;        // Done, or why the template could not be read
    issue::Prepared certificate; // the record "Create PDF" hands on, drawn and rendered
    QStringList warnings;        // what the form cut or misses (cli/TemplateWarnings.h)
};

// Certificates from templates without a display. The form model does the
// work the main window does, so that a certificate is exactly the one the
// window gives after loading the template into a cleared form and pressing
// "Create PDF". Needs no widgets and no display.
class CertificateBatch {
    Q_DECLARE_TR_FUNCTIONS(CertificateBatch)
public:
    // Certificates go into outputFolder (which must exist); with draft they
    // are previews. out receives the path of every file written, one a line;
    // err every failure, naming the file and the reason.
    // With registerFile, every final certificate saved is recorded there.
    CertificateBatch(const QString& outputFolder, bool draft, QTextStream& out, QTextStream& err,
                     const QString& registerFile = {});

    // Reads templateFile and draws its certificate as the window does; each
    // template goes into a cleared form, so nothing of an earlier one remains.
    TemplateCertificate Draw(const QString& templateFile) const;

    // Reads, draws and renders the certificate of templateFile. Touches
    // nothing of the batch, so certificates can be prepared on several
    // threads at once.
    PreparedCertificate Prepare(const QString& templateFile) const;

    // Names and saves a prepared certificate, prints its path and records
    // it, in the order the templates were given. False when the template
    // could not be read or the file not saved (told on err).
    [[nodiscard]] bool Finish(const QString& templateFile, const PreparedCertificate& prepared);

    // Prepares and finishes the certificate of templateFile.
    [[nodiscard]] bool Issue(const QString& templateFile);

    // Certificates saved whose register entry could not be written.
    int RegisterFailures() const { return m_registerFailures; }

private:
    // A template read into a cleared form, as the window loads it.
    struct Loaded {
        TemplateOutcome read;
        CertificateRecord record;
        QStringList warnings;
    };
    Loaded Load(const QString& templateFile) const;

    issue::OutputFolder m_outputFolder;
    bool m_draft;
    QTextStream& m_out;
    QTextStream& m_err;
    app::Context m_context; // the version and the register file
    int m_registerFailures = 0;
    app::KeeperProfile m_keeper; // of the Settings: never issued a certificate to himself
};

// Exit statuses of the command-line tool.
inline constexpr int ExitDone = 0; // every certificate written
inline constexpr int ExitFailed =
    1;                              // a template or a certificate failed, or the folder is unusable
inline constexpr int ExitUsage = 2; // wrong arguments

// Writes the certificate of every template into outputFolder (made when
// missing; empty: the current folder) and returns the exit status. A failure
// is told and the others are still written. Final certificates are recorded
// in registerFile unless it is empty; an entry that cannot be written is
// told and makes the exit status 1, the certificate stays.
// Certificates are drawn on threads threads (0: one per core); files, names,
// messages, register entries and exit status are those of one thread.
[[nodiscard]] int RunCertificateBatch(const QStringList& templates, const QString& outputFolder,
                                      bool draft, QTextStream& out, QTextStream& err,
                                      const QString& registerFile = {}, int threads = 0);

// The register the window keeps, in Tesselo's data folder.
QString ToolRegisterFile();

// The version the tool's certificates and register entries name: the build's.
QString ToolVersion();
