#include "ui/fieldbehaviour.h"

#include "common/text.h"
#include "ui/fieldrule.h"
#include "ui/reader/screenreader.h"
#include "ui/screenfit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <algorithm>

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

namespace {

// Whether `box` is the content of a scrolled area: what lies in it scrolls with it, and what
// lies beyond it does not.
bool isScrolledContent(const QWidget *box) {
    const QWidget *viewport = box->parentWidget();
    const auto *area =
        viewport ? qobject_cast<const QAbstractScrollArea *>(viewport->parentWidget()) : nullptr;
    return area && area->viewport() == viewport;
}

} // namespace

void HighlightFrame::follow() {
    if (!m_field || !m_field->parentWidget())
        return;
    // The nearest box that holds the frame whole, up to the window or to the scrolled content.
    QWidget *holder = m_field->parentWidget();
    QRect place = m_field->geometry().adjusted(-m_margin, -m_margin, m_margin, m_margin);
    QList<QPointer<QWidget>> between;
    while (!holder->rect().contains(place) && !holder->isWindow() && !isScrolledContent(holder) &&
           holder->parentWidget()) {
        between << holder;
        place.translate(holder->pos());
        holder = holder->parentWidget();
    }
    if (between != m_between) {
        for (const QPointer<QWidget> &box : std::as_const(m_between)) {
            if (box)
                box->removeEventFilter(this);
        }
        m_between = between;
        for (const QPointer<QWidget> &box : std::as_const(m_between))
            box->installEventFilter(this);
    }
    if (holder != parentWidget()) {
        const bool shown = !isHidden();
        setParent(holder); // hidden by the move
        setVisible(shown);
    }
    setGeometry(place);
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
        case QEvent::ParentChange:
            follow();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        follow(); // a box between the field and the frame's holder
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

QScrollArea *fieldsScrollArea(QWidget *parent) {
    // The toolkit brings a field into view only as Tab reaches it, and only its text cursor:
    // one reached by Return, by a key of its own or by a refused save, on a screen too small
    // for every field, would have the focus out of sight, or its lower edge.
    QScrollArea *area = ScreenFit::followingScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

void setDigitsOnly(QLineEdit *edit, bool comma) {
    const FieldRule *had = FieldRule::of(edit);
    FieldRule::Def def = had ? had->def() : FieldRule::Def{};
    def.chars = comma ? FieldRule::Chars::DigitsComma : FieldRule::Chars::Digits;
    FieldRule::set(edit, std::move(def));
}

namespace {

// The calendar's year box, closed with the keyboard in it (Return, Esc), gives the keyboard to
// the calendar's days. The toolkit lets no part of the calendar take the keyboard while the box
// is open, so the keyboard went on to the next control of the window ("SCADENZE DEL GIORNO"),
// which a reader said before the new date, and where a second Return listed the day.
class YearBoxHandsBack : public QObject {
public:
    YearBoxHandsBack(QWidget *year, QWidget *days) : QObject(year), m_days(days) {
        year->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Hide && static_cast<QWidget *>(watched)->hasFocus())
            m_days->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QWidget *m_days;
};

} // namespace

void setDateFollowsMonth(QCalendarWidget *calendar) {
    const auto follow = [calendar](int year, int month) {
        const QDate date = calendar->selectedDate();
        // The date moved and took the page with it: a key, a click on a day, the program.
        if (date.year() == year && date.month() == month)
            return;
        const int last = QDate(year, month, 1).daysInMonth();
        calendar->setSelectedDate(QDate(year, month, std::min(date.day(), last)));
    };
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar, follow);
    // A press on the arrows or the month and year buttons gives the days the keyboard already:
    // the toolkit hands a click on a part that takes no keyboard to the calendar around it.
    auto *days = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview"));
    if (auto *year = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_yearedit")); year && days)
        new YearBoxHandsBack(year, days);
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
    // A list's header and a scroll bar belong to the list, which carries the name; a calendar is
    // its parts (below), its day table, where its keyboard is, named for it.
    if (qobject_cast<const QHeaderView *>(w) || qobject_cast<const QScrollBar *>(w) ||
        qobject_cast<const QCalendarWidget *>(w))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

// A part of a composite control that the control itself names: the edit and the list of
// a drop-down, the edit of a spin box, the icon buttons of an edit, the toolkit's own parts
// ("qt_...").
bool isPartOfControl(const QWidget *w) {
    // A calendar's month and year buttons, its year box and its day table are controls of
    // their own: the reader reaches each of them.
    const bool calendarControl = w->objectName().startsWith(QStringLiteral("qt_calendar_")) &&
                                 w->objectName() != QStringLiteral("qt_calendar_navigationbar");
    if ((w->objectName().startsWith(QStringLiteral("qt_")) && !calendarControl) ||
        qobject_cast<const QLineEdit *>(w->parentWidget()))
        return true;
    for (const QObject *o = w->parent(); o; o = o->parent()) {
        if (qobject_cast<const QComboBox *>(o) || qobject_cast<const QAbstractSpinBox *>(o))
            return true;
    }
    return false;
}

// A word of the program rather than of the window: one of its object names, a single word
// run together from several ("DataStipula"), joined by underscores or numbered
// ("Comune01"), or a field's own object name bare of its kind prefix ("Vizi" for txtVizi)
// where no caption of the window shows that word. (A picture button's hint may well be its
// bare name: imgGuida, "Guida".)
bool isProgramWord(const QWidget *control, const QString &name, const QSet<QString> &objectNames,
                   const QString &captions) {
    static const QRegularExpression runTogether(QStringLiteral("^\\S*([a-z][A-Z]|_|[A-Za-z][0-9]+$)\\S*$"));
    static const QRegularExpression kindPrefix(QStringLiteral("^[a-z]{3}(?=[A-Z])"));
    if (objectNames.contains(name) || runTogether.match(name).hasMatch())
        return true;
    QString bare = control->objectName();
    bare.remove(kindPrefix);
    return !qobject_cast<const QAbstractButton *>(control) && bare != control->objectName() && name == bare &&
           !captions.contains(bare);
}

// What a field holds now, where that is text: a name equal to it, or made only of digits,
// is the value read aloud (a drop-down's "00"), not what the field asks for.
QString currentValue(const QWidget *control) {
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *box = qobject_cast<const QComboBox *>(control))
        return box->currentText();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(control))
        return spin->text();
    return QString();
}

bool isValueNotName(const QWidget *control, const QString &name) {
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
    if (digitsOnly.match(name).hasMatch())
        return true;
    const QString value = Text::trim(currentValue(control));
    return !value.isEmpty() && value == name;
}

// Every caption a window shows, one a line.
QString captionsOf(const QList<QWidget *> &widgets) {
    QStringList out;
    for (const QWidget *w : widgets) {
        if (auto *label = qobject_cast<const QLabel *>(w))
            out << label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            out << button->text();
        else if (auto *box = qobject_cast<const QGroupBox *>(w))
            out << box->title();
    }
    return out.join(u'\n');
}

} // namespace

