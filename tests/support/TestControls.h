#pragma once

#include <QObject>
#include <QString>

// The controls of a window, reached by their object names (each control
// carries its member's name), so that the windows keep their pointers to
// themselves.

// The object named name among window's own children: child windows (a
// dialog or a second window parented to it) are not searched, so that their
// controls of the same name are not taken for the window's. Null when there
// is none of that type; two of that name and type stop the test.
QObject* FindControl(const QObject& window, const QString& name, const QMetaObject& type);

// Stops the test with a message naming the control that is missing.
[[noreturn]] void NoSuchControl(const QObject& window, const QString& name,
                                const QMetaObject& type);

// The control of that name and type. A missing one ends the test at once
// with a message naming it, rather than with a crash further on.
template <class T> T* Control(const QObject& window, const QString& name) {
    QObject* control = FindControl(window, name, T::staticMetaObject);
    if (!control) {
        NoSuchControl(window, name, T::staticMetaObject);
    }
    return static_cast<T*>(control);
}
