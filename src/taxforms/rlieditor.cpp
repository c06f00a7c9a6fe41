/*
 * Builds the RLI editor from its field table and keeps one of its five quadri in view at a time.
 * The constructor describes the card to the editor frame, whose body callback creates the header,
 * the tabs and every quadro panel at once, so hidden fields can still be read, filled and saved.
 * Panels, tabs and markers are found again by object names built from the quadro letter and
 * section number, so creation and lookup must keep the same patterns. Opening a field, clearing
 * the card or duplicating it goes through the same view methods, which also look after the focus.
 */
#include "taxforms/rlieditor.h"

#include "common/text.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rlirecord.h"
#include "taxforms/f24editor.h"
#include "taxforms/rliprint.h"
#include "taxforms/rliwindows.h"
#include "ui/card/cardwindow.h"
#include "ui/editor/editorparts.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/announcement.h"
#include "ui/reader/screenreader.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kTitle = QStringLiteral(" Casalvo 2.0 - Compilazione e stampa Modello RLI");

// Indexed by the section number, which starts at 1; the empty first entry keeps numeral and index
// in step.
const char *const kRoman[] = {"", "I", "II", "III"};

// The tax-code fields that carry a check picture; two of the pictures are named "cmd".
const QStringList kCheckedCodes{
    "txtCodFiscContr",   "txtCodFiscGar01",  "txtCodFiscGar02", "txtCodFiscRic",     "txtCodFiscRap",
    "txtCodFiscDel",     "txtCodFiscInt",    "txtCodFiscLoc01", "txtCodFiscLoc02",   "txtCodFiscLoc03",
    "txtCodFiscCon01",   "txtCodFiscCon02",  "txtCodFiscCon03", "txtCodFiscSecca01", "txtCodFiscSecca02",
    "txtCodFiscSecca03", "txtCodFiscSecca04"};

// Dropping the first three letters leaves the common stem: txtCodFiscRic gives btnCodFiscRic,
// while txtCodFiscContr is one of the two that give cmd, cmdCodFiscContr.
QString checkPictureOf(const QString &control) {
    const bool cmd = control == u"txtCodFiscContr" || control == u"txtCodFiscGar02";
    return (cmd ? QStringLiteral("cmd") : QStringLiteral("btn")) + control.mid(3);
}

struct QuadroText {
    QString name; // as the reader says it when the focus enters the quadro
    QString hint;
    QString heading;
};

QuadroText quadroText(char quadro) {
    switch (quadro) {
    case 'A':
        return {QStringLiteral("Quadro A - Dati generali"),
                QStringLiteral("Visualizza il Quadro A - Dati generali."),
                QStringLiteral("QUADRO A - DATI GENERALI")};
    case 'B':
        return {QStringLiteral("Quadro B - Soggetti"), QStringLiteral("Visualizza il Quadro B - Soggetti."),
                QStringLiteral("QUADRO B - SOGGETTI")};
    case 'C':
        return {QStringLiteral("Quadro C - Dati degli immobili"),
                QStringLiteral("Visualizza il Quadro C - Dati degli immobili."),
                QStringLiteral("QUADRO C - DATI DEGLI IMMOBILI")};
    case 'D':
        return {QStringLiteral("Quadro D - Locazione ad uso abitativo e opzione/revoca cedolare secca"),
                QStringLiteral(
                    "Visualizza il Quadro D - Locazione ad uso abitativo e opzione/revoca cedolare secca."),
                QStringLiteral("QUADRO D - LOCAZIONE AD USO ABITATIVO E OPZIONE/REVOCA CEDOLARE SECCA")};
    // Quadro E has no case of its own, so any other letter would also get these texts.
    default:
        return {QStringLiteral("Quadro E - Locazione con canoni differenti per una o più annualità"),
                QStringLiteral(
                    "Visualizza il Quadro E - Locazione con canoni differenti per una o più annualità."),
                QStringLiteral("QUADRO E - LOCAZIONE CON CANONI DIFFERENTI PER UNA O PIU' ANNUALITA'")};
    }
}

// The name of a section's panel, which the reader says as the focus enters it; none for the
// header above the quadri.
QString sectionName(char quadro, int section) {
    if (quadro == 'H')
        return QString();
    if (section == 0)
        return quadroText(quadro).name;
    // For quadro B and section 2 the result is "Quadro B - Sezione II - Dati del conduttore". The
    // numeral comes from kRoman, so a section above 3 would read past its end.
    QString name = QStringLiteral("Quadro %1 - Sezione %2")
                       .arg(QString(QLatin1Char(quadro)), QLatin1String(kRoman[section]));
    if (quadro == 'B')
        name +=
            section == 1 ? QStringLiteral(" - Dati del locatore") : QStringLiteral(" - Dati del conduttore");
    return name;
}

