#pragma once

#include "app/Settings.h"
#include "register/CertificateRegister.h"
#include "reports/ReportPaper.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

// What the window does with reports to the authority: make one (asking
// where to save it, then opening it, as for certificates), open a kept one
// again, hand it to the mail program, copy its data for a Land's portal, and
// the questions before passing on restricted species or after recording
// animals that need a report.
class ReportCommands {
    Q_DECLARE_TR_FUNCTIONS(ReportCommands)
public:
    // Makes and keeps the report of entries (or, with a valid stockDay, the
    // stock report of that day), saves it where the keeper chooses and opens
    // it. Returns the report's number, 0 when none was kept.
    static qint64 Make(CertificateRegister& book, app::Settings& settings,
                       const std::vector<qint64>& entries, const QDate& stockDay = {});
    // The kept report number written again, with copies of its enclosures,
    // into its own folder of the data folder; the report's file, or empty.
    static QString WriteKept(const CertificateRegister& book, const app::Settings& settings,
                             qint64 number, QStringList* enclosures = nullptr);
    static void Open(const CertificateRegister& book, const app::Settings& settings, qint64 number);
    // The keeper's mail program with the report and its enclosures attached,
    // addressed to the authority; without one, says so and shows the folder.
    static void SendByMail(const CertificateRegister& book, const app::Settings& settings,
                           qint64 number);
    // The report's data as labelled lines on the clipboard.
    static void CopyForPortal(const CertificateRegister& book, const app::Settings& settings,
                              qint64 number);

    // Before issuing a certificate for, or recording the departure of,
    // species: Trachemys scripta's passing on is restricted; asks. True when
    // the keeper goes on (or the species is not restricted).
    static bool MayPassOn(const QString& species);
    // After animals of species arrived or left: when entries of that species
    // need a report, says so and offers to make it.
    static void OfferReport(app::Settings& settings, const QString& species);

private:
    // The paper of the kept report number, or nothing (a failure to read it is shown).
    static std::optional<ReportPaper> KeptPaper(const CertificateRegister& book,
                                                const app::Settings& settings, qint64 number);
};
