#include "receipts_notices/documenteditor.h"

#include "common/datetext.h"
#include "common/messages.h"
#include "common/text.h"
#include "receipts_notices/core/amounts.h"
#include "receipts_notices/core/records.h"
#include "receipts_notices/kindtexts.h"
#include "receipts_notices/numberingdialog.h"
#include "receipts_notices/printwindow.h"
#include "ui/controltext.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keyrules.h"

#include <QCheckBox>
#include <QComboBox>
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

const QString kIniFile = QStringLiteral("Casalvo.ini");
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

QString causaleName(int row) {
    return QStringLiteral("txtCausale") + two(row);
}

// The highlight frame of a field: its name with "eff" in place of "txt".
QString frameName(const QString &field) {
    return QStringLiteral("eff") + field.mid(3);
}

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &icon, int size = 34) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(Icons::icon(icon, 28, Icons::Look::Painted));
    b->setIconSize(QSize(size - 8, size - 8));
    b->setFixedSize(size, size);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QFrame *section(QWidget *parent, const QString &name) {
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setProperty("section", true);
    return f;
}

QLabel *caption(QWidget *parent, const QString &text, QWidget *buddy = nullptr) {
    auto *l = new QLabel(text, parent);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

bool isEditingKey(const QKeyEvent *key) {
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    const QString text = key->text();
    if (text.size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = text[0];
    return (c >= u'0' && c <= u'9') || c == u',' || c == u'-';
}

} // namespace

DocumentEditor::DocumentEditor(AppContext &context, DocKind kind, QWidget *parent)
    : WorkWindow(context, kindTexts(kind).editorCaption, parent), m_kind(kind) {
    setProperty("className", kindTexts(kind).editorClass);
    build();
    setupFields();
    applyAccessibleNames(this);
    setOpensMaximised(this);
    clearDocument();
}

QLineEdit *DocumentEditor::edit(const QString &name) const {
    return m_edits.value(name);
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
    m_status = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), statusBar);
    m_status->setObjectName(QStringLiteral("panInfo"));
    m_paid = new QCheckBox(kindTexts(m_kind).paidText, statusBar);
    m_paid->setObjectName(QStringLiteral("chkSaldata"));
    status->addWidget(m_status, 1);
    status->addWidget(m_paid);
    layout->addWidget(statusBar);

    // Hidden labels read and written by the year window and the secondary windows.
    const auto hidden = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->hide();
        return l;
    };
    m_file = hidden(QStringLiteral("lblFile"), QString());
    m_year = hidden(QStringLiteral("lblAnno"), QString());
    m_start = hidden(QStringLiteral("lblInizio"), QStringLiteral("1"));
    m_totalWithoutIstat = hidden(QStringLiteral("txtTotImporti"), QString());

    auto *hints = new StatusHints(this, m_status);
    for (const auto &[control, hint] : kindTexts(m_kind).hints) {
        if (auto *w = findChild<QWidget *>(control))
            hints->add(w, hint);
    }
}

