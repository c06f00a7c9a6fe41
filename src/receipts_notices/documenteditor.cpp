#include "receipts_notices/documenteditor.h"

#include "common/datetext.h"
#include "common/decimal.h"
#include "common/messages.h"
#include "common/text.h"
#include "receipts_notices/core/amounts.h"
#include "receipts_notices/core/archives.h"
#include "receipts_notices/core/doclists.h"
#include "receipts_notices/core/records.h"
#include "receipts_notices/printwindow.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/list/documentlistwindows.h"
#include "ui/yeararchive/editorparts.h"
#include "ui/yeararchive/numberingdialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kIniFile = QStringLiteral("Casalvo.ini");
const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QStringList kBolloItems{
    QStringLiteral("Documento soggetto a imposta di bollo in base alle normative vigenti."),
    QStringLiteral(
        "Esente da imposta di bollo ai sensi della Tabella B del DPR 26/10/1972, n. 642, art. 27-bis."),
};

QString two(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString amountName(int row) {
    return QStringLiteral("txtImporto") + two(row);
}

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &icon, int size = 34) {
    return EditorParts::pictureButton(parent, name, icon, size);
}

using EditorParts::caption;
using EditorParts::section;

} // namespace

QList<FormField> DocumentEditor::fieldTable(const YearArchive &archive) {
    using F = FormField;
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    constexpr Qt::Alignment right = Qt::AlignRight;
    struct Row {
        const char *name;
        const char *caption;
        F::Kind kind;
        Qt::Alignment align;
        F::Rule rule;
        int returnOrder;
    };
    // Widths are the record's, filled in below. The ISTAT row follows line 1 in the Return chain.
    static const Row rows[] = {
        {"txtData", "Data emissione:", F::Edit, centre, F::Plain, 20},
        {"txtUfficioTer", "Ufficio territoriale:", F::Edit, {}, F::Plain, 30},
        {"txtDataStipula", "Data stipula:", F::Edit, {}, F::Plain, 40},
        {"txtDataReg", "Data registrazione:", F::Edit, {}, F::Plain, 50},
        {"txtCodContratto", "Codice identificativo del contratto:", F::Edit, {}, F::Plain, 60},
        {"txtDurataCon", "Durata contratto:", F::Edit, {}, F::Plain, 70},
        {"txtScadeRata", "SCADENZA RATA:", F::Edit, {}, F::Plain, 75},
        {"txtCognomeLoc01", "Cognome Locatore:", F::Edit, {}, F::Plain, 80},
        {"txtNomeLoc01", "Nome Locatore:", F::Edit, {}, F::Plain, 90},
        {"txtCodFiscLoc01", "Cod. Fiscale Locatore:", F::Edit, {}, F::UpperOnRelease, 100},
        {"txtCognomeCon01", "Cognome Conduttore:", F::Edit, {}, F::Plain, 110},
        {"txtNomeCon01", "Nome Conduttore:", F::Edit, {}, F::Plain, 120},
        {"txtCodFiscCon01", "Cod. Fiscale Conduttore:", F::Edit, {}, F::UpperOnRelease, 130},
        {"txtImmobile", "Descrizione unità immobiliare locata:", F::Edit, {}, F::Plain, 140},
        {"txtNote", "Note:", F::Edit, {}, F::Plain, 150},
        {"txtPercIstat", "ISTAT:", F::Edit, centre, F::Amount, 162},
        {"txtIstat", "Importo ISTAT", F::Edit, right, F::Amount, 163},
        {"txtImpLettere", "Euro:", F::ReadOnly, right, F::Plain, 0},
        {"txtCents", "Centesimi", F::ReadOnly, centre, F::Plain, 0},
        {"txtBollo", "Bollo:", F::DropDown, {}, F::Plain, 900},
    };
    QList<FormField> table{
        {archive.numberControl, archive.editor.numberLabel, 0, F::Edit, centre, F::Plain, 10},
        {archive.totalControl, QString(), 0, F::Total, Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("chkSaldata"), archive.editor.paidText, 0, F::Check},
    };
    for (const Row &r : rows)
        table.append({QString::fromUtf8(r.name), QString::fromUtf8(r.caption), 0, r.kind, r.align, r.rule,
                      r.returnOrder});
    table << lineRows().fields();
    // Widths are the archive's; a field the record does not hold is not on this kind's window.
    QList<FormField> out;
    for (FormField &f : table) {
        f.width = archive.widthOf(f.name.toStdString());
        if (f.width == 0)
            continue;
        if (f.kind == F::DropDown)
            f.items = kBolloItems;
        if (f.kind == F::Total)
            f.fedBy = amountName(1); // a total too long for its field sends the user to the lines
        out << f;
    }
    return out;
}

