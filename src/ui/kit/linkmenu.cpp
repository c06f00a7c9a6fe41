/*
 * Turns a list of entries into a window of clickable rows, each a picture and a link that lead to
 * the same `choose` call. The base class gets the keys and their windows through `choicesOf`,
 * while this class keeps the looks. Colours follow the mouse through one event filter on the
 * container, the banner, the frame and the entries, with `mouseMoveEvent` for the window itself.
 * `m_linkOf` tells the two apart: an object found there belongs to an entry, anything else is
 * background.
 */
#include "ui/kit/linkmenu.h"

#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/kit/clickablepicture.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const QColor kNavy(0xFF000080);
const QColor kCrimson(0xFFDC143C);
const QColor kOrange(0xFFFFA500);

// Runs while the base class is still to be constructed, so it works from the entries alone and
// touches no member.
QList<MenuWindow::Choice> choicesOf(const QList<LinkMenuWindow::Entry> &entries) {
    QList<MenuWindow::Choice> out;
    for (const LinkMenuWindow::Entry &e : entries)
        out.append({e.key, e.window});
    return out;
}

} // namespace

LinkMenuWindow::LinkMenuWindow(AppContext &context, const Look &look, const QList<Entry> &entries,
                               std::function<void()> help, QWidget *parent)
    : MenuWindow(context, look.title, choicesOf(entries), true, parent), m_help(std::move(help)) {
    setObjectName(look.objectName);
    setOpensMaximised(this);
    // Without tracking Qt reports moves only while a button is held, and the labels would not
    // change under a free mouse. A child does not take the setting from its parent, so each widget
    // below sets its own.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    QLinearGradient gradient(0, 0, 0, 900);
    gradient.setColorAt(0, look.top);
    gradient.setColorAt(1, Qt::white);
    pal.setBrush(QPalette::Window, gradient);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 16);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("panContainer"));
    container->setMouseTracking(true);
    container->installEventFilter(this);
    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(0, 0, 0, 0);
    auto *logo = new QLabel(container);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(look.banner);
    logo->setAlignment(Qt::AlignCenter);
    logo->setMouseTracking(true);
    logo->installEventFilter(this);
    column->addWidget(logo);

    auto *panel = new QFrame(container);
    // The frame's name is also the selector of its style sheet, which keeps the border off the
    // labels and links inside.
    panel->setObjectName(look.frameName);
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: white; border: 1px solid #8FA4BC; "
                                        "border-radius: 8px; }")
                             .arg(look.frameName));
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(24, 14, 24, 14);
    grid->setVerticalSpacing(4);
    QFont font(QStringLiteral("Verdana"), 14);
    int row = 0;
    for (const Entry &e : entries) {
        auto *icon = new ClickablePicture(
            e.picture, e.text,
            [](QSize size, bool) {
                return Icons::icon(QStringLiteral("contratto"), size.height()).pixmap(size);
            },
            panel);
        icon->setFixedSize(24, 24);
        // The link beside it takes the keyboard focus, so a row is one stop and not two.
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setCursor(Qt::PointingHandCursor);
        auto *link = new LinkButton(e.link, e.text, font, panel);
        link->setAccessibleName(e.text);
        link->setColour(kNavy);
        // A long entry takes two lines on a small screen.
        link->setWordWrap(true);
        link->setMouseTracking(true);
        icon->setMouseTracking(true);
        if (look.rowHeight > 0)
            grid->setRowMinimumHeight(row, look.rowHeight);
        m_links << link;
        // The picture maps to its row's link, so the mouse over either one colours the label.
        for (QObject *o : {static_cast<QObject *>(link), static_cast<QObject *>(icon)}) {
            m_linkOf.insert(o, link);
            o->installEventFilter(this);
        }
        // A copy for the two lambdas: `e` belongs to the caller's list, which may be gone when the
        // click comes.
        const QString key = e.key;
        connect(link, &LinkButton::clicked, this, [this, key] { choose(key); });
        connect(icon, &ClickablePicture::clicked, this, [this, key] { choose(key); });
        ToolKeys::repeats(icon, link);
        grid->addWidget(icon, row, 0);
        // Centred in its row at its own height, one line's where it is on one, as it was
        // before it could take two: a wrapping link may grow in height.
        grid->addWidget(link, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    auto *helpPicture = new ClickablePicture(
        QStringLiteral("imgGuida"), QStringLiteral("Guida"),
        [](QSize size, bool) { return Icons::icon(QStringLiteral("guida"), size.height()).pixmap(size); },
        panel);
    helpPicture->setFixedSize(36, 36);
    connect(helpPicture, &ClickablePicture::clicked, this, &LinkMenuWindow::showHelp);
    grid->addWidget(helpPicture, 0, 2, Qt::AlignRight | Qt::AlignTop);
    auto *exit = new ClickablePicture(
        QStringLiteral("imgEsci"), QStringLiteral("Esci"),
        [](QSize size, bool) { return Icons::icon(QStringLiteral("esci"), size.height()).pixmap(size); },
        panel);
    exit->setFixedSize(36, 36);
    connect(exit, &ClickablePicture::clicked, this, &QWidget::close);
    ToolKeys::giveKey(helpPicture);
    ToolKeys::giveKey(exit);
    // `row` is now one past the last entry: with six entries the exit goes in row 5, level with
    // the last link. There must be at least one entry.
    grid->addWidget(exit, row - 1, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    // With a row height given, spacing would add to the pitch: 30 and a spacing of 4 would make
    // 34. The stretch under the frame takes the height left over. Without a row height the frame
    // itself grows to fill the column.
    if (look.rowHeight > 0) {
        // Rows at their fixed pitch: the frame holds them and no more.
        grid->setVerticalSpacing(0);
        column->addWidget(panel);
        column->addStretch(1);
    } else {
        column->addWidget(panel, 1);
    }
    layout->addWidget(container, 1);
}

// Resets all the labels without asking which one was coloured, so no current entry has to be
// remembered.
void LinkMenuWindow::allNavy() {
    for (LinkButton *l : std::as_const(m_links))
        l->setColour(kNavy);
}

// Only watches: no event is stopped here, and the base class decides the result. `link` is null
// for the container, the banner and the frame. A release makes the label navy even with the mouse
// still on it, and the next move there turns it crimson again.
bool LinkMenuWindow::eventFilter(QObject *watched, QEvent *event) {
    LinkButton *link = m_linkOf.value(watched);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (link) {
            link->setColour(kCrimson);
        } else if (auto *w = qobject_cast<QWidget *>(watched)) {
            // A move that an entry let through to its frame is still over that entry.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            // `childAt` looks through nested children, so the container too finds a link that lies
            // deep in the frame. Over a gap it gives null or a widget that is no entry, and the
            // labels go back to navy.
            if (!m_linkOf.contains(w->childAt(at)))
                allNavy();
        }
        break;
    case QEvent::MouseButtonPress:
        if (link)
            link->setColour(kOrange);
        break;
    case QEvent::MouseButtonRelease:
        if (link)
            link->setColour(kNavy);
        break;
    default:
        break;
    }
    return MenuWindow::eventFilter(watched, event);
}

// The window does not filter its own events, so moves over its margins arrive here.
void LinkMenuWindow::mouseMoveEvent(QMouseEvent *event) {
    // Moves over an entry reach the window too, as the entries do not take them.
    if (!m_linkOf.contains(childAt(event->position().toPoint())))
        allNavy();
    MenuWindow::mouseMoveEvent(event);
}

// The help function may be empty, and then the picture does nothing.
void LinkMenuWindow::showHelp() {
    if (m_help)
        m_help();
}
