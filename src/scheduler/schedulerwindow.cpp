#include "scheduler/schedulerwindow.h"

#include "common/archivefile.h"
#include "common/datetext.h"
#include "common/messages.h"
#include "common/text.h"
#include "scheduler/core/duedate.h"
#include "scheduler/schedulerlists.h"
#include "ui/card/archivebinding.h"
#include "ui/card/form.h"
#include "ui/editor/editorframe.h"
#include "ui/fieldbehaviour.h"
#include "ui/keyrules.h"
#include "ui/report/cardreport.h"
#include "ui/report/reportoutput.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kYes = QStringLiteral("Sì");
const QString kNo = QStringLiteral("No");

} // namespace

TfrmScadenzario::TfrmScadenzario(AppContext &context, QWidget *parent)
    : WorkWindow(context, DueDate::kCaption, parent) {
    setObjectName(QStringLiteral("frmScadenzario"));
    setOpensMaximised(this);
    setMouseTracking(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("lblFile"));
    m_file->hide();
    m_form = new Form(this, fieldTable());
    m_frame = new EditorFrame(this, m_context, *m_form);
    m_start = buildStartPanel();
    m_page = buildRecordPage();
    bind();
    layout->addWidget(m_start, 1);
    layout->addWidget(m_page, 1);
    m_page->hide();
    applyAccessibleNames(this);
}

void TfrmScadenzario::bind() {
    ArchiveBinding::Def def;
    def.path = [this] { return archivePath(); };
    def.recordSize = DueDate::archive().recordSize();
    // The one check of a save: the due date's own, which names its field.
    const auto check = [this] {
        QString date;
        const Document card = document();
        const std::optional<DueDate::SaveFailure> failure =
            DueDate::checkSave(card, m_form->text(QStringLiteral("lblAnno")), &date);
        // The time is built once the twelve field checks have passed, as the date after it.
        if (!failure || !failure->message.startsWith(QStringLiteral("Attenzione: per salvare"))) {
            m_form->setText(QStringLiteral("lblOra"),
                            Text::trim(m_form->text(QStringLiteral("txtOreApp"))) + u':' +
                                Text::trim(m_form->text(QStringLiteral("txtMinutiApp"))));
        }
        if (!date.isEmpty())
            m_form->setText(QStringLiteral("lblData"), date);
        if (!failure)
            return true;
        if (failure->plain)
            m_context.messages.plain(this, failure->message);
        else
            m_context.messages.warning(this, failure->message);
        if (QWidget *w = control(failure->control))
            w->setFocus();
        return false;
    };
    def.write = [this] { return DocumentArchive::toRecord(document()); };
    def.read = [this](const QByteArray &bytes) {
        const Document d = DocumentArchive::fromRecord(DueDate::archive(), bytes);
        for (const ArchiveField &f : DueDate::kFields) {
            const QString name = QString::fromLatin1(f.control);
            const QString value = d.value(name);
            if (auto *box = qobject_cast<QCheckBox *>(control(name))) {
                // A flag other than the two leaves its box as it was.
                if (value == kYes || value == kNo)
                    box->setChecked(value == kYes);
            } else {
                m_form->setText(name, value);
            }
        }
    };
    def.messages.appended = DueDate::kAppended;
    def.messages.storeFailure = ArchiveBinding::Severity::Error;
    m_frame->bind(def, {EditorFrame::step(check)});
    m_form->setHelp(
        [this] { m_context.shared.help(m_context, this, DueDate::archive().helpTitle, helpText()); });
}

QWidget *TfrmScadenzario::control(const QString &name) const {
    if (name == QLatin1String("lblPosizione"))
        return m_frame->position();
    if (name == QLatin1String("lblFile"))
        return m_file;
    return m_form->control(name);
}

QString TfrmScadenzario::archivePath() const {
    return m_file->text();
}

QDate TfrmScadenzario::pickedDate() const {
    return m_calendar->selectedDate();
}

bool TfrmScadenzario::showingRecordPage() const {
    return !m_page->isHidden();
}

Document TfrmScadenzario::document() const {
    return EditorParts::documentOf(*m_form, DueDate::archive());
}

void TfrmScadenzario::loadRecord(const QByteArray &bytes, qint64 position) {
    m_frame->binding().loadRecord(bytes, position);
}

void TfrmScadenzario::showEvent(QShowEvent *event) {
    WorkWindow::showEvent(event);
    if (event->spontaneous())
        return;
    setWindowTitle(DueDate::kCaption);
    showStartPanel();
    m_year->setText(QString::number(m_context.clock.today().year()).rightJustified(4, u'0'));
    m_year->setFocus(Qt::OtherFocusReason);
    checkImminent();
}

void TfrmScadenzario::showStartPanel() {
    m_page->hide();
    m_start->show();
}

void TfrmScadenzario::closingWork() {
    setWindowTitle(DueDate::kCaption);
    showStartPanel();
    m_context.sound.stop();
}