FormRows DocumentEditor::lineRows() {
    FormRows rows;
    rows.cells = {
        {QStringLiteral("txtCausale%1"), QStringLiteral("Causale riga %1"), 120},
        {QStringLiteral("impMag%1"), {}, 0, FormField::Edit, {}, FormField::Plain, 0, true},
        {QStringLiteral("txtImporto%1"), QStringLiteral("Importo riga %1"), 10, FormField::Edit,
         Qt::AlignRight, FormField::Amount, 96},
    };
    rows.count = 8;
    rows.perColumn = 4; // lines 1 to 4 on the left, 5 to 8 on the right
    rows.firstReturn = 160;
    rows.returnStep = 10;
    rows.roomAfter = {1}; // the ISTAT row
    return rows;
}

DocumentEditor::DocumentEditor(AppContext &context, const YearArchive &archive, QWidget *parent)
    : WorkWindow(context, archive.editor.caption, parent), m_archive(archive) {
    setProperty("className", archive.editor.className);
    m_form = new Form(this, fieldTable(archive));
    // Before storing, a text that is no number is left as typed, so the compute action
    // names it instead of a silent zero taking its place.
    m_form->setAmountNormaliser(DocumentAmounts::normalizeField, [](QStringView text) {
        return Decimal::parse(Text::trim(text)) ? DocumentAmounts::normalizeField(text) : text.toString();
    });
    m_form->setHelp(
        [this] { m_context.shared.help(m_context, this, m_archive.helpTitle, m_archive.helpText); });
    build();
    m_form->applyRules([this](QLineEdit *amount) {
        // Any key in an amount field makes the computed totals stale.
        blankTotals(amount->objectName() == u"txtPercIstat");
    });
    // The Return chain, and the same order for Tab with the buttons and the computed fields.
    QList<QWidget *> tabOrder = m_form->returnChain();
    tabOrder.insert(tabOrder.size() - 1, findChild<QWidget *>(QStringLiteral("cmdCalcola")));
    tabOrder << m_form->control(QStringLiteral("txtImpLettere"))
             << m_form->control(QStringLiteral("txtCents"))
             << findChild<QWidget *>(QStringLiteral("cmdIstat"))
             << m_form->control(QStringLiteral("chkSaldata"));
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    bind();
    applyAccessibleNames(this);
    setOpensMaximised(this);
    clearDocument();
}

void DocumentEditor::build() {
    setStyleSheet(QStringLiteral(
        "DocumentEditor { background: #DCE3EC; }"
        "QFrame#panPrincipale { background: #F7F9FC; border: 1px solid #9AA8BA; border-radius: 4px; }"
        "QFrame[section=\"true\"] { background: white; border: 1px solid #C8D2DE; border-radius: 4px; }"
        "QFrame[section=\"true\"] QLabel { border: none; background: transparent; }"
        "QLabel[heading=\"true\"] { color: #24476B; font-weight: bold; }"
        "QFrame#panToolbar { background: #EEF2F7; border: 1px solid #C8D2DE; border-radius: 4px; }"
        "QLabel#lblPosizione { font-weight: bold; background: white; border: 1px solid #9AA8BA; "
        "  border-radius: 3px; }"
        "QFrame#panStato { background: #EEF2F7; border: 1px solid #C8D2DE; border-radius: 4px; }"
        "QLabel#panInfo { color: #24476B; }"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panPrincipale"));
    panel->setFixedSize(995, 692);

    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel, 1, 1);
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);
    layout->addWidget(buildToolbar());
    layout->addWidget(buildDocumentArea(), 1);

    // Status bar: the hint text and the paid box.
    auto *statusBar = new QFrame(panel);
    statusBar->setObjectName(QStringLiteral("panStato"));
    auto *status = new QHBoxLayout(statusBar);
    status->setContentsMargins(8, 3, 8, 3);
    m_status = new QLabel(kReady, statusBar);
    m_status->setObjectName(QStringLiteral("panInfo"));
    status->addWidget(m_status, 1);
    status->addWidget(m_form->makeControl(QStringLiteral("chkSaldata"), statusBar));
    layout->addWidget(statusBar);

    // Hidden labels read and written by the year window and the secondary windows.
    const auto hidden = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->hide();
        return l;
    };
    hidden(QStringLiteral("lblFile"), QString());
    hidden(QStringLiteral("lblAnno"), QString());
    hidden(QStringLiteral("lblInizio"), QStringLiteral("1"));
    hidden(QStringLiteral("txtTotImporti"), QString());

    m_form->hints(m_status);
    m_form->addHints(m_archive.editor.hints);
}

