#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QTimer;

// Holds an address area to four lines of 40 characters, and says so when it
// has to. A typed character that would make a fifth line or a line over 40
// characters is refused: the area keeps what it had, the insertion point
// stays where the character went, and nothing is glued onto the fourth
// line. Text that arrives at once (pasted, loaded) keeps its first four
// lines of 40 characters. Either way a note below the area tells why.
class AddressAreaGuard : public QObject {
    Q_OBJECT
public:
    // The note is a label in noteParent (the window's content), shown just
    // below area for a few seconds.
    AddressAreaGuard(QPlainTextEdit* area, QWidget* noteParent);

    // The note's text in the interface's language.
    static QString NoteText();
    // Shows the note below the area (also after a template's address was cut).
    void ShowNote();
    QLabel* Note() const { return m_note; }

private:
    void Changed();
    void Remembered(int position, int removed, int added);

    QPlainTextEdit* m_area;
    QLabel* m_note;
    QTimer* m_noteTimer;
    QString m_accepted;       // the last text that kept the rule
    bool m_typed = false;     // the last change inserted one character, removing nothing
    int m_typedAt = 0;        // where it went
    int m_typedLength = 0;    // its length in UTF-16 code units
    bool m_restoring = false; // a change made here
};
