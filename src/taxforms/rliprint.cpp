/*
 * Lays out the RLI form from the page geometry, fills its boxes through two callbacks, and runs
 * the window that prints or previews the result. The constructor only stores the callbacks; run()
 * builds a fresh report and asks them for the values, so each run shows what they return at that
 * moment. formTemplate() has to come before fill(), which goes over the same page indexes to fill
 * the report it is handed.
 */
#include "taxforms/rliprint.h"

#include "taxforms/core/rligeometry.h"
#include "taxforms/formpages.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace RliPrint {

namespace {
const QString kHeading = QStringLiteral("MODELLO RLI - RICHIESTA DI REGISTRAZIONE E ADEMPIMENTI SUCCESSIVI");
// Left of the header's tax code, which starts at 81.7 mm.
constexpr QRectF kHeadingRect(8, 5, 70, 13);
} // namespace

ReportTemplate formTemplate() {
    ReportTemplate report;
    report.name = RliGeometry::kTitle;
    report.margins = QMarginsF();
    report.orientation = QPageLayout::Portrait;
    for (int p = 0; p < RliGeometry::kPageCount; ++p) {
        FormPages::Look look;
        look.heading = kHeading;
        // The heading box starts at 8 and is 70 wide, so it ends at 78, 3.7 mm short of the tax
        // code.
        look.headingRect = kHeadingRect;
        look.copyLine = RliGeometry::footer(p);
        report.pages.append(FormPages::page(RliGeometry::page(p), RliGeometry::pageName(p), QString(), look));
    }
    return report;
}

void fill(ReportTemplate &report, const TextOf &text, const CheckedOf &checked) {
    // The control's name picks the callback: a name starting with lower-case "chk" prints "X" when
    // ticked and nothing otherwise, and any other name is read as text. The test is
    // case-sensitive, so a check box named differently would be asked for its text.
    const auto source = [&](const QString &control) {
        if (control.startsWith(u"chk"))
            return checked(control) ? QStringLiteral("X") : QString();
        return RliGeometry::printedText(text(control));
    };
    for (int p = 0; p < RliGeometry::kPageCount; ++p)
        FormPages::fill(report, RliGeometry::page(p), QString(), source);
}

} // namespace RliPrint

namespace {

OutputWindow::Texts textsOf(RliOutputWindow::Mode mode) {
    OutputWindow::Texts t;
    if (mode == RliOutputWindow::Mode::Print) {
        t = OutputWindow::printTexts();
        t.className = QStringLiteral("TfrmStampaRLI");
        t.title = QStringLiteral(" Stampa Modello RLI");
        t.heading = QStringLiteral("Stampa Modello RLI");
    } else {
        t = OutputWindow::previewTexts();
        t.className = QStringLiteral("TfrmAnteprimaRLI");
    }
    return t;
}

} // namespace

// The texts are chosen from the parameter because the base class is built before m_mode is set.
RliOutputWindow::RliOutputWindow(AppContext &context, QWidget *owner, Mode mode, RliPrint::TextOf text,
                                 RliPrint::CheckedOf checked)
    : OutputWindow(textsOf(mode), {}, owner), m_context(context), m_mode(mode), m_text(std::move(text)),
      m_checked(std::move(checked)) {
    m_wait = new QLabel(QStringLiteral("Elaborazione in corso. Attendere..."), this);
    m_wait->setObjectName(QStringLiteral("lblAttendere"));
    m_wait->setAlignment(Qt::AlignCenter);
    QFont italic = m_wait->font();
    italic.setItalic(true);
    m_wait->setFont(italic);
    m_wait->setStyleSheet(QStringLiteral("color: crimson;"));
    choices()->addWidget(m_wait);
    finish();
    // Shown as soon as the button goes down, before the pages are made.
    auto *go = findChild<QPushButton *>(QStringLiteral("btnStampa"));
    connect(go, &QPushButton::pressed, m_wait, &QWidget::show);
    m_wait->hide();
}

void RliOutputWindow::run() {
    m_wait->show();
    ReportTemplate report = RliPrint::formTemplate();
    RliPrint::fill(report, m_text, m_checked);
    // Hidden before delivery, so the notice covers only the making of the pages.
    m_wait->hide();
    deliver(m_context, m_mode == Mode::Print ? Output::Print : Output::Preview, report, QString());
}
