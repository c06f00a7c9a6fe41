/*
 * Builds the small menu window from which the F24 ELIDE and RLI archives are opened, and supplies
 * its help text. The constructor gives the base class a table of keys and window names, then lays
 * out a card with a button for each key and a strip of two picture buttons. A click hands its key
 * to choose(), so the keys in the table and those in the button list have to agree. The help
 * picture leads to showHelp(), which passes on the paragraphs joined by helpText().
 */
#include "taxforms/taxformsmenu.h"

#include "common/messages.h"
#include "taxforms/f24editor.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The second string of each pair is the name under which addTaxformsWindows() registers that
// editor, so a rename has to be made in both places.
TaxFormsMenu::TaxFormsMenu(AppContext &context, QWidget *parent)
    : MenuWindow(context,
                 QStringLiteral(" Casalvo 2.0 - Compilazione e stampa Modello F24 ELIDE e Modello RLI"),
                 {{QStringLiteral("f24"), QStringLiteral("frmModello_F24_Elide")},
                  {QStringLiteral("rli"), QStringLiteral("frmModello_RLI")}},
                 false, parent) {
    setProperty("className", QStringLiteral("TfrmMenuModelli"));
    // The card is matched by its object name, so panBianco must stay the same here and in
    // setObjectName() below. The QPushButton rule does not reach the picture buttons, which are
    // QToolButtons.
    setStyleSheet(
        QStringLiteral("TaxFormsMenu { background: #DCE3EC; }"
                       "QFrame#panBianco { background: white; border: 1px solid #C8D2DE; "
                       "  border-radius: 6px; }"
                       "QFrame#panBianco QLabel { border: none; }"
                       "QPushButton { font-family: Verdana; font-size: 14px; padding: 10px 18px; }"));
    auto *outer = new QVBoxLayout(this);
    // This stretch and the equal one added after the card share the spare height, which keeps the
    // card centred vertically.
    outer->addStretch(1);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("panBianco"));
    card->setFixedWidth(520);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(24, 20, 24, 14);
    layout->setSpacing(12);
    auto *heading = new QLabel(QStringLiteral("Modello F24 ELIDE e Modello RLI"), card);
    heading->setStyleSheet(QStringLiteral("color: #24476B; font-family: Verdana; font-size: 20px; "
                                          "font-weight: bold;"));
    layout->addWidget(heading);
    auto *line = new QLabel(QStringLiteral("Premere il pulsante relativo all'archivio da gestire."), card);
    line->setObjectName(QStringLiteral("Label1"));
    line->setStyleSheet(QStringLiteral("font-family: Verdana; font-size: 13px;"));
    layout->addWidget(line);
    // Each entry holds an object name, then the caption and the key. The object names do not tell
    // what a button opens: btnStatsRicevute carries the key f24.
    const QList<QPair<QString, QPair<QString, QString>>> buttons{
        {QStringLiteral("btnStatsRicevute"),
         {QStringLiteral("Archivio Modelli F24 ELIDE"), QStringLiteral("f24")}},
        {QStringLiteral("btnStatsFatture"), {QStringLiteral("Archivio Modelli RLI"), QStringLiteral("rli")}},
    };
    for (const auto &[name, choice] : buttons) {
        auto *button = new QPushButton(choice.first, card);
        button->setObjectName(name);
        // A push button in a dialog can otherwise become its default button and answer Return
        // while something else has the focus.
        button->setAutoDefault(false);
        // The click comes long after the loop and its list are gone, so the lambda keeps its own
        // copy of the key.
        const QString key = choice.second;
        connect(button, &QPushButton::clicked, this, [this, key] { choose(key); });
        layout->addWidget(button);
    }
    auto *strip = new QHBoxLayout;
    strip->addStretch(1);
    // Adds one picture button to the strip, in the order of the calls, and returns it so that the
    // caller can connect it. The button shows no words, so the hint serves as both tooltip and
    // accessible name.
    const auto picture = [this, card, strip](const QString &name, const QString &icon, const QString &hint) {
        auto *b = new QToolButton(card);
        b->setObjectName(name);
        b->setIcon(Icons::icon(icon, 32));
        b->setIconSize(QSize(32, 32));
        b->setAutoRaise(true);
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        // F1 and Ctrl+W, as in the contract and letter menus.
        ToolKeys::giveKey(b);
        strip->addWidget(b);
        return b;
    };
    connect(picture(QStringLiteral("imgGuida"), QStringLiteral("guida"), QStringLiteral("Guida")),
            &QToolButton::clicked, this, &TaxFormsMenu::showHelp);
    connect(picture(QStringLiteral("imgEsci"), QStringLiteral("esci"), QStringLiteral("Esci")),
            &QToolButton::clicked, this, &QWidget::close);
    layout->addLayout(strip);
    outer->addWidget(card, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    applyAccessibleNames(this);
    setOpensMaximised(this);
}

// Each list item is one paragraph, made of adjacent literals; a comma between literals would start
// a new one. The separator goes between paragraphs only, not after the last.
QString TaxFormsMenu::helpText() {
    return QStringList{
        QStringLiteral(
            "Da questo ambiente si gestiscono due archivi: i Modelli F24 ELIDE, con i quali si "
            "versano le imposte dovute sui contratti di locazione, e i Modelli RLI, con i quali si "
            "chiede la registrazione dei contratti e si comunicano gli adempimenti successivi."),
        QStringLiteral("Il Modello F24 ELIDE si compila a mano oppure importando i dati dall'archivio degli "
                       "immobili; la Tabella dei Codici Tributo e il controllo dei codici fiscali aiutano la "
                       "compilazione, il saldo finale si calcola automaticamente e il modello, diviso nelle "
                       "sezioni Contribuente ed Erario ed altro, si ritrova, si stampa e se ne vede "
                       "l'anteprima."),
        QStringLiteral(
            "Il Modello RLI serve a registrare i contratti di locazione e a comunicarne proroghe, "
            "cessioni, risoluzioni e annualità; anch'esso si importa dall'archivio degli immobili, "
            "si compila per Quadri, dal Quadro A al Quadro E, si ritrova e si stampa sul modello "
            "ufficiale, con anteprima."),
    }
        .join(Msg::kParagraphSeparator);
}

// The title comes from the F24 messages although the text covers both archives, so a change to
// that constant shows here too.
void TaxFormsMenu::showHelp() {
    m_context.shared.help(m_context, this, F24Msg::kHelpTitle, helpText());
}
