#include "ui/TypedDate.h"

#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

class TypedDate : public QObject {
public:
    explicit TypedDate(QDateEdit* edit) : QObject(edit), m_edit(edit) {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_edit) {
            return false;
        }
        if (event->type() == QEvent::FocusOut) {
            Finish();
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        return Typed(*static_cast<QKeyEvent*>(event));
    }

private:
    QLineEdit* Line() const { return m_edit->findChild<QLineEdit*>(); }

    bool Typed(const QKeyEvent& key) {
        QLineEdit* line = Line();
        const QString text = key.text();
        const bool printable = !text.isEmpty() && text.at(0).isPrint();
        if (!m_typing) {
            // Only a date typed over the whole selected text is ours; a
            // section typed into stays Qt's.
            if (!printable || line == nullptr || !line->hasSelectedText() ||
                line->selectedText() != line->text()) {
                return false;
            }
            m_typing = true;
            m_typed.clear();
        }
        if (key.key() == Qt::Key_Backspace) {
            m_typed.chop(1);
            ShowTyped(line);
            return true;
        }
        if (!printable) {
            // Enter, Tab, Escape and the arrows end the typing first.
            Finish();
            return false;
        }
        m_typed += text;
        ShowTyped(line);
        const QDate day = QDate::fromString(m_typed, m_edit->displayFormat());
        if (day.isValid() && m_typed.size() == m_edit->displayFormat().size()) {
            m_typing = false;
            Show(day);
        }
        return true;
    }

    // The text typed so far, unseen by the edit: what it would read from a
    // half-typed date is no date the keeper meant.
    void ShowTyped(QLineEdit* line) const {
        const QSignalBlocker quiet(line);
        line->setText(m_typed);
    }

    // The typed text as a date of the display format, also without leading
    // zeros or separators; the edit's date when it is none.
    void Finish() {
        if (!m_typing) {
            return;
        }
        m_typing = false;
        const QString format = m_edit->displayFormat();
        QString shortFormat = format;
        shortFormat.replace(QLatin1String("dd"), QLatin1String("d"))
            .replace(QLatin1String("MM"), QLatin1String("M"));
        QString digitsOnly;
        for (const QChar c : format) {
            if (c.isLetter()) {
                digitsOnly.append(c);
            }
        }
        for (const QString& each : {format, shortFormat, digitsOnly}) {
            const QDate day = QDate::fromString(m_typed.trimmed(), each);
            if (day.isValid()) {
                Show(day);
                return;
            }
        }
        Show(m_edit->date());
    }

    void Show(const QDate& day) {
        if (day == m_edit->date()) {
            // No change of date: the text typed must still give way to it.
            if (QLineEdit* line = Line()) {
                line->setText(day.toString(m_edit->displayFormat()));
            }
            return;
        }
        m_edit->setDate(day);
    }

    QDateEdit* m_edit;
    bool m_typing = false;
    QString m_typed;
};

} // namespace

void TypeWholeDates(QDateEdit* edit) {
    new TypedDate(edit); // a child of edit
}
