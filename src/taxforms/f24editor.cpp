/*
 * Builds the F24 ELIDE card and connects it to its archive record, its checks and its windows. The
 * constructor fills a description with tables and callbacks and hands it to the shared editor
 * frame, which calls back to lay out the sections, to read or write a record and to run the
 * checks. The edits themselves hold the card's data: the record, the balance and the output window
 * all read their text by control name. The total is derived from the two amount lines, so it is
 * emptied when a key is pressed in either line and computed again by the Calcola button or the
 * save checks.
 */
#include "taxforms/f24editor.h"

#include "common/archivefile.h"
#include "common/messages.h"
#include "common/recordlayout.h"
#include "common/text.h"
#include "taxforms/core/f24amounts.h"
#include "taxforms/core/f24record.h"
#include "taxforms/f24print.h"
#include "taxforms/f24windows.h"
#include "ui/card/cardwindow.h"
#include "ui/editor/editorparts.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/announcement.h"
#include "ui/reader/fieldnews.h"
#include "ui/reader/screenreader.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral(" Casalvo 2.0 - Compilazione e stampa Modello F24 ELIDE");

// One edit of the card. The name is the key used everywhere else: it finds the width in the
// archive's field table, and the sections and callbacks reach the control by it.
struct EditDef {
    const char *name;
    const char *caption;
    FormField::Rule rule;
};

// In the order of the Return chain; the last goes back to the first.
const EditDef kEdits[] = {
    {"txtDelegato", "DELEGA IRREVOCABILE A:", FormField::Plain},
    {"txtAgenzia", "AGENZIA:", FormField::Plain},
    {"txtProvAg", "PROV.", FormField::UpperOnRelease},
    {"txtCodFiscCont", "Codice Fiscale:", FormField::UpperOnRelease},
    {"txtCognomeCont", "Cognome, denominazione o Ragione Sociale:", FormField::Plain},
    {"txtNomeCont", "Nome:", FormField::Plain},
    {"txtDataNasc", "Data di nascita (gg/mm/aaaa):", FormField::Plain},
    {"txtSesso", "Sesso:", FormField::UpperOnRelease},
    {"txtComuneNasc", "Comune (o Stato estero) di nascita:", FormField::Plain},
    {"txtProvNasc", "Prov.", FormField::UpperOnRelease},
    {"txtComuneDom", "Comune di domicilio fiscale:", FormField::Plain},
    {"txtProvDom", "Prov.", FormField::UpperOnRelease},
    {"txtViaDom", "Via e numero civico:", FormField::Plain},
    {"txtCodFiscCoob", "Codice Fiscale del Coobbligato:", FormField::UpperOnRelease},
    {"txtIdentificativo", "Codice identificativo:", FormField::UpperOnRelease},
    {"txtTipo01", "Tipo:", FormField::UpperOnRelease},
    {"txtElementi01", "Elementi identificativi:", FormField::UpperOnRelease},
    {"txtCodice01", "Codice:", FormField::UpperOnRelease},
    {"txtAnnoRif01", "Anno riferimento:", FormField::Digits},
    {"txtImporto01", "Importi a debito versati:", FormField::Quantity},
    {"txtTipo02", "Tipo (2^ voce):", FormField::UpperOnRelease},
    {"txtElementi02", "Elementi identificativi (2^ voce):", FormField::UpperOnRelease},
    {"txtCodice02", "Codice (2^ voce):", FormField::UpperOnRelease},
    {"txtAnnoRif02", "Anno riferimento (2^ voce):", FormField::Digits},
    {"txtImporto02", "Importi a debito versati (2^ voce):", FormField::Quantity},
    {"txtData", "DATA VERSAMENTO:", FormField::Plain},
    {"txtTotale", "SALDO FINALE IN  EURO:", FormField::Quantity},
};