// Trims first, so that a colon followed by blanks is still the last character, and removes one
// colon at most.
QString withoutColon(const QString &caption) {
    QString stem = Text::trim(caption);
    if (stem.endsWith(u':'))
        stem.chop(1);
    return stem;
}

// What the reader says for a field whose caption does not tell it apart in its section, or
// says nothing of what it holds; empty where the caption is enough. The three landlords,
// tenants and properties and the eight rows of Quadro D repeat their captions: each field
// adds its landlord, tenant or property as the captions that name one already do ("Cognome
// 1° Locatore:"), or its row.
QString spokenNameOf(const Rli::FieldDef &f) {
    static const QHash<QString, QString> own{
        {QStringLiteral("txtDurataDAL"), QStringLiteral("Inizio della durata del contratto")},
        {QStringLiteral("txtDurataAL"), QStringLiteral("Fine della durata del contratto")},
        {QStringLiteral("txtNomeRic"), QStringLiteral("Nome Richiedente")},
        {QStringLiteral("txtNomeRap"), QStringLiteral("Nome Rappresentante legale")},
        {QStringLiteral("txtImpSanzioniReg"), QStringLiteral("Sanzioni dell'imposta di registro")},
        {QStringLiteral("txtImpInteressiReg"), QStringLiteral("Interessi dell'imposta di registro")},
        {QStringLiteral("txtImpSanzioni"), QStringLiteral("Sanzioni dell'imposta di bollo")},
        {QStringLiteral("txtImpInteressi"), QStringLiteral("Interessi dell'imposta di bollo")},
    };
    // The names listed above win over the rules below, which work from the number at the end of
    // the control's name.
    if (const auto it = own.constFind(f.control); it != own.cend())
        return *it;
    // Repeated fields end in two digits, so "02" gives 2. A control without them is not one of a
    // series and keeps its caption.
    const QString tail = f.control.right(2);
    if (!Text::isDigits(tail))
        return QString();
    const int n = tail.toInt();
    QString stem = withoutColon(f.caption);
    if (f.quadro == 'D') {
        if (f.control.startsWith(u"txtCodFiscSecca"))
            return QString(); // "Cod. Fiscale 1° Locatore:"
        if (f.control.startsWith(u"chkCedNo"))
            stem = QStringLiteral("Cedolare: No");
        // The row number tells apart fields with one caption: a stem "Data" in a control ending in
        // 03 becomes "Data riga 3".
        return stem + QStringLiteral(" riga %1").arg(n);
    }
    QString who;
    if (f.quadro == 'B')
        who = f.section == 1 ? QStringLiteral("Locatore") : QStringLiteral("Conduttore");
    else if (f.quadro == 'C')
        who = QStringLiteral("Immobile");
    else
        return QString();
    // For the second landlord this is "2° Locatore". A caption that already contains those words
    // needs no spoken name.
    const QString one = QStringLiteral("%1° ").arg(n) + who;
    if (stem.contains(one))
        return QString();
    // Abbreviations are spelt out for the reader. In Quadro B the province is that of birth, in
    // Quadro C simply the property's.
    if (stem == u"Prov.")
        stem = f.quadro == 'B' ? QStringLiteral("Provincia di nascita") : QStringLiteral("Provincia");
    else if (stem == u"Immobile/Pert.")
        stem = QStringLiteral("Immobile o pertinenza");
    else if (stem == u"In via accatast.")
        stem = QStringLiteral("In via di accatastamento");
    // "N. Locatore:" of the first landlord is "N. 1° Locatore".
    if (stem.endsWith(who, Qt::CaseInsensitive))
        return stem.chopped(who.size()) + one;
    // With no such word at the end, the owner is simply added: "Provincia" for the second property
    // becomes "Provincia 2° Immobile".
    return stem + u' ' + one;
}

// The chain number is the position of the field's section in Rli::sections(), so fields of one
// section share a chain. A section not found there falls back to 0, the number of the first one.
int chainOf(const Rli::FieldDef &f) {
    const QList<Rli::Section> all = Rli::sections();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].quadro == f.quadro && all[i].section == f.section)
            return i;
    }
    return 0;
}

// The repeated block a field belongs to (a landlord, a tenant, a property, a Quadro D row):
// each block starts a line of its own.
QString blockOf(const Rli::FieldDef &f) {
    // The registration tax and the stamp duty, each with its penalties and interest.
    if (f.quadro == 'A' && f.section == 3 && f.digits)
        return f.name.endsWith(u"Reg") || f.name.endsWith(u"Registro") ? QStringLiteral("registration")
                                                                       : QStringLiteral("stamp");
    if (f.quadro != 'B' && f.quadro != 'C' && f.quadro != 'D')
        return QString();
    // These codes end in digits like the rows do, so they are caught first. Otherwise each would
    // count as a block and start a new line.
    if (f.control.startsWith(u"txtCodFiscSecca"))
        return QStringLiteral("codes");
    const QString tail = f.control.right(2);
    // Fields with the same two final digits form one block; those without a number share the empty
    // one.
    return Text::isDigits(tail) ? tail : QString();
}

