#include "ui/WheelNeedsFocus.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class WheelNeedsFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            if (auto* control = qobject_cast<QWidget*>(watched); control && !control->hasFocus()) {
                // Ignored and not delivered: the application hands it to the parent.
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void RequireFocusForWheel(QWidget* control) {
    static const char* const filterName = "WheelNeedsFocus";
    if (control->findChild<QObject*>(QLatin1String(filterName), Qt::FindDirectChildrenOnly)) {
        return; // the window's styling may run more than once
    }
    auto* filter = new WheelNeedsFocus(control);
    filter->setObjectName(QLatin1String(filterName));
    control->installEventFilter(filter);
    control->setFocusPolicy(Qt::StrongFocus);
}
