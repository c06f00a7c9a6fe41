#include "invoices/outputwindow.h"

#include "invoices/invoiceeditor.h"
#include "invoices/invoiceprint.h"
#include "shell/picker/logoimage.h"
#include "ui/fieldbehaviour.h"
#include "ui/report/reportoutput.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Texts {
    const char *className;
    const char *title;
    const char *heading;
    QStringList upper;
    QStringList lower;
    const char *button;
};

Texts textsOf(InvoiceOutputWindow::Mode mode) {
    using M = InvoiceOutputWindow::Mode;
    switch (mode) {
    case M::Print:
        return {"TfrmStampaFat",
                " Stampa fattura",
                "Stampa fattura",
                {QStringLiteral("Questa operazione provvederà a"),
                 QStringLiteral("stampare su carta il documento con"),
                 QStringLiteral("i dati immessi nei campi di testo.")},
                {QStringLiteral("Premere il pulsante Stampa per"),
                 QStringLiteral("dare avvio alla stampa su carta"),
                 QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")},
                "Stampa"};
    case M::Preview:
        return {"TfrmAnteprimaFat",
                " Anteprima di stampa",
                "Anteprima di stampa",
                {QStringLiteral("Questa operazione consente di"),
                 QStringLiteral("visualizzare in anteprima i dati che"),
                 QStringLiteral("appariranno in stampa.")},
                {QStringLiteral("Fare clic su Mostra anteprima"),
                 QStringLiteral("per visualizzare il documento"),
                 QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")},
                "Mostra anteprima"};
    case M::Pdf:
        break;
    }
    return {"TfrmCrea_PDF_Fat",
            " Esporta in PDF",
            "Esporta in PDF",
            {QStringLiteral("Questa operazione provvederà a"),
             QStringLiteral("esportare in formato PDF il documento"),
             QStringLiteral("con i dati immessi nei campi di testo.")},
            {QStringLiteral("Premere il pulsante Crea PDF"), QStringLiteral("per esportare il documento in"),
             QStringLiteral("un file PDF oppure fare clic su"),
             QStringLiteral("Annulla se si desidera annullare"), QStringLiteral("l'operazione.")},
            "Crea PDF"};
}

const QString kPdfDone = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                        "Si vuole aprire il file?");

QLabel *infoLabel(QWidget *parent, const QString &name, const QString &text) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(QFont(QStringLiteral("Verdana"), 12));
    return l;
}

} // namespace

InvoiceOutputWindow::InvoiceOutputWindow(AppContext &context, InvoiceEditor &editor, Mode mode,
                                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_context(context),
      m_editor(editor), m_mode(mode) {
    const Texts texts = textsOf(mode);
    setObjectName(QString::fromLatin1(texts.className));
    setWindowTitle(QString::fromUtf8(texts.title));
    setStyleSheet(QStringLiteral("QFrame#panBianco { background: white; border: 1px solid #C8D2DE; "
                                 "border-radius: 5px; } QFrame#panBianco QLabel { border: none; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    auto *title = new QLabel(QString::fromUtf8(texts.heading), this);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    title->setStyleSheet(QStringLiteral("color: #7A3E12;"));
    layout->addWidget(title);
    auto *white = new QFrame(this);
    white->setObjectName(QStringLiteral("panBianco"));
    auto *text = new QVBoxLayout(white);
    text->setContentsMargins(14, 10, 14, 10);
    text->setSpacing(1);
    for (int i = 0; i < texts.upper.size(); ++i)
        text->addWidget(infoLabel(white, QStringLiteral("lblInfo0%1").arg(i + 1), texts.upper[i]));
    text->addSpacing(10);
    for (int i = 0; i < texts.lower.size(); ++i)
        text->addWidget(infoLabel(white, QStringLiteral("Label%1").arg(i + 1), texts.lower[i]));
    layout->addWidget(white);

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto *go = new QPushButton(QString::fromUtf8(texts.button), this);
    go->setObjectName(QStringLiteral("btnStampa"));
    go->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(go, &QPushButton::clicked, this, &InvoiceOutputWindow::run);
    m_logo = LogoImage::loadOrDefault(m_context.file(QStringLiteral("Logo.bmp")));
    applyAccessibleNames(this);
    setFixedSize(sizeHint());
}

QString InvoiceOutputWindow::pdfPath() const {
    return m_context.file(QStringLiteral("Fattura.pdf"));
}

void InvoiceOutputWindow::showEvent(QShowEvent *event) {
    // Each showing takes the logo as it is now.
    m_logo = LogoImage::loadOrDefault(m_context.file(QStringLiteral("Logo.bmp")));
    QDialog::showEvent(event);
}

void InvoiceOutputWindow::run() {
    using InvoicePrint::Target;
    ReportTemplate report = InvoicePrint::invoiceTemplate(m_mode == Mode::Pdf ? Target::Pdf : Target::Paper);
    InvoicePrint::fill(
        report, [this](const QString &control) { return m_editor.text(control); }, m_logo);
    switch (m_mode) {
    case Mode::Print:
        ReportOutput::print(m_context, this, report);
        accept();
        return;
    case Mode::Preview:
        ReportOutput::preview(m_context, this, report);
        accept();
        return;
    case Mode::Pdf:
        // A file that could not be written has been reported; the window stays for another try.
        if (!ReportOutput::writePdf(m_context, this, report, pdfPath()))
            return;
        if (m_context.messages.question(this, kPdfDone)) {
            m_context.opener.open(pdfPath());
            accept();
        }
        return;
    }
}