// Columns of a section's grid.
constexpr int kColumns = 24;

// Cents, and a parcel's suffix, share the cell of the field before them.
bool attached(const Rli::FieldDef &f) {
    // The caption alone marks such a field. A check box is left out, as it has no edit to be
    // joined to.
    return !f.flag && (f.caption == u"," || f.caption == u"/");
}

// Character widths fall into steps: up to 2 take one column, 3 take two, up to 6 three, up to 10
// four, up to 30 six, and anything wider eight.
int widthSpan(int width) {
    return width <= 2 ? 1 : width <= 3 ? 2 : width <= 6 ? 3 : width <= 10 ? 4 : width <= 30 ? 6 : 8;
}

// Grid columns a field takes: room for its width and its caption. `next`: the field after
// it in the section, which may share its cell.
int spanOf(const Rli::FieldDef &f, const Rli::FieldDef *next, bool withPicture) {
    // A check box has its caption beside it, counted at about seven characters a column with four
    // more for the box. A caption of 20 characters gives 24 / 7, rounded up to 4 columns.
    if (f.flag)
        return qBound(2, int(std::ceil((f.caption.size() + 4) / 7.0)), kColumns);
    int span = qMax(2, widthSpan(f.width));
    // The next field will sit in this cell, so its room is reserved now. An amount of width 8
    // takes 4 columns, its cents of width 2 one more, and a picture would make it 6.
    if (next && attached(*next))
        span += widthSpan(next->width);
    if (withPicture)
        ++span;
    // The field's own span is the lower limit, and a long caption can raise it. A caption of 40
    // characters asks for 6 columns, which wins over a span of 4. Even the widest pair with a
    // picture needs 8 + 8 + 1 = 17, so the lower limit stays below the 24 of the grid.
    return qBound(span, int(std::ceil(f.caption.size() / 7.0)), kColumns);
}

void sizeEdit(QWidget *control, int width) {
    // Codes fill their boxes with capitals; names and streets are seldom typed to their width.
    const int chars = qMax(2, width);
    const int per = control->fontMetrics().horizontalAdvance(QLatin1Char('W'));
    // Up to 17 characters the edit gets the full width of that many W's; beyond that, three fifths
    // of it. With a W of 12 pixels, width 16 gives 192 + 14 = 206 and width 40 gives 288 + 14 =
    // 302. It is a maximum, so the layout may still make the edit narrower.
    const int w = (width <= 17 ? per * chars : per * chars * 3 / 5) + 14;
    control->setMaximumWidth(qMax(34, w));
}

// An orange frame that always stands around its fields, following them.
class StandingFrame : public QFrame {
public:
    // The fields must be direct children of the same panel, because their geometry is measured in
    // their parent's coordinates and used here as the frame's own.
    StandingFrame(const QString &name, QList<QWidget *> fields, QWidget *panel)
        : QFrame(panel), m_fields(std::move(fields)) {
        setObjectName(name);
        // The frame lies above the fields, so without this it would take the clicks meant for
        // them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setStyleSheet(QStringLiteral(
            "QFrame { border: 2px solid #F08A00; border-radius: 3px; background: transparent; }"));
        // The layout places the fields after this constructor has run, so the frame has to watch
        // them and correct itself later.
        for (QWidget *f : m_fields)
            f->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            follow();
        // The event is passed on, so the fields still receive their own moves and resizes.
        return QFrame::eventFilter(watched, event);
    }

private:
    // The frame takes the smallest rectangle around the fields, 4 pixels larger on each side.
    // Fields at (10, 10, 50, 20) and (70, 10, 40, 20) join as (10, 10, 100, 20), and the frame
    // becomes (6, 6, 108, 28).
    void follow() {
        QRect r;
        for (QWidget *f : m_fields)
            r = r.united(f->geometry());
        setGeometry(r.adjusted(-4, -4, 4, 4));
        raise();
    }
    QList<QWidget *> m_fields;
};

} // namespace

