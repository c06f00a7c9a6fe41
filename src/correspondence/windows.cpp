/*
 * Registers a factory for each row of the letter table and one for the menu; the lambdas keep
 * pointers into that table, so it must outlive the catalog.
 */
#include "correspondence/windows.h"

#include "correspondence/core/letters.h"
#include "correspondence/lettermenu.h"
#include "correspondence/letterwindow.h"
#include "ui/windowcatalog.h"

void addCorrespondenceWindows(WindowCatalog &catalog) {
    for (const Letters::LetterDef &l : Letters::letters()) {
        const Letters::LetterDef *letter = &l;
        catalog.add(l.instance, [letter](AppContext &c) { return new LetterWindow(c, *letter); });
    }
    catalog.add(QStringLiteral("frmCorrispondenza"), [](AppContext &c) { return new TfrmCorrispondenza(c); });
}
