#include "receipts_notices/printwindow.h"

#include "common/text.h"
#include "receipts_notices/documenteditor.h"
#include "receipts_notices/documentprint.h"
#include "shell/picker/logoimage.h"
#include "ui/fieldbehaviour.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QLabel *infoLabel(QWidget *parent, const QString &name, const QString &text) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(QFont(QStringLiteral("Verdana"), 12));
    return l;
}

} // namespace

PrintWindow::PrintWindow(AppContext &context, DocumentEditor &editor, Mode mode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_context(context),
      m_editor(editor), m_mode(mode) {
    const YearArchive::Printing &texts = editor.archive().printing;
    const bool print = mode == Mode::Print;
    setObjectName(print ? texts.printClass : texts.previewClass);
    setWindowTitle(print ? texts.printTitle : QStringLiteral(" Anteprima di stampa"));
    setStyleSheet(QStringLiteral("QFrame#panBianco { background: white; border: 1px solid #C8D2DE; "
                                 "border-radius: 5px; } QFrame#panBianco QLabel { border: none; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    auto *title = new QLabel(print ? texts.printHeading : QStringLiteral("Anteprima di stampa"), this);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setFont(QFont(QStringLiteral("Verdana"), print ? texts.printHeadingPoints : 18, QFont::Bold));
    title->setStyleSheet(QStringLiteral("color: #7A3E12;"));
    layout->addWidget(title);

    auto *white = new QFrame(this);
    white->setObjectName(QStringLiteral("panBianco"));
    auto *text = new QVBoxLayout(white);
    text->setContentsMargins(14, 10, 14, 10);
    text->setSpacing(1);
    const QStringList upper = print ? QStringList{QStringLiteral("Questa operazione provvederà a"),
                                                  QStringLiteral("stampare su carta il documento con"),
                                                  QStringLiteral("i dati immessi nei campi di testo.")}
                                    : QStringList{QStringLiteral("Questa operazione consente di"),
                                                  QStringLiteral("visualizzare in anteprima i dati che"),
                                                  QStringLiteral("appariranno in stampa.")};
    for (int i = 0; i < upper.size(); ++i)
        text->addWidget(infoLabel(white, QStringLiteral("lblInfo0%1").arg(i + 1), upper[i]));
    text->addSpacing(10);
    const QStringList lower = print ? QStringList{QStringLiteral("Premere il pulsante Stampa per"),
                                                  QStringLiteral("dare avvio alla stampa su carta"),
                                                  QStringLiteral("oppure premere Annulla per"),
                                                  QStringLiteral("annullare l'operazione.")}
                                    : QStringList{QStringLiteral("Fare clic su Mostra anteprima"),
                                                  QStringLiteral("per visualizzare il documento"),
                                                  QStringLiteral("sullo schermo prima di eseguire"),
                                                  QStringLiteral("la stampa su carta.")};
    for (int i = 0; i < lower.size(); ++i) {
        // The print window names these as its archive says, the preview window Label1..4.
        const QString name = print && i < texts.printLowerNames.size() ? texts.printLowerNames[i]
                                                                       : QStringLiteral("Label%1").arg(i + 1);
        text->addWidget(infoLabel(white, name, lower[i]));
    }
    layout->addWidget(white);

    m_memory = new QLabel(QStringLiteral("uno"), this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    if (print) {
        auto *choice = new QFrame(this);
        choice->setObjectName(QStringLiteral("panScelta"));
        auto *choiceLayout = new QVBoxLayout(choice);
        m_one = new QRadioButton(texts.singleChoice, choice);
        m_one->setObjectName(QStringLiteral("optUno"));
        auto *two = new QRadioButton(texts.doubleChoice, choice);
        two->setObjectName(QStringLiteral("optDue"));
        m_one->setChecked(true);
        choiceLayout->addWidget(m_one);
        choiceLayout->addWidget(two);
        layout->addWidget(choice);
        connect(m_one, &QRadioButton::clicked, this, &PrintWindow::chooseOne);
        connect(two, &QRadioButton::clicked, this, &PrintWindow::chooseTwo);
    }

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto *go = new QPushButton(print ? QStringLiteral("Stampa") : QStringLiteral("Mostra anteprima"), this);
    go->setObjectName(QStringLiteral("btnStampa"));
    go->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(go);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(go, &QPushButton::clicked, this, &PrintWindow::run);

    applyAccessibleNames(this);
    setFixedSize(sizeHint());
    m_logo = LogoImage::loadOrDefault(m_context.file(QStringLiteral("Logo.bmp")));
}

QString PrintWindow::layoutChoice() const {
    return m_memory->text();
}

void PrintWindow::showEvent(QShowEvent *event) {
    if (!event->spontaneous())
        m_logo = LogoImage::loadOrDefault(m_context.file(QStringLiteral("Logo.bmp")));
    QDialog::showEvent(event);
}

void PrintWindow::chooseOne() {
    m_memory->setText(QStringLiteral("uno"));
}

void PrintWindow::chooseTwo() {
    m_memory->setText(QStringLiteral("due"));
}

void PrintWindow::run() {
    const Document shown = m_editor.document();
    if (m_mode == Mode::Preview) {
        DocumentPrint::preview(m_context, this, shown, m_logo);
        accept();
        return;
    }
    const QString choice = Text::trim(m_memory->text());
    if (choice == u"uno")
        DocumentPrint::print(m_context, this, shown, PrintTexts::Layout::Single, m_logo);
    else if (choice == u"due")
        DocumentPrint::print(m_context, this, shown, PrintTexts::Layout::Double, m_logo);
    else
        return;
    accept();
}
