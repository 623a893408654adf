/*
 * Builds a column of radio buttons in a QButtonGroup whose ids are the captions' 0-based indices.
 * The selected index, the button lookup and the signal therefore all use the same positions, and
 * the group's toggles are narrowed to one signal for the newly checked button.
 */
#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QStringList& captions, QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int index = 0; index < captions.size(); ++index) {
        auto* button = new QRadioButton(captions.at(index), this);
        m_group->addButton(button, index);
        layout->addWidget(button);
    }
    if (!captions.isEmpty()) {
        // With no captions there is no button 0, so the check is skipped and SelectedIndex returns
        // the group's -1.
        m_group->button(0)->setChecked(true);
    }
    // In an exclusive group idToggled fires for the button being unchecked and again for the one
    // being checked. Only the checked call emits, so each change gives one signal.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            emit SelectionChanged(id);
        }
    });
}

int RadioGroup::SelectedIndex() const {
    return m_group->checkedId();
}

void RadioGroup::SetSelectedIndex(int index) {
    // An index with no button gives nullptr, and the selection then stays as it was.
    if (QAbstractButton* target = m_group->button(index)) {
        target->setChecked(true);
    }
}

QRadioButton* RadioGroup::Button(int index) const {
    return qobject_cast<QRadioButton*>(m_group->button(index));
}

int RadioGroup::Count() const {
    return static_cast<int>(m_group->buttons().size());
}
