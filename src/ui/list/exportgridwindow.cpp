#include "ui/list/exportgridwindow.h"

#include "common/messages.h"
#include "common/safefile.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/windowregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Rows measured when a column is fitted to its contents: enough for what the window
// shows first, few enough that ten thousand records open at once.
constexpr int kMeasuredRows = 40;
constexpr int kWidestFitted = 320;

// The grid as the keyboard works it: the arrows move among the cells, and Tab and Shift+Tab
// leave it for the window's next and previous control, as they leave every list. From an
// open cell editor too: Tab and Shift+Tab commit the cell, as Return does, and then leave,
// where the toolkit went on to open the next cell, so that a user typing through the grid
// never left it.
class Grid : public QTableView {
public:
    explicit Grid(QWidget *parent) : QTableView(parent) { setTabKeyNavigation(false); }

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool leaving =
            hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
        QTableView::closeEditor(editor, leaving ? QAbstractItemDelegate::NoHint : hint);
        if (leaving && hasFocus())
            focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
    }
};

// The grid's size, on a screen too small for it within the screen with room for the
// window's frame and title: its columns then scroll sideways inside the grid.
QSize fittedSize(QSize wanted, const QWidget *parent) {
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    return wanted.boundedTo(screen->availableSize() - QSize(16, 48));
}

} // namespace

ExportGridWindow::ExportGridWindow(AppContext &context, ExportGridDef def, QWidget *parent)
    : QDialog(parent), m_context(context), m_def(std::move(def)) {
    setWindowTitle(m_def.title);
    setMouseTracking(true);

    m_info = new QLabel(m_def.ready, this);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setFrameShape(QFrame::StyledPanel);
    m_info->setMinimumHeight(26);
    m_hints = new StatusHints(this, m_info);

    QToolButton *exportButton = tool(QStringLiteral("cmdEsporta"), QStringLiteral("excel"), m_def.exportHint);
    QToolButton *helpButton = tool(QStringLiteral("cmdGuida"), QStringLiteral("guida"),
                                   QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    QToolButton *exitButton = tool(QStringLiteral("cmdEsci"), QStringLiteral("esci"),
                                   QStringLiteral("Esci da questo ambiente di lavoro."));
    connect(exportButton, &QToolButton::clicked, this, &ExportGridWindow::cmdEsportaClick);
    connect(helpButton, &QToolButton::clicked, this, &ExportGridWindow::cmdGuidaClick);
    connect(exitButton, &QToolButton::clicked, this, &ExportGridWindow::cmdEsciClick);
    auto *toolbar = new QHBoxLayout;
    toolbar->addWidget(exportButton);
    toolbar->addStretch(1);
    toolbar->addWidget(helpButton);
    toolbar->addWidget(exitButton);
    // The table's keys, as in the window that opened it, and the F6 ring.
    ToolKeys::toolbar({exportButton, helpButton, exitButton});

    m_model = new ExportGridModel(m_def.layout, m_def.columns, m_def.numberCaption, this);
    m_model->setRunningNumber(m_def.runningNumber);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("grdRecords"));
    m_grid->setAccessibleName(m_def.worksheet);
    m_grid->setModel(m_model);
    m_grid->setAlternatingRowColors(true);
    bool editable = false;
    for (const ExportTable::Column &c : m_def.columns)
        editable = editable || c.editable;
    m_grid->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(editable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    // Every row as high as the first: the view never measures ten thousand rows.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (m_def.rowHeight > 0)
        m_grid->verticalHeader()->setDefaultSectionSize(m_def.rowHeight);
    m_grid->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    // The grid's corner button selects every row.
    if (auto *corner = m_grid->findChild<QAbstractButton *>())
        corner->setAccessibleName(QStringLiteral("Seleziona tutto"));
    m_grid->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: #EAF2F2; }"
                                         "QHeaderView::section { background: #008080; color: white; "
                                         "font-weight: bold; padding: 3px; border: 1px solid #006666; }"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_info);

    setFixedSize(fittedSize(m_def.size, parent));
    applyAccessibleNames(this);
    m_context.windows.giveBackWhenDestroyed(this);
}

QToolButton *ExportGridWindow::tool(const QString &name, const QString &icon, const QString &hint) {
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(Icons::icon(icon, 40));
    button->setIconSize(QSize(40, 40));
    button->setAutoRaise(true);
    m_hints->add(button, hint);
    return button;
}

void ExportGridWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    fillGrid();
}

void ExportGridWindow::fillGrid() {
    const bool ok = m_model->read(m_def.archivePath, m_def.filter, m_def.sortKey);
    fitColumns();
    if (!ok || (m_def.skipped && m_def.skipped() > 0))
        m_context.messages.error(this, Msg::kArchiveFailure);
}

// A column the caller gives no width is as wide as its header and first cells, within
// reason: long texts scroll. Every column, one given a width too, is at least as wide as its
// header's words, which would otherwise be cut at both ends.
void ExportGridWindow::fitColumns() {
    const QHeaderView *header = m_grid->horizontalHeader();
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int column = m_model->tableColumn(c);
        const int given = column < 0 ? 0 : m_def.columns[size_t(column)].screenWidth;
        const int whole = header->sectionSizeHint(c);
        if (given > 0) {
            m_grid->setColumnWidth(c, qMax(given, whole));
            continue;
        }
        m_grid->resizeColumnToContents(c);
        m_grid->setColumnWidth(c, qMax(qMin(m_grid->columnWidth(c) + 12, kWidestFitted), whole));
    }
}

void ExportGridWindow::cmdEsportaClick() {
    // A cell still being edited counts as typed: its editor hands its text over when it
    // loses the focus (a tool button does not take it).
    if (QWidget *editor = QApplication::focusWidget(); editor && m_grid->isAncestorOf(editor))
        editor->clearFocus();
    ExportFlow::run(m_context, this, m_def.filePath, m_def.texts, [this](SafeFileWriter &file) {
        return ExportTable::write(file, m_def.worksheet, m_def.columns, m_model->rows());
    });
}

void ExportGridWindow::cmdGuidaClick() {
    m_context.shared.help(m_context, this, m_def.helpTitle, m_def.helpText);
}

void ExportGridWindow::cmdEsciClick() {
    close();
}
