#include "taxforms/rlieditor.h"

#include "common/text.h"
#include "taxforms/core/rlifields.h"
#include "taxforms/core/rlirecord.h"
#include "taxforms/f24editor.h"
#include "taxforms/rliprint.h"
#include "taxforms/rliwindows.h"
#include "ui/card/cardwindow.h"
#include "ui/editor/editorframe.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kTitle = QStringLiteral(" Casalvo 2.0 - Compilazione e stampa Modello RLI");

} // namespace

RliEditor::RliEditor(AppContext &context, QWidget *parent) : WorkWindow(context, kTitle, parent) {
    setProperty("className", QStringLiteral("TfrmModello_RLI"));
    m_form = new Form(this, fieldTable());
    m_form->setFrameMargin(4);
    m_frame = new EditorFrame(this, m_context, *m_form);
    m_form->setHelp(
        [this] { m_context.shared.help(m_context, this, F24Msg::kHelpTitle, F24Msg::helpText()); });
    build();
    m_form->applyRules();
    bind();
    applyAccessibleNames(this);
    setOpensMaximised(this);
    clearCard();
}

void RliEditor::build() {
    m_frame->setStyle(
        QStringLiteral("RliEditor"),
        QStringLiteral(
            "QPushButton[tab=\"true\"] { background: #2F5F9A; color: white; font-weight: bold; "
            "  border: 1px solid #244A78; border-radius: 4px; padding: 5px 14px; }"
            "QPushButton[tab=\"true\"]:hover { background: #3D75B8; }"
            "QLabel[marker=\"true\"] { background: #B3261E; color: white; font-weight: bold; "
            "  border: 1px solid #8C1D17; border-radius: 4px; padding: 5px 14px; }"
            "QPushButton[sectionButton=\"true\"] { background: #EEF2F7; color: #24476B; font-weight: bold; "
            "  border: 1px solid #9AA8BA; border-radius: 3px; padding: 4px 16px; }"
            "QFrame[bar=\"true\"] { background: #F08A00; border: none; }"
            "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }"));
    m_frame->makeStatus(F24Msg::kReady);
    QVBoxLayout *layout = m_frame->makeLayout(this);
    layout->addWidget(buildToolbar());
    layout->addWidget(sectionPanel('H', 0, this));
    layout->addWidget(buildTabs());

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *quadri = new QWidget(scroll);
    auto *stack = new QVBoxLayout(quadri);
    stack->setContentsMargins(0, 0, 0, 0);
    for (const QChar q : kQuadri)
        stack->addWidget(quadroPanel(char(q.unicode())));
    stack->addStretch(1);
    scroll->setWidget(quadri);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_frame->makeStatusBar(this));
}

QWidget *RliEditor::buildToolbar() {
    using Tool = Form::Tool;
    const QList<Tool> browse = CardWindow::browseTools();
    const QList<Tool> tools =
        CardWindow::recordTools() + QList<Tool>{{}} + browse.mid(0, 5) +
        QList<Tool>{
            {},
            {QStringLiteral("cmdImporta"), QStringLiteral("Importa i dati dall'archivio degli immobili."),
             QStringLiteral("importa")},
            {QStringLiteral("cmdDuplica"),
             QStringLiteral(
                 "Predispone la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."),
             QStringLiteral("allega")},
            {},
            {QStringLiteral("cmdStampa"), QStringLiteral("Stampa su carta il documento corrente."),
             QStringLiteral("stampa")},
            {QStringLiteral("cmdAnteprima"),
             QStringLiteral("Visualizza l'anteprima di stampa del documento corrente."),
             QStringLiteral("anteprima")},
        } +
        browse.mid(5) + QList<Tool>{{QStringLiteral("|"), {}, {}}} + CardWindow::closingTools();
    const EditorParts::Actions actions{
        {QStringLiteral("cmdNuovo"), [this] { newCard(); }},
        {QStringLiteral("cmdTrova"), [this] { findRecords(); }},
        {QStringLiteral("cmdImporta"), [this] { importProperty(); }},
        {QStringLiteral("cmdDuplica"), [this] { duplicate(); }},
        {QStringLiteral("cmdStampa"), [this] { output(false); }},
        {QStringLiteral("cmdAnteprima"), [this] { output(true); }},
        {QStringLiteral("cmdExcel"), [this] { exportRecords(); }},
        {QStringLiteral("cmdGuida"), [this] { showHelp(); }},
    };
    return m_frame->makeToolbar(tools, actions, Icons::Look::Flat);
}