// Fills one description and gives it to build() as the last step. The callbacks capture this
// editor and are run by the frame, so they can name controls that do not exist yet at this point.
RliEditor::RliEditor(AppContext &context, QWidget *parent) : EditorFrame(context, kTitle, parent) {
    Description d;
    d.className = QStringLiteral("TfrmModello_RLI");
    d.styleClass = QStringLiteral("RliEditor");
    d.styleExtra = QStringLiteral(
        "QPushButton[tab=\"true\"] { background: #2F5F9A; color: white; font-weight: bold; "
        "  border: 1px solid #244A78; border-radius: 4px; padding: 5px 14px; }"
        "QPushButton[tab=\"true\"]:hover { background: #3D75B8; }"
        "QLabel[marker=\"true\"] { background: #B3261E; color: white; font-weight: bold; "
        "  border: 1px solid #8C1D17; border-radius: 4px; padding: 5px 14px; }"
        "QPushButton[sectionButton=\"true\"] { background: #EEF2F7; color: #24476B; font-weight: bold; "
        "  border: 1px solid #9AA8BA; border-radius: 3px; padding: 4px 16px; }"
        "QFrame[bar=\"true\"] { background: #F08A00; border: none; }"
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }");
    d.frameMargin = 4;
    d.fields = fieldTable();
    d.helpTitle = F24Msg::kHelpTitle;
    d.helpText = F24Msg::helpText();
    using Tool = Form::Tool;
    const QList<Tool> browse = CardWindow::browseTools();
    // The browse tools are cut after the fifth, so that import, duplicate, print and preview stand
    // between the two parts. A change in the order of CardWindow::browseTools() moves the cut.
    d.tools =
        CardWindow::recordTools() + QList<Tool>{{}} + browse.mid(0, 5) +
        QList<Tool>{
            {},
            {QStringLiteral("cmdImporta"), QStringLiteral("Importa i dati dall'archivio degli immobili."),
             QStringLiteral("importa")},
            {QStringLiteral("cmdDuplica"),
             QStringLiteral("Predispone la schermata per l'inserimento di una nuova scheda duplicando i "
                            "dati correnti."),
             QStringLiteral("allega")},
            {},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa su carta il documento corrente."),
             QStringLiteral("stampa")},
            {QStringLiteral("cmdAnteprima"),
             QStringLiteral("Visualizza l'anteprima di stampa del documento corrente."),
             QStringLiteral("anteprima")},
        } +
        browse.mid(5) + QList<Tool>{{QStringLiteral("|"), {}, {}}} + CardWindow::closingTools();
    d.look = Icons::Look::Flat;
    d.actions = {
        {QStringLiteral("cmdNuovo"), [this] { newCard(); }},
        {QStringLiteral("cmdTrova"), [this] { findRecords(); }},
        {QStringLiteral("cmdDuplica"), [this] { duplicate(); }},
        {QStringLiteral("cmdStampa"), [this] { output(false); }},
        {QStringLiteral("cmdAnteprima"), [this] { output(true); }},
        {QStringLiteral("cmdExcel"), [this] { exportRecords(); }},
    };
    // The header's fields, the tabs of the quadri, and the quadri, one shown at a time.
    d.body = [this](QVBoxLayout *column) {
        // The header and the tabs are added outside the scroll area, so they stay in place while
        // the quadri scroll or change.
        column->addWidget(sectionPanel('H', 0, this));
        column->addWidget(buildTabs());
        QScrollArea *scroll = fieldsScrollArea(this);
        auto *quadri = new QWidget(scroll);
        auto *stack = new QVBoxLayout(quadri);
        stack->setContentsMargins(0, 0, 0, 0);
        for (const QChar q : kQuadri)
            stack->addWidget(quadroPanel(char(q.unicode())));
        stack->addStretch(1);
        scroll->setWidget(quadri);
        column->addWidget(scroll, 1);
    };
    d.archiveFile = Rli::kArchiveFile;
    d.binding.recordSize = Rli::kRecordSize;
    // Writing gathers the texts and the check marks by control name, and reading puts them back
    // the same way. Neither looks at which quadro is shown.
    d.binding.write = [this] {
        return RliRecord::fromEditor([this](const QString &c) { return text(c); },
                                     [this](const QString &c) { return isChecked(c); })
            .bytes();
    };
    d.binding.read = [this](const QByteArray &bytes) {
        RliRecord(bytes).toEditor([this](const QString &c, const QString &t) { setText(c, t); },
                                  [this](const QString &c, bool on) { setChecked(c, on); });
    };
    // Goes through focusField() because a field in a hidden quadro has to be brought into view
    // before it can take the focus.
    d.binding.focus = [this](const QString &control) { focusField(control); };
    // Only dd/mm/yyyy: a shorter form could not be placed by the lists.
    d.checks = {
        filled(QStringLiteral("txtCodFiscContr"), RliMsg::kMissingTaxCode),
        filled(QStringLiteral("txtData"), RliMsg::kMissingDate),
        validDate(QStringLiteral("txtData"), RliMsg::kInvalidDate),
    };
    d.importKey = QStringLiteral("rli");
    d.clear = [this] { clearCard(); };
    build(std::move(d));
}

// Each letter is also part of the object names. showQuadro() uses what it finds without a test, so
// every letter here needs a tab, a marker and a panel.
const QString RliEditor::kQuadri = QStringLiteral("ABCDE");

