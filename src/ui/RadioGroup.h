#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

// A vertical group of radio buttons of which exactly one is selected. The
// first is selected from the start. selectionChanged is emitted whenever the
// selection changes, by the user or by code, and not when code selects the
// item that is already selected.
class RadioGroup : public QWidget {
    Q_OBJECT
public:
    RadioGroup(const QStringList& captions, QWidget* parent);

    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    QRadioButton* Button(int index) const;
    int Count() const;

signals:
    void SelectionChanged(int index);

private:
    QButtonGroup* m_group;
};