QWidget *DocumentEditor::buildToolbar() {
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("panToolbar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(2);
    // Search, unpaid list, export and summaries open their own windows, built separately.
    const QList<Form::Tool> tools{
        {QStringLiteral("cmdNuovo"), {}, QStringLiteral("nuovo")},
        {QStringLiteral("cmdSalva"), {}, QStringLiteral("salva")},
        {QStringLiteral("cmdTrova"), {}, QStringLiteral("trova")},
        {QStringLiteral("cmdSospese"), {}, QStringLiteral("sospese")},
        {},
        {QStringLiteral("cmdImporta"), {}, QStringLiteral("importa")},
        {},
        {QStringLiteral("cmdAnteprima"), {}, QStringLiteral("anteprima")},
        {QStringLiteral("cmdStampa"), {}, QStringLiteral("stampa")},
        {},
        {QStringLiteral("cmdPrimo"), {}, QStringLiteral("primo")},
        {QStringLiteral("cmdIndietro"), {}, QStringLiteral("indietro")},
        {QStringLiteral("lblPosizione"), {}, {}},
        {QStringLiteral("cmdAvanti"), {}, QStringLiteral("avanti")},
        {QStringLiteral("cmdUltimo"), {}, QStringLiteral("ultimo")},
        {},
        {QStringLiteral("cmdNumerazione"), {}, QStringLiteral("numerazione")},
        {QStringLiteral("cmdEsporta"), {}, QStringLiteral("esporta")},
        {},
        {QStringLiteral("cmdRiepMensile"), {}, QStringLiteral("mensile")},
        {QStringLiteral("cmdRiepTrimestrale"), {}, QStringLiteral("trimestrale")},
        {QStringLiteral("cmdRiepAnnuale"), {}, QStringLiteral("annuale")},
        {QStringLiteral("|"), {}, {}},
        {QStringLiteral("cmdGuida"), {}, QStringLiteral("guida")},
        {QStringLiteral("cmdEsci"), {}, QStringLiteral("esci")},
    };
    using Move = CardNavigation::Move;
    const QHash<QString, std::function<void()>> actions{
        {QStringLiteral("cmdNuovo"), [this] { newDocument(); }},
        {QStringLiteral("cmdSalva"), [this] { m_binding->save(); }},
        {QStringLiteral("cmdTrova"), [this] { openSearch(); }},
        {QStringLiteral("cmdSospese"), [this] { openUnpaid(); }},
        {QStringLiteral("cmdRiepMensile"), [this] { openSummary(DocumentList::Span::Month); }},
        {QStringLiteral("cmdRiepTrimestrale"), [this] { openSummary(DocumentList::Span::Quarter); }},
        {QStringLiteral("cmdRiepAnnuale"), [this] { openSummary(DocumentList::Span::Year); }},
        {QStringLiteral("cmdEsporta"), [this] { openExport(); }},
        {QStringLiteral("cmdImporta"), [this] { importProperty(); }},
        {QStringLiteral("cmdAnteprima"), [this] { preview(); }},
        {QStringLiteral("cmdStampa"), [this] { print(); }},
        {QStringLiteral("cmdPrimo"), [this] { m_binding->navigate(Move::First); }},
        {QStringLiteral("cmdIndietro"), [this] { m_binding->navigate(Move::Previous); }},
        {QStringLiteral("cmdAvanti"), [this] { m_binding->navigate(Move::Next); }},
        {QStringLiteral("cmdUltimo"), [this] { m_binding->navigate(Move::Last); }},
        {QStringLiteral("cmdNumerazione"), [this] { openNumbering(); }},
        {QStringLiteral("cmdGuida"), [this] { showHelp(); }},
        {QStringLiteral("cmdEsci"), [this] { close(); }},
    };
    Form::ToolLook look;
    look.icon = [](const QString &key) { return Icons::icon(key, 28, Icons::Look::Painted); };
    look.iconSize = 26;
    look.buttonSize = 34;
    look.focus = Qt::NoFocus;
    look.gapSpacing = 4;
    look.gapColour = QStringLiteral("#B7C2D0");
    m_form->addTools(row, bar, tools, look, actions, &m_position);
    m_position->setFixedSize(64, 26);
    m_position->setAccessibleName(QStringLiteral("Posizione in archivio"));
    return bar;
}

QWidget *DocumentEditor::buildDocumentArea() {
    const YearArchive &info = m_archive;
    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    const auto make = [this](QWidget *parent, const QString &name) {
        return m_form->makeControl(name, parent);
    };
    const auto captionOf = [this](const auto &nameOrWidget) {
        if constexpr (std::is_convertible_v<decltype(nameOrWidget), QString>)
            return m_form->field(nameOrWidget)->caption;
        else
            return m_form->field(nameOrWidget->objectName())->caption;
    };
    const auto heading = EditorParts::heading;

    // Number and date.
    {
        QFrame *f = section(area, QStringLiteral("panNumero"));
        auto *row = new QHBoxLayout(f);
        row->setContentsMargins(10, 8, 10, 8);
        QWidget *number = make(f, info.numberControl);
        QWidget *date = make(f, QStringLiteral("txtData"));
        for (QWidget *e : {number, date}) {
            QFont bold = e->font();
            bold.setBold(true);
            e->setFont(bold);
        }
        number->setFixedWidth(130);
        date->setFixedWidth(120);
        QLabel *numberCaption = caption(f, captionOf(info.numberControl), number);
        QFont big = numberCaption->font();
        big.setBold(true);
        big.setPointSizeF(big.pointSizeF() + 1.5);
        numberCaption->setFont(big);
        numberCaption->setStyleSheet(QStringLiteral("color: #24476B;"));
        row->addWidget(numberCaption);
        row->addWidget(number);
        row->addSpacing(30);
        QLabel *dateCaption = caption(f, captionOf(QStringLiteral("txtData")), date);
        dateCaption->setFont(big);
        dateCaption->setStyleSheet(QStringLiteral("color: #24476B;"));
        row->addWidget(dateCaption);
        row->addWidget(date);
        QToolButton *today = pictureButton(f, QStringLiteral("impOggi"), QStringLiteral("oggi"), 28);
        connect(today, &QToolButton::clicked, this, &DocumentEditor::setToday);
        row->addWidget(today);
        row->addStretch(1);
        layout->addWidget(f);
    }

    // Contract.
    {
        QFrame *f = section(area, QStringLiteral("panContratto"));
        auto *grid = new QGridLayout(f);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(7);
        grid->addWidget(heading(f, QStringLiteral("Contratto di locazione")), 0, 0, 1, 6);
        QWidget *office = make(f, QStringLiteral("txtUfficioTer"));
        QWidget *signing = make(f, QStringLiteral("txtDataStipula"));
        QWidget *registration = make(f, QStringLiteral("txtDataReg"));
        QWidget *code = make(f, QStringLiteral("txtCodContratto"));
        QWidget *term = make(f, QStringLiteral("txtDurataCon"));
        grid->addWidget(caption(f, captionOf(office), office), 1, 0);
        grid->addWidget(office, 1, 1);
        grid->addWidget(caption(f, captionOf(signing), signing), 1, 2);
        grid->addWidget(signing, 1, 3);
        grid->addWidget(caption(f, captionOf(registration), registration), 1, 4);
        grid->addWidget(registration, 1, 5);
        grid->addWidget(caption(f, captionOf(code), code), 2, 0);
        grid->addWidget(code, 2, 1);
        grid->addWidget(caption(f, captionOf(term), term), 2, 2);
        if (hasDueDate(m_archive)) {
            QWidget *due = make(f, QStringLiteral("txtScadeRata"));
            grid->addWidget(term, 2, 3);
            QLabel *dueCaption = caption(f, captionOf(due), due);
            dueCaption->setStyleSheet(QStringLiteral("font-weight: bold; color: #8B1A1A;"));
            grid->addWidget(dueCaption, 2, 4);
            grid->addWidget(due, 2, 5);
        } else {
            grid->addWidget(term, 2, 3, 1, 3);
        }
        grid->setColumnStretch(1, 3);
        grid->setColumnStretch(3, 2);
        grid->setColumnStretch(5, 2);
        layout->addWidget(f);
    }

    // Landlord and tenant.
    {
        QFrame *f = section(area, QStringLiteral("panParti"));
        auto *grid = new QGridLayout(f);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(7);
        grid->addWidget(heading(f, QStringLiteral("Locatore e Conduttore")), 0, 0, 1, 8);
        int r = 1;
        for (const char *party : {"Loc01", "Con01"}) {
            const QString suffix = QLatin1String(party);
            QWidget *surname = make(f, QStringLiteral("txtCognome") + suffix);
            QWidget *name = make(f, QStringLiteral("txtNome") + suffix);
            QWidget *code = make(f, QStringLiteral("txtCodFisc") + suffix);
            code->setFixedWidth(170);
            grid->addWidget(caption(f, captionOf(surname), surname), r, 0);
            grid->addWidget(surname, r, 1);
            grid->addWidget(caption(f, captionOf(name), name), r, 2);
            grid->addWidget(name, r, 3);
            grid->addWidget(caption(f, captionOf(code), code), r, 4);
            grid->addWidget(code, r, 5);
            const QString buttonName = QStringLiteral("btnCodFisc") + suffix;
            QToolButton *check = pictureButton(f, buttonName, QStringLiteral("codfisc"), 28);
            connect(check, &QToolButton::clicked, this,
                    [this, suffix] { checkTaxCode(QStringLiteral("txtCodFisc") + suffix); });
            grid->addWidget(check, r, 6);
            ++r;
        }
        QToolButton *logo = pictureButton(f, QStringLiteral("btnLogo"), QStringLiteral("logo"), 28);
        connect(logo, &QToolButton::clicked, this, &DocumentEditor::editLogo);
        grid->addWidget(logo, 1, 7);
        grid->setColumnStretch(1, 3);
        grid->setColumnStretch(3, 3);
        layout->addWidget(f);
    }

    // Property and notes.
    {
        QFrame *f = section(area, QStringLiteral("panImmobile"));
        auto *grid = new QGridLayout(f);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(7);
        QWidget *property = make(f, QStringLiteral("txtImmobile"));
        QWidget *notes = make(f, QStringLiteral("txtNote"));
        grid->addWidget(caption(f, captionOf(property), property), 0, 0);
        grid->addWidget(property, 0, 1);
        grid->addWidget(caption(f, captionOf(notes), notes), 1, 0);
        grid->addWidget(notes, 1, 1);
        layout->addWidget(f);
    }

    // The eight lines (the rows block), the ISTAT row and the total.
    {
        QFrame *f = section(area, QStringLiteral("panCausali"));
        auto *grid = new QGridLayout(f);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(7);
        for (int side = 0; side < 2; ++side) {
            const int c = side * 4;
            QLabel *h1 = heading(f, QStringLiteral("Causale:"));
            QLabel *h2 = heading(f, QStringLiteral("Importo:"));
            h2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(h1, 0, c, 1, 2);
            grid->addWidget(h2, 0, c + 2);
        }
        grid->setColumnMinimumWidth(3, 18);
        m_form->placeRows(lineRows(), grid, 1, 0, f, [this](const QString &name, QWidget *parent) {
            QToolButton *pick = pictureButton(parent, name, QStringLiteral("voci"), 26);
            const int row = name.right(2).toInt();
            connect(pick, &QToolButton::clicked, this, [this, row] { pickItem(row); });
            return pick;
        });
        // The ISTAT row, under the rent line.
        {
            auto *istatRow = new QHBoxLayout;
            istatRow->setSpacing(6);
            QWidget *percent = make(f, QStringLiteral("txtPercIstat"));
            percent->setFixedWidth(70);
            QLabel *istatCaption = caption(f, captionOf(percent), percent);
            istatCaption->setStyleSheet(QStringLiteral("font-weight: bold;"));
            istatRow->addWidget(istatCaption);
            istatRow->addWidget(percent);
            istatRow->addWidget(new QLabel(QStringLiteral("%"), f));
            QToolButton *web = pictureButton(f, QStringLiteral("webIstat"), QStringLiteral("web"), 26);
            connect(web, &QToolButton::clicked, this, &DocumentEditor::openIstatPage);
            istatRow->addWidget(web);
            istatRow->addStretch(1);
            auto *istatButton = new QPushButton(QStringLiteral("Calcola >>"), f);
            istatButton->setObjectName(QStringLiteral("cmdIstat"));
            istatButton->setAutoDefault(true);
            connect(istatButton, &QPushButton::clicked, this, &DocumentEditor::computeIstat);
            istatRow->addWidget(istatButton);
            grid->addLayout(istatRow, 2, 0, 1, 2);
            QWidget *istat = make(f, QStringLiteral("txtIstat"));
            istat->setFixedWidth(96);
            istat->setAccessibleName(captionOf(istat));
            grid->addWidget(istat, 2, 2);
        }
        // The total, under lines 5 to 8.
        auto *compute = new QPushButton(QStringLiteral("Calcola totale >>"), f);
        compute->setObjectName(QStringLiteral("cmdCalcola"));
        compute->setAutoDefault(true);
        connect(compute, &QPushButton::clicked, this, &DocumentEditor::computeTotals);
        grid->addWidget(compute, 5, 4, 1, 2, Qt::AlignRight);
        auto *total = static_cast<QLabel *>(make(f, info.totalControl));
        total->setText(QStringLiteral("0,00"));
        total->setFixedWidth(96);
        total->setStyleSheet(
            QStringLiteral("QLabel { font-weight: bold; background: #FFF8DC; "
                           "border: 1px solid #B9A46A; border-radius: 2px; padding: 3px 4px; }"));
        grid->addWidget(total, 5, 6);
        grid->setColumnStretch(0, 1);
        grid->setColumnStretch(4, 1);
        layout->addWidget(f);
    }

    // Stamp duty and the total in words.
    {
        QFrame *f = section(area, QStringLiteral("panPiede"));
        auto *grid = new QGridLayout(f);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(7);
        QWidget *bollo = make(f, QStringLiteral("txtBollo"));
        grid->addWidget(caption(f, captionOf(bollo), bollo), 0, 0);
        grid->addWidget(bollo, 0, 1, 1, 3);
        QWidget *words = make(f, QStringLiteral("txtImpLettere"));
        QWidget *cents = make(f, QStringLiteral("txtCents"));
        cents->setFixedWidth(40);
        cents->setAccessibleName(QStringLiteral("Centesimi"));
        for (QWidget *e : {words, cents})
            e->setStyleSheet(QStringLiteral("QLineEdit { background: #F1F4F8; font-weight: bold; }"));
        grid->addWidget(caption(f, captionOf(words), words), 1, 0);
        grid->addWidget(words, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("/"), f), 1, 2);
        grid->addWidget(cents, 1, 3);
        grid->setColumnStretch(1, 1);
        layout->addWidget(f);
    }
    return area;
}