void applyAccessibleNames(QWidget *root) {
    QHash<QWidget *, QString> buddies;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->buddy())
            buddies.insert(label->buddy(), Text::trim(label->text().remove(u'&')));
    }
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!isInteractive(w) || isPartOfControl(w) || !w->accessibleName().isEmpty())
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

QString spokenName(QWidget *control) {
    // Asked of the control's accessible interface, as a screen reader asks it: some of the
    // toolkit's controls answer with something other than the accessible name they were
    // given, and a reader prefers the labels that name a control to its own name.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
    if (!spoken)
        return control->accessibleName();
    QStringList labels;
    const auto relations = spoken->relations(QAccessible::Label);
    for (const auto &relation : relations) {
        if (relation.first)
            labels << relation.first->text(QAccessible::Name);
    }
    labels.removeAll(QString());
    return labels.isEmpty() ? spoken->text(QAccessible::Name) : labels.join(u' ');
}

void nameByCaption(QLabel *caption, QWidget *control, const QString &spoken) {
    if (spoken.isEmpty()) {
        caption->setBuddy(control);
        return;
    }
    control->setAccessibleName(spoken);
    ScreenReader::tieCaption(caption, control);
}

QStringList spokenGroups(QWidget *control, QWidget *root) {
    QStringList groups;
    for (QWidget *w = control->parentWidget(); w && w != root; w = w->parentWidget()) {
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(w);
        if (group && group->role() == QAccessible::Grouping) {
            const QString name = Text::trim(group->text(QAccessible::Name));
            if (!name.isEmpty())
                groups.prepend(name);
        }
    }
    return groups;
}

QString spokenChoice(QWidget *dropDown) {
    auto *box = qobject_cast<QComboBox *>(dropDown);
    if (!box)
        return QString();
    if (box->isEditable())
        return box->lineEdit()->text();
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box);
    if (!spoken)
        return QString();
    // Said on focus: the drop-down's own text.
    QAccessibleTextInterface *text = spoken->textInterface();
    const QString own = text ? text->text(0, text->characterCount()) : QString();
    // Said when the choice changes: the selected item of its list.
    QString selected;
    for (int i = 0; i < spoken->childCount(); ++i) {
        QAccessibleInterface *list = spoken->child(i);
        if (!list || !list->tableInterface())
            continue;
        const QList<QAccessibleInterface *> cells = list->tableInterface()->selectedCells();
        if (cells.size() == 1)
            selected = cells.first()->text(QAccessible::Name);
    }
    return own == selected ? own : QString();
}