// The archive's field table is the one source of widths, so an edit and the record field it is
// saved in agree. The control name is compared with its explicit length, which needs no
// terminating null.
int widthOf(const QString &control) {
    for (const ArchiveField &f : kF24Fields) {
        if (QLatin1StringView(f.control.data(), qsizetype(f.control.size())) == control)
            return f.width;
    }
    // Reached when the edit has no field in the archive table; such an edit would not be saved
    // either, since the record is written from that same table.
    return 0;
}

QString controlOf(const ArchiveField &f) {
    return QString::fromLatin1(f.control.data(), qsizetype(f.control.size()));
}

// The order is part of the contract with F24Amounts: a Balance reports the amount it could not
// read as an index, and that index picks the edit to warn at. 0 and 1 are the tax lines, 2 is the
// total. watchAmounts also relies on the two lines coming first.
const QString kAmounts[] = {QStringLiteral("txtImporto01"), QStringLiteral("txtImporto02"),
                            QStringLiteral("txtTotale")};

// A readable amount is written as its leave rule writes it; an unreadable one is kept for
// the save to name it.
QString beforeStoring(QStringView text) {
    const QString trimmed = text.trimmed().toString();
    // Used here only as a test of whether one amount can be read: the text goes in the first place
    // and the other two are left empty, so the result speaks for this text alone.
    const F24Amounts::Balance b = F24Amounts::forPrint(trimmed, u"", u"");
    // The unreadable text goes back as it was typed, untrimmed, not as the trimmed copy that was
    // tested.
    return b.ok() ? F24Amounts::leave(trimmed) : text.toString();
}

} // namespace

namespace F24Msg {
// Each list item is one paragraph of the help. The separator is put between items by the join, so
// a new paragraph needs only a new item and no separator of its own.
QString helpText() {
    return QStringList{
        QStringLiteral("Il Modello F24 ELIDE serve a versare le imposte dovute sui contratti di locazione: "
                       "imposta di registro per la prima registrazione e per le annualità successive, "
                       "imposta di bollo, sanzioni e interessi."),
        QStringLiteral("I dati del contribuente, il codice fiscale del conduttore come coobbligato, il "
                       "codice identificativo del contratto e l'imposta di registro possono essere importati "
                       "dall'archivio degli immobili con il pulsante Importa."),
        QStringLiteral("Le icone accanto ai codici tributo aprono la Tabella dei Codici Tributo; quelle "
                       "accanto ai codici fiscali ne controllano la correttezza (una partita IVA di 11 "
                       "cifre viene controllata come tale)."),
        QStringLiteral("Il saldo finale viene calcolato automaticamente al salvataggio della scheda oppure "
                       "premendo il pulsante Calcola."),
        QStringLiteral("Nella sezione Contribuente si indicano i dati anagrafici e il domicilio fiscale; "
                       "nella sezione Erario ed altro, per i contratti di locazione, il tipo \"F\" e i 17 "
                       "caratteri degli elementi identificativi della registrazione, il codice tributo, "
                       "l'anno di riferimento e l'importo versato."),
        QStringLiteral("Le schede archiviate si ritrovano con il pulsante Trova, che permette di cercare per "
                       "più campi contemporaneamente."),
        QStringLiteral("Il modello si stampa in tre copie su carta bianca formato A4; prima della stampa è "
                       "possibile visualizzarne l'anteprima oppure esportarlo in un file PDF."),
        QStringLiteral("Il Modello RLI serve a richiedere la registrazione dei contratti di locazione e a "
                       "comunicare gli adempimenti successivi (proroghe, cessioni, risoluzioni, subentri e "
                       "versamenti delle annualità). Anche i suoi dati possono essere importati "
                       "dall'archivio degli immobili; il modello si compila per quadri, dal Quadro A dei "
                       "dati generali al Quadro E dei canoni delle annualità successive, si ritrova con "
                       "il pulsante Trova e si stampa sul modello ufficiale, con anteprima."),
    }
        .join(Msg::kParagraphSeparator);
}
} // namespace F24Msg

