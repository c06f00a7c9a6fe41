#include "ui/reader/fieldnews.h"

#include "ui/fieldbehaviour.h"
#include "ui/reader/announcement.h"
#include "ui/reader/screenreader.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// The caption a reader hears for a field: the label shown for it, or its own name.
QString captionOf(QWidget *field) {
    if (qobject_cast<QLabel *>(field)) {
        // A label's own name is its text: its caption is the label that names it.
        for (const QLabel *caption : field->window()->findChildren<QLabel *>()) {
            if (ScreenReader::captionedField(caption) == field)
                return caption->text().remove(u'&').trimmed();
        }
        return QString();
    }
    return spokenName(field).trimmed();
}

class PressNews : public QObject {
public:
    explicit PressNews(QAbstractButton *button) : QObject(button), m_button(button) {
        connect(button, &QAbstractButton::pressed, this, &PressNews::remember);
    }

    void add(QWidget *field, const QString &name, const QString &caption) {
        for (const Told &t : std::as_const(m_told)) {
            if ((field && t.field == field) || (!name.isEmpty() && t.name == name))
                return;
        }
        m_told.append({field, name, caption});
    }

private:
    struct Told {
        QPointer<QWidget> field;
        QString name; // the field's object name, while it is not found
        QString caption;
    };

    QWidget *fieldOf(Told &t) const {
        if (!t.field && !t.name.isEmpty())
            t.field = m_button->window()->findChild<QWidget *>(t.name);
        return t.field;
    }

    // As the button goes down: what the fields show before its work.
    void remember() {
        m_before.clear();
        for (Told &t : m_told) {
            if (QWidget *f = fieldOf(t))
                m_before.insert(f, FieldNews::textOf(f));
        }
        // Told once the click's own work is done: connected now, this comes after it.
        disconnect(m_afterClick);
        m_afterClick =
            connect(m_button, &QAbstractButton::clicked, this, &PressNews::tell, Qt::SingleShotConnection);
    }

    void tell() {
        QWidget *window = m_button->window();
        // Where the focus is in the window, or comes back to once a window the press opened
        // in front of it has gone.
        const QWidget *focus = window->focusWidget();
        QStringList said;
        for (Told &t : m_told) {
            QWidget *f = fieldOf(t);
            const QString text = f ? FieldNews::textOf(f).trimmed() : QString();
            if (text.isEmpty() || !m_before.contains(f) || m_before.value(f).trimmed() == text)
                continue;
            const bool focused = focus && (focus == f || f->isAncestorOf(focus));
            if (focused && !window->isActiveWindow())
                continue; // read anew as the focus comes back to it
            const QString caption = focused ? QString() : t.caption.isEmpty() ? captionOf(f) : t.caption;
            if (caption.isEmpty())
                said << text;
            else
                said << caption + (caption.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ")) +
                            text;
        }
        m_before.clear();
        if (said.size() > 1) {
            for (QString &one : said) {
                if (!one.endsWith(u'.'))
                    one += u'.';
            }
        }
        Announcement::say(window, said.join(u' '));
    }

    QAbstractButton *m_button;
    QList<Told> m_told;
    QHash<QWidget *, QString> m_before;
    QMetaObject::Connection m_afterClick;
};

PressNews *newsOf(QAbstractButton *button) {
    for (QObject *child : button->children()) {
        if (auto *existing = dynamic_cast<PressNews *>(child))
            return existing;
    }
    return new PressNews(button);
}

} // namespace

namespace FieldNews {

void tells(QAbstractButton *button, QWidget *field, const QString &caption) {
    if (button && field)
        newsOf(button)->add(field, QString(), caption);
}

void tells(QAbstractButton *button, const QString &field, const QString &caption) {
    if (button && !field.isEmpty())
        newsOf(button)->add(nullptr, field, caption);
}

QString textOf(const QWidget *field) {
    const QLineEdit *edit = qobject_cast<const QLineEdit *>(field);
    if (!edit) {
        if (auto *box = qobject_cast<const QComboBox *>(field)) {
            if (!box->lineEdit())
                return box->currentText();
            edit = box->lineEdit();
        }
    }
    if (edit)
        return edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
    if (auto *label = qobject_cast<const QLabel *>(field))
        return label->text();
    if (auto *text = qobject_cast<const QPlainTextEdit *>(field))
        return text->toPlainText();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(field))
        return spin->text();
    return QString();
}

} // namespace FieldNews
