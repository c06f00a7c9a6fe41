/*
 * Makes the program's windows through the context's registry and passes on their requests to end
 * the program. WindowBuilder installs a maker there; a look-up that finds no window runs it, and
 * it takes the window from the catalog, hides it and emits built. The build methods only look
 * names up and leave the making to the registry. Requests to end go through a check for a running
 * modal child, connected either to windows that exist or, through built, to windows still to come.
 */
#include "shell/startup.h"

#include "shell/avviowindow.h"
#include "shell/passwordwindow.h"
#include "ui/modalguard.h"
#include "ui/windowregistry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace Startup {

// The list is filled on the first call and shared by later ones. buildAll follows its order and
// skips names the catalog lacks, so a name here does not make a window by itself.
const QStringList &creationOrder() {
    static const QStringList order{
        QStringLiteral("frmPassword"),
        QStringLiteral("frmAvvio"),
        QStringLiteral("frmCambiaPassword"),
        QStringLiteral("frmCarta"),
        QStringLiteral("frmGuida"),
        QStringLiteral("frmIban"),
        QStringLiteral("frmInfo"),
        QStringLiteral("frmModello_F24_Elide"),
        QStringLiteral("frmPartitaIva"),
        QStringLiteral("frmSplash"),
        QStringLiteral("frmStampaElide"),
        QStringLiteral("frmMenuModelli"),
        QStringLiteral("frmCodFisc"),
        QStringLiteral("frmAnteprimaF24"),
        QStringLiteral("frmCrea_PDF_F24"),
        QStringLiteral("frmTrovaF24"),
        QStringLiteral("frmExpF24"),
        QStringLiteral("frmCodici_Tributo"),
        QStringLiteral("frmModello_RLI"),
        QStringLiteral("frmTrovaRLI"),
        QStringLiteral("frmExpRLI"),
        QStringLiteral("frmStampaRLI"),
        QStringLiteral("frmAnteprimaRLI"),
        QStringLiteral("frmMenuFatture"),
        QStringLiteral("frmLogo"),
        QStringLiteral("frmNumerazione"),
        QStringLiteral("frmFatture"),
        QStringLiteral("frmDatiVeicolo"),
        QStringLiteral("frmSospese"),
        QStringLiteral("frmExpFatture"),
        QStringLiteral("frmRiepAnnuale"),
        QStringLiteral("frmRiepMensile"),
        QStringLiteral("frmRiepTrimestrale"),
        QStringLiteral("frmTrovaFatture"),
        QStringLiteral("frmStampaFat"),
        QStringLiteral("frmAnteprimaFat"),
        QStringLiteral("frmCrea_PDF_Fat"),
        QStringLiteral("frmStatistiche"),
        QStringLiteral("frmVoci"),
        QStringLiteral("frmImmobili"),
        QStringLiteral("frmAllegaCartella"),
        QStringLiteral("frmTrovaImmobili"),
        QStringLiteral("frmExpImmobili"),
        QStringLiteral("frmLocatori"),
        QStringLiteral("frmExpLocatori"),
        QStringLiteral("frmTrovaLocatori"),
        QStringLiteral("frmConduttori"),
        QStringLiteral("frmTrovaConduttori"),
        QStringLiteral("frmExpConduttori"),
        QStringLiteral("frmScadenzario"),
        QStringLiteral("frmExpImminenti"),
        QStringLiteral("frmExpGiornaliere"),
        QStringLiteral("frmExpMensili"),
        QStringLiteral("frmExpScadenzario"),
        QStringLiteral("frmConfermati"),
        QStringLiteral("frmNonConfermati"),
        QStringLiteral("frmTrovaScadenzario"),
        QStringLiteral("frmDaConfermare"),
        QStringLiteral("frmMenuRicevute"),
        QStringLiteral("frmRicevute"),
        QStringLiteral("frmNumerazioneRic"),
        QStringLiteral("frmTrovaRicevute"),
        QStringLiteral("frmSospeseRic"),
        QStringLiteral("frmRiepAnnualeRic"),
        QStringLiteral("frmRiepMensileRic"),
        QStringLiteral("frmRiepTrimestraleRic"),
        QStringLiteral("frmExpRicevute"),
        QStringLiteral("frmStatisticheRic"),
        QStringLiteral("frmStampaRic"),
        QStringLiteral("frmAnteprimaRic"),
        QStringLiteral("frmMenuAvvisi"),
        QStringLiteral("frmAvvisi"),
        QStringLiteral("frmNumerazioneAvv"),
        QStringLiteral("frmSospeseAvv"),
        QStringLiteral("frmTrovaAvvisi"),
        QStringLiteral("frmRiepAnnualeAvv"),
        QStringLiteral("frmRiepMensileAvv"),
        QStringLiteral("frmRiepTrimestraleAvv"),
        QStringLiteral("frmExpAvvisi"),
        QStringLiteral("frmStampaAvv"),
        QStringLiteral("frmAnteprimaAvv"),
        QStringLiteral("frmStatisticheAvv"),
        QStringLiteral("frmCorrispondenza"),
        QStringLiteral("frmCedolare"),
        QStringLiteral("frmStampaLettera"),
        QStringLiteral("frmPattuito"),
        QStringLiteral("frmIstat"),
        QStringLiteral("frmRiparazioni"),
        QStringLiteral("frmVisita"),
        QStringLiteral("frmSfratto"),
        QStringLiteral("frmAbitativo"),
        QStringLiteral("frmNonAbitativo"),
        QStringLiteral("frmDiniego"),
        QStringLiteral("frmDisdetta"),
        QStringLiteral("frmFumi"),
        QStringLiteral("frmPrelazione"),
        QStringLiteral("frmLocazione"),
        QStringLiteral("frmLocazioneInfo"),
        QStringLiteral("frmDifetti"),
        QStringLiteral("frmNonLocazione"),
        QStringLiteral("frmEsposto"),
        QStringLiteral("frmCertificato"),
        QStringLiteral("frmContratti"),
        QStringLiteral("frmCon_Abitativo"),
        QStringLiteral("frmStampaContratto"),
        QStringLiteral("frmCon_Concordato"),
        QStringLiteral("frmCon_Transitorio"),
        QStringLiteral("frmCon_Cedolare"),
        QStringLiteral("frmCon_Comodato"),
        QStringLiteral("frmCon_Studenti"),
        QStringLiteral("frmCon_Azienda"),
        QStringLiteral("frmCon_Diverso"),
        QStringLiteral("frmCon_Turistico"),
        QStringLiteral("frmCon_Cantina"),
        QStringLiteral("frmCon_Deposito"),
        QStringLiteral("frmCon_Autorimessa"),
        QStringLiteral("frmCon_Risoluzione"),
        QStringLiteral("frmCon_Riconsegna"),
        QStringLiteral("frmCodici_Contratto"),
    };
    return order;
}