// Turns kEdits into the frame's field list. The Return order is the row's position counted from 1,
// so txtDelegato gets 1 and txtTotale 27; moving a row in the table changes the keyboard path but
// not the place on the card, which buildSections sets.
QList<FormField> F24Editor::fieldTable() {
    QList<FormField> fields;
    int order = 1;
    for (const EditDef &e : kEdits) {
        FormField f;
        f.name = QString::fromLatin1(e.name);
        f.caption = QString::fromUtf8(e.caption);
        f.width = widthOf(f.name);
        f.rule = e.rule;
        f.returnOrder = order++;
        // Covers the two tax lines and the total, so that their digits line up at the right edge.
        if (f.rule == FormField::Quantity)
            f.align = Qt::AlignRight | Qt::AlignVCenter;
        fields.append(f);
    }
    return fields;
}

// The description is completed first and passed to build in one go at the end. The callbacks
// capture this and look the controls up by name when they run, so they can be written here before
// any control exists.
F24Editor::F24Editor(AppContext &context, QWidget *parent) : EditorFrame(context, kTitle, parent) {
    Description d;
    d.className = QStringLiteral("TfrmModello_F24_Elide");
    d.styleClass = QStringLiteral("F24Editor");
    d.fields = fieldTable();
    d.helpTitle = F24Msg::kHelpTitle;
    d.helpText = F24Msg::helpText();
    using Tool = Form::Tool;
    // The object names given to the tools are the keys of the action list below, so a renamed tool
    // needs the same name there or its action is no longer found.
    d.tools = CardWindow::recordTools() +
              QList<Tool>{
                  {},
                  {QStringLiteral("cmdImporta"),
                   QStringLiteral("Importa i dati dall'archivio degli immobili."), QStringLiteral("importa")},
                  {},
                  {QStringLiteral("cmdAnteprima"),
                   QStringLiteral("Visualizza l'anteprima di stampa del documento corrente."),
                   QStringLiteral("anteprima")},
                  {QStringLiteral("cmdStampa"), QStringLiteral("Stampa su carta il documento corrente."),
                   QStringLiteral("stampa")},
                  {QStringLiteral("cmdPDF"), QStringLiteral("Esporta il documento corrente in un file PDF."),
                   QStringLiteral("pdf")},
                  {},
              } +
              CardWindow::browseTools() + QList<Tool>{{QStringLiteral("|"), {}, {}}} +
              CardWindow::closingTools();
    d.look = Icons::Look::Flat;
    using Mode = F24OutputWindow::Mode;
    // The output mode travels as an int and is turned back into the window's enum in output().
    d.actions = {
        {QStringLiteral("cmdNuovo"), [this] { newCard(); }},
        {QStringLiteral("cmdTrova"), [this] { findRecords(); }},
        {QStringLiteral("cmdAnteprima"), [this] { output(int(Mode::Preview)); }},
        {QStringLiteral("cmdStampa"), [this] { output(int(Mode::Print)); }},
        {QStringLiteral("cmdPDF"), [this] { output(int(Mode::Pdf)); }},
        {QStringLiteral("cmdExcel"), [this] { exportRecords(); }},
    };
    d.body = [this](QVBoxLayout *column) { buildSections(column); };
    d.leaveAmount = [](QStringView text) { return F24Amounts::leave(text); };
    d.storeAmount = beforeStoring;
    d.rules = [this] { watchAmounts(); };
    d.archiveFile = kF24ArchiveFile;
    d.binding.recordSize = kF24RecordSize;
    // Starts from a fresh record and fills field i from the control of kF24Fields[i]. The same
    // index serves both the table and the layout, so the two must list the fields in the same
    // order.
    d.binding.write = [this] {
        RecordBuffer record(kF24Layout);
        for (int i = 0; i < int(kF24Fields.size()); ++i)
            record.setField(i, Text::trim(text(controlOf(kF24Fields[size_t(i)]))));
        return record.bytes();
    };
    // The bytes replace the whole buffer, so they must be a complete F24 record. The texts are set
    // by code and not by key presses, so the event filter on the amount lines does not empty the
    // stored total while a record is being shown.
    d.binding.read = [this](const QByteArray &bytes) {
        RecordBuffer record(kF24Layout);
        record.bytes() = bytes;
        for (int i = 0; i < int(kF24Fields.size()); ++i)
            setText(controlOf(kF24Fields[size_t(i)]), record.field(i));
    };
    // The balance comes first, so the total that gets saved belongs to the lines as they stand.
    // The payment date is tested for being filled before it is tested for being valid, so that an
    // empty date is reported as missing and not as wrong.
    d.checks = {
        step([this] {
            // The edit being typed in is left first, so its leave rule applies.
            control(QStringLiteral("txtDelegato"))->setFocus();
            // False means an amount could not be read; computeBalance has then already warned the
            // user at that edit, so the step adds no message.
            return computeBalance();
        }),
        filled(QStringLiteral("txtCognomeCont"), F24Msg::kMissingSurname),
        filled(QStringLiteral("txtData"), F24Msg::kMissingDate),
        validDate(QStringLiteral("txtData"), F24Msg::kInvalidDate),
        validDate(QStringLiteral("txtDataNasc"), F24Msg::kInvalidBirthDate, true),
    };
    d.importKey = QStringLiteral("f24");
    // Clearing leaves the payment date empty, whereas newCard calls clearCard and then fills in
    // today's date.
    d.clear = [this] { clearCard(); };
    // The description is moved from here, so nothing may read d after this call.
    build(std::move(d));
}

