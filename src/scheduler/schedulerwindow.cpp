/*
 * Runs the scheduler's main window, which swaps between a start panel and a record page. The
 * constructor fills one Description with fields, actions, layout, checks and callbacks and gives
 * it to build(), and the frame works from it. shown() begins on the start panel and checks for
 * imminent due dates; btnApriClick() then opens a year and turns to a blank card. List and export
 * buttons go to SchedulerLists, which reads the calendar through pickedDate(). Control names tie
 * the tables, the layout and the handlers together, so a name changed in one place must change in
 * the others.
 */
#include "scheduler/schedulerwindow.h"

#include "common/archivefile.h"
#include "common/datetext.h"
#include "common/messages.h"
#include "common/text.h"
#include "scheduler/core/duedate.h"
#include "scheduler/schedulerlists.h"
#include "ui/card/cardform.h"
#include "ui/card/form.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keyrules.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/announcement.h"
#include "ui/reader/calendaraccessible.h"
#include "ui/reader/positionlabel.h"
#include "ui/reader/screenreader.h"
#include "ui/report/cardreport.h"
#include "ui/report/reportoutput.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The words a printed card shows for a ticked and an empty box.
const QString kYes = QStringLiteral("Sì");
const QString kNo = QStringLiteral("No");

// One picture button of the record page. The name is both its object name and the key under which
// buildRecordPage() looks up its action.
struct Picture {
    const char *name;
    const char *caption;
    const char *icon;
    const char *hint;
};

