#include "TestControls.h"

#include <QWidget>
#include <QtGlobal>

#include <deque>

namespace {

// Every object of that name and type among window's own children, breadth
// first as findChild, but not inside other windows.
QObjectList Named(const QObject& window, const QString& name, const QMetaObject& type) {
    QObjectList found;
    std::deque<const QObject*> open{&window};
    while (!open.empty()) {
        const QObject* parent = open.front();
        open.pop_front();
        for (QObject* child : parent->children()) {
            if (child->objectName() == name && type.cast(child)) {
                found << child;
            }
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (!widget || !widget->isWindow()) {
                open.push_back(child);
            }
        }
    }
    return found;
}

} // namespace

QObject* FindControl(const QObject& window, const QString& name, const QMetaObject& type) {
    const QObjectList found = Named(window, name, type);
    if (found.size() > 1) {
        // Two controls of one name: a test could reach the wrong one unnoticed.
        qFatal("%s has %d controls of type %s named \"%s\"", qPrintable(window.objectName()),
               int(found.size()), type.className(), qPrintable(name));
    }
    return found.value(0);
}

void NoSuchControl(const QObject& window, const QString& name, const QMetaObject& type) {
    qFatal("%s has no %s named \"%s\"", qPrintable(window.objectName()), type.className(),
           qPrintable(name));
}