// Installed after the key rules, so they see every key first.
void F24Editor::watchAmounts() {
    // Any key but Return in an amount line makes the total stale.
    // Text pasted or given by an assistive tool is typed, so it makes the total stale too.
    for (const QString &name : {kAmounts[0], kAmounts[1]})
        control(name)->installEventFilter(this);
}

// The delegation, the payer, the tax lines and the payment, each a section with its heading,
// which the reader says as the focus enters it.
void F24Editor::buildSections(QVBoxLayout *column) {
    // Makes a framed section and returns its grid. The heading takes row 0 across all the columns,
    // so fields start at row 1. Callers get the frame back through the grid's parentWidget(), to
    // own the buttons they add.
    const auto section = [this, column](const QString &heading) {
        QFrame *frame = EditorParts::section(this);
        frame->setAccessibleName(heading);
        QGridLayout *grid = EditorParts::grid(frame, QMargins(10, 6, 10, 8), 8, 4);
        grid->addWidget(EditorParts::heading(frame, heading), 0, 0, 1, -1);
        column->addWidget(frame);
        return grid;
    };
    // A field with its caption above it, at (row, column) of a section, spanning `span`. A
    // caption that another field of the section shows too names neither: `spoken` says what
    // the field holds.
    const auto place = [this](QGridLayout *grid, const QString &name, int row, int column, int span = 1,
                              const QString &caption = {}, const QString &spoken = {}) {
        // Makes the control a child of the section's frame, the widget that carries the heading as
        // its accessible name.
        QWidget *parent = grid->parentWidget();
        QWidget *control = form().makeControl(name, parent);
        auto *label = new QLabel(caption.isEmpty() ? form().field(name)->caption : caption, parent);
        nameByCaption(label, control, spoken);
        // A field takes two grid rows, its caption at row and its control at row + 1. That is why
        // the sections place fields at rows 1, 3, 5 and 7, and why a button that belongs beside a
        // control goes in the row below the caption's.
        grid->addWidget(label, row, column, 1, span);
        grid->addWidget(control, row + 1, column, 1, span);
        return control;
    };
    // With Qt::TabFocus the button is reached by the Tab key but does not take the focus when
    // clicked, so a click leaves the focus in the edit being filled.
    const auto picture = [this](const QString &name, const QString &hint, const QString &icon,
                                QWidget *parent) {
        return fieldButton(name, hint, icon, 22, Qt::TabFocus, parent);
    };

    // The row has six columns: the spans of 3, 2 and 1 put the fields at columns 0, 3 and 5. The
    // stretch set on columns 0 and 3 shares spare width between the first two fields in the ratio
    // 3 to 2.
    QGridLayout *delega = section(QStringLiteral("Delega"));
    place(delega, QStringLiteral("txtDelegato"), 1, 0, 3);
    place(delega, QStringLiteral("txtAgenzia"), 1, 3, 2);
    place(delega, QStringLiteral("txtProvAg"), 1, 5)->setMaximumWidth(60);
    delega->setColumnStretch(0, 3);
    delega->setColumnStretch(3, 2);

    QGridLayout *payer = section(QStringLiteral("Contribuente"));
    {
        QWidget *parent = payer->parentWidget();
        place(payer, QStringLiteral("txtCodFiscCont"), 1, 0);
        auto *check = picture(QStringLiteral("btnCodFiscCont"), EditorFrame::kTaxCodeHint,
                              QStringLiteral("codfisc"), parent);
        checksTaxCode(check, QStringLiteral("txtCodFiscCont"));
        // The two check pictures share their hint; the reader says whose code each checks.
        check->setAccessibleName(QStringLiteral("Controlla il codice fiscale del contribuente"));
        // Row 2 is the control row of the field placed at row 1, so the button stands right beside
        // the tax code. The co-obligor's button follows the same pattern: field at row 7, button
        // at row 8.
        payer->addWidget(check, 2, 1);
        place(payer, QStringLiteral("txtCognomeCont"), 1, 2, 2);
        place(payer, QStringLiteral("txtNomeCont"), 1, 4, 2);
        place(payer, QStringLiteral("txtDataNasc"), 3, 0);
        place(payer, QStringLiteral("txtSesso"), 3, 2)->setMaximumWidth(50);
        place(payer, QStringLiteral("txtComuneNasc"), 3, 3, 2);
        place(payer, QStringLiteral("txtProvNasc"), 3, 5, 1, {}, QStringLiteral("Provincia di nascita"))
            ->setMaximumWidth(60);
        place(payer, QStringLiteral("txtComuneDom"), 5, 0, 2);
        place(payer, QStringLiteral("txtProvDom"), 5, 2, 1, {},
              QStringLiteral("Provincia del domicilio fiscale"))
            ->setMaximumWidth(60);
        place(payer, QStringLiteral("txtViaDom"), 5, 3, 3);
        place(payer, QStringLiteral("txtCodFiscCoob"), 7, 0);
        auto *coob = picture(QStringLiteral("btnCodFiscCoob"), EditorFrame::kTaxCodeHint,
                             QStringLiteral("codfisc"), parent);
        checksTaxCode(coob, QStringLiteral("txtCodFiscCoob"));
        coob->setAccessibleName(QStringLiteral("Controlla il codice fiscale del coobbligato"));
        payer->addWidget(coob, 8, 1);
        place(payer, QStringLiteral("txtIdentificativo"), 7, 2)->setMaximumWidth(60);
        payer->setColumnStretch(0, 2);
        payer->setColumnStretch(3, 2);
        payer->setColumnStretch(4, 2);
    }

    QGridLayout *tax = section(QStringLiteral("Sezione Erario ed altro"));
    {
        QWidget *parent = tax->parentWidget();
        // Both lines show the same captions; the reader says which line each field is on.
        for (int row = 1; row <= 2; ++row) {
            // Pads the number to two digits, so row 1 gives "01" and names such as "txtTipo01"
            // match those in kEdits and in the archive table.
            const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
            // Leaves two grid rows for each tax line: the first has its captions at row 1 and its
            // controls at row 2, the second at rows 3 and 4.
            const int r = 1 + (row - 1) * 2;
            const QString line =
                row == 1 ? QStringLiteral(" (prima voce)") : QStringLiteral(" (seconda voce)");
            place(tax, QStringLiteral("txtTipo") + n, r, 0, 1, QStringLiteral("Tipo:"),
                  QStringLiteral("Tipo") + line)
                ->setMaximumWidth(50);
            place(tax, QStringLiteral("txtElementi") + n, r, 1, 1, QStringLiteral("Elementi identificativi:"),
                  QStringLiteral("Elementi identificativi") + line);
            place(tax, QStringLiteral("txtCodice") + n, r, 2, 1, QStringLiteral("Codice:"),
                  QStringLiteral("Codice tributo") + line)
                ->setMaximumWidth(80);
            auto *codes = picture(QStringLiteral("impCodice") + n,
                                  QStringLiteral("Importa i dati dalla Tabella dei Codici Tributo."),
                                  QStringLiteral("importa"), parent);
            codes->setAccessibleName(QStringLiteral("Importa i dati dalla Tabella dei Codici Tributo") +
                                     line);
            // row is captured by value because the click comes long after the loop variable has
            // gone; it tells pickTaxCode which of the two lines asked.
            connect(codes, &QToolButton::clicked, this, [this, row] { pickTaxCode(row); });
            ToolKeys::forField(codes, QStringLiteral("txtCodice") + n);
            tax->addWidget(codes, r + 1, 3);
            place(tax, QStringLiteral("txtAnnoRif") + n, r, 4, 1, QStringLiteral("Anno riferimento:"),
                  QStringLiteral("Anno riferimento") + line)
                ->setMaximumWidth(90);
            place(tax, QStringLiteral("txtImporto") + n, r, 5, 1, QStringLiteral("Importi a debito versati:"),
                  QStringLiteral("Importi a debito versati") + line);
        }
        tax->setColumnStretch(1, 3);
        tax->setColumnStretch(5, 2);
    }

    QGridLayout *end = section(QStringLiteral("Versamento"));
    {
        QWidget *parent = end->parentWidget();
        place(end, QStringLiteral("txtData"), 1, 0);
        auto *today = picture(QStringLiteral("impData"), QStringLiteral("Inserisci la data corrente."),
                              QStringLiteral("nuovo"), parent);
        connect(today, &QToolButton::clicked, this, &F24Editor::setToday);
        ToolKeys::forField(today, QStringLiteral("txtData"));
        end->addWidget(today, 2, 1);
        // Column 2 holds nothing and takes the spare width, which pushes the total and its button
        // to the right, away from the date.
        end->setColumnStretch(2, 1);
        place(end, QStringLiteral("txtTotale"), 1, 3);
        auto *compute = new QPushButton(QStringLiteral("Calcola"), parent);
        compute->setObjectName(QStringLiteral("cmdCalcola"));
        compute->setAutoDefault(true);
        // The button runs the same function as the first save check; its bool result is simply
        // dropped here, since the warning is given inside.
        connect(compute, &QPushButton::clicked, this, &F24Editor::computeBalance);
        FieldNews::tells(compute, QStringLiteral("txtTotale"));
        form().hints()->add(compute, QStringLiteral("Calcola il saldo finale."));
        end->addWidget(compute, 2, 4);
    }
    column->addStretch(1);
}