// One row for each entry of Rli::fields(), in the same order.
QList<FormField> RliEditor::fieldTable() {
    QList<FormField> out;
    for (const Rli::FieldDef &d : Rli::fields()) {
        FormField f;
        f.name = d.control;
        f.caption = d.caption;
        f.width = d.width;
        f.kind = d.flag ? FormField::Check : FormField::Edit;
        // Capitals win over digits if a definition has both, since a field carries a single rule.
        f.rule = d.upper ? FormField::UpperOnRelease : d.digits ? FormField::Digits : FormField::Plain;
        // Check boxes get order 0 whatever their definition says.
        f.returnOrder = d.flag ? 0 : d.order;
        f.chain = chainOf(d);
        f.highlight = d.hasHighlight();
        if (d.print == Rli::PrintKind::Euro)
            f.align = Qt::AlignRight | Qt::AlignVCenter;
        out.append(f);
    }
    return out;
}

// Each quadro gets two widgets side by side, a button and a marker with the same caption and
// minimum width. showQuadro() shows the marker for the open quadro and the button for the others,
// so the place of a tab seems to change colour.
QWidget *RliEditor::buildTabs() {
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (const QChar q : kQuadri) {
        const char quadro = char(q.unicode());
        const QString caption = QStringLiteral("QUADRO ") + q;
        auto *tab = new QPushButton(caption, bar);
        tab->setObjectName(QStringLiteral("cmdQuadro%1_Blu").arg(q));
        tab->setProperty("tab", true);
        // A click leaves the focus where it was, so showQuadro() can still see whether it lay in
        // the quadro about to be hidden.
        tab->setFocusPolicy(Qt::NoFocus);
        tab->setCursor(Qt::PointingHandCursor);
        tab->setMinimumWidth(120);
        form().hints()->add(tab, quadroText(quadro).hint);
        // The quadro shown takes the focus to its first field: from its key, the reader then
        // says where the user is.
        connect(tab, &QPushButton::clicked, this, [this, quadro] {
            showQuadro(quadro);
            focusQuadro(quadro);
        });
        ToolKeys::giveKey(tab);
        auto *marker = new QLabel(caption, bar);
        marker->setObjectName(QStringLiteral("cmdQuadro%1_Red").arg(q));
        marker->setProperty("marker", true);
        marker->setAlignment(Qt::AlignCenter);
        marker->setMinimumWidth(120);
        row->addWidget(tab);
        row->addWidget(marker);
    }
    row->addStretch(1);
    return bar;
}

QWidget *RliEditor::quadroPanel(char quadro) {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panQuadro") + QLatin1Char(quadro));
    auto *box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    box->addWidget(EditorParts::heading(panel, quadroText(quadro).heading));
    if (quadro == 'A') {
        // Section 0 of Quadro A stands above the section buttons and has no number in its name, so
        // it stays in view whichever section is chosen.
        box->addWidget(sectionPanel('A', 0, panel));
        box->addWidget(sectionButtons('A', 3));
        for (int s = 1; s <= 3; ++s)
            box->addWidget(sectionPanel('A', s, panel));
    } else if (quadro == 'B') {
        // Quadro B consists of its two numbered sections; the remaining quadri have a single panel
        // and no buttons.
        box->addWidget(sectionButtons('B', 2));
        for (int s = 1; s <= 2; ++s)
            box->addWidget(sectionPanel('B', s, panel));
    } else {
        box->addWidget(sectionPanel(quadro, 0, panel));
    }
    return panel;
}

QWidget *RliEditor::sectionButtons(char quadro, int count) {
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (int s = 1; s <= count; ++s) {
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        auto *button = new QPushButton(QStringLiteral("SEZIONE ") + QLatin1String(kRoman[s]), bar);
        // The section number is padded to two digits, as in btnQuadroA_Sez01. The bar below and
        // the section panels use the same ending, and showSection() looks for it.
        button->setObjectName(
            QStringLiteral("btnQuadro%1_Sez%2").arg(QLatin1Char(quadro)).arg(s, 2, 10, QLatin1Char('0')));
        button->setProperty("sectionButton", true);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(130);
        form().hints()->add(button, QStringLiteral("Visualizza la Sezione %1 del Quadro %2.")
                                        .arg(QLatin1String(kRoman[s]), QString(QLatin1Char(quadro))));
        connect(button, &QPushButton::clicked, this, [this, quadro, s] { showSection(quadro, s); });
        auto *highlight = new QFrame(bar);
        highlight->setObjectName(
            QStringLiteral("bkgQuadro%1_Sez%2").arg(QLatin1Char(quadro)).arg(s, 2, 10, QLatin1Char('0')));
        highlight->setProperty("bar", true);
        highlight->setFixedHeight(4);
        QSizePolicy keep = highlight->sizePolicy();
        // A hidden bar keeps its 4 pixels of height, so the row does not jump when another section
        // is chosen.
        keep.setRetainSizeWhenHidden(true);
        highlight->setSizePolicy(keep);
        column->addWidget(button);
        column->addWidget(highlight);
        row->addLayout(column);
    }
    if (quadro == 'B') {
        row->addSpacing(24);
        // This title exists for Quadro B alone, and showSection() writes to it, so the buttons
        // must be built before a section of B is shown.
        m_titleB = new QLabel(RliMsg::kLandlordTitle, bar);
        m_titleB->setObjectName(QStringLiteral("titTitoloQB"));
        m_titleB->setProperty("heading", true);
        row->addWidget(m_titleB);
    }
    row->addStretch(1);
    return bar;
}