// The order here is the order on the page, two to a row: cmdNuovo and cmdDuplica share the first
// row, and cmdImporta starts the second.
const Picture kPictures[] = {
    {"cmdNuovo", "Nuovo", "nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica", "Duplica", "allega",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdImporta", "Importa dati", "importa", "Importa i dati dall'archivio degli immobili."},
    {"cmdSalva", "Salva", "salva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova", "trova", "Trova una scheda in archivio."},
    {"cmdStampa", "Stampa", "stampa", "Stampa la scheda corrente."},
    {"cmdEsporta", "Esporta archivio", "excel",
     "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdDaConfermare", "Da confermare", "contratto",
     "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
    {"cmdDaEffettuare", "Da effettuare", "conduttore",
     "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
    {"cmdEffettuate", "Effettuati", "locatore", "Visualizza il riepilogo storico dei pagamenti effettuati."},
    {"cmdGuida", "Guida", "guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci", "esci", "Esci da questa schermata di lavoro."},
};

// Placed in one row, with the position label between the second and the third entry. The loop that
// builds them passes an empty caption itself and does not read the one here.
const Picture kArrows[] = {
    {"cmdPrimo", "", "primo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "", "indietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "", "avanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "", "ultimo", "Visualizza l'ultima scheda in archivio."},
};

} // namespace

// The constructor installs the event filter on these controls, and eventFilter() tests for the
// same names. A drop-down added to fieldTable() must be added here too if it is to refuse typing.
const QStringList TfrmScadenzario::kDropDowns{QStringLiteral("txtGiorno"), QStringLiteral("txtMese"),
                                              QStringLiteral("txtOreApp"), QStringLiteral("txtMinutiApp")};

// Describes each control of the card. For edits and drop-downs the name is also what widthOf()
// looks up in the archive, so it cannot be changed here alone. Several names do not match what the
// field holds: txtMarca is the town, txtTarga the contract code and txtManutenzione the landlord.
// The captions tell the real content.
QList<FormField> TfrmScadenzario::fieldTable() {
    using F = FormField;
    // The values go in by position, so they must follow the order of FormField's members. The last
    // is the return order, which runs from 1 to 20 over edits and drop-downs with no gap or
    // repeat.
    const auto edit = [](const char *name, const char *caption, int order, F::Rule rule = F::Plain,
                         Qt::Alignment align = {}) {
        const QString n = QString::fromLatin1(name);
        return F{n,    QString::fromUtf8(caption), DueDate::archive().widthOf(name), F::Edit, align, rule,
                 order};
    };
    // A drop-down leaves alignment and rule at their defaults, so the members after them are set
    // by name.
    const auto list = [](const char *name, const char *caption, int order, QStringList items) {
        F f{QString::fromLatin1(name), QString::fromUtf8(caption), DueDate::archive().widthOf(name),
            F::DropDown};
        f.returnOrder = order;
        f.items = std::move(items);
        return f;
    };
    // Built apart from the table because it needs a normaliser, which edit() does not take.
    F amount = edit("txtCosto", "Importo in euro:", 18, F::Quantity, Qt::AlignRight);
    amount.normalise = [](QStringView text) { return DueDate::normaliseAmount(text); };
    // The row order is not the return order: txtOreApp is the fifth row but has return order 3.
    // lblAnno, lblData and lblOra carry their widths as plain numbers; a time such as "00:00"
    // fills the 5 of lblOra.
    return {
        list("txtGiorno", "Giorno:", 1, DueDate::numberItems(1, 31)),
        list("txtMese", "Mese:", 2, DueDate::monthNames()),
        {QStringLiteral("lblAnno"), QStringLiteral("Anno:"), 4, F::Total},
        {QStringLiteral("lblData"), QString(), 10, F::Hidden},
        list("txtOreApp", "Ore:", 3, DueDate::numberItems(0, 23)),
        list("txtMinutiApp", "Minuti:", 4, DueDate::numberItems(0, 59)),
        {QStringLiteral("lblOra"), QString(), 5, F::Hidden},
        edit("txtAvviso", "Avvisa n. giorni prima della scadenza:", 5, F::Digits, Qt::AlignCenter),
        edit("txtConducente", "Cognome e nome Conduttore:", 6),
        edit("txtCodFisc", "Codice fiscale:", 7, F::UpperOnRelease),
        edit("txtRecapito", "Recapito preferenziale:", 8),
        edit("txtVeicolo", "Descrizione immobile:", 9),
        edit("txtMarca", "Comune di ubicazione:", 10),
        edit("txtModello", "Indirizzo:", 11),
        edit("txtColore", "Data inizio locazione:", 12, F::Plain, Qt::AlignCenter),
        edit("txtAlimentazione", "Data fine locazione:", 13, F::Plain, Qt::AlignCenter),
        edit("txtTarga", "Codice identificativo del contratto:", 14, F::UpperOnRelease),
        edit("txtManutenzione", "Cognome e nome Locatore:", 15),
        edit("txtDettagli", "Causale scadenza:", 16),
        edit("txtOfficina", "Modalità di pagamento:", 17),
        amount,
        edit("txtContatto", "Estremi ricevuta:", 19),
        edit("txtNote", "Note:", 20),
        {QStringLiteral("chkDaConfermare"), QStringLiteral("Appuntamento da confermare"), 2, F::Check},
        {QStringLiteral("chkEffettuata"), QStringLiteral("Pagamento effettuato"), 2, F::Check},
    };
}

// Mostly describes the window without building it. Layout, rules and callbacks are stored as
// lambdas because they use controls that do not exist yet while the description is being filled.
TfrmScadenzario::TfrmScadenzario(AppContext &context, QWidget *parent)
    : EditorFrame(context, DueDate::kCaption, parent) {
    setObjectName(QStringLiteral("frmScadenzario"));
    setMouseTracking(true);
    Description d;
    d.fields = fieldTable();
    d.hidden = {{QStringLiteral("lblFile"), {}}};
    d.hints = {
        {QStringLiteral("chkDaConfermare"),
         QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma.")},
        {QStringLiteral("chkEffettuata"),
         QStringLiteral("Spunta questa casella per annotare che il pagamento è stata effettuato.")},
    };
    d.helpTitle = DueDate::archive().helpTitle;
    d.helpText = helpText();
    // Turns a member function into an action without arguments. The inner lambda copies slot, so
    // the action stays valid after the constructor has returned.
    const auto own = [this](void (TfrmScadenzario::*slot)()) { return [this, slot] { (this->*slot)(); }; };
    d.actions = {
        {QStringLiteral("cmdNuovo"),
         [this] {
             // A year opened starts on a new record too, told by the focus alone.
             const QWidget *before = QApplication::focusWidget();
             // The focus is noted before this call because the call moves it to txtGiorno.
             cmdNuovoClick();
             Announcement::sayNewRecord(this, before);
         }},
        {QStringLiteral("cmdDuplica"), own(&TfrmScadenzario::cmdDuplicaClick)},
        {QStringLiteral("cmdTrova"), own(&TfrmScadenzario::cmdTrovaClick)},
        {QStringLiteral("cmdStampa"), own(&TfrmScadenzario::cmdStampaClick)},
        {QStringLiteral("cmdEsporta"), own(&TfrmScadenzario::cmdEsportaClick)},
        {QStringLiteral("cmdDaConfermare"), own(&TfrmScadenzario::cmdDaConfermareClick)},
        {QStringLiteral("cmdDaEffettuare"), own(&TfrmScadenzario::cmdDaEffettuareClick)},
        {QStringLiteral("cmdEffettuate"), own(&TfrmScadenzario::cmdEffettuateClick)},
    };
    // Two faces in the same place, never shown together.
    d.layout = [this] {
        // Passing this installs the layout on the window. A hidden widget takes no room in a
        // layout, so whichever face is visible fills the whole window.
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_start = buildStartPanel();
        m_page = buildRecordPage();
        layout->addWidget(m_start, 1);
        layout->addWidget(m_page, 1);
        m_page->hide();
    };
    d.rules = [this] {
        if (auto *year = qobject_cast<QLabel *>(control(QStringLiteral("lblAnno")))) {
            QFont f = year->font();
            f.setPointSize(16);
            f.setBold(true);
            year->setFont(f);
        }
        for (const QString &name : kDropDowns) {
            if (auto *combo = qobject_cast<QComboBox *>(control(name))) {
                // The filter goes on the box and on its inner line edit: eventFilter() accepts a
                // key press from either, but acts on leaving only for the box.
                combo->lineEdit()->installEventFilter(this);
                combo->installEventFilter(this);
            }
        }
    };
    d.archive = &DueDate::archive();
    d.binding.messages.appended = DueDate::kAppended;
    d.binding.messages.storeFailure = ArchiveBinding::Severity::Error;
    // A due date is named by its day and month.
    d.binding.keyField = QStringLiteral("txtGiorno");
    // The joined text is trimmed once more so that a missing part leaves no stray blank: day 12
    // without a month gives "12".
    d.binding.named = [this] {
        return Text::trim(Text::trim(text(QStringLiteral("txtGiorno"))) + u' ' +
                          Text::trim(text(QStringLiteral("txtMese"))));
    };
    d.checks = {step([this] { return checkSave(); })};
    d.yearTitle = DueDate::kYearCaption;
    d.importKey = QStringLiteral("scadenzario");
    d.shown = [this] { shown(); };
    // The last step, since d is moved from here. Whatever the frame needs must already be in it.
    build(std::move(d));
}

// The one check of a save: the due date's own, which names its field.
bool TfrmScadenzario::checkSave() {
    // Tested apart from the failure below, so a date that the check has built reaches lblData even
    // when the save is refused.
    QString date;
    const Document card = document();
    const std::optional<DueDate::SaveFailure> failure =
        DueDate::checkSave(card, text(QStringLiteral("lblAnno")), &date);
    // The time is built once the twelve field checks have passed, as the date after it.
    if (!failure || !failure->message.startsWith(QStringLiteral("Attenzione: per salvare"))) {
        // The condition goes by the opening words of the message, so those words must stay as
        // DueDate::checkSave() writes them. A missing field leaves the old time in lblOra; other
        // outcomes rebuild it, for example "09" and "30" into "09:30".
        setText(QStringLiteral("lblOra"), Text::trim(text(QStringLiteral("txtOreApp"))) + u':' +
                                              Text::trim(text(QStringLiteral("txtMinutiApp"))));
    }
    if (!date.isEmpty())
        setText(QStringLiteral("lblData"), date);
    if (!failure)
        return true;
    if (failure->plain)
        m_context.messages.plain(this, failure->message);
    else
        m_context.messages.warning(this, failure->message);
    // The message comes first, then the focus goes to the field that the failure names, ready to
    // be corrected. Returning false reports the check as not passed.
    if (QWidget *w = control(failure->control))
        w->setFocus();
    return false;
}

// SchedulerLists::exportDef() calls this for every kind of export, even those that do not use the
// date, so the calendar must already be built.
QDate TfrmScadenzario::pickedDate() const {
    return m_calendar->selectedDate();
}

bool TfrmScadenzario::showingRecordPage() const {
    // Asks isHidden() because isVisible() would also be false while the window itself is not on
    // screen.
    return !m_page->isHidden();
}

// Every showing starts on the start panel with the current year, and checks the due dates.
void TfrmScadenzario::shown() {
    setWindowTitle(DueDate::kCaption);
    // The panel is turned first, so that the year field is on the visible face when it takes the
    // focus.
    showStartPanel();
    // Padded to the four digits that btnApriClick() asks for, so the offered year can be opened as
    // it stands.
    m_year->setText(QString::number(m_context.clock.today().year()).rightJustified(4, u'0'));
    m_year->setFocus(Qt::OtherFocusReason);
    checkImminent();
}

void TfrmScadenzario::showStartPanel() {
    // Hides one face before showing the other, so that the two are not laid out together even for
    // a moment.
    m_page->hide();
    m_start->show();
}

// Puts the window back on its start panel and silences the alert that checkImminent() may have
// started.
void TfrmScadenzario::closingWork() {
    setWindowTitle(DueDate::kCaption);
    showStartPanel();
    m_context.sound.stop();
}

// Sets the indicator from the archive of the current year, whatever year stands in the field. The
// OK button's list reads the same archive, so banner and list speak of the same records.
void TfrmScadenzario::checkImminent() {
    const QDate today = m_context.clock.today();
    const QString path =
        m_context.file(QString::number(today.year()).rightJustified(4, u'0') + DueDate::archive().extension);
    const DueDate::ImminentCount found = DueDate::countImminent(path, today);
    // An archive that cannot be read, or a record no save writes (a date that is not one,
    // notice days that are not a whole number), leaves the indicator as it was, without a
    // word: the banner is the alarm, and a box over the scheduler at every showing would
    // stand between the user and the year he came to open.
    if (!found.ok || found.unreadable > 0)
        return;
    const int imminent = found.imminent;
    // Both banners lie in the same grid cell, so exactly one may be visible. With 2 found, m_some
    // shows, m_none hides and OK is enabled; with 0 it is the reverse, as the list would have
    // nothing to show.
    m_some->setVisible(imminent > 0);
    m_none->setVisible(imminent == 0);
    m_ok->setEnabled(imminent > 0);
    const QString sound = m_context.file(QStringLiteral("Avviso.mp3"));
    // The sound file is optional: without it the banner alone gives the alert.
    if (imminent > 0 && QFile::exists(sound))
        m_context.sound.play(sound);
}

void TfrmScadenzario::btnApriClick() {
    const QString year = m_year->text();
    // The year becomes part of the archive's path, so it is checked before anything is opened. A
    // refusal stays on the start panel with the focus back in the field.
    if (!DateText::isYear(year)) {
        m_context.messages.warning(this, Msg::kYearFourDigits);
        m_year->setFocus();
        return;
    }
    // The order matters: the year is opened, the page is turned, and only then is the card
    // blanked, so txtGiorno is on the visible face when it gets the focus. cmdNuovoClick() is
    // called directly and not through its action, which would also announce a new record.
    openYear(DocumentArchive::archivePath(DueDate::archive(), m_context.folder, year), year);
    m_start->hide();
    m_page->show();
    cmdNuovoClick();
}

void TfrmScadenzario::cmdNuovoClick() {
    {
        // One change, as a record shown is: not a reader's flood of emptied fields.
        const ScreenReader::QuietChanges quiet(this);
        // Resets edits, drop-downs and check boxes only. lblAnno is of kind Total and keeps its
        // text, which checkSave() and cmdStampaClick() read as the year.
        for (const FormField &f : form().fields()) {
            if (f.kind == FormField::Edit || f.kind == FormField::DropDown)
                setText(f.name, QString());
            else if (f.kind == FormField::Check)
                form().setChecked(f.name, false);
        }
        // These come after the loop, which has just emptied the same fields. A new card starts at
        // 00:00 with an amount of 0,00.
        setText(QStringLiteral("txtOreApp"), QStringLiteral("00"));
        setText(QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
        setText(QStringLiteral("txtCosto"), QStringLiteral("0,00"));
    }
    // A blank card stands for no stored record, hence position 0. The quiet block has ended by
    // now, so the focus move that follows is outside it.
    binding().setPosition(0);
    if (QWidget *day = control(QStringLiteral("txtGiorno")))
        day->setFocus();
}

void TfrmScadenzario::cmdDuplicaClick() {
    // Takes the text of a refusal, the step that prepares the copy and the closing text. The copy
    // keeps whatever the step leaves untouched, so a field that must not be carried over has to be
    // cleared inside it.
    duplicate(
        DueDate::kDuplicateRefused,
        [this] {
            // Comes before the first change to a field, so a failure here leaves the card as it
            // was.
            if (!Archive::count(archivePath(), DueDate::archive().recordSize())) {
                m_context.messages.error(this, Msg::kArchiveFailure);
                return false;
            }
            // Date and time have to be given again for the copy. Amount, check boxes and all other
            // fields keep their values, unlike in cmdNuovoClick().
            setText(QStringLiteral("txtGiorno"), QString());
            setText(QStringLiteral("txtMese"), QString());
            setText(QStringLiteral("txtOreApp"), QStringLiteral("00"));
            setText(QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
            if (QWidget *day = control(QStringLiteral("txtGiorno")))
                day->setFocus();
            return true;
        },
        DueDate::kDuplicated);
}

void TfrmScadenzario::cmdImportaClick() {
    importProperty();
}

void TfrmScadenzario::cmdSalvaClick() {
    binding().save();
}

void TfrmScadenzario::cmdTrovaClick() {
    SchedulerLists::search(m_context, this);
}

void TfrmScadenzario::cmdDaConfermareClick() {
    SchedulerLists::statusList(m_context, this, DueDate::Status::ToConfirm);
}

void TfrmScadenzario::cmdDaEffettuareClick() {
    SchedulerLists::statusList(m_context, this, DueDate::Status::ToPay);
}

void TfrmScadenzario::cmdEffettuateClick() {
    SchedulerLists::statusList(m_context, this, DueDate::Status::Paid);
}

void TfrmScadenzario::cmdEsportaClick() {
    SchedulerLists::exportGrid(m_context, this, SchedulerLists::Export::WholeArchive);
}

void TfrmScadenzario::btnGiornoClick() {
    // No date is passed here or for the month: exportDef() asks pickedDate() for the day selected
    // in the calendar.
    SchedulerLists::exportGrid(m_context, this, SchedulerLists::Export::Day);
}

void TfrmScadenzario::btnMeseClick() {
    SchedulerLists::exportGrid(m_context, this, SchedulerLists::Export::Month);
}

void TfrmScadenzario::btnOKClick() {
    SchedulerLists::exportGrid(m_context, this, SchedulerLists::Export::Imminent);
}

void TfrmScadenzario::cmdStampaClick() {
    // Each value is trimmed so that blanks around it do not widen the joined rows: "12 ", "Marzo"
    // and "2025" print as "12 Marzo 2025".
    const auto t = [this](const char *name) { return Text::trim(text(QString::fromLatin1(name))); };
    const auto flag = [this](const char *name) { return isChecked(QString::fromLatin1(name)) ? kYes : kNo; };
    // The rows are written out by hand, so a field added to fieldTable() is not printed until it
    // gets a row here.
    QList<CardReport::Row> rows{
        {QStringLiteral("Data scadenza:"), t("txtGiorno") + u' ' + t("txtMese") + u' ' + t("lblAnno")},
        {QStringLiteral("Ora appuntamento:"), t("txtOreApp") + u':' + t("txtMinutiApp")},
        {QStringLiteral("Giorni preavviso:"), t("txtAvviso")},
        {QStringLiteral("Cognome e nome Conduttore:"), t("txtConducente")},
        {QStringLiteral("Codice fiscale:"), t("txtCodFisc")},
        {QStringLiteral("Recapito preferenziale:"), t("txtRecapito")},
        {QStringLiteral("Descrizione immobile:"), t("txtVeicolo")},
        {QStringLiteral("Comune di ubicazione:"), t("txtMarca")},
        {QStringLiteral("Indirizzo:"), t("txtModello")},
        {QStringLiteral("Data inizio locazione:"), t("txtColore")},
        {QStringLiteral("Data fine locazione:"), t("txtAlimentazione")},
        {QStringLiteral("Codice ID del contratto:"), t("txtTarga")},
        {QStringLiteral("Cognome e nome Locatore:"), t("txtManutenzione")},
        {QStringLiteral("Causale scadenza:"), t("txtDettagli")},
        {QStringLiteral("Modalità di pagamento:"), t("txtOfficina")},
        {QStringLiteral("Importo in euro:"), t("txtCosto")},
        {QStringLiteral("Estremi ricevuta:"), t("txtContatto")},
        {QStringLiteral("Note:"), t("txtNote")},
        {QStringLiteral("Appuntamento da confermare:"), flag("chkDaConfermare")},
        {QStringLiteral("Pagamento effettuato:"), flag("chkEffettuata")},
    };
    // Pads the twenty rows above with blank ones up to kRowCount. With kRowCount at 20 or less the
    // loop adds nothing.
    for (int r = rows.size(); r < CardReport::kRowCount; ++r)
        rows.append({QStringLiteral(" "), QStringLiteral(" ")});
    ReportTemplate report = CardReport::makeTemplate();
    CardReport::fill(report, QStringLiteral("SCHEDA SCADENZA PAGAMENTO"), rows, m_context.clock.now());
    ReportOutput::print(m_context, this, report);
}

// Tells the user rules that are kept in code: what a save requires, what Duplica clears and when
// the alert appears. A change to those checks, to cmdDuplicaClick() or to checkImminent() may need
// new words here.
QString TfrmScadenzario::helpText() {
    return QStringList{
        QStringLiteral("Lo Scadenzario tiene le scadenze giornaliere, mensili o annuali dei pagamenti da "
                       "effettuare o dei canoni da riscuotere, e avvisa quando una scadenza si avvicina."),
        QStringLiteral(
            "Aprire l'anno desiderato con il pulsante Apri. Per salvare una scheda occorre "
            "indicare giorno, mese, ora e minuti, i giorni di preavviso, il Conduttore, l'immobile, "
            "il Locatore e la causale della scadenza."),
        QStringLiteral("Duplica prepara una nuova scheda copiando tutti i dati della scheda corrente tranne "
                       "la data e l'ora, che vanno indicate di nuovo prima di salvare."),
        QStringLiteral(
            "All'apertura dello Scadenzario compare la scritta \"Ci sono scadenze\" e si sente un "
            "avviso sonoro quando una scadenza dell'anno in corso rientra nei giorni di preavviso; "
            "il pulsante OK ne mostra l'elenco."),
        QStringLiteral(
            "La casella \"Appuntamento da confermare\" annota un appuntamento in attesa di conferma, "
            "la casella \"Pagamento effettuato\" un pagamento già eseguito. I pulsanti Da "
            "confermare, Da effettuare ed Effettuati mostrano i tre elenchi corrispondenti; Trova "
            "cerca le schede dell'anno aperto ed Esporta archivio le scrive in un file di "
            "Microsoft Excel."),
    }
        .join(Msg::kParagraphSeparator);
}

bool TfrmScadenzario::eventFilter(QObject *watched, QEvent *event) {
    // The four drop-downs take their values from their lists only: no typed character,
    // and what Backspace or Delete leave behind is emptied on leaving.
    QComboBox *combo = qobject_cast<QComboBox *>(watched);
    if (!combo) {
        // The watched object may be the line edit inside a drop-down, whose parent is the box. For
        // a field whose parent is not a combo box the cast gives null, and the event goes straight
        // to the frame.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            combo = qobject_cast<QComboBox *>(edit->parentWidget());
    }
    if (combo && kDropDowns.contains(combo->objectName())) {
        if (event->type() == QEvent::KeyPress) {
            // The list's own keys open it and move in it.
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool listKey = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                                 key->key() == Qt::Key_F4 || key->key() == Qt::Key_Escape;
            // A key that carries text is swallowed, so typing 3 in the day does nothing. Keys
            // without text, such as Shift alone, pass on, and so do the editing keys, which is how
            // a value can be cut short.
            if (!KeyRules::isEditingKey(key->key()) && !listKey && !key->text().isEmpty())
                return true;
        } else if (FieldRule::leaves(event) && watched == combo) {
            // A month cut down to its first letter matches no entry, findText() gives -1 and the
            // field is emptied. A text that equals an entry in full, case included, is kept.
            const QString text = Text::trim(combo->currentText());
            if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                setText(combo->objectName(), QString());
        }
    }
    // The frame sees the event even after a field was emptied; only a swallowed character does not
    // reach it.
    return EditorFrame::eventFilter(watched, event);
}

// A picture button with its caption under the picture, reached by Tab.
QToolButton *TfrmScadenzario::captionedButton(QWidget *parent, const QString &name, const QString &caption,
                                              const QString &icon, int size) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(Icons::icon(icon, size));
    b->setIconSize(QSize(size, size));
    b->setAutoRaise(true);
    // Tab alone gives the button the focus, so a mouse click leaves it in the field where the user
    // was working.
    b->setFocusPolicy(Qt::TabFocus);
    // Without a caption, as for the arrows, the button keeps its icon only and gets no minimum
    // width.
    if (!caption.isEmpty()) {
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumWidth(104);
    }
    return b;
}

// Puts the field cards on the left, the buttons on the right and the status line under both. It
// relies on form(), actions() and status() from the frame, so it is called from the layout lambda
// and not from the constructor directly.
QWidget *TfrmScadenzario::buildRecordPage() {
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("panContainer"));
    page->setMouseTracking(true);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *body = new QHBoxLayout;
    outer->addLayout(body, 1);

    QLabel *status = this->status();
    status->setStyleSheet(QStringLiteral("#panInfo { background: #eef2f7; border-top: 1px solid #b7c4d6; "
                                         "padding: 3px 10px; color: #1f3b63; }"));
    status->setMinimumHeight(24);
    StatusHints *hints = form().hints();

    auto *fieldsPanel = new QWidget(page);
    auto *fieldsColumn = new QVBoxLayout(fieldsPanel);
    auto *cards = new QWidget(fieldsPanel);
    const auto cell = [](const char *name, int chars = -1, QStringList buttons = {}) {
        return CardCell{QString::fromLatin1(name), chars, std::move(buttons)};
    };
    // Each name refers to a control of fieldTable(). lblData and lblOra have no cell because they
    // are of kind Hidden; every other field of the table has one.
    const QList<CardBlock> blocks{
        {{{cell("txtGiorno", 6), cell("txtMese", 14), cell("lblAnno", 8), cell("txtOreApp", 6),
           cell("txtMinutiApp", 6), cell("txtAvviso", 6)},
          {cell("chkDaConfermare", 0), cell("chkEffettuata", 0)}},
         true},
        {{{cell("txtConducente", 0), cell("txtCodFisc", 22, {QStringLiteral("btnCodFisc")}),
           cell("txtRecapito", 0)},
          {cell("txtVeicolo", 0)},
          {cell("txtMarca", 0), cell("txtModello", 0)},
          {cell("txtColore", 14), cell("txtAlimentazione", 14), cell("txtTarga", 0)},
          {cell("txtManutenzione", 0)}},
         true},
        {{{cell("txtDettagli", 0)},
          {cell("txtOfficina", 0), cell("txtCosto", 18)},
          {cell("txtContatto", 0)},
          {cell("txtNote", 0)}},
         true},
    };
    // The callback makes the buttons that the cells list. btnCodFisc is the only one listed, so it
    // can give the tax code icon and action without looking at the name; a second button would
    // need a choice here.
    CardForm::build(cards, blocks, form(), [this](const QString &name, QWidget *parent) {
        QToolButton *b = fieldButton(name, kTaxCodeHint, QStringLiteral("codfisc"), 24, Qt::TabFocus, parent);
        // The field goes to the check as typed, blanks and all.
        connect(b, &QToolButton::clicked, this, [this] {
            m_context.shared.checkTaxCode(m_context, this, text(QStringLiteral("txtCodFisc")));
        });
        return b;
    });
    fieldsColumn->addWidget(cards, 1);
    body->addWidget(fieldsPanel, 1);

    // Right: the picture buttons, and the arrows with the position at the bottom.
    auto *side = new QWidget(page);
    side->setObjectName(QStringLiteral("panPulsanti"));
    side->setStyleSheet(
        QStringLiteral("#panPulsanti { background: #e3eaf3; border-left: 1px solid #b7c4d6; }"));
    auto *buttons = new QGridLayout(side);
    // Both button loops look up their actions here by object name, so an entry in kPictures or
    // kArrows needs an action under the same name.
    const Actions actions = this->actions();
    int i = 0;
    for (const Picture &p : kPictures) {
        QToolButton *b = captionedButton(side, QString::fromLatin1(p.name), QString::fromUtf8(p.caption),
                                         QString::fromLatin1(p.icon), 32);
        hints->add(b, QString::fromUtf8(p.hint));
        connect(b, &QToolButton::clicked, this, actions.value(b->objectName()));
        // i / 2 is the row and i % 2 the column: the third button has i = 2 and goes to row 1,
        // column 0.
        buttons->addWidget(b, i / 2, i % 2);
        ++i;
    }
    // The twelve buttons fill rows 0 to 5 and leave i at 12, so row 7 takes the spare height and
    // the arrows go to row 8, at the bottom. With thirteen buttons the last would lie in row 6,
    // and row 7 would still be free.
    buttons->setRowStretch(i / 2 + 1, 1);
    auto *arrows = new QHBoxLayout;
    auto *position = new PositionLabel(side);
    position->setObjectName(QStringLiteral("lblPosizione"));
    position->setAlignment(Qt::AlignCenter);
    position->setMinimumWidth(48);
    position->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1f3b63;"));
    usePosition(position);
    // The bound is written out, so it has to follow the number of entries in kArrows.
    for (int a = 0; a < 4; ++a) {
        QToolButton *b = captionedButton(side, QString::fromLatin1(kArrows[a].name), QString(),
                                         QString::fromLatin1(kArrows[a].icon), 28);
        hints->add(b, QString::fromUtf8(kArrows[a].hint));
        connect(b, &QToolButton::clicked, this, actions.value(b->objectName()));
        arrows->addWidget(b);
        // After the second arrow, so the position stands between the backward and the forward
        // pair.
        if (a == 1)
            arrows->addWidget(position);
    }
    buttons->addLayout(arrows, i / 2 + 2, 0, 1, 2);
    body->addWidget(side);
    // The record page's buttons are its toolbar.
    ToolKeys::toolbar(side);
    // Added after the body so that the status line lies below it; the layout also makes the page
    // its parent.
    outer->addWidget(status);
    return page;
}