void RliEditor::bind() {
    ArchiveBinding::Def def;
    def.path = [this] { return archivePath(); };
    def.recordSize = Rli::kRecordSize;
    def.write = [this] {
        return RliRecord::fromEditor([this](const QString &c) { return text(c); },
                                     [this](const QString &c) { return isChecked(c); })
            .bytes();
    };
    def.read = [this](const QByteArray &bytes) {
        RliRecord(bytes).toEditor([this](const QString &c, const QString &t) { setText(c, t); },
                                  [this](const QString &c, bool on) { setChecked(c, on); });
    };
    def.focus = [this](const QString &control) { focusField(control); };
    // Only dd/mm/yyyy: a shorter form could not be placed by the lists.
    m_frame->bind(def, {
                           m_frame->filled(QStringLiteral("txtCodFiscContr"), RliMsg::kMissingTaxCode),
                           m_frame->filled(QStringLiteral("txtData"), RliMsg::kMissingDate),
                           m_frame->validDate(QStringLiteral("txtData"), RliMsg::kInvalidDate),
                       });
}

void RliEditor::focusField(const QString &control) {
    const int i = Rli::indexOf(control);
    if (i >= 0) {
        const Rli::FieldDef &f = Rli::fields()[i];
        if (f.quadro != 'H') {
            showQuadro(f.quadro);
            if (f.section > 0)
                showSection(f.quadro, f.section, false);
        }
    }
    if (QWidget *w = m_form->control(control))
        w->setFocus();
}

QString RliEditor::text(const QString &control) const {
    return m_form->text(control);
}

void RliEditor::setText(const QString &control, const QString &value) {
    m_form->setText(control, value);
}

bool RliEditor::isChecked(const QString &control) const {
    return m_form->isChecked(control);
}

void RliEditor::setChecked(const QString &control, bool checked) {
    m_form->setChecked(control, checked);
}

QString RliEditor::archivePath() const {
    return m_context.file(Rli::kArchiveFile);
}

void RliEditor::showRecord(const QByteArray &bytes, qint64 position) {
    m_frame->binding().loadRecord(bytes, position);
}

void RliEditor::showQuadro(char quadro) {
    m_quadro = quadro;
    for (const QChar q : kQuadri) {
        const bool on = q == QLatin1Char(quadro);
        findChild<QWidget *>(QStringLiteral("cmdQuadro%1_Red").arg(q))->setVisible(on);
        findChild<QWidget *>(QStringLiteral("cmdQuadro%1_Blu").arg(q))->setVisible(!on);
        findChild<QWidget *>(QStringLiteral("panQuadro") + q)->setVisible(on);
    }
}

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
        for (const Rli::FieldDef &f : Rli::sectionFields(quadro, section)) {
            if (!f.flag) {
                m_form->control(f.control)->setFocus();
                break;
            }
        }
    }
}

void RliEditor::standardView() {
    showQuadro('A');
    showSection('A', 1, false);
    showSection('B', 1, false);
}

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
    m_frame->binding().setPosition(0);
}

void RliEditor::newCard() {
    clearCard();
    setToday();
    m_form->control(QStringLiteral("txtCodFiscContr"))->setFocus();
}

void RliEditor::setToday() {
    m_frame->setToday(QStringLiteral("txtData"));
}

void RliEditor::duplicate() {
    m_frame->duplicate(
        RliMsg::kDuplicateNew,
        [this] {
            standardView();
            setToday();
            m_form->control(QStringLiteral("txtCodFiscContr"))->setFocus();
            return true;
        },
        RliMsg::kDuplicated);
}

void RliEditor::showHelp() {
    m_frame->showHelp();
}

void RliEditor::findRecords() {
    RliSearchWindow window(
        m_context, this, [this](const QByteArray &record, qint64 position) { showRecord(record, position); });
    window.setCallerKey(QStringLiteral("rli"));
    m_context.dialogs.run(window);
}

void RliEditor::exportRecords() {
    RliExportWindow window(m_context, this);
    m_context.dialogs.run(window);
}

void RliEditor::pickContractType() {
    RliContractCodeWindow window(
        m_context, this, [this](const QString &code) { setText(QStringLiteral("txtTipoContratto"), code); });
    window.setCallerKey(QStringLiteral("rli_tipocontratto"));
    m_context.dialogs.run(window);
}

void RliEditor::output(bool preview) {
    RliOutputWindow window(
        m_context, this, preview ? RliOutputWindow::Mode::Preview : RliOutputWindow::Mode::Print,
        [this](const QString &control) { return text(control); },
        [this](const QString &control) { return isChecked(control); });
    m_context.dialogs.run(window);
}

void RliEditor::importProperty() {
    m_frame->importProperty(QStringLiteral("rli"));
}

void RliEditor::showEvent(QShowEvent *event) {
    if (!event->spontaneous())
        clearCard();
    WorkWindow::showEvent(event);
}