// Gives the button that belongs beside a field, already connected to its action, or null when the
// field has none. The caller adds it to the layout and counts one more column for it.
QWidget *RliEditor::pictureBeside(const QString &control, QWidget *parent) {
    QString name, hint, icon;
    if (kCheckedCodes.contains(control)) {
        name = checkPictureOf(control);
        hint = EditorFrame::kTaxCodeHint;
        icon = QStringLiteral("codfisc");
    } else if (control == u"txtData") {
        name = QStringLiteral("cmdData");
        hint = QStringLiteral("Inserisci la data corrente.");
        icon = QStringLiteral("nuovo");
    } else if (control == u"txtTipoContratto") {
        name = QStringLiteral("impTipoContratto");
        hint = QStringLiteral("Importa i dati dalla Tabella dei Codici Tipologia di Contratto.");
        icon = QStringLiteral("importa");
    } else {
        return nullptr;
    }
    QToolButton *button = fieldButton(name, hint, icon, 20, Qt::NoFocus, parent);
    ToolKeys::forField(button, control);
    if (kCheckedCodes.contains(control))
        checksTaxCode(button, control);
    else if (control == u"txtData") {
        connect(button, &QToolButton::clicked, this, &RliEditor::setToday);
    } else {
        connect(button, &QToolButton::clicked, this, &RliEditor::pickContractType);
    }
    return button;
}