void DocumentEditor::bind() {
    ArchiveBinding::Def def;
    def.path = [this] { return archivePath(); };
    def.recordSize = m_archive.recordSize();
    def.validate = [this] {
        if (!computeTotals())
            return false;
        if (const auto failure = DocumentArchive::check(document())) {
            warnAt(failure->control, failure->message);
            return false;
        }
        return true;
    };
    def.write = [this] { return DocumentArchive::toRecord(document()); };
    def.read = [this](const QByteArray &bytes) { showValues(DocumentArchive::fromRecord(m_archive, bytes)); };
    // The first browsing button reports an unreadable archive as a warning, the others as an error.
    using S = ArchiveBinding::Severity;
    def.messages.browseFailure = {S::Warning, S::Error, S::Error, S::Error};
    m_binding = new ArchiveBinding(this, m_context, *m_form, m_position, def);
}

void DocumentEditor::blankTotals(bool alsoIstat) {
    setText(m_archive.totalControl, QStringLiteral("0,00"));
    setText(QStringLiteral("txtImpLettere"), QString());
    setText(QStringLiteral("txtCents"), QString());
    if (alsoIstat)
        setText(QStringLiteral("txtIstat"), QString());
}

QString DocumentEditor::text(const QString &control) const {
    return m_form->text(control);
}

