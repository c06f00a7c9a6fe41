#pragma once

#include <QAccessibleInterface>

// What a list answers for a line it does not have (a row past its end, any row of an empty
// list, a line gone since the tool asked): an object that is not there, of no extent, with
// nothing a tool could call on it.
class AbsentItem : public QAccessibleInterface {
public:
    explicit AbsentItem(QAccessibleInterface *list) : m_list(list) {}

    bool isValid() const override { return false; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_list; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = true;
        return s;
    }

private:
    QAccessibleInterface *m_list;
};
