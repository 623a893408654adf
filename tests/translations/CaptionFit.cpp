/*
 * Measures each caption in a window against the room its control gives it and collects a
 * CaptionMisfit for every caption that overflows. CaptionsThatDoNotFit first activates the layouts
 * so that controls have their final sizes. It then walks all descendant widgets and hands each one
 * to the check for its kind; the checks share only the misfit list they append to. Each check
 * takes a pixel need from the control's font metrics, adds the style's margins, frames or
 * indicator where the style does, and compares the result with the control's width, or its height
 * for wrapped labels. Describe turns the finished list into one text line per misfit.
 */
#include "CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolButton>

namespace {

// Falls back to the class name when no object name was set, so an unnamed control still shows in
// the report, e.g. as QPushButton.
QString objectName(const QWidget* control) {
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// A button's caption without its mnemonic marks ("&File" shows "File").
QString shown(const QString& caption) {
    QString text = caption;
    // A doubled ampersand stands for a literal one, so it is parked as \x01 before single marks
    // are removed and restored afterwards. Example: "Save && &Load" becomes "Save \x01 &Load",
    // then "Save \x01 Load", then "Save & Load".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Measures each line separately, so a caption with line breaks needs only its widest line's width;
// an empty text gives 0, since the split yields one empty line.
int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

void checkLabel(const QLabel* label, QList<CaptionMisfit>& misfits) {
    // A label with a buddy shows "&Search:" as "Search:".
    const QString text = label->buddy() ? shown(label->text()) : label->text();
    // An empty text cannot overflow, so there is nothing to measure.
    if (text.isEmpty()) {
        return;
    }
    // contentsRect leaves out the frame and contents margins, so this is the width the text can
    // actually use.
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        // Wrapped text must fit the height, and no single word may be wider than the label.
        const int height = label->heightForWidth(label->width());
        // Here needed and available are heights in pixels, not widths.
        if (height > label->height()) {
            misfits.append({objectName(label), text, height, label->height()});
        }
        // Wrapping cannot break inside a word, so each word is measured on its own; one label can
        // add several misfits, one for each word that is too wide.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
            if (metrics.horizontalAdvance(word) > room.width()) {
                misfits.append(
                    {objectName(label), word, metrics.horizontalAdvance(word), room.width()});
            }
        }
        // Wrapped labels are not also checked line by line below.
        return;
    }
    // Unwrapped text keeps its own line breaks, so only its widest line has to fit.
    const int needed = widestLine(metrics, text);
    if (needed > room.width()) {
        misfits.append({objectName(label), text, needed, room.width()});
    }
}

// A push button draws its caption inside its frame and margins, as the style
// sizes it (QCommonStyle: caption + button margin + two frame widths).
void checkPushButton(const QPushButton* button, QList<CaptionMisfit>& misfits) {
    if (button->text().isEmpty()) {
        return;
    }
    QStyleOptionButton option;
    // initFrom copies the button's state, direction and font metrics into the option, so the style
    // answers the pixel metrics for this button.
    option.initFrom(button);
    const QStyle* style = button->style();
    // Example: a caption 60 px wide, a button margin of 6 and a frame width of 2 need 60 + 6 + 2*2
    // = 70 px, so a 68 px wide button is reported.
    const int needed = QFontMetrics(button->font()).horizontalAdvance(shown(button->text())) +
                       style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    if (needed > button->width()) {
        misfits.append({objectName(button), button->text(), needed, button->width()});
    }
}

// Check boxes and radio buttons: indicator, spacing and caption, as the style sizes them.
void checkIndicatorButton(const QAbstractButton* button, QStyle::ContentsType type,
                          QList<CaptionMisfit>& misfits) {
    QStyleOptionButton option;
    option.initFrom(button);
    // The option carries the real caption so that a style sizing from the option sees the same
    // text as the widget.
    option.text = button->text();
    const QFontMetrics metrics(button->font());
    // The caption's width without mnemonic marks and one line's height are handed to the style,
    // which adds the indicator and its spacing; only the resulting width is compared.
    const QSize text(metrics.horizontalAdvance(shown(button->text())), metrics.height());
    const int needed = button->style()->sizeFromContents(type, &option, text, button).width();
    if (needed > button->width()) {
        misfits.append({objectName(button), button->text(), needed, button->width()});
    }
}

void checkToolButton(const QToolButton* button, QList<CaptionMisfit>& misfits) {
    // A tool button's size hint already covers its icon, text and style margins, so it serves as
    // the need; a button without text is not reported.
    const int needed = button->sizeHint().width();
    if (!button->text().isEmpty() && needed > button->width()) {
        misfits.append({objectName(button), button->text(), needed, button->width()});
    }
}

// Each row of a pop-up list must show whole in the closed list's text field.
void checkPopup(const QComboBox* popup, QList<CaptionMisfit>& misfits) {
    QStyleOptionComboBox option;
    option.initFrom(popup);
    // Editability and frame change where the style places the edit field, so the option mirrors
    // the combo box's own settings.
    option.editable = popup->isEditable();
    option.frame = popup->hasFrame();
    option.subControls = QStyle::SC_All;
    // The edit field is the part of the closed list that shows the current row, without the arrow
    // button.
    const QRect field = popup->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, popup);
    // The label is drawn one pixel in from each side of the field.
    const int room = field.width() - 2;
    const QFontMetrics metrics(popup->font());
    // Example: a field 120 px wide leaves 118 px, so a row 119 px wide is reported as "name row 2"
    // if it is the third row.
    for (int row = 0; row < popup->count(); ++row) {
        const int needed = metrics.horizontalAdvance(popup->itemText(row));
        if (needed > room) {
            misfits.append({QStringLiteral("%1 row %2").arg(objectName(popup)).arg(row),
                            popup->itemText(row), needed, room});
        }
    }
}