QWidget *DocumentEditor::buildToolbar() {
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("panToolbar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(2);
    const auto separator = [row, bar] {
        auto *line = new QFrame(bar);
        line->setFrameShape(QFrame::VLine);
        line->setStyleSheet(QStringLiteral("color: #B7C2D0;"));
        row->addSpacing(4);
        row->addWidget(line);
        row->addSpacing(4);
    };
    const auto tool = [this, row, bar](const char *name, const char *icon, auto slot) {
        QToolButton *b = pictureButton(bar, QLatin1String(name), QLatin1String(icon));
        row->addWidget(b);
        if constexpr (!std::is_same_v<decltype(slot), std::nullptr_t>)
            connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    tool("cmdNuovo", "nuovo", &DocumentEditor::newDocument);
    tool("cmdSalva", "salva", &DocumentEditor::saveDocument);
    // Search, unpaid list, export and summaries open their own windows, built separately.
    tool("cmdTrova", "trova", nullptr);
    tool("cmdSospese", "sospese", nullptr);
    separator();
    tool("cmdImporta", "importa", &DocumentEditor::importProperty);
    separator();
    tool("cmdAnteprima", "anteprima", &DocumentEditor::preview);
    tool("cmdStampa", "stampa", &DocumentEditor::print);
    separator();
    tool("cmdPrimo", "primo", &DocumentEditor::browseFirst);
    tool("cmdIndietro", "indietro", &DocumentEditor::browsePrevious);
    m_position = new QLabel(bar);
    m_position->setObjectName(QStringLiteral("lblPosizione"));
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setFixedSize(64, 26);
    m_position->setAccessibleName(QStringLiteral("Posizione in archivio"));
    row->addWidget(m_position);
    tool("cmdAvanti", "avanti", &DocumentEditor::browseNext);
    tool("cmdUltimo", "ultimo", &DocumentEditor::browseLast);
    separator();
    tool("cmdNumerazione", "numerazione", &DocumentEditor::openNumbering);
    tool("cmdEsporta", "esporta", nullptr);
    separator();
    tool("cmdRiepMensile", "mensile", nullptr);
    tool("cmdRiepTrimestrale", "trimestrale", nullptr);
    tool("cmdRiepAnnuale", "annuale", nullptr);
    row->addStretch(1);
    tool("cmdGuida", "guida", &DocumentEditor::showHelp);
    tool("cmdEsci", "esci", &QWidget::close);
    return bar;
}

QWidget *DocumentEditor::buildDocumentArea() {
    const KindInfo &info = kindInfo(m_kind);
    auto *area = new QWidget;
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    const auto newEdit = [this](QWidget *parent, const QString &name) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(name);
        m_edits.insert(name, e);
        return e;
    };
    const auto heading = [](QWidget *parent, const QString &text) {
        auto *l = new QLabel(text, parent);
        l->setProperty("heading", true);
        return l;
    };

    // Number and date.
    {
        QFrame *f = section(area, QStringLiteral("panNumero"));
        auto *row = new QHBoxLayout(f);
        row->setContentsMargins(10, 8, 10, 8);
        QLineEdit *number = newEdit(f, info.numberControl);
        QLineEdit *date = newEdit(f, QStringLiteral("txtData"));
        for (QLineEdit *e : {number, date}) {
            QFont bold = e->font();
            bold.setBold(true);
            e->setFont(bold);
            e->setAlignment(Qt::AlignCenter);
        }
        number->setFixedWidth(130);
        date->setFixedWidth(120);
        QLabel *numberCaption = caption(f, kindTexts(m_kind).numberLabel, number);
        QFont big = numberCaption->font();
        big.setBold(true);
        big.setPointSizeF(big.pointSizeF() + 1.5);
        numberCaption->setFont(big);
        numberCaption->setStyleSheet(QStringLiteral("color: #24476B;"));
        row->addWidget(numberCaption);
        row->addWidget(number);
        row->addSpacing(30);
        QLabel *dateCaption = caption(f, QStringLiteral("Data emissione:"), date);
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
        QLineEdit *office = newEdit(f, QStringLiteral("txtUfficioTer"));
        QLineEdit *signing = newEdit(f, QStringLiteral("txtDataStipula"));
        QLineEdit *registration = newEdit(f, QStringLiteral("txtDataReg"));
        QLineEdit *code = newEdit(f, QStringLiteral("txtCodContratto"));
        QLineEdit *term = newEdit(f, QStringLiteral("txtDurataCon"));
        grid->addWidget(caption(f, QStringLiteral("Ufficio territoriale:"), office), 1, 0);
        grid->addWidget(office, 1, 1);
        grid->addWidget(caption(f, QStringLiteral("Data stipula:"), signing), 1, 2);
        grid->addWidget(signing, 1, 3);
        grid->addWidget(caption(f, QStringLiteral("Data registrazione:"), registration), 1, 4);
        grid->addWidget(registration, 1, 5);
        grid->addWidget(caption(f, QStringLiteral("Codice identificativo del contratto:"), code), 2, 0);
        grid->addWidget(code, 2, 1);
        grid->addWidget(caption(f, QStringLiteral("Durata contratto:"), term), 2, 2);
        if (m_kind == DocKind::Notice) {
            QLineEdit *due = newEdit(f, QStringLiteral("txtScadeRata"));
            grid->addWidget(term, 2, 3);
            QLabel *dueCaption = caption(f, QStringLiteral("SCADENZA RATA:"), due);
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
        struct Party {
            const char *suffix;
            const char *who;
        };
        const Party parties[] = {{"Loc01", "Locatore"}, {"Con01", "Conduttore"}};
        int r = 1;
        for (const Party &p : parties) {
            const QString suffix = QLatin1String(p.suffix);
            const QString who = QLatin1String(p.who);
            QLineEdit *surname = newEdit(f, QStringLiteral("txtCognome") + suffix);
            QLineEdit *name = newEdit(f, QStringLiteral("txtNome") + suffix);
            QLineEdit *code = newEdit(f, QStringLiteral("txtCodFisc") + suffix);
            code->setFixedWidth(170);
            grid->addWidget(caption(f, QStringLiteral("Cognome ") + who + u':', surname), r, 0);
            grid->addWidget(surname, r, 1);
            grid->addWidget(caption(f, QStringLiteral("Nome ") + who + u':', name), r, 2);
            grid->addWidget(name, r, 3);
            grid->addWidget(caption(f, QStringLiteral("Cod. Fiscale ") + who + u':', code), r, 4);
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
        QLineEdit *property = newEdit(f, QStringLiteral("txtImmobile"));
        QLineEdit *notes = newEdit(f, QStringLiteral("txtNote"));
        grid->addWidget(caption(f, QStringLiteral("Descrizione unità immobiliare locata:"), property), 0, 0);
        grid->addWidget(property, 0, 1);
        grid->addWidget(caption(f, QStringLiteral("Note:"), notes), 1, 0);
        grid->addWidget(notes, 1, 1);
        layout->addWidget(f);
    }

    // The eight lines, the ISTAT row and the total.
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
        const auto addLine = [&](int row, int gridRow, int c) {
            QLineEdit *description = newEdit(f, causaleName(row));
            QToolButton *pick =
                pictureButton(f, QStringLiteral("impMag") + two(row), QStringLiteral("voci"), 26);
            connect(pick, &QToolButton::clicked, this, [this, row] { pickItem(row); });
            QLineEdit *amount = newEdit(f, amountName(row));
            amount->setAlignment(Qt::AlignRight);
            amount->setFixedWidth(96);
            m_amounts.append(amount);
            amount->setAccessibleName(QStringLiteral("Importo riga %1").arg(row));
            description->setAccessibleName(QStringLiteral("Causale riga %1").arg(row));
            grid->addWidget(description, gridRow, c);
            grid->addWidget(pick, gridRow, c + 1);
            grid->addWidget(amount, gridRow, c + 2);
        };
        addLine(1, 1, 0);
        // The ISTAT row, under the rent line.
        {
            auto *istatRow = new QHBoxLayout;
            istatRow->setSpacing(6);
            m_percent = newEdit(f, QStringLiteral("txtPercIstat"));
            m_percent->setAlignment(Qt::AlignCenter);
            m_percent->setFixedWidth(70);
            QLabel *istatCaption = caption(f, QStringLiteral("ISTAT:"), m_percent);
            istatCaption->setStyleSheet(QStringLiteral("font-weight: bold;"));
            istatRow->addWidget(istatCaption);
            istatRow->addWidget(m_percent);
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
            QLineEdit *istat = newEdit(f, QStringLiteral("txtIstat"));
            istat->setAlignment(Qt::AlignRight);
            istat->setFixedWidth(96);
            istat->setAccessibleName(QStringLiteral("Importo ISTAT"));
            m_amounts.append(istat);
            grid->addWidget(istat, 2, 2);
        }
        for (int row = 2; row <= 4; ++row)
            addLine(row, row + 1, 0);
        for (int row = 5; row <= 8; ++row)
            addLine(row, row - 4, 4);
        // The total, under lines 5 to 8.
        auto *compute = new QPushButton(QStringLiteral("Calcola totale >>"), f);
        compute->setObjectName(QStringLiteral("cmdCalcola"));
        compute->setAutoDefault(true);
        connect(compute, &QPushButton::clicked, this, &DocumentEditor::computeTotals);
        grid->addWidget(compute, 5, 4, 1, 2, Qt::AlignRight);
        m_total = new QLabel(QStringLiteral("0,00"), f);
        m_total->setObjectName(info.totalControl);
        m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_total->setFixedWidth(96);
        m_total->setStyleSheet(
            QStringLiteral("QLabel { font-weight: bold; background: #FFF8DC; "
                           "border: 1px solid #B9A46A; border-radius: 2px; padding: 3px 4px; }"));
        grid->addWidget(m_total, 5, 6);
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
        m_bollo = new QComboBox(f);
        m_bollo->setObjectName(QStringLiteral("txtBollo"));
        m_bollo->setEditable(true);
        m_bollo->setInsertPolicy(QComboBox::NoInsert);
        m_bollo->addItems(kBolloItems);
        m_bollo->lineEdit()->setMaxLength(fieldWidthOfControl(m_kind, "txtBollo"));
        grid->addWidget(caption(f, QStringLiteral("Bollo:"), m_bollo), 0, 0);
        grid->addWidget(m_bollo, 0, 1, 1, 3);
        QLineEdit *words = newEdit(f, QStringLiteral("txtImpLettere"));
        QLineEdit *cents = newEdit(f, QStringLiteral("txtCents"));
        words->setReadOnly(true);
        words->setAlignment(Qt::AlignRight);
        cents->setReadOnly(true);
        cents->setAlignment(Qt::AlignCenter);
        cents->setFixedWidth(40);
        cents->setAccessibleName(QStringLiteral("Centesimi"));
        for (QLineEdit *e : {words, cents})
            e->setStyleSheet(QStringLiteral("QLineEdit { background: #F1F4F8; font-weight: bold; }"));
        grid->addWidget(caption(f, QStringLiteral("Euro:"), words), 1, 0);
        grid->addWidget(words, 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("/"), f), 1, 2);
        grid->addWidget(cents, 1, 3);
        grid->setColumnStretch(1, 1);
        layout->addWidget(f);
    }
    return area;
}

void DocumentEditor::setupFields() {
    // Maximum lengths are the archive widths.
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        const int width = fieldWidthOfControl(m_kind, it.key().toStdString());
        if (width > 0)
            it.value()->setMaxLength(width);
        new HighlightFrame(it.value(), frameName(it.key()));
    }
    new HighlightFrame(m_bollo, QStringLiteral("effBollo"));

    // Tax codes: trimmed and upper-cased after every key.
    for (const char *name : {"txtCodFiscLoc01", "txtCodFiscCon01"})
        KeyRules::trimUpperOnRelease(edit(QLatin1String(name)));

    // The Return chain, and the same order for Tab.
    QStringList chain{kindInfo(m_kind).numberControl,  QStringLiteral("txtData"),
                      QStringLiteral("txtUfficioTer"), QStringLiteral("txtDataStipula"),
                      QStringLiteral("txtDataReg"),    QStringLiteral("txtCodContratto"),
                      QStringLiteral("txtDurataCon")};
    if (m_kind == DocKind::Notice)
        chain << QStringLiteral("txtScadeRata");
    chain << QStringLiteral("txtCognomeLoc01") << QStringLiteral("txtNomeLoc01")
          << QStringLiteral("txtCodFiscLoc01") << QStringLiteral("txtCognomeCon01")
          << QStringLiteral("txtNomeCon01") << QStringLiteral("txtCodFiscCon01")
          << QStringLiteral("txtImmobile") << QStringLiteral("txtNote") << causaleName(1) << amountName(1)
          << QStringLiteral("txtPercIstat") << QStringLiteral("txtIstat");
    for (int row = 2; row <= 8; ++row)
        chain << causaleName(row) << amountName(row);
    QList<QWidget *> returnOrder;
    for (const QString &name : chain)
        returnOrder << edit(name);
    returnOrder << m_bollo;
    setReturnOrder(returnOrder, true);

    QList<QWidget *> tabOrder = returnOrder;
    tabOrder.insert(tabOrder.size() - 1, findChild<QWidget *>(QStringLiteral("cmdCalcola")));
    tabOrder << edit(QStringLiteral("txtImpLettere")) << edit(QStringLiteral("txtCents"))
             << findChild<QWidget *>(QStringLiteral("cmdIstat")) << m_paid;
    for (int i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Installed after the Return chain, so the amount filter sees every key first.
    for (QLineEdit *amount : m_amounts)
        amount->installEventFilter(this);
    m_percent->installEventFilter(this);
}

bool DocumentEditor::eventFilter(QObject *watched, QEvent *event) {
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field && (m_amounts.contains(field) || field == m_percent)) {
        if (event->type() == QEvent::KeyPress) {
            // Any key in an amount field makes the computed totals stale.
            blankTotals(field == m_percent);
            if (!isEditingKey(static_cast<QKeyEvent *>(event)))
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            const QString tidy = DocumentAmounts::normalizeField(field->text());
            if (tidy != field->text())
                field->setText(tidy);
        }
    }
    return WorkWindow::eventFilter(watched, event);
}

