#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QWidget>

// Makes `Interface` what assistive technology is given for every widget of the program's own
// class `Widget` (a class with Q_OBJECT, so that its name is its own); installed once, on
// the first call. The toolkit's interfaces stay for every other class.
template <typename Widget, typename Interface> void installAccessibleInterface() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1String(Widget::staticMetaObject.className()) && object &&
                object->isWidgetType())
                return new Interface(static_cast<QWidget *>(object));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}
