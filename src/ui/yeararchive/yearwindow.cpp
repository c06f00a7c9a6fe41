/*
 * Shows one framed panel where the user picks a year for an archive or goes to its statistics,
 * with the archive-specific wording taken from a YearArchive descriptor. The constructor builds
 * the controls and gives the base menu window two choices, editor and statistics, which the button
 * slots later pick by key. The year field is the only input: it is refilled with the current year
 * when the program shows the window, and checked only when the archive is opened. Opening hands
 * the editor its path and year first and makes the menu choice second, so the editor already has
 * its year by then.
 */
#include "ui/yeararchive/yearwindow.h"

#include "common/datetext.h"
#include "common/messages.h"
#include "common/text.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/windowregistry.h"
#include "ui/yeararchive/yeararchiveeditor.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Pairs each menu key with the window instance it stands for; openArchive() and openStatistics()
// pass these same keys to choose().
QList<MenuWindow::Choice> choicesOf(const YearArchive &info) {
    return {{info.callerKey, info.editorInstance}, {info.statisticsKey, info.statisticsInstance}};
}

// A flat picture button for the foot of the panel. It takes no focus, so clicking it leaves the
// keyboard where it was, and as it has no text the hint also serves as its accessible name.
QToolButton *picture(QWidget *parent, const QString &name, const QString &icon, const QString &hint) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(Icons::icon(icon, 28, Icons::Look::Painted));
    b->setIconSize(QSize(36, 36));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    return b;
}

} // namespace

