#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

// tesselo-certificate's reading side: certificates received from other
// keepers, read from their PDFs without a display.
class CertificateReceive {
    Q_DECLARE_TR_FUNCTIONS(CertificateReceive)
};

// Records every certificate in pdfFiles as an arrival in registerFile. out
// gets one line per certificate read: file, species, quantity code and
// sender, separated by tabs; a certificate received before is recorded once
// and told on err. Returns 1 when one could not be read or recorded (named on
// err with the reason), otherwise 0.
[[nodiscard]] int RunReceiveCertificates(const QStringList& pdfFiles, const QString& registerFile,
                                         QTextStream& out, QTextStream& err);

// Writes the record carried by pdfFile as template text on out; 1 and the
// reason on err when there is none to read.
[[nodiscard]] int RunPrintRecord(const QString& pdfFile, QTextStream& out, QTextStream& err);

// Writes the template for handing on the animals of the received pdfFile on
// out: the keeper of config.json beside registerFile as previous owner, the
// numbers its arrival in registerFile still holds (when recorded there).
// 1 and the reason on err when the certificate cannot be read.
[[nodiscard]] int RunPassOn(const QString& pdfFile, const QString& registerFile, QTextStream& out,
                            QTextStream& err);
