#include "shell/startup.h"

#include "shell/avviowindow.h"
#include "shell/passwordwindow.h"
#include "ui/windowregistry.h"

#include <QEvent>
#include <QWidget>

namespace Startup {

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
const QString kLogin = QStringLiteral("frmPassword");
const QString kStart = QStringLiteral("frmAvvio");
} // namespace

WindowBuilder::WindowBuilder(AppContext &context, const WindowCatalog &catalog, QObject *parent)
    : QObject(parent), m_context(context), m_catalog(catalog) {
    for (const QString &name : creationOrder()) {
        if (catalog.contains(name))
            m_names << name;
    }
    QStringList extra;
    for (const QString &name : catalog.names()) {
        if (!creationOrder().contains(name))
            extra << name;
    }
    extra.sort();
    m_names << extra;

    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &WindowBuilder::buildNext);
    m_context.windows.setCompletion([this] {
        // A window being built that looks up a later one finds it missing, as it would
        // if every window were built at once.
        if (!m_building)
            buildAll();
    });
}

WindowBuilder::~WindowBuilder() {
    if (!isFinished())
        m_context.windows.setCompletion({});
}

void WindowBuilder::buildNext() {
    if (isFinished()) {
        m_idle.stop();
        return;
    }
    const QString name = m_names.at(m_next++);
    m_building = true;
    QWidget *window = m_catalog.make(name, m_context);
    m_building = false;
    if (window) {
        window->hide();
        m_context.windows.add(name, window);
        emit built(name, window);
    }
    if (isFinished()) {
        m_idle.stop();
        m_context.windows.setCompletion({});
        emit finished();
    }
}

QWidget *WindowBuilder::buildLogin() {
    const qsizetype login = m_names.indexOf(kLogin);
    if (login < 0) {
        buildAll();
        return nullptr;
    }
    while (m_next <= login)
        buildNext();
    return m_context.windows.window(kLogin);
}

void WindowBuilder::buildAll() {
    while (!isFinished())
        buildNext();
}

void WindowBuilder::buildWhileIdle(QWidget *first) {
    if (isFinished())
        return;
    if (first && first->isVisible()) {
        first->installEventFilter(this);
        // A window the platform never paints (minimised, say) must not hold the rest back.
        QTimer::singleShot(1000, this, [this] {
            if (!isFinished())
                m_idle.start();
        });
    } else {
        m_idle.start();
    }
}

bool WindowBuilder::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint) {
        // Starts after this paint: the zero timer fires once the pass that paints is over.
        watched->removeEventFilter(this);
        m_idle.start();
    }
    return QObject::eventFilter(watched, event);
}

QWidget *createApplicationWindows(AppContext &context, const WindowCatalog &catalog) {
    WindowBuilder builder(context, catalog);
    builder.buildAll();
    return context.windows.window(kLogin);
}

void connectProgramEnd(const WindowRegistry &windows, const std::function<void()> &end) {
    if (auto *login = windows.window<TfrmPassword>(kLogin))
        QObject::connect(login, &TfrmPassword::programEndRequested, login, end);
    if (auto *start = windows.window<TfrmAvvio>(kStart))
        QObject::connect(start, &TfrmAvvio::programEndRequested, start, end);
}

void connectProgramEnd(WindowBuilder &builder, const std::function<void()> &end) {
    QObject::connect(&builder, &WindowBuilder::built, &builder, [end](const QString &name, QWidget *window) {
        if (auto *login = qobject_cast<TfrmPassword *>(window); login && name == kLogin)
            QObject::connect(login, &TfrmPassword::programEndRequested, login, end);
        if (auto *start = qobject_cast<TfrmAvvio *>(window); start && name == kStart)
            QObject::connect(start, &TfrmAvvio::programEndRequested, start, end);
    });
}

} // namespace Startup