void DocumentEditor::setText(const QString &control, const QString &value) {
    m_form->setText(control, value);
}

Document DocumentEditor::document() const {
    Document d{&m_archive, {}};
    for (const ArchiveField &field : m_archive.fields) {
        const QString name = QString::fromLatin1(field.control);
        d.set(name, name == kPaidControl ? (m_form->isChecked(name) ? kPaidYes : kPaidNo) : text(name));
    }
    d.set(QStringLiteral("txtTotImporti"), text(QStringLiteral("txtTotImporti")));
    return d;
}

void DocumentEditor::showDocument(const Document &document, qint64 position) {
    showValues(document);
    m_binding->setPosition(position);
}

void DocumentEditor::showValues(const Document &document) {
    for (const ArchiveField &field : m_archive.fields) {
        const QString name = QString::fromLatin1(field.control);
        const QString value = Text::trim(document.value(name));
        if (name == kPaidControl) {
            if (value == kPaidYes)
                m_form->setChecked(name, true);
            else if (value == kPaidNo)
                m_form->setChecked(name, false);
        } else {
            setText(name, value);
        }
    }
}

void DocumentEditor::openYear(const QString &archivePath, const QString &year) {
    setText(QStringLiteral("lblFile"), archivePath);
    setText(QStringLiteral("lblAnno"), Text::trim(year));
    setWindowTitle(m_archive.editor.yearTitle + Text::trim(year));
}

