/*
 * A base for the small dialogs that stand before a print, a preview or a PDF export. The
 * constructor builds the explanation, an empty layout for choices and the two buttons from a
 * Texts; a derived window then adds its controls to choices() and calls finish(). The button that
 * starts the output calls the derived run(), which can pass its filled report to deliver(), where
 * the kind of output and its outcome decide whether the window closes. The logo is kept here for
 * reading through logo().
 */
#include "ui/report/outputwindow.h"

#include "ui/appcontext.h"
#include "ui/fieldbehaviour.h"
#include "ui/reader/screenreader.h"
#include "ui/report/reportoutput.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kPdfDone = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                        "Si vuole aprire il file?");

QLabel *infoLabel(QWidget *parent, const QString &name, const QString &text) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(QFont(QStringLiteral("Verdana"), 12));
    return l;
}

} // namespace

// Leaves className, title and heading empty for the caller to fill in; previewTexts() and
// pdfTexts() set the title and the heading and leave className.
OutputWindow::Texts OutputWindow::printTexts() {
    Texts t;
    t.upper = {QStringLiteral("Questa operazione provvederà a"),
               QStringLiteral("stampare su carta il documento con"),
               QStringLiteral("i dati immessi nei campi di testo.")};
    t.lower = {QStringLiteral("Premere il pulsante Stampa per"),
               QStringLiteral("dare avvio alla stampa su carta"),
               QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")};
    t.button = QStringLiteral("Stampa");
    return t;
}

OutputWindow::Texts OutputWindow::previewTexts() {
    Texts t;
    t.title = QStringLiteral(" Anteprima di stampa");
    t.heading = QStringLiteral("Anteprima di stampa");
    t.upper = {QStringLiteral("Questa operazione consente di"),
               QStringLiteral("visualizzare in anteprima i dati che"),
               QStringLiteral("appariranno in stampa.")};
    t.lower = {QStringLiteral("Fare clic su Mostra anteprima"),
               QStringLiteral("per visualizzare il documento"),
               QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")};
    t.button = QStringLiteral("Mostra anteprima");
    return t;
}

// `what` lands in the middle of a sentence, so it needs its article and a small letter, as in
// "esportare in formato PDF il documento".
OutputWindow::Texts OutputWindow::pdfTexts(const QString &what) {
    Texts t;
    t.title = QStringLiteral(" Esporta in PDF");
    t.heading = QStringLiteral("Esporta in PDF");
    t.upper = {QStringLiteral("Questa operazione provvederà a"),
               QStringLiteral("esportare in formato PDF ") + what,
               QStringLiteral("con i dati immessi nei campi di testo.")};
    t.lower = {QStringLiteral("Premere il pulsante Crea PDF"),
               QStringLiteral("per esportare il documento in"),
               QStringLiteral("un file PDF oppure fare clic su"),
               QStringLiteral("Annulla se si desidera annullare"), QStringLiteral("l'operazione.")};
    t.button = QStringLiteral("Crea PDF");
    return t;
}

// The flags ask for a title bar without the system's close button; the window is left through its
// buttons or with Esc, which QDialog turns into reject().
OutputWindow::OutputWindow(const Texts &texts, std::function<QImage()> loadLogo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_loadLogo(std::move(loadLogo)) {
    setObjectName(texts.className);
    setWindowTitle(texts.title);
    setStyleSheet(QStringLiteral("QFrame#panBianco { background: white; border: 1px solid #C8D2DE; "
                                 "border-radius: 5px; } QFrame#panBianco QLabel { border: none; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    auto *title = new QLabel(texts.heading, this);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setFont(QFont(QStringLiteral("Verdana"), texts.headingPoints, QFont::Bold));
    title->setStyleSheet(QStringLiteral("color: #7A3E12;"));
    layout->addWidget(title);

    auto *white = new QFrame(this);
    white->setObjectName(QStringLiteral("panBianco"));
    auto *text = new QVBoxLayout(white);
    text->setContentsMargins(14, 10, 14, 10);
    text->setSpacing(1);
    QList<QLabel *> upper, lower;
    for (int i = 0; i < texts.upper.size(); ++i) {
        upper << infoLabel(white, QStringLiteral("lblInfo0%1").arg(i + 1), texts.upper[i]);
        text->addWidget(upper.last());
    }
    text->addSpacing(10);
    for (int i = 0; i < texts.lower.size(); ++i) {
        // lowerNames may be shorter than lower: with two names for four lines, the last two become
        // Label3 and Label4.
        const QString name =
            i < texts.lowerNames.size() ? texts.lowerNames[i] : QStringLiteral("Label%1").arg(i + 1);
        lower << infoLabel(white, name, texts.lower[i]);
        text->addWidget(lower.last());
    }
    // Each block of lines is one text for a reader.
    ScreenReader::paragraph(upper);
    ScreenReader::paragraph(lower);
    layout->addWidget(white);
    // Empty until a derived window fills it; its place is taken now, so the choices come out above
    // the buttons.
    m_choices = new QVBoxLayout;
    layout->addLayout(m_choices);

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto *go = new QPushButton(texts.button, this);
    go->setObjectName(QStringLiteral("btnStampa"));
    go->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // run() is pure here, but it is called virtually at the click, when the derived window is
    // complete.
    connect(go, &QPushButton::clicked, this, &OutputWindow::run);
    if (m_loadLogo)
        m_logo = m_loadLogo();
}

// Must come after the last choice is added: the size hint is measured once here, and a control
// added later would not enlarge the window.
void OutputWindow::finish() {
    applyAccessibleNames(this);
    setFixedSize(sizeHint());
}

void OutputWindow::deliver(AppContext &context, Output output, const ReportTemplate &report,
                           const QString &pdfPath) {
    switch (output) {
    case Output::Print:
        // The result is not used: the window closes as accepted whether or not something was
        // printed.
        ReportOutput::print(context, this, report);
        accept();
        return;
    case Output::Preview:
        ReportOutput::preview(context, this, report);
        accept();
        return;
    case Output::Pdf:
        if (!ReportOutput::writePdf(context, this, report, pdfPath))
            return;
        // A "no" leaves the window open with the file already written; it can then run again or be
        // closed with Annulla.
        if (context.messages.question(this, kPdfDone)) {
            context.opener.open(pdfPath);
            accept();
        }
        return;
    }
}

void OutputWindow::showEvent(QShowEvent *event) {
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // keeps the logo. A show asked for by the program loads it again, before the window appears.
    if (!event->spontaneous() && m_loadLogo)
        m_logo = m_loadLogo();
    QDialog::showEvent(event);
}