void DocumentEditor::blankTotals(bool alsoIstat) {
    m_total->setText(QStringLiteral("0,00"));
    edit(QStringLiteral("txtImpLettere"))->clear();
    edit(QStringLiteral("txtCents"))->clear();
    if (alsoIstat)
        edit(QStringLiteral("txtIstat"))->clear();
}

QString DocumentEditor::text(const QString &control) const {
    if (QLineEdit *e = edit(control))
        return e->text();
    if (control == u"txtBollo")
        return m_bollo->currentText();
    if (auto *label = findChild<QLabel *>(control))
        return label->text();
    return QString();
}

void DocumentEditor::setText(const QString &control, const QString &value) {
    QWidget *w = edit(control);
    if (!w)
        w = control == u"txtBollo" ? static_cast<QWidget *>(m_bollo) : findChild<QLabel *>(control);
    ControlText::write(w, value);
}

Document DocumentEditor::document() const {
    Document d{m_kind, {}};
    for (const std::string_view control : recordControls(m_kind)) {
        const QString name = QString::fromLatin1(control);
        d.set(name, name == kPaidControl ? (m_paid->isChecked() ? kPaidYes : kPaidNo) : text(name));
    }
    d.set(QStringLiteral("txtTotImporti"), m_totalWithoutIstat->text());
    return d;
}