// Lays out one section by walking its fields in table order over a grid of 24 columns. Each line
// takes two grid rows, the captions above and the controls below. A field that does not fit, or
// that opens a new block, starts another line.
QFrame *RliEditor::sectionPanel(char quadro, int section, QWidget *parent) {
    QFrame *panel = EditorParts::section(parent);
    // Just the numbered sections are named, because those are the panels showSection() looks up;
    // section 0 is shown with its quadro.
    if ((quadro == 'A' || quadro == 'B') && section > 0)
        panel->setObjectName(QStringLiteral("panQuadro%1_Sez%2")
                                 .arg(QLatin1Char(quadro))
                                 .arg(section, 2, 10, QLatin1Char('0')));
    panel->setAccessibleName(sectionName(quadro, section));
    QGridLayout *grid = EditorParts::grid(panel, QMargins(12, 8, 12, 10), 10, 5);
    // Equal stretch makes the 24 columns share the width evenly, so a span stands for the same
    // room on every line.
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnStretch(c, 1);

    int row = 0;
    int column = 0;
    QString block;
    // The cell of the latest edit and its name, kept for a following field that joins it. Check
    // boxes do not change them.
    QHBoxLayout *lastBox = nullptr;
    QString lastCaption;
    QHash<QString, QList<QWidget *>> standing;
    // At the start of a line it does nothing, so a block change followed by a field too wide for
    // the line leaves no empty rows.
    const auto newLine = [&] {
        if (column > 0) {
            row += 2;
            column = 0;
        }
    };
    const QList<Rli::FieldDef> fields = Rli::sectionFields(quadro, section);
    for (int i = 0; i < fields.size(); ++i) {
        const Rli::FieldDef &f = fields[i];
        QWidget *control = form().makeControl(f.control, panel);
        const QString spoken = spokenNameOf(f);
        if (!f.standingFrame.isEmpty())
            standing[f.standingFrame].append(control);
        if (attached(f) && lastBox) {
            // The cell ends with a stretch, so new items go in just before it. From the euro edit
            // and the stretch it becomes edit, comma, stretch, and then edit, comma, cents,
            // stretch.
            lastBox->insertWidget(lastBox->count() - 1, new QLabel(f.caption, panel));
            lastBox->insertWidget(lastBox->count() - 1, control);
            sizeEdit(control, f.width);
            // A comma or a slash would tell the listener nothing, so the field takes the name of
            // the one before it with an addition, such as "Importo (decimali)".
            control->setAccessibleName(lastCaption + (f.caption == u","
                                                          ? QStringLiteral(" (decimali)")
                                                          : QStringLiteral(" (dopo la barra)")));
            continue;
        }
        const QString key = blockOf(f);
        // A different key closes the line even if there is still room on it, so a landlord or a
        // row never begins in the middle of another's line.
        if (key != block) {
            newLine();
            // A rule between two landlords, tenants or properties.
            if (!block.isEmpty() && (quadro == 'B' || quadro == 'C')) {
                auto *line = new QFrame(panel);
                line->setFrameShape(QFrame::HLine);
                line->setStyleSheet(QStringLiteral("color: #C8D2DE;"));
                grid->addWidget(line, row, 0, 1, kColumns);
                // The rule has taken one grid row by itself, so the fields start on the one below.
                ++row;
            }
            block = key;
        }
        QWidget *picture = f.flag ? nullptr : pictureBeside(f.control, panel);
        // The next field is passed so that room for cents or a suffix is counted before this cell
        // is placed.
        const int span = spanOf(f, i + 1 < fields.size() ? &fields[i + 1] : nullptr, picture);
        // At column 20 a span of 6 would end at 26, past the 24 available, so the field moves to
        // the next line.
        if (column + span > kColumns)
            newLine();
        if (f.flag) {
            // A check box carries its own caption, so it goes into the row of the controls and the
            // caption row above it stays empty.
            grid->addWidget(control, row + 1, column, 1, span, Qt::AlignLeft | Qt::AlignVCenter);
            if (!spoken.isEmpty())
                control->setAccessibleName(spoken);
        } else {
            // The caption stays on the screen; where it does not tell the field apart it does
            // not name it either.
            auto *label = new QLabel(f.caption, panel);
            nameByCaption(label, control, spoken);
            // The caption's own width is ignored, so a long one cannot widen its columns and upset
            // the even grid.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            grid->addWidget(label, row, column, 1, span, Qt::AlignBottom);
            auto *box = new QHBoxLayout;
            box->setSpacing(4);
            box->addWidget(control, 1);
            if (picture)
                box->addWidget(picture);
            box->addStretch(1);
            grid->addLayout(box, row + 1, column, 1, span);
            sizeEdit(control, f.width);
            lastBox = box;
            lastCaption = spoken.isEmpty() ? Text::trim(f.caption).remove(QLatin1Char(':')) : spoken;
        }
        column += span;
    }
    // The last controls lie in row + 1, so the row below them takes any spare height and the
    // fields stay together at the top.
    grid->setRowStretch(row + 2, 1);
    // The frames are made after the fields, one for each frame name collected on the way. The
    // panel is their parent and deletes them.
    for (auto it = standing.cbegin(); it != standing.cend(); ++it)
        new StandingFrame(it.key(), it.value(), panel);
    return panel;
}

// Opens the quadro and section that hold the field, then focuses it. A header field, or a name
// missing from the table, changes no view; a name without a control does nothing at all.
void RliEditor::focusField(const QString &field) {
    const int i = Rli::indexOf(field);
    if (i >= 0) {
        const Rli::FieldDef &f = Rli::fields()[i];
        if (f.quadro != 'H') {
            showQuadro(f.quadro);
            // The focus is not asked for here, or it would first land on the section's opening
            // field and then jump to the one wanted.
            if (f.section > 0)
                showSection(f.quadro, f.section, false);
        }
    }
    if (QWidget *w = control(field))
        w->setFocus();
}

void RliEditor::showQuadro(char quadro) {
    // A focus inside the quadro that is hidden moves to the one shown, rather than wherever the
    // toolkit would put it.
    const QWidget *previous = findChild<QWidget *>(QStringLiteral("panQuadro") + QLatin1Char(m_quadro));
    // This has to be found out before any panel is hidden, because hiding the panel that holds the
    // focus makes the toolkit move it.
    const bool focusGoes = previous && previous->isAncestorOf(QApplication::focusWidget());
    m_quadro = quadro;
    for (const QChar q : kQuadri) {
        const bool on = q == QLatin1Char(quadro);
        findChild<QWidget *>(QStringLiteral("cmdQuadro%1_Red").arg(q))->setVisible(on);
        findChild<QWidget *>(QStringLiteral("cmdQuadro%1_Blu").arg(q))->setVisible(!on);
        findChild<QWidget *>(QStringLiteral("panQuadro") + q)->setVisible(on);
    }
    // Also true when the quadro asked for is the one already shown: a focus inside it goes back to
    // its first field, so a caller that wants another field must set the focus afterwards.
    if (focusGoes)
        focusQuadro(quadro);
}

