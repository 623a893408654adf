#include "ui/AddressAreaGuard.h"

#include "form/AddressRule.h"
#include "form/AddressText.h"
#include "ui/PlacedControls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

namespace {
constexpr int NoteShownMs = 6000;
} // namespace

AddressAreaGuard::AddressAreaGuard(QPlainTextEdit* area, QWidget* noteParent)
    : QObject(area), m_area(area), m_note(new QLabel(noteParent)), m_noteTimer(new QTimer(this)),
      m_accepted(area->toPlainText()) {
    // "newOwnerAddressEdit" has the note "newOwnerAddressNote".
    QString note = area->objectName();
    if (note.endsWith(QLatin1String("Edit"))) {
        note.chop(4);
    }
    m_note->setObjectName(note + QStringLiteral("Note"));
    m_note->setText(NoteText());
    m_note->setFont(ArialPixelFont(13, false));
    m_note->setTextFormat(Qt::PlainText);
    // In the colours of a tooltip (the fixed palette's): it lies over the
    // panel below for a moment.
    m_note->setBackgroundRole(QPalette::ToolTipBase);
    m_note->setForegroundRole(QPalette::ToolTipText);
    m_note->setAutoFillBackground(true);
    m_note->setFrameShape(QFrame::Box);
    m_note->setMargin(3);
    m_note->setAccessibleName(NoteText());
    m_note->adjustSize();
    m_note->hide();
    m_noteTimer->setSingleShot(true);
    m_noteTimer->setInterval(NoteShownMs);
    connect(m_noteTimer, &QTimer::timeout, m_note, &QWidget::hide);
    connect(area->document(), &QTextDocument::contentsChange, this, &AddressAreaGuard::Remembered);
    connect(area, &QPlainTextEdit::textChanged, this, &AddressAreaGuard::Changed);
}

QString AddressAreaGuard::NoteText() {
    return QCoreApplication::translate("AddressAreaGuard",
                                       "An address holds four lines of 40 characters.");
}

void AddressAreaGuard::Remembered(int position, int removed, int added) {
    if (m_restoring) {
        return; // our own replacement, not the keeper's change
    }
    // A typed character: nothing removed, one character (two code units
    // outside the basic plane) added. A paste or a new text is anything else.
    m_typed = removed == 0 && added >= 1 && added <= 2;
    m_typedAt = position;
    m_typedLength = added;
}

void AddressAreaGuard::Changed() {
    if (m_restoring) {
        return;
    }
    const QString text = m_area->toPlainText();
    const std::optional<QString> proved = form::ProvedAddress(text);
    if (!proved) {
        m_accepted = text;
        return;
    }
    const bool refuse = m_typed && !form::ProvedAddress(m_accepted);
    const int typedAt = m_typedAt;
    m_restoring = true;
    if (refuse) {
        m_area->setPlainText(m_accepted);
        QTextCursor cursor = m_area->textCursor();
        cursor.setPosition(std::min<int>(typedAt, m_accepted.size()));
        m_area->setTextCursor(cursor);
    } else {
        m_area->setPlainText(*proved);
        m_accepted = *proved;
        QTextCursor cursor = m_area->textCursor();
        cursor.setPosition(form::ProvedCursorPosition(*proved));
        m_area->setTextCursor(cursor);
    }
    m_restoring = false;
    // setPlainText went through the document as one new text.
    m_typed = false;
    ShowNote();
}

void AddressAreaGuard::ShowNote() {
    m_note->setText(NoteText());
    m_note->adjustSize();
    const QPoint below = m_area->mapTo(m_note->parentWidget(), QPoint(0, m_area->height() + 2));
    m_note->move(below);
    m_note->raise();
    m_note->show();
    m_noteTimer->start();
}
