#include "ui/reader/announcement.h"

#include "ui/fieldbehaviour.h"
#include "ui/reader/accessiblefactory.h"
#include "ui/reader/fieldnews.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

const char *const kName = "casalvoAnnouncement";

// What a new record is told by.
const QString kNewRecord = QStringLiteral("Nuova scheda vuota.");

// A notice that takes no room and no focus: only its words, told to a reader.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget *window) : QWidget(window) {
        setObjectName(QLatin1String(kName));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
        window->installEventFilter(this);
    }
    QString text;

    // Shown anew each time: a reader says a notice as it appears, the same words again too.
    void tell() {
        m_waiting = false;
        hide();
        show();
        lower();
    }

    // Another window is in front (the list a record was chosen in): a reader would hear the
    // words over the window it is reading, and then hear them cut off as the focus comes back.
    // They are told once this window is in front again, after its focus.
    void tellWhenActive() { m_waiting = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == parent() && m_waiting) {
            if (event->type() == QEvent::WindowActivate)
                QTimer::singleShot(0, this, [this] {
                    if (m_waiting && window()->isActiveWindow())
                        tell();
                });
            else if (event->type() == QEvent::Hide)
                m_waiting = false;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    bool m_waiting = false;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const Notice *>(widget())->text : QString();
    }

    // Told as the program's own, not as a part of its window: a reader says a notice with the
    // windows it belongs to, and a dialog's with every line of the dialog.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

} // namespace

namespace Announcement {

void say(QWidget *window, const QString &text) {
    if (!window || text.isEmpty())
        return;
    window = window->window();
    installAccessibleInterface<Notice, NoticeAccessible>();
    auto *notice = window->findChild<Notice *>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window);
    if (notice->text != text) {
        notice->text = text;
        // A client keeps the names it has read: told of the new words, it reads them anew, and
        // does not say the last notice's again.
        QAccessibleEvent renamed(notice, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    if (!window->isVisible())
        return;
    const QWidget *active = QApplication::activeWindow();
    if (active && active != window)
        notice->tellWhenActive();
    else
        notice->tell();
}

void sayNewRecord(QWidget *window, const QWidget *focusBefore) {
    if (!window)
        return;
    QWidget *focus = window->window()->focusWidget();
    QString words = kNewRecord;
    if (focus && focus == focusBefore) {
        // Said as a field whose text a button changed is, away from the focus: its caption, then
        // what it shows.
        const QString caption = spokenName(focus).trimmed();
        const QString text = FieldNews::textOf(focus).trimmed();
        QString field = caption;
        if (!caption.isEmpty() && !text.isEmpty())
            field += caption.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ");
        field += text;
        if (!field.isEmpty())
            words += u' ' + field;
    }
    say(window, words);
}

QString lastSaid(const QWidget *window) {
    const auto *notice =
        window ? window->findChild<Notice *>(QLatin1String(kName), Qt::FindDirectChildrenOnly) : nullptr;
    return notice ? notice->text : QString();
}

} // namespace Announcement

#include "announcement.moc"
