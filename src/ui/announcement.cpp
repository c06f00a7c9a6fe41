#include "ui/announcement.h"

#include "ui/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char *const kName = "casalvoAnnouncement";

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
    }
    QString text;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const Notice *>(widget())->text : QString();
    }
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
    notice->text = text;
    if (!window->isVisible())
        return;
    // Shown anew each time: a reader says a notice as it appears, the same words again too.
    notice->hide();
    notice->show();
    notice->lower();
}

QString lastSaid(const QWidget *window) {
    const auto *notice =
        window ? window->findChild<Notice *>(QLatin1String(kName), Qt::FindDirectChildrenOnly) : nullptr;
    return notice ? notice->text : QString();
}

} // namespace Announcement

#include "announcement.moc"