void DocumentEditor::showDocument(const Document &document, qint64 position) {
    for (const std::string_view control : recordControls(m_kind)) {
        const QString name = QString::fromLatin1(control);
        const QString value = Text::trim(document.value(name));
        if (name == kPaidControl) {
            if (value == kPaidYes)
                m_paid->setChecked(true);
            else if (value == kPaidNo)
                m_paid->setChecked(false);
        } else {
            setText(name, value);
        }
    }
    m_position->setText(QString::number(position));
}

void DocumentEditor::openYear(const QString &archivePath, const QString &year) {
    m_file->setText(archivePath);
    m_year->setText(Text::trim(year));
    setWindowTitle(kindTexts(m_kind).editorYearTitle + Text::trim(year));
}

QString DocumentEditor::archivePath() const {
    return Text::trim(m_file->text());
}

qint64 DocumentEditor::position() const {
    const QString p = Text::trim(m_position->text());
    return Text::isDigits(p) ? p.toLongLong() : 0;
}

void DocumentEditor::showEvent(QShowEvent *event) {
    if (!event->spontaneous())
        clearDocument();
    WorkWindow::showEvent(event);
}

void DocumentEditor::clearDocument() {
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
        it.value()->clear();
    m_total->setText(QStringLiteral("0,00"));
    m_bollo->setCurrentIndex(-1);
    m_bollo->setEditText(kBolloItems.first());
    m_paid->setChecked(false);
    m_position->clear();
}