QString DocumentEditor::archivePath() const {
    return Text::trim(text(QStringLiteral("lblFile")));
}

qint64 DocumentEditor::position() const {
    return qMax<qint64>(0, m_binding->position());
}

void DocumentEditor::showEvent(QShowEvent *event) {
    if (!event->spontaneous())
        clearDocument();
    WorkWindow::showEvent(event);
}

void DocumentEditor::clearDocument() {
    for (const FormField &f : m_form->fields()) {
        if (f.kind == FormField::Edit || f.kind == FormField::ReadOnly)
            setText(f.name, QString());
    }
    setText(m_archive.totalControl, QStringLiteral("0,00"));
    setText(QStringLiteral("txtBollo"), kBolloItems.first());
    m_form->setChecked(QStringLiteral("chkSaldata"), false);
    m_binding->setPosition(0);
}

void DocumentEditor::warnAt(const QString &control, const QString &message) {
    m_context.messages.warning(this, message);
    if (QWidget *w = m_form->control(control))
        w->setFocus();
}

void DocumentEditor::newDocument() {
    const std::optional<DocumentArchive::Proposal> proposal =
        DocumentArchive::propose(m_archive, m_context.file(kIniFile), archivePath(), m_context.clock.today());
    if (!proposal) {
        m_context.messages.error(this, Msg::kArchiveFailure);
        return;
    }
    setText(QStringLiteral("lblInizio"), proposal->setting);
    clearDocument();
    setText(m_archive.numberControl, proposal->number);
    setText(QStringLiteral("txtData"), DateText::format(m_context.clock.today()));
    m_form->control(QStringLiteral("txtUfficioTer"))->setFocus();
}