namespace {
// These must match the names addShellWindows gives the catalog; with another spelling the look-ups
// below would not reach the two windows.
const QString kLogin = QStringLiteral("frmPassword");
const QString kStart = QStringLiteral("frmAvvio");
} // namespace

// The context and the catalog are kept by reference, so both must outlive the builder.
WindowBuilder::WindowBuilder(AppContext &context, const WindowCatalog &catalog, QObject *parent)
    : QObject(parent), m_context(context), m_catalog(catalog) {
    // The maker captures this builder and may run at any later look-up, which is why the
    // destructor takes it out again.
    m_context.windows.setMaker([this](const QString &name) -> WindowRegistry::Made {
        QWidget *window = m_catalog.make(name, m_context);
        // A name the catalog makes nothing for gives a null window: there is nothing to hide and
        // built is not emitted.
        if (window) {
            window->hide();
            // This runs before the registry receives the window, so a slot has to use the pointer
            // it is given and not look the name up.
            emit built(name, window);
        }
        return {window, m_catalog.life(name)};
    });
}

// The registry can outlive the builder; a maker left in it would use a dangling pointer on the
// next look-up.
WindowBuilder::~WindowBuilder() {
    m_context.windows.setMaker({});
}

QWidget *WindowBuilder::buildLogin() {
    return m_context.windows.window(kLogin);
}

namespace {
// Runs `after` on the event loop once `window` has painted for the first time, so that its
// picture reaches the screen first.
class AfterFirstPaint : public QObject {
public:
    // The filter is a child of the window, so a window destroyed before it paints takes the filter
    // along and `after` does not run.
    AfterFirstPaint(QWidget *window, QObject *context, std::function<void()> after)
        : QObject(window), m_context(context), m_after(std::move(after)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            // The filter sees the event before the window has handled it, so the call is queued
            // and not made here. It carries its own copy of m_after, which lets the filter be
            // deleted meanwhile, and it is dropped if m_context is destroyed first.
            QMetaObject::invokeMethod(m_context, m_after, Qt::QueuedConnection);
            // deleteLater acts only once the event loop gets to it; without this line another
            // paint before then would queue the work again.
            watched->removeEventFilter(this);
            deleteLater();
        }
        // False lets the event go on to the window, which still has to paint itself.
        return false;
    }

private:
    QObject *m_context;
    std::function<void()> m_after;
};
} // namespace