void DocumentEditor::warnAt(const QString &control, const QString &message) {
    m_context.messages.warning(this, message);
    if (control == u"txtBollo")
        m_bollo->setFocus();
    else if (QLineEdit *e = edit(control))
        e->setFocus();
}

void DocumentEditor::newDocument() {
    const std::optional<DocumentArchive::Proposal> proposal =
        DocumentArchive::propose(m_kind, m_context.file(kIniFile), archivePath());
    if (!proposal) {
        m_context.messages.error(this, Msg::kArchiveFailure);
        return;
    }
    m_start->setText(proposal->setting);
    clearDocument();
    setText(kindInfo(m_kind).numberControl, proposal->number);
    setText(QStringLiteral("txtData"), DateText::format(m_context.clock.today()));
    edit(QStringLiteral("txtUfficioTer"))->setFocus();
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
    m_total->setText(totals.total);
    m_totalWithoutIstat->setText(totals.totalWithoutIstat);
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

bool DocumentEditor::saveDocument() {
    if (!computeTotals())
        return false;
    const Document d = document();
    if (const auto failure = DocumentArchive::check(d)) {
        warnAt(failure->control, failure->message);
        return false;
    }
    const qint64 shown = position();
    const std::optional<qint64> written = DocumentArchive::store(d, archivePath(), shown);
    if (!written) {
        m_context.messages.warning(this, Msg::kArchiveFailure);
        return false;
    }
    m_position->setText(QString::number(*written));
    m_context.messages.information(this, shown == 0 ? Msg::kAppended : Msg::kUpdated);
    return true;
}

bool DocumentEditor::loadPosition(qint64 position, bool warningOnFailure) {
    const std::optional<Document> d = DocumentArchive::load(m_kind, archivePath(), position);
    if (!d) {
        if (warningOnFailure)
            m_context.messages.warning(this, Msg::kArchiveFailure);
        else
            m_context.messages.error(this, Msg::kArchiveFailure);
        return false;
    }
    showDocument(*d, position);
    return true;
}

void DocumentEditor::browse(BrowseButton button) {
    const bool warning = button == BrowseButton::First;
    const std::optional<qint64> n = DocumentArchive::count(m_kind, archivePath());
    if (!n) {
        if (warning)
            m_context.messages.warning(this, Msg::kArchiveFailure);
        else
            m_context.messages.error(this, Msg::kArchiveFailure);
        return;
    }
    const BrowseStep step = browseStep(button, position(), *n);
    switch (step.what) {
    case BrowseStep::Load:
        loadPosition(step.position, warning);
        break;
    case BrowseStep::EmptyArchive:
        m_context.messages.information(this, Msg::kEmptyArchive);
        if (step.clearPosition)
            m_position->clear();
        break;
    case BrowseStep::Nothing:
        break;
    }
}

void DocumentEditor::browseFirst() {
    browse(BrowseButton::First);
}

void DocumentEditor::browsePrevious() {
    browse(BrowseButton::Previous);
}

void DocumentEditor::browseNext() {
    browse(BrowseButton::Next);
}

void DocumentEditor::browseLast() {
    browse(BrowseButton::Last);
}

void DocumentEditor::importProperty() {
    m_context.shared.searchProperty(m_context, this, kindInfo(m_kind).callerKey);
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
    NumberingDialog dialog(m_context, m_kind, this);
    dialog.setCallerKey(kindInfo(m_kind).callerKey);
    dialog.setWindowTitle(kindTexts(m_kind).numberingTitle);
    m_context.dialogs.run(dialog);
}

void DocumentEditor::pickItem(int row) {
    m_context.shared.pickExpenseItem(m_context, this, kindInfo(m_kind).pickerKeyPrefix + two(row));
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
    m_context.shared.help(m_context, this, documentsHelpTitle(), documentsHelpText());
}

void DocumentEditor::setToday() {
    setText(QStringLiteral("txtData"), DateText::format(m_context.clock.today()));
}