// Reads both tax lines, has F24Amounts add them and writes the outcome back to the card. On
// failure the lines stay as typed and the warning goes to the edit at fault: a field of 1 leads to
// txtImporto02. The result tells the save check whether to go on.
bool F24Editor::computeBalance() {
    const F24Amounts::Balance b =
        F24Amounts::balance(text(QStringLiteral("txtImporto01")), text(QStringLiteral("txtImporto02")));
    if (!b.ok()) {
        // No total stands beside lines it was not computed from.
        setText(QStringLiteral("txtTotale"), QString());
        warnAt(kAmounts[b.field], Msg::kUnreadableAmount);
        return false;
    }
    // The lines are written back along with the total, so the card shows the amounts in the form
    // the balance returned them.
    setText(QStringLiteral("txtImporto01"), b.line1);
    setText(QStringLiteral("txtImporto02"), b.line2);
    setText(QStringLiteral("txtTotale"), b.total);
    return true;
}

// Unlike computeBalance, this one takes the total as it stands and rewrites nothing when all three
// amounts can be read. The total is among the tested texts, so the warning can also land on
// txtTotale. The output window receives it as a callback, through output().
bool F24Editor::amountsPrintable() {
    const F24Amounts::Balance b =
        F24Amounts::forPrint(text(QStringLiteral("txtImporto01")), text(QStringLiteral("txtImporto02")),
                             text(QStringLiteral("txtTotale")));
    if (b.ok())
        return true;
    setText(QStringLiteral("txtTotale"), QString());
    warnAt(kAmounts[b.field], Msg::kUnreadableAmount);
    return false;
}