bool DocumentEditor::computeTotals() {
    std::array<QString, 8> lines;
    for (int row = 1; row <= 8; ++row)
        lines[size_t(row - 1)] = text(amountName(row));
    const DocumentAmounts::Totals totals = DocumentAmounts::compute(lines, text(QStringLiteral("txtIstat")));
    if (!totals.ok()) {
        // No total is shown beside words of an earlier one.
        blankTotals(false);
        warnAt(totals.unreadable < 8 ? amountName(totals.unreadable + 1) : QStringLiteral("txtIstat"),
               ReceiptMsg::kUnreadableAmount);
        return false;
    }
    setText(m_archive.totalControl, totals.total);
    setText(QStringLiteral("txtTotImporti"), totals.totalWithoutIstat);
    setText(QStringLiteral("txtCents"), totals.cents);
    setText(QStringLiteral("txtImpLettere"), totals.words);
    return true;
}

void DocumentEditor::computeIstat() {
    using R = DocumentAmounts::IstatResult;
    const R r = DocumentAmounts::istatAdjustment(text(amountName(1)), text(QStringLiteral("txtPercIstat")));
    switch (r.status) {
    case R::MissingPercent:
        warnAt(QStringLiteral("txtPercIstat"), ReceiptMsg::kIstatMissingPercent);
        break;
    case R::MissingRent:
        warnAt(amountName(1), ReceiptMsg::kIstatMissingRent);
        break;
    case R::UnreadablePercent:
        warnAt(QStringLiteral("txtPercIstat"), ReceiptMsg::kUnreadableAmount);
        break;
    case R::UnreadableRent:
        warnAt(amountName(1), ReceiptMsg::kUnreadableAmount);
        break;
    case R::Ok:
        setText(QStringLiteral("txtIstat"), r.adjustment);
        break;
    }
}