// The archive is kept by reference, so it must outlive the window. The base class is built before
// m_archive is set, which is why its arguments come from the parameter.
YearWindow::YearWindow(AppContext &context, const YearArchive &archive, QWidget *parent)
    : MenuWindow(context, archive.menu.title, choicesOf(archive), true, parent), m_archive(archive) {
    const YearArchive::Menu &texts = archive.menu;
    setProperty("className", texts.className);
    setStyleSheet(QStringLiteral(
        "YearWindow { background: #DCE3EC; }"
        "QFrame#panPrincipale { background: #F7F9FC; border: 1px solid #9AA8BA; border-radius: 6px; }"
        "QFrame[box=\"true\"] { background: white; border: 1px solid #C8D2DE; border-radius: 5px; }"
        "QFrame[box=\"true\"] QLabel { border: none; }"
        "QLabel[heading=\"true\"] { color: #24476B; font-weight: bold; font-size: 12pt; }"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panPrincipale"));
    panel->setFixedSize(620, 380);
    // The panel has a fixed size; equal stretch in the empty rows and columns around it keeps it
    // centred when the window grows.
    auto *outer = new QGridLayout(this);
    outer->addWidget(panel, 1, 1);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(28, 22, 28, 18);
    layout->setSpacing(12);

    // Everything after the first hyphen: "A - B - C" gives "B - C", and a title without a hyphen
    // gives an empty label.
    auto *title = new QLabel(Text::trim(texts.title.section(u'-', 1)), panel);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setStyleSheet(QStringLiteral("font: bold 18pt 'Verdana'; color: #7A3E12;"));
    layout->addWidget(title);

    auto *info = new QLabel(texts.info, panel);
    info->setObjectName(QStringLiteral("lblInformazioni"));
    info->setWordWrap(true);
    info->setStyleSheet(QStringLiteral("font-size: 11pt;"));
    layout->addWidget(info);

    // The archive box.
    auto *archiveBox = new QFrame(panel);
    // The style sheet's box and heading rules match on these dynamic properties, not on object
    // names.
    archiveBox->setProperty("box", true);
    auto *archiveGrid = new QGridLayout(archiveBox);
    archiveGrid->setContentsMargins(16, 12, 16, 12);
    auto *archiveHeading = new QLabel(texts.archiveHeading, archiveBox);
    archiveHeading->setObjectName(QStringLiteral("intAnnoFatture"));
    archiveHeading->setProperty("heading", true);
    m_year = new QLineEdit(archiveBox);
    m_year->setObjectName(QStringLiteral("txtAnnoFatture"));
    m_year->setMaxLength(4);
    m_year->setFixedWidth(90);
    m_year->setAlignment(Qt::AlignCenter);
    QFont bold = m_year->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 2);
    m_year->setFont(bold);
    setDigitsOnly(m_year);
    auto *yearCaption = new QLabel(QStringLiteral("Anno:"), archiveBox);
    yearCaption->setObjectName(QStringLiteral("titAnnoFatture"));
    yearCaption->setBuddy(m_year);
    yearCaption->setStyleSheet(QStringLiteral("font-size: 11pt;"));
    m_open = new QPushButton(QStringLiteral("Apri"), archiveBox);
    m_open->setObjectName(QStringLiteral("btnApriFatture"));
    // Outside a dialog this is off by default; with it on, Return presses the button while it has
    // the focus.
    m_open->setAutoDefault(true);
    archiveGrid->addWidget(archiveHeading, 0, 0, 1, 4);
    archiveGrid->addWidget(yearCaption, 1, 0);
    archiveGrid->addWidget(m_year, 1, 1);
    archiveGrid->addWidget(m_open, 1, 2);
    archiveGrid->setColumnStretch(3, 1);
    layout->addWidget(archiveBox);

    // The statistics box.
    auto *stats = new QFrame(panel);
    stats->setProperty("box", true);
    auto *statsGrid = new QGridLayout(stats);
    statsGrid->setContentsMargins(16, 12, 16, 12);
    auto *statsHeading = new QLabel(QStringLiteral("Grafici statistici incassi mensili:"), stats);
    statsHeading->setObjectName(QStringLiteral("intAnnoRiepStats"));
    statsHeading->setProperty("heading", true);
    auto *openStats = new QPushButton(QStringLiteral("Apri"), stats);
    openStats->setObjectName(QStringLiteral("btnApriRiepStats"));
    openStats->setAutoDefault(true);
    // Both buttons read "Apri", so this one needs a fuller name to be told apart by ear.
    openStats->setAccessibleName(QStringLiteral("Apri i grafici statistici incassi mensili"));
    statsGrid->addWidget(statsHeading, 0, 0);
    statsGrid->addWidget(openStats, 0, 1);
    statsGrid->setColumnStretch(0, 1);
    layout->addWidget(stats);
    layout->addStretch(1);

    auto *foot = new QHBoxLayout;
    QToolButton *help =
        picture(panel, QStringLiteral("imgGuida"), QStringLiteral("guida"), QStringLiteral("Guida"));
    QToolButton *exit =
        picture(panel, QStringLiteral("imgEsci"), QStringLiteral("esci"), QStringLiteral("Esci"));
    foot->addStretch(1);
    foot->addWidget(help);
    foot->addWidget(exit);
    layout->addLayout(foot);
    ToolKeys::toolbar({help, exit});

    setTabOrder(m_year, m_open);
    setTabOrder(m_open, openStats);
    m_year->installEventFilter(this);

    connect(m_open, &QPushButton::clicked, this, &YearWindow::openArchive);
    connect(openStats, &QPushButton::clicked, this, &YearWindow::openStatistics);
    connect(help, &QToolButton::clicked, this, &YearWindow::showHelp);
    connect(exit, &QToolButton::clicked, this, &QWidget::close);

    applyAccessibleNames(this);
    setOpensMaximised(this);
}

void YearWindow::showEvent(QShowEvent *event) {
    MenuWindow::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not overwrite a year already typed. A show by the program starts again from the current
    // year.
    if (!event->spontaneous()) {
        m_year->setText(m_context.clock.today().toString(QStringLiteral("yyyy")));
        m_year->setFocus();
    }
}

// Return or keypad Enter in the year field only moves the focus to the open button, and the key is
// consumed; a second press there opens the archive.
bool YearWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_year && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_open->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return MenuWindow::eventFilter(watched, event);
}

void YearWindow::openArchive() {
    const QString year = m_year->text();
    // The field's limits still let through an empty or shorter entry, so the year is checked here,
    // before a path is made from it.
    if (!DateText::isYear(year)) {
        m_context.messages.warning(this, Msg::kYearFourDigits);
        m_year->setFocus();
        return;
    }
    // The cast goes from the registered window to an interface it may implement; if it gives null,
    // this step is skipped and the choice below is still made.
    if (auto *editor = dynamic_cast<YearArchiveEditor *>(m_context.windows.window(m_archive.editorInstance)))
        editor->openYear(DocumentArchive::archivePath(m_archive, m_context.folder, year), year);
    choose(m_archive.callerKey);
}

// Neither checks nor passes on the typed year, so it works whatever the field holds.
void YearWindow::openStatistics() {
    choose(m_archive.statisticsKey);
}

void YearWindow::showHelp() {
    m_context.shared.help(m_context, this, m_archive.helpTitle, m_archive.helpText);
}
