// Writes the drawing-operation log of the import case's certificate as a data
// file, one operation a line, for the plain cairo + Pango reference program
// (reference/page_reference.c), so that both draw the same page.
//
// Fields are separated by tabs:
//   L  x1 y1 x2 y2  pen r g b alpha
//   R  x y w h      pen r g b alpha
//   T  x y rotate size bold italic  r g b alpha  family  text
// Text is UTF-8 with backslash, tab and line breaks escaped (\\ \t \n \r).
#include "BenchRecords.h"

#include "app/Version.h"
#include "pdf/Certificate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace {

QString escaped(QString text) {
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

QString paint(const platform::GraphicsState& state) {
    const double alpha = std::clamp(1.0 - state.transparency / 100.0, 0.0, 1.0);
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(state.drawingColor.RedF(), 0, 'g', 17)
        .arg(state.drawingColor.GreenF(), 0, 'g', 17)
        .arg(state.drawingColor.BlueF(), 0, 'g', 17)
        .arg(alpha, 0, 'g', 17);
}

QString number(double value) {
    return QString::number(value, 'g', 17);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: tesselo_page_operations OUTPUT_FILE\n";
        return 2;
    }
    const platform::PdfDocument document =
        pdf::CertificateDocument(ImportCaseRecord(), false, ProgramVersion());
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << file.errorString() << '\n';
        return 1;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    for (const platform::GraphicsOperation& op : document.Drawing().Operations()) {
        const platform::GraphicsState& s = op.state;
        switch (op.kind) {
        case platform::GraphicsOperation::Kind::Line:
            out << "L\t" << number(op.x) << '\t' << number(op.y) << '\t' << number(op.x2) << '\t'
                << number(op.y2) << '\t' << number(s.penSize) << '\t' << paint(s) << '\n';
            break;
        case platform::GraphicsOperation::Kind::Rectangle:
            out << "R\t" << number(op.x) << '\t' << number(op.y) << '\t' << number(op.width) << '\t'
                << number(op.height) << '\t' << number(s.penSize) << '\t' << paint(s) << '\n';
            break;
        case platform::GraphicsOperation::Kind::Text:
            if (!op.text.isEmpty()) {
                out << "T\t" << number(op.x) << '\t' << number(op.y) << '\t' << number(s.rotate)
                    << '\t' << number(s.fontSize) << '\t' << int(s.bold) << '\t' << int(s.italic)
                    << '\t' << paint(s) << '\t' << escaped(s.fontName) << '\t' << escaped(op.text)
                    << '\n';
            }
            break;
        }
    }
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
