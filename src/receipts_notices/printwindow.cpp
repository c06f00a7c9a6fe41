/*
 * Turns the document held by the editor into a preview or a printout. The mode fixes the window
 * texts at construction and, for printing, adds two radio buttons. Their slots write "uno" or
 * "due" into a hidden label, and run() reads that label back to choose the page layout.
 */
#include "receipts_notices/printwindow.h"

#include "common/text.h"
#include "receipts_notices/documenteditor.h"
#include "receipts_notices/documentprint.h"
#include "ui/picker/logoimage.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Preview keeps the stock preview texts and changes just the class name; printing also replaces
// the title, the heading with its size, and the lower names.
OutputWindow::Texts textsOf(const YearArchive::Printing &texts, PrintWindow::Mode mode) {
    if (mode == PrintWindow::Mode::Preview) {
        OutputWindow::Texts t = OutputWindow::previewTexts();
        t.className = texts.previewClass;
        return t;
    }
    OutputWindow::Texts t = OutputWindow::printTexts();
    t.className = texts.printClass;
    t.title = texts.printTitle;
    t.heading = texts.printHeading;
    t.headingPoints = texts.printHeadingPoints;
    t.lowerNames = texts.printLowerNames;
    return t;
}

} // namespace

PrintWindow::PrintWindow(AppContext &context, DocumentEditor &editor, Mode mode, QWidget *parent)
    : OutputWindow(
          textsOf(editor.archive().printing, mode),
          [&context] { return LogoImage::loadOrDefault(context.file(QStringLiteral("Logo.bmp"))); }, parent),
      m_context(context), m_editor(editor), m_mode(mode) {
    // The archive comes from the parameter, as in the base initialiser, which runs before m_editor
    // is bound.
    const YearArchive::Printing &texts = editor.archive().printing;
    m_memory = new QLabel(QStringLiteral("uno"), this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    if (mode == Mode::Print) {
        auto *choice = new QFrame(this);
        choice->setObjectName(QStringLiteral("panScelta"));
        auto *choiceLayout = new QVBoxLayout(choice);
        m_one = new QRadioButton(texts.singleChoice, choice);
        m_one->setObjectName(QStringLiteral("optUno"));
        auto *two = new QRadioButton(texts.doubleChoice, choice);
        two->setObjectName(QStringLiteral("optDue"));
        // setChecked() does not emit clicked, so chooseOne() is not run here; the label already
        // starts as "uno" and agrees with the button.
        m_one->setChecked(true);
        choiceLayout->addWidget(m_one);
        choiceLayout->addWidget(two);
        choices()->addWidget(choice);
        connect(m_one, &QRadioButton::clicked, this, &PrintWindow::chooseOne);
        connect(two, &QRadioButton::clicked, this, &PrintWindow::chooseTwo);
    }
    finish();
}

QString PrintWindow::layoutChoice() const {
    return m_memory->text();
}

void PrintWindow::chooseOne() {
    m_memory->setText(QStringLiteral("uno"));
}

void PrintWindow::chooseTwo() {
    m_memory->setText(QStringLiteral("due"));
}

void PrintWindow::run() {
    // Fetched at output time, so the page follows the editor's state at this moment and not the
    // one at construction.
    const Document shown = m_editor.document();
    if (m_mode == Mode::Preview) {
        DocumentPrint::preview(m_context, this, shown, logo());
        accept();
        return;
    }
    // A text other than "uno" or "due" returns before accept(), which leaves the window open with
    // nothing printed.
    const QString choice = Text::trim(m_memory->text());
    if (choice == u"uno")
        DocumentPrint::print(m_context, this, shown, PrintTexts::Layout::Single, logo());
    else if (choice == u"due")
        DocumentPrint::print(m_context, this, shown, PrintTexts::Layout::Double, logo());
    else
        return;
    accept();
}
