#include "scheduler/schedulerwindow.h"

#include "ui/fieldbehaviour.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/calendaraccessible.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The scheduler's start panel: the year to open, the imminent due dates' indicator, and the
// calendar whose day and month the two lists of due dates are for.

namespace {

// The banner of the imminent indicator: our own picture, a coloured band with its words.
QPixmap banner(const QString &text, const QColor &colour) {
    QPixmap pixmap(360, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(140));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, 358, 62), 12, 12);
    QFont font(QStringLiteral("Arial"), 18, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

// Words on one line wherever its layout leaves room for them, as a label that does not wrap;
// on more lines, broken between words, only where the layout leaves it narrower. A wrapping
// label of the toolkit asks for a narrow, taller shape even where one line fits.
class WrappingLabel : public QLabel {
public:
    WrappingLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { setWordWrap(true); }

    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const QSize words = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text()).size();
        return (words + QSize(m.left() + m.right() + 2 * margin(), m.top() + m.bottom() + 2 * margin()))
            .expandedTo(minimumSize());
    }
};

QLabel *line(const QString &text, QWidget *parent, bool bold = false, int points = 0, bool wraps = false) {
    auto *label = wraps ? new WrappingLabel(text, parent) : new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(bold);
    if (points > 0)
        f.setPointSize(points);
    label->setFont(f);
    return label;
}

} // namespace

QWidget *TfrmScadenzario::buildStartPanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    panel->setStyleSheet(QStringLiteral("#panAvvio { background: #f3f6fa; }"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(60, 40, 60, 40);
    grid->setHorizontalSpacing(60);

    // Left: opening a year, and the imminent due dates. Its words go on more lines where the
    // screen leaves the column narrow, beside the calendar.
    auto *left = new QVBoxLayout;
    left->addWidget(line(QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
                         panel, true, 12, true));
    auto *yearRow = new QHBoxLayout;
    m_year = new QLineEdit(panel);
    m_year->setObjectName(QStringLiteral("txtAnno"));
    m_year->setAccessibleName(QStringLiteral("Anno"));
    m_year->setMaxLength(4);
    m_year->setFixedWidth(120);
    QFont big = m_year->font();
    big.setPointSize(20);
    big.setBold(true);
    m_year->setFont(big);
    m_year->setAlignment(Qt::AlignCenter);
    setDigitsOnly(m_year);
    auto *open = new QPushButton(QStringLiteral("Apri"), panel);
    open->setObjectName(QStringLiteral("btnApri"));
    open->setMinimumHeight(40);
    open->setMinimumWidth(100);
    setReturnMovesFocusTo(m_year, open);
    connect(open, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    yearRow->addWidget(m_year);
    yearRow->addWidget(open);
    yearRow->addWidget(line(QStringLiteral("Indicare l'anno solare e premere Apri."), panel, false, 0, true));
    yearRow->addStretch(1);
    left->addLayout(yearRow);
    left->addSpacing(40);

    left->addWidget(line(QStringLiteral("Visualizza le scadenze imminenti."), panel, true, 12, true));
    auto *indicator = new QWidget(panel);
    auto *stack = new QGridLayout(indicator);
    stack->setContentsMargins(0, 0, 0, 0);
    m_none = new QLabel(indicator);
    m_none->setObjectName(QStringLiteral("imgAssenti"));
    m_none->setPixmap(banner(QStringLiteral("Non ci sono scadenze"), QColor(0x2E, 0x7D, 0x32)));
    m_none->setAccessibleName(QStringLiteral("Non ci sono scadenze"));
    m_some = new QLabel(indicator);
    m_some->setObjectName(QStringLiteral("imgPresenti"));
    m_some->setPixmap(banner(QStringLiteral("Ci sono scadenze"), QColor(0xC6, 0x28, 0x28)));
    m_some->setAccessibleName(QStringLiteral("Ci sono scadenze"));
    m_some->hide();
    stack->addWidget(m_none, 0, 0);
    stack->addWidget(m_some, 0, 0);
    left->addWidget(indicator, 0, Qt::AlignLeft);
    auto *okRow = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("OK"), panel);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setMinimumHeight(36);
    m_ok->setMinimumWidth(100);
    connect(m_ok, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    okRow->addWidget(m_ok);
    okRow->addWidget(
        line(QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), panel, false, 0, true));
    okRow->addStretch(1);
    left->addLayout(okRow);
    left->addStretch(1);

    auto *tools = new QHBoxLayout;
    tools->addStretch(1);
    QToolButton *help = captionedButton(panel, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                        QStringLiteral("guida"), 40);
    QToolButton *exit =
        captionedButton(panel, QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStringLiteral("esci"), 40);
    connect(help, &QToolButton::clicked, this, &TfrmScadenzario::showHelp);
    connect(exit, &QToolButton::clicked, this, &QWidget::close);
    tools->addWidget(help);
    tools->addWidget(exit);
    left->addLayout(tools);
    ToolKeys::toolbar({help, exit});

    // Right: the calendar and the due dates of its day or month.
    auto *right = new QVBoxLayout;
    for (const char *text : {"Selezionare una data dal calendario", "e fare clic sui pulsanti in calce per",
                             "visualizzare le scadenze relative a", "un giorno o a un mese dell'anno."})
        right->addWidget(line(QString::fromUtf8(text), panel));
    m_calendar = new QCalendarWidget(panel);
    m_calendar->setObjectName(QStringLiteral("calAppuntamenti"));
    m_calendar->setAccessibleName(QStringLiteral("Calendario"));
    m_calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    m_calendar->setGridVisible(true);
    m_calendar->setMinimumSize(420, 300);
    m_calendar->setSelectedDate(m_context.clock.today());
    setDateFollowsMonth(m_calendar);
    CalendarAccessible::attach(m_calendar);
    right->addWidget(m_calendar);
    auto *dayMonth = new QHBoxLayout;
    QToolButton *day = captionedButton(panel, QStringLiteral("btnGiorno"),
                                       QStringLiteral("SCADENZE DEL GIORNO"), QStringLiteral("trova"), 32);
    QToolButton *month = captionedButton(panel, QStringLiteral("btnMese"),
                                         QStringLiteral("SCADENZE DEL MESE"), QStringLiteral("trova"), 32);
    connect(day, &QToolButton::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(month, &QToolButton::clicked, this, &TfrmScadenzario::btnMeseClick);
    // The two buttons list the calendar's day and month; a reader reaching them hears which.
    const auto describe = [this, day, month] {
        const QDate date = m_calendar->selectedDate();
        day->setAccessibleDescription(CalendarAccessible::spoken(date));
        month->setAccessibleDescription(m_calendar->locale().toString(date, QStringLiteral("MMMM yyyy")));
    };
    describe();
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, describe);
    dayMonth->addWidget(day);
    dayMonth->addWidget(month);
    dayMonth->addStretch(1);
    right->addLayout(dayMonth);
    right->addStretch(1);

    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 1);
    return panel;
}
