#include "register/FileLabels.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

qsizetype CommonPrefixLength(const QStringList& names) {
    qsizetype length = names.constFirst().size();
    for (const QString& name : names) {
        length = std::min(length, name.size());
        for (qsizetype i = 0; i < length; ++i) {
            if (name.at(i) != names.constFirst().at(i)) {
                length = i;
                break;
            }
        }
    }
    return length;
}

// The prefix ends after a separator, so no word is cut in two.
qsizetype WordPrefixLength(const QString& name, qsizetype common) {
    // Not "-": it joins the parts of a date ("2024-06-16").
    static const QString separators = QStringLiteral(" _\u2013");
    while (common > 0 && !separators.contains(name.at(common - 1))) {
        --common;
    }
    return common;
}

} // namespace

QStringList DistinctFileLabels(const QStringList& paths) {
    // The part after the last "/", as QFileInfo::fileName() gives it, without
    // a QFileInfo for every entry of the list.
    QStringList names;
    names.reserve(paths.size());
    for (const QString& path : paths) {
        names << path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }
    if (names.size() < 2) {
        return names;
    }
    const qsizetype common = CommonPrefixLength(names);
    QStringList labels;
    labels.reserve(names.size());
    for (const QString& name : names) {
        const qsizetype cut = WordPrefixLength(name, common);
        // A name that is all prefix (every entry the same file name) stays whole.
        labels << (cut < name.size() ? name.mid(cut) : name);
    }
    QHash<QString, int> uses;
    uses.reserve(labels.size());
    for (const QString& label : labels) {
        ++uses[label];
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (uses.value(labels.at(i)) > 1) {
            const QString folder = QFileInfo(paths.at(i)).absoluteDir().dirName();
            labels[i] = QStringLiteral("%1 (%2)").arg(labels.at(i), folder);
        }
    }
    return labels;
}
