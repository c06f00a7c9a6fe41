/*
 * Turns each registry's constant export table into the grid definition that ExportGridWindow is
 * built from, so the three windows differ only in the table they pass and the object name they
 * set.
 */
#include "registries/outputs/registryexportwindows.h"

#include "registries/outputs/registryexport.h"

namespace {

// Runs in each constructor's initialiser list, before the base window exists, so it works from the
// context and the table alone. Archive and spreadsheet names both go through context.file, e.g.
// Locatori.pro and Locatori.xls.
ExportGridDef gridDef(const AppContext &context, const RegistryExport::Table &table) {
    ExportGridDef def;
    def.title = QString::fromUtf8(table.windowTitle);
    def.archivePath = context.file(QString::fromUtf8(table.archiveFile));
    def.layout = table.layout;
    def.columns = table.columns;
    def.filePath = context.file(QString::fromUtf8(table.spreadsheetFile));
    def.worksheet = QString::fromUtf8(table.worksheet);
    def.ready = RegistryExport::kReady;
    def.exportHint = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
    def.texts = RegistryExport::flowTexts();
    def.helpTitle = QString::fromUtf8(table.helpTitle);
    def.helpText = RegistryExport::helpText(table);
    return def;
}

} // namespace

TfrmExpLocatori::TfrmExpLocatori(AppContext &context, QWidget *parent)
    : ExportGridWindow(context, gridDef(context, RegistryExport::kLandlords), parent) {
    setObjectName(QStringLiteral("TfrmExpLocatori"));
}

TfrmExpConduttori::TfrmExpConduttori(AppContext &context, QWidget *parent)
    : ExportGridWindow(context, gridDef(context, RegistryExport::kTenants), parent) {
    setObjectName(QStringLiteral("TfrmExpConduttori"));
}

TfrmExpImmobili::TfrmExpImmobili(AppContext &context, QWidget *parent)
    : ExportGridWindow(context, gridDef(context, RegistryExport::kProperties), parent) {
    setObjectName(QStringLiteral("TfrmExpImmobili"));
}