// The position goes back to 0 together with the fields, so the emptied card does not keep the
// position of the record shown before. Walking the archive table means a field added there is
// cleared too.
void F24Editor::clearCard() {
    for (const ArchiveField &f : kF24Fields)
        setText(controlOf(f), QString());
    binding().setPosition(0);
    control(QStringLiteral("txtDelegato"))->setFocus();
}

void F24Editor::newCard() {
    // Taken before anything changes, because clearCard moves the focus and the announcement needs
    // to know where it was.
    const QWidget *before = QApplication::focusWidget();
    {
        // One change, as a record shown is: not a reader's flood of emptied fields.
        const ScreenReader::QuietChanges quiet(this);
        clearCard();
        setToday();
    }
    // Set again after setToday has run and the quiet scope has closed, so the new card starts at
    // its first edit and the announcement follows the final focus.
    control(QStringLiteral("txtDelegato"))->setFocus();
    Announcement::sayNewRecord(this, before);
}

// The window lives on the stack, so run must not return before the window is finished with. It is
// given this editor as well as the context, so that it can reach the card.
void F24Editor::findRecords() {
    F24SearchWindow window(m_context, *this, this);
    window.setCallerKey(QStringLiteral("f24"));
    m_context.dialogs.run(window);
}

// Gets the context but not the editor: the texts now on the card are not handed to the export.
void F24Editor::exportRecords() {
    F24ExportWindow window(m_context, this);
    m_context.dialogs.run(window);
}

