#include "registries/windows.h"

#include "registries/tfrmconduttori.h"
#include "registries/tfrmimmobili.h"
#include "registries/tfrmlocatori.h"
#include "ui/windowcatalog.h"

void addRegistriesWindows(WindowCatalog &catalog)
{
    catalog.add(QStringLiteral("frmLocatori"), [](AppContext &context) { return new TfrmLocatori(context); });
    catalog.add(QStringLiteral("frmConduttori"), [](AppContext &context) { return new TfrmConduttori(context); });
    catalog.add(QStringLiteral("frmImmobili"), [](AppContext &context) { return new TfrmImmobili(context); });
}
