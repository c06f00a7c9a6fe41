/*
 * Shows a whole registry archive in a grid and writes that grid to a spreadsheet file. A
 * RegistryExport::Table supplies everything that differs between registries, so the three classes
 * at the end just choose a table and set an object name. Showing the window runs fillGrid(), which
 * reads the archive into the grid; cmdEsportaClick() later takes its rows back out of the grid,
 * not from the archive. The grid is therefore the shared state, and it must be filled before an
 * export has anything to write.
 */
#include "registries/outputs/exportwindow.h"

#include "common/messages.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The context and the table are kept as references and used long after construction, so both must
// outlive the window. The derived classes pass constants of namespace scope, which do.
ExportWindow::ExportWindow(AppContext &context, const RegistryExport::Table &table, QWidget *parent)
    : QDialog(parent), m_context(context), m_table(table) {
    setWindowTitle(QString::fromUtf8(table.windowTitle));
    setMouseTracking(true);

    m_info = new QLabel(RegistryExport::kReady, this);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setFrameShape(QFrame::StyledPanel);
    m_info->setMinimumHeight(26);
    // The hints object writes to m_info and is used by tool(), so it has to be created after the
    // label and before the first button.
    m_hints = new StatusHints(this, m_info);

    QToolButton *exportButton = tool(QStringLiteral("cmdEsporta"), QStringLiteral("excel"),
                                     QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    QToolButton *helpButton = tool(QStringLiteral("cmdGuida"), QStringLiteral("guida"),
                                   QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    QToolButton *exitButton = tool(QStringLiteral("cmdEsci"), QStringLiteral("esci"),
                                   QStringLiteral("Esci da questo ambiente di lavoro."));
    connect(exportButton, &QToolButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(helpButton, &QToolButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(exitButton, &QToolButton::clicked, this, &ExportWindow::cmdEsciClick);
    auto *toolbar = new QHBoxLayout;
    toolbar->addWidget(exportButton);
    toolbar->addStretch(1);
    toolbar->addWidget(helpButton);
    toolbar->addWidget(exitButton);

    // The number of captions fixes the number of grid columns. Column 0 is for the record's
    // position, so the captions must start with a heading for it.
    const QStringList headers = RegistryExport::screenCaptions(table);
    m_grid = new QTableWidget(0, int(headers.size()), this);
    m_grid->setObjectName(QStringLiteral("grdRecords"));
    m_grid->setAccessibleName(QString::fromUtf8(table.worksheet));
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setAlternatingRowColors(true);
    // Since the export reads its texts back from the grid, letting the user edit cells would
    // change what goes into the file.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    // The grid's corner button selects every row.
    if (auto *corner = m_grid->findChild<QAbstractButton *>())
        corner->setAccessibleName(QStringLiteral("Seleziona tutto"));
    m_grid->setStyleSheet(QStringLiteral("QTableWidget { alternate-background-color: #EAF2F2; }"
                                         "QHeaderView::section { background: #008080; color: white; "
                                         "font-weight: bold; padding: 3px; border: 1px solid #006666; }"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_info);

    setFixedSize(1100, 640);
    applyAccessibleNames(this);
}

// Needs m_hints to exist already. The button is a child of the window, which deletes it; the
// caller still has to place it in a layout and connect it.
QToolButton *ExportWindow::tool(const QString &name, const QString &icon, const QString &hint) {
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(Icons::icon(icon, 40));
    button->setIconSize(QSize(40, 40));
    button->setAutoRaise(true);
    m_hints->add(button, hint);
    return button;
}

QString ExportWindow::filePath() const {
    return m_context.file(QString::fromUtf8(m_table.spreadsheetFile));
}

// Qt can deliver this event more than once, for instance when the window is closed and shown
// again, and each time the archive is read afresh.
void ExportWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    fillGrid();
}

void ExportWindow::fillGrid() {
    const RegistryExport::Rows rows =
        RegistryExport::read(m_table, m_context.file(QString::fromUtf8(m_table.archiveFile)));
    // Going through zero rows deletes the items of an earlier fill, so no old text survives in a
    // cell that the new read leaves unset.
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(rows.cells.size()));
    for (int r = 0; r < rows.cells.size(); ++r) {
        // positions runs parallel to cells: entry r of both describes the same record. The
        // position takes column 0, so cell c lands in column c + 1.
        m_grid->setItem(r, 0, new QTableWidgetItem(QString::number(rows.positions.at(r))));
        const QStringList &cells = rows.cells.at(r);
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(r, c + 1, new QTableWidgetItem(cells.at(c)));
    }
    // Columns as wide as their header and cells, within reason: long texts scroll.
    m_grid->resizeColumnsToContents();
    // Adds 12 pixels of room and then caps the result: a column measured at 100 becomes 112, one
    // measured at 400 becomes 320.
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnWidth(c, qMin(m_grid->columnWidth(c) + 12, 320));
    // Reported after the grid is filled, so whatever rows the read returned are on display behind
    // the message.
    if (!rows.ok)
        m_context.messages.error(this, Msg::kArchiveFailure);
}

// Exports the archive as it was when the grid was last filled; changes stored since then are not
// included.
void ExportWindow::cmdEsportaClick() {
    if (!m_context.messages.question(this, RegistryExport::kConfirm))
        return;
    QList<QStringList> rows;
    rows.reserve(m_grid->rowCount());
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QStringList cells;
        // Starts at 1 to leave out the position, which belongs to the screen and not to the
        // spreadsheet.
        for (int c = 1; c < m_grid->columnCount(); ++c) {
            // A cell that was never set has no item. It becomes an empty string so that the cells
            // after it stay under their own headings.
            const QTableWidgetItem *item = m_grid->item(r, c);
            cells.append(item ? item->text() : QString());
        }
        rows.append(cells);
    }
    const QString path = filePath();
    // A failed write ends here, so the offer to open the file is made only after a successful one.
    if (!RegistryExport::write(m_table, path, rows)) {
        m_context.messages.plain(this, Msg::kExportSpreadsheetFailure);
        return;
    }
    // The path is wrapped in quotes so that a folder name with spaces stays a single argument.
    if (m_context.messages.question(this, RegistryExport::kDone))
        m_context.opener.open(u'"' + path + u'"');
}

void ExportWindow::cmdGuidaClick() {
    m_context.shared.help(m_context, this, QString::fromUtf8(m_table.helpTitle),
                          RegistryExport::helpText(m_table));
}

void ExportWindow::cmdEsciClick() {
    close();
}

// The base constructor has already finished when the object name is set, so code placed there
// cannot rely on it.
TfrmExpLocatori::TfrmExpLocatori(AppContext &context, QWidget *parent)
    : ExportWindow(context, RegistryExport::kLandlords, parent) {
    setObjectName(QStringLiteral("TfrmExpLocatori"));
}

TfrmExpConduttori::TfrmExpConduttori(AppContext &context, QWidget *parent)
    : ExportWindow(context, RegistryExport::kTenants, parent) {
    setObjectName(QStringLiteral("TfrmExpConduttori"));
}

TfrmExpImmobili::TfrmExpImmobili(AppContext &context, QWidget *parent)
    : ExportWindow(context, RegistryExport::kProperties, parent) {
    setObjectName(QStringLiteral("TfrmExpImmobili"));
}