// The captions of a table's column headings, each within its column.
void checkHeader(const QHeaderView* header, QList<CaptionMisfit>& misfits) {
    // Only horizontal headers with a model have column captions to check; vertical headers are
    // skipped.
    if (!header->model() || header->orientation() != Qt::Horizontal) {
        return;
    }
    const QFontMetrics metrics(header->font());
    // The header margin is counted on both sides of the caption.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
        // A column without heading data gives an empty caption, which needs only the margins.
        const QString caption = header->model()->headerData(column, Qt::Horizontal).toString();
        const int needed = metrics.horizontalAdvance(caption) + margins;
        // Hidden columns are skipped, as they show no caption.
        if (!header->isSectionHidden(column) && needed > header->sectionSize(column)) {
            misfits.append({QStringLiteral("%1 column %2").arg(objectName(header)).arg(column),
                            caption, needed, header->sectionSize(column)});
        }
    }
}

void checkMenuBar(const QWidget* window, QList<CaptionMisfit>& misfits) {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    // Only a main window whose menu widget is a QMenuBar is checked.
    if (!main || !main->menuWidget()) {
        return;
    }
    const auto* bar = qobject_cast<const QMenuBar*>(main->menuWidget());
    if (!bar) {
        return;
    }
    // The menu titles joined by spaces, with their mnemonic marks, form the caption shown in the
    // report.
    QStringList titles;
    for (const QAction* action : bar->actions()) {
        titles << action->text();
    }
    // The bar's size hint covers all its top-level titles in one row, and it is compared with the
    // whole window's width.
    const int needed = bar->sizeHint().width();
    if (needed > window->width()) {
        misfits.append({QStringLiteral("menu bar"), titles.join(' '), needed, window->width()});
    }
}

} // namespace

QList<CaptionMisfit> CaptionsThatDoNotFit(QWidget* window) {
    // Controls placed by a layout (the radio group's buttons) get their
    // width when the layout runs, which a window never shown has not done.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Every descendant that has a layout is activated, then the window's own layout.
        if (widget->layout()) {
            widget->layout()->activate();
        }
    }
    if (window->layout()) {
        window->layout()->activate();
    }
    QList<CaptionMisfit> misfits;
    // Each control goes to at most one check, the first kind it casts to; widgets of any other
    // kind are not checked.
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            checkLabel(label, misfits);
        } else if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
            checkIndicatorButton(box, QStyle::CT_CheckBox, misfits);
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
            checkIndicatorButton(radio, QStyle::CT_RadioButton, misfits);
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            checkPushButton(button, misfits);
        } else if (const auto* tool = qobject_cast<const QToolButton*>(control)) {
            checkToolButton(tool, misfits);
        } else if (const auto* popup = qobject_cast<const QComboBox*>(control)) {
            checkPopup(popup, misfits);
        } else if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
            checkHeader(header, misfits);
        }
    }
    // The menu bar belongs to the window itself, so it is checked once after the descendants.
    checkMenuBar(window, misfits);
    return misfits;
}

QString Describe(const QList<CaptionMisfit>& misfits) {
    QStringList lines;
    for (const CaptionMisfit& misfit : misfits) {
        // Each line reads, for example, okButton "&OK": needs 70, has 68; the caption keeps its
        // mnemonic marks.
        lines << QStringLiteral("%1 \"%2\": needs %3, has %4")
                     .arg(misfit.control, misfit.caption)
                     .arg(misfit.needed)
                     .arg(misfit.available);
    }
    // An empty list gives an empty string.
    return lines.join('\n');
}