// Call this before the login is first shown. If it has painted already, the work waits for its
// next paint. A null login does nothing, so the result of buildLogin can be passed on unchecked.
void WindowBuilder::buildStartAfterFirstPaint(QWidget *login) {
    if (!login)
        return;
    // The login owns the filter, so no pointer is kept. Passing the builder as the context ties
    // the queued work to its life, which matters because the lambda uses m_context.
    new AfterFirstPaint(login, this, [this] {
        // The login's picture goes to the screen first, not after this work.
        QGuiApplication::sync();
        // Rendering one pixel of the hidden window lays it out and gives every control its
        // size, which is when the tiles draw their pictures; no window-sized image is made.
        if (QWidget *start = m_context.windows.window(kStart))
            start->grab(QRect(0, 0, 1, 1));
    });
}

// With frmAvvio, frmPassword, frmZeta and frmAlfa catalogued, the windows are made as frmPassword,
// frmAvvio, frmAlfa, frmZeta: the first two by creationOrder, the others by name.
void WindowBuilder::buildAll() {
    // A catalogued name missing from the order comes last, so nothing is left out.
    QStringList names;
    for (const QString &name : creationOrder()) {
        if (m_catalog.contains(name))
            names << name;
    }
    QStringList extra;
    for (const QString &name : m_catalog.names()) {
        if (!creationOrder().contains(name))
            extra << name;
    }
    // Sorting makes the order of the extra windows independent of the order in which the catalog
    // lists its names.
    extra.sort();
    // The look-up is made for its effect alone: a missing window is made, and one already there is
    // just found.
    for (const QString &name : names + extra)
        m_context.windows.window(name);
}

// The builder lives only for this call, and its destructor removes the maker, so later look-ups no
// longer make windows through it. The caller can't reach its built signal either; use the
// connectProgramEnd that takes the registry afterwards.
QWidget *createApplicationWindows(AppContext &context, const WindowCatalog &catalog) {
    WindowBuilder builder(context, catalog);
    builder.buildAll();
    return context.windows.existing(kLogin);
}

namespace {
// The program does not end while a modal child runs (an assistive tool can press the exit
// of the window under it): ending it would end the child with no answer, and the work of
// the window waiting for it. The child is brought forward instead.
std::function<void()> unlessModalRuns(const std::function<void()> &end) {
    // `end` is captured by copy, because the returned function is kept in connections that outlive
    // the argument. The modal check runs at each request, not when the connection is made.
    return [end] {
        if (ModalGuard::anyRunning()) {
            // The request is dropped, not postponed: the user has to ask again once the child is
            // closed.
            ModalGuard::bringForward();
            return;
        }
        end();
    };
}
} // namespace

// Call this once, after the windows are made: a missing one gives a null cast and is skipped, and
// a second call would connect `end` twice. Each window is the context of its own connection, which
// therefore ends with it.
void connectProgramEnd(const WindowRegistry &windows, const std::function<void()> &programEnd) {
    const std::function<void()> end = unlessModalRuns(programEnd);
    if (auto *login = qobject_cast<TfrmPassword *>(windows.existing(kLogin)))
        QObject::connect(login, &TfrmPassword::programEndRequested, login, end);
    if (auto *start = qobject_cast<TfrmAvvio *>(windows.existing(kStart)))
        QObject::connect(start, &TfrmAvvio::programEndRequested, start, end);
}

// Call this before the first look-up, since windows made earlier have already emitted built. A
// window that is closed and made again is connected anew.
void connectProgramEnd(WindowBuilder &builder, const std::function<void()> &programEnd) {
    const std::function<void()> end = unlessModalRuns(programEnd);
    QObject::connect(&builder, &WindowBuilder::built, &builder, [end](const QString &name, QWidget *window) {
        // Both type and name must fit, so a window of the same class under another name can't end
        // the program.
        if (auto *login = qobject_cast<TfrmPassword *>(window); login && name == kLogin)
            QObject::connect(login, &TfrmPassword::programEndRequested, login, end);
        if (auto *start = qobject_cast<TfrmAvvio *>(window); start && name == kStart)
            QObject::connect(start, &TfrmAvvio::programEndRequested, start, end);
    });
}

} // namespace Startup
