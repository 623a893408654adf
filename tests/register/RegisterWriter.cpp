// register_writer FILE TAG COUNT: records COUNT certificates for the owners
// "TAG 0" to "TAG COUNT-1" in the register FILE, one connection each, as
// tesselo-certificate and the window do. Exit status 1 when one failed.
#include "app/Version.h"
#include "register/CertificateRegister.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        QTextStream(stderr) << "usage: register_writer FILE TAG COUNT\n";
        return 2;
    }
    const QString file = arguments.at(1);
    const QString tag = arguments.at(2);
    const int count = arguments.at(3).toInt();
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        CertificateRecord record;
        record.newOwner.name = QStringLiteral("%1 %2").arg(tag).arg(i);
        record.species = QStringLiteral("Pogona vitticeps");
        const Outcome recorded = RecordIssuedCertificate(
            file, record, QStringLiteral("/certificates/%1-%2.pdf").arg(tag).arg(i),
            QDateTime::currentDateTime(), ProgramVersion());
        if (!recorded.Done()) {
            QTextStream(stderr) << tag << " " << i << ": " << recorded.Reason() << "\n";
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