void TfrmScadenzario::checkImminent() {
    const QDate today = m_context.clock.today();
    const QString path =
        m_context.file(QString::number(today.year()).rightJustified(4, u'0') + DueDate::archive().extension);
    const DueDate::ImminentCount found = DueDate::countImminent(path, today);
    if (!found.ok || found.unreadable > 0)
        m_context.messages.error(this, Msg::kArchiveFailure);
    if (!found.ok)
        return; // the indicator keeps what it showed
    const int imminent = found.imminent;
    m_some->setVisible(imminent > 0);
    m_none->setVisible(imminent == 0);
    m_ok->setEnabled(imminent > 0);
    const QString sound = m_context.file(QStringLiteral("Avviso.mp3"));
    if (imminent > 0 && QFile::exists(sound))
        m_context.sound.play(sound);
}

void TfrmScadenzario::btnApriClick() {
    const QString year = m_year->text();
    if (!DateText::isYear(year)) {
        m_context.messages.warning(this, Msg::kYearFourDigits);
        m_year->setFocus();
        return;
    }
    m_file->setText(DocumentArchive::archivePath(DueDate::archive(), m_context.folder, year));
    m_form->setText(QStringLiteral("lblAnno"), Text::trim(year));
    setWindowTitle(DueDate::kYearCaption + Text::trim(year));
    m_start->hide();
    m_page->show();
    cmdNuovoClick();
}

void TfrmScadenzario::cmdNuovoClick() {
    for (const FormField &f : m_form->fields()) {
        if (f.kind == FormField::Edit || f.kind == FormField::DropDown)
            m_form->setText(f.name, QString());
        else if (f.kind == FormField::Check)
            m_form->setChecked(f.name, false);
    }
    m_form->setText(QStringLiteral("txtOreApp"), QStringLiteral("00"));
    m_form->setText(QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
    m_form->setText(QStringLiteral("txtCosto"), QStringLiteral("0,00"));
    m_frame->binding().setPosition(0);
    if (QWidget *day = control(QStringLiteral("txtGiorno")))
        day->setFocus();
}

void TfrmScadenzario::cmdDuplicaClick() {
    m_frame->duplicate(
        DueDate::kDuplicateRefused,
        [this] {
            if (!Archive::count(archivePath(), DueDate::archive().recordSize())) {
                m_context.messages.error(this, Msg::kArchiveFailure);
                return false;
            }
            m_form->setText(QStringLiteral("txtGiorno"), QString());
            m_form->setText(QStringLiteral("txtMese"), QString());
            m_form->setText(QStringLiteral("txtOreApp"), QStringLiteral("00"));
            m_form->setText(QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
            if (QWidget *day = control(QStringLiteral("txtGiorno")))
                day->setFocus();
            return true;
        },
        DueDate::kDuplicated);
}

void TfrmScadenzario::cmdImportaClick() {
    m_frame->importProperty(QStringLiteral("scadenzario"));
}

void TfrmScadenzario::cmdSalvaClick() {
    m_frame->binding().save();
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
    SchedulerLists::exportGrid(m_context, this, SchedulerLists::Export::Day);
}

void TfrmScadenzario::btnMeseClick() {
    SchedulerLists::exportGrid(m_context, this, SchedulerLists::Export::Month);
}

void TfrmScadenzario::btnOKClick() {
    SchedulerLists::exportGrid(m_context, this, SchedulerLists::Export::Imminent);
}

void TfrmScadenzario::cmdStampaClick() {
    const auto t = [this](const char *name) { return Text::trim(m_form->text(QString::fromLatin1(name))); };
    const auto flag = [this](const char *name) {
        return m_form->isChecked(QString::fromLatin1(name)) ? kYes : kNo;
    };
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
    for (int r = rows.size(); r < CardReport::kRowCount; ++r)
        rows.append({QStringLiteral(" "), QStringLiteral(" ")});
    ReportTemplate report = CardReport::makeTemplate();
    CardReport::fill(report, QStringLiteral("SCHEDA SCADENZA PAGAMENTO"), rows, m_context.clock.now());
    ReportOutput::print(m_context, this, report);
}

void TfrmScadenzario::cmdGuidaClick() {
    m_frame->showHelp();
}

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
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            combo = qobject_cast<QComboBox *>(edit->parentWidget());
    }
    if (combo && kDropDowns.contains(combo->objectName())) {
        if (event->type() == QEvent::KeyPress) {
            // The list's own keys open it and move in it.
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool listKey = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                                 key->key() == Qt::Key_F4 || key->key() == Qt::Key_Escape;
            if (!KeyRules::isEditingKey(key->key()) && !listKey && !key->text().isEmpty())
                return true;
        } else if (event->type() == QEvent::FocusOut && watched == combo) {
            const QString text = Text::trim(combo->currentText());
            if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                m_form->setText(combo->objectName(), QString());
        }
    }
    return WorkWindow::eventFilter(watched, event);
}