void DocumentEditor::importProperty() {
    m_context.shared.searchProperty(m_context, this, m_archive.callerKey);
}

void DocumentEditor::preview() {
    if (!computeTotals())
        return;
    PrintWindow window(m_context, *this, PrintWindow::Mode::Preview, this);
    m_context.dialogs.run(window);
}

void DocumentEditor::print() {
    if (!computeTotals())
        return;
    PrintWindow window(m_context, *this, PrintWindow::Mode::Print, this);
    m_context.dialogs.run(window);
}

void DocumentEditor::openNumbering() {
    NumberingDialog dialog(m_context, m_archive, this);
    dialog.setCallerKey(m_archive.callerKey);
    dialog.setWindowTitle(m_archive.numbering.title);
    m_context.dialogs.run(dialog);
}

DocumentLoader DocumentEditor::loader() {
    return [this](qint64 position) {
        const std::optional<Document> stored = DocumentArchive::load(m_archive, archivePath(), position);
        if (!stored) {
            m_context.messages.plain(this, Msg::kArchiveFailure);
            return;
        }
        showDocument(*stored, position);
    };
}

void DocumentEditor::openSearch() {
    DocumentSearchWindow window(m_context, listKind(m_archive), archivePath(), loader(), this);
    window.setCallerKey(m_archive.callerKey);
    m_context.dialogs.run(window);
}

void DocumentEditor::openUnpaid() {
    UnpaidDocumentsWindow window(m_context, listKind(m_archive), archivePath(), loader(), this);
    m_context.dialogs.run(window);
}

void DocumentEditor::openSummary(DocumentList::Span span) {
    DocumentSummaryWindow window(m_context, listKind(m_archive), span, archivePath(), this);
    window.setYear(Text::trim(text(QStringLiteral("lblAnno"))));
    m_context.dialogs.run(window);
}

void DocumentEditor::openExport() {
    DocumentExportWindow window(m_context, listKind(m_archive), archivePath(), this);
    m_context.dialogs.run(window);
}

void DocumentEditor::pickItem(int row) {
    m_context.shared.pickExpenseItem(m_context, this, m_archive.pickerKeyPrefix + two(row));
}

void DocumentEditor::editLogo() {
    m_context.shared.editLogo(m_context, this);
}

void DocumentEditor::checkTaxCode(const QString &control) {
    m_context.shared.checkTaxCode(m_context, this, Text::trim(text(control)));
}

void DocumentEditor::openIstatPage() {
    m_context.opener.open(istatRevaluationAddress());
}

void DocumentEditor::showHelp() {
    m_form->showHelp();
}

void DocumentEditor::setToday() {
    setText(QStringLiteral("txtData"), DateText::format(m_context.clock.today()));
}
