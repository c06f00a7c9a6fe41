#include "ui/fieldbehaviour.h"

#include "common/text.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTextEdit>

HighlightFrame::HighlightFrame(QWidget *field, const QString &objectName, int margin)
    : QFrame(field->parentWidget()), m_field(field), m_margin(margin) {
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(
        QStringLiteral("QFrame { border: 2px solid #F5C400; border-radius: 3px; background: transparent; }"));
    hide();
    field->installEventFilter(this);
    follow();
}

void HighlightFrame::follow() {
    if (!m_field)
        return;
    setGeometry(m_field->geometry().adjusted(-m_margin, -m_margin, m_margin, m_margin));
    raise();
}

bool HighlightFrame::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_field) {
        switch (event->type()) {
        case QEvent::FocusIn:
            follow();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            follow();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

namespace {

class ReturnOrderFilter : public QObject {
public:
    ReturnOrderFilter(QList<QPointer<QWidget>> fields, bool cyclic, QObject *parent)
        : QObject(parent), m_fields(std::move(fields)), m_cyclic(cyclic) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        for (qsizetype i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i] != watched)
                continue;
            qsizetype next = i + 1;
            if (next >= m_fields.size()) {
                if (!m_cyclic)
                    return true;
                next = 0;
            }
            if (m_fields[next])
                m_fields[next]->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_fields;
    bool m_cyclic;
};

} // namespace

void setReturnOrder(const QList<QWidget *> &fields, bool cyclic) {
    if (fields.isEmpty())
        return;
    QList<QPointer<QWidget>> guarded;
    for (QWidget *w : fields)
        guarded.append(w);
    auto *filter = new ReturnOrderFilter(guarded, cyclic, fields.first()->window());
    for (QWidget *w : fields)
        w->installEventFilter(filter);
}

void setReturnMovesFocusTo(QWidget *field, QWidget *target) {
    setReturnOrder({field, target}, false);
}

void setDigitsOnly(QLineEdit *edit, bool comma) {
    const QString pattern = comma ? QStringLiteral("[0-9,]*") : QStringLiteral("[0-9]*");
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
}

StatusHints::StatusHints(QWidget *window, QLabel *status)
    : QObject(window), m_window(window), m_status(status) {
    window->installEventFilter(this);
}

void StatusHints::add(QWidget *picture, const QString &hint) {
    picture->setProperty("statusHint", hint);
    picture->setAccessibleName(hint);
    picture->setToolTip(hint);
    picture->installEventFilter(this);
}

bool StatusHints::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Enter) {
        if (watched == m_window)
            m_status->clear();
        else
            m_status->setText(watched->property("statusHint").toString());
    } else if (event->type() == QEvent::Leave && watched != m_window) {
        m_status->clear();
    }
    return false;
}

namespace {

bool isInteractive(const QWidget *w) {
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QListWidget *>(w) || qobject_cast<const QTableWidget *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

} // namespace

void applyAccessibleNames(QWidget *root) {
    QHash<QWidget *, QString> buddies;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->buddy())
            buddies.insert(label->buddy(), Text::trim(label->text().remove(u'&')));
    }
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!isInteractive(w) || !w->accessibleName().isEmpty())
            continue;
        // A combo box's own line edit is named through the combo box.
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        QString name;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            name = Text::trim(b->text().remove(u'&'));
        if (name.isEmpty())
            name = buddies.value(w);
        if (name.isEmpty())
            name = w->toolTip();
        if (name.isEmpty())
            if (auto *e = qobject_cast<QLineEdit *>(w))
                name = e->placeholderText();
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

QList<QWidget *> controlsWithoutAccessibleName(QWidget *root) {
    QList<QWidget *> out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (isInteractive(w) && w->accessibleName().isEmpty() &&
            !qobject_cast<QComboBox *>(w->parentWidget()) &&
            !w->objectName().startsWith(QStringLiteral("qt_")))
            out.append(w);
    }
    return out;
}