namespace {

// A name that says nothing of what its field holds: articles, prepositions and conjunctions
// with nothing else ("al", "in data" is not one: a date).
bool onlyConnectingWords(const QString &name) {
    static const QSet<QString> connecting{
        u"il"_qs,    u"lo"_qs,  u"la"_qs,    u"i"_qs,     u"gli"_qs,  u"le"_qs,  u"l"_qs,
        u"un"_qs,    u"uno"_qs, u"una"_qs,   u"di"_qs,    u"a"_qs,    u"da"_qs,  u"in"_qs,
        u"con"_qs,   u"su"_qs,  u"per"_qs,   u"tra"_qs,   u"fra"_qs,  u"del"_qs, u"dello"_qs,
        u"della"_qs, u"dei"_qs, u"degli"_qs, u"delle"_qs, u"dell"_qs, u"al"_qs,  u"allo"_qs,
        u"alla"_qs,  u"ai"_qs,  u"agli"_qs,  u"alle"_qs,  u"all"_qs,  u"dal"_qs, u"dallo"_qs,
        u"dalla"_qs, u"dai"_qs, u"dagli"_qs, u"dalle"_qs, u"dall"_qs, u"nel"_qs, u"nello"_qs,
        u"nella"_qs, u"nei"_qs, u"negli"_qs, u"nelle"_qs, u"nell"_qs, u"sul"_qs, u"sullo"_qs,
        u"sulla"_qs, u"sui"_qs, u"sugli"_qs, u"sulle"_qs, u"sull"_qs, u"e"_qs,   u"ed"_qs,
        u"o"_qs,     u"od"_qs,  u"n"_qs,     u"nr"_qs,    u"che"_qs,  u"ad"_qs};
    static const QRegularExpression separators(QStringLiteral("[\\s.,;:'\u2019()/-]+"));
    const QStringList words = name.toLower().split(separators, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    for (const QString &word : words) {
        if (!connecting.contains(word))
            return false;
    }
    return true;
}

} // namespace

QStringList controlsNotToldApart(QWidget *root) {
    QStringList faults;
    QHash<QString, QStringList> heard;
    QStringList order;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // A control the focus never reaches (a picture beside the caption that does the
        // same) is not met on the way from field to field.
        if (!isInteractive(w) || isPartOfControl(w) || !w->isVisibleTo(root) ||
            w->focusPolicy() == Qt::NoFocus)
            continue;
        const QString name = Text::trim(spokenName(w));
        if (name.isEmpty())
            continue; // reported as unnamed
        if (onlyConnectingWords(name))
            faults << QStringLiteral("%1 is announced only as \"%2\"").arg(w->objectName(), name);
        const QStringList groups = spokenGroups(w, root);
        for (const QString &group : groups) {
            if (group.simplified().compare(name.simplified(), Qt::CaseInsensitive) == 0)
                faults << QStringLiteral("%1 is announced as \"%2\" twice, by its group and by itself")
                              .arg(w->objectName(), name);
        }
        const QString said = (QStringList(groups) << name).join(QStringLiteral(" > "));
        if (!heard.contains(said))
            order << said;
        heard[said] << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->objectName());
    }
    for (const QString &said : std::as_const(order)) {
        const QStringList &controls = heard[said];
        if (controls.size() > 1)
            faults << QStringLiteral("%1 are all announced as \"%2\"")
                          .arg(controls.join(QStringLiteral(", ")), said);
    }
    return faults;
}

QList<QWidget *> controlsWithoutAccessibleName(QWidget *root) {
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    QSet<QString> objectNames{root->objectName()};
    for (const QWidget *w : all)
        objectNames.insert(w->objectName());
    objectNames.remove(QString());
    const QString captions = captionsOf(all);
    QList<QWidget *> out;
    for (QWidget *w : all) {
        if (!isInteractive(w) || isPartOfControl(w))
            continue;
        const QString name = Text::trim(spokenName(w));
        if (name.isEmpty() || isProgramWord(w, name, objectNames, captions) || isValueNotName(w, name))
            out.append(w);
    }
    return out;
}

QList<QWidget *> tabStops(QWidget *root) {
    QList<QWidget *> stops;
    for (QWidget *w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (w->window() == root && w->isVisibleTo(root) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !stops.contains(w))
            stops.append(w);
    }
    return stops;
}

namespace {

// A plain text: what a label shows, without its markup.
QString shownText(const QLabel *label) {
    QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return Text::trim(text.remove(u'&'));
}

} // namespace

QList<QWidget *> silentTabStops(QWidget *root) {
    QList<QWidget *> out;
    for (QWidget *w : tabStops(root)) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(w);
        const QAccessible::Role role = spoken ? spoken->role() : QAccessible::NoRole;
        if (role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::Pane ||
            Text::trim(spokenName(w)).isEmpty())
            out.append(w);
    }
    return out;
}

QList<QLabel *> captionsReadAlone(QWidget *root) {
    static const QRegularExpression words(QStringLiteral("\\w"));
    QList<QLabel *> out;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QString text = shownText(label);
        if (!label->isVisibleTo(root) || !label->pixmap().isNull() || !text.contains(words) ||
            ScreenReader::captionedField(label))
            continue;
        // The named group the focus enters on its way to the fields beside it.
        QString group;
        for (QWidget *w = label->parentWidget(); w && w != root && group.isEmpty(); w = w->parentWidget()) {
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(w);
            if (spoken && spoken->role() == QAccessible::Grouping)
                group = Text::trim(spoken->text(QAccessible::Name));
        }
        // A reader does not read the group's own title again.
        if (!group.isEmpty() && !group.contains(text) && text != label->parentWidget()->accessibleName())
            out.append(label);
    }
    return out;
}