// Walks the focus chain from the panel and stops at the first usable field. The chain is a ring,
// so coming back to the panel means there was none, and the focus stays where it is. The quadro
// must already be shown, since fields hidden from the editor are passed over.
void RliEditor::focusQuadro(char quadro) {
    auto *shown = findChild<QWidget *>(QStringLiteral("panQuadro") + QLatin1Char(quadro));
    for (QWidget *w = shown->nextInFocusChain(); w && w != shown; w = w->nextInFocusChain()) {
        // Its first field, past the buttons of its sections.
        if (shown->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) &&
            w->isEnabled() && !qobject_cast<QPushButton *>(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Meant for quadri A and B alone: any other letter would be taken as B in the lines below and its
// panels would not be found. It does not open the quadro itself, so a caller that needs it visible
// calls showQuadro() first.
void RliEditor::showSection(char quadro, int section, bool focus) {
    const int count = quadro == 'A' ? 3 : 2;
    for (int s = 1; s <= count; ++s) {
        const QString n = QStringLiteral("%1_Sez%2").arg(QLatin1Char(quadro)).arg(s, 2, 10, QLatin1Char('0'));
        findChild<QWidget *>(QStringLiteral("panQuadro") + n)->setVisible(s == section);
        findChild<QWidget *>(QStringLiteral("bkgQuadro") + n)->setVisible(s == section);
    }
    if (quadro == 'A') {
        m_sectionA = section;
    } else {
        m_sectionB = section;
        m_titleB->setText(section == 1 ? RliMsg::kLandlordTitle : RliMsg::kTenantTitle);
    }
    if (focus) {
        // The first field in table order that is not a check box takes the focus; a section made
        // up of check boxes would leave it where it was.
        for (const Rli::FieldDef &f : Rli::sectionFields(quadro, section)) {
            if (!f.flag) {
                control(f.control)->setFocus();
                break;
            }
        }
    }
}

// Sets sections A and B back to their first one even though B is hidden, so B opens on the
// landlord the next time. Neither call asks for the focus.
void RliEditor::standardView() {
    showQuadro('A');
    showSection('A', 1, false);
    showSection('B', 1, false);
}

// Goes over the field table rather than the widgets on view, so the fields of hidden quadri are
// emptied as well.
void RliEditor::clearCard() {
    standardView();
    for (const Rli::FieldDef &f : Rli::fields()) {
        if (!f.flag)
            setText(f.control, QString());
    }
    for (const Rli::FieldDef &f : Rli::fields()) {
        if (f.flag)
            setChecked(f.control, false);
    }
    // Position 0 replaces that of the record shown before, so the emptied card does not keep
    // pointing at it.
    binding().setPosition(0);
}

void RliEditor::newCard() {
    // Taken first, because clearing the card returns to the standard view and may already move the
    // focus.
    const QWidget *before = QApplication::focusWidget();
    {
        // One change, as a record shown is: not a reader's flood of emptied fields.
        const ScreenReader::QuietChanges quiet(this);
        clearCard();
        setToday();
    }
    // This comes after the quiet scope has closed, so the move to the first field and the
    // announcement of the new record can be spoken.
    control(QStringLiteral("txtCodFiscContr"))->setFocus();
    Announcement::sayNewRecord(this, before);
}

// The shared steps belong to the frame; the step passed here adds what this card needs. The copied
// data stay in the fields, while the view returns to its start, the date becomes today's and the
// focus goes to the tax code.
void RliEditor::duplicate() {
    EditorFrame::duplicate(
        RliMsg::kDuplicateNew,
        [this] {
            standardView();
            setToday();
            control(QStringLiteral("txtCodFiscContr"))->setFocus();
            return true;
        },
        RliMsg::kDuplicated);
}

// The window does not know the editor: it hands back the record's bytes and position through the
// callback, and loadRecord() does the rest. It is a local object, so it lasts until run() returns.
void RliEditor::findRecords() {
    RliSearchWindow window(
        m_context, this, [this](const QByteArray &record, qint64 position) { loadRecord(record, position); });
    window.setCallerKey(QStringLiteral("rli"));
    m_context.dialogs.run(window);
}

void RliEditor::exportRecords() {
    RliExportWindow window(m_context, this);
    m_context.dialogs.run(window);
}

// The chosen code comes back through the callback and is written to this one field; leaving the
// window without a choice changes nothing here.
void RliEditor::pickContractType() {
    RliContractCodeWindow window(
        m_context, this, [this](const QString &code) { setText(QStringLiteral("txtTipoContratto"), code); });
    window.setCallerKey(QStringLiteral("rli_tipocontratto"));
    m_context.dialogs.run(window);
}

// The window gets functions rather than values, so it reads texts and check marks from the editor
// whenever it calls them.
void RliEditor::output(bool preview) {
    RliOutputWindow window(
        m_context, this, preview ? RliOutputWindow::Mode::Preview : RliOutputWindow::Mode::Print,
        [this](const QString &control) { return text(control); },
        [this](const QString &control) { return isChecked(control); });
    m_context.dialogs.run(window);
}
