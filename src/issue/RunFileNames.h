#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The names of the files one run has written. Two certificates of one run
// that come out with the same name (the same new owner on the same day, two
// previews within one second) must not replace each other, so a later one is
// numbered: "name (2).pdf", "name (3).pdf", ...
class RunFileNames {
public:
    // The path in folder for fileName that this run has not written yet.
    QString FreePath(const QString& folder, const QString& fileName) const;
    // Marks path as written by this run.
    void Written(const QString& path);

private:
    static QString Key(const QString& path);
    QSet<QString> m_written;
    // By first name: the number from which FreePath looks on. The numbers
    // below it are written already, so a run of many certificates with one
    // name tries each number once instead of all of them for every file.
    mutable QHash<QString, int> m_nextNumber;
};

// "name.pdf" numbered n: "name (n).pdf".
QString NumberedName(const QString& fileName, int n);