// Both code buttons open the same table, and the caller key says which line it was opened for. Row
// 1 gives "f24_codice01" and any other value "f24_codice02"; buildSections passes only 1 and 2.
void F24Editor::pickTaxCode(int row) {
    F24TaxCodeWindow window(m_context, *this, this);
    window.setCallerKey(row == 1 ? QStringLiteral("f24_codice01") : QStringLiteral("f24_codice02"));
    m_context.dialogs.run(window);
}

// Preview, print and PDF share this path and differ only in the mode. The window gets two
// callbacks instead of a copy of the card, so it reads the edits as they are when it asks and can
// have the amounts checked at that moment.
void F24Editor::output(int mode) {
    F24OutputWindow::Editor editor{[this](const QString &control) { return text(control); },
                                   [this] { return amountsPrintable(); }};
    F24OutputWindow window(m_context, editor, F24OutputWindow::Mode(mode), this);
    m_context.dialogs.run(window);
}

// Key_Return is the main key and Key_Enter the one on the numeric keypad; both leave the total
// alone, as they serve to move along the chain. Other keys empty it without a look at whether the
// text changes, so arrows and Tab count too.
bool F24Editor::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            setText(QStringLiteral("txtTotale"), QString());
    }
    // The key is passed on whatever was done with the total, so the frame's own handling still
    // takes place.
    return EditorFrame::eventFilter(watched, event);
}
