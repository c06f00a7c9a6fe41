#pragma once

#include "app/programcatalog.h"
#include "app/sharedwindows.h"
#include "support/recorders.h"
#include "support/waitlimit.h"
#include "ui/editor/editorframe.h"
#include "ui/keys/buttonkeys.h"

#include <QTest>
#include <QWidget>

// The program's windows for a test that works them as a user would: each made on request from
// the program's catalog, the year's archive opened in the receipt and invoice editors, shown
// and given the keyboard; the seams record what they are asked. With `sharedWindows` the
// windows any window may open (searches, pickers) are the program's own, not recorders.
struct ProgramWindows {
    ProgramSharedWindows shared;
    TestContext t;
    WindowCatalog catalog = programCatalog();
    QWidget *start = new QWidget;

    explicit ProgramWindows(bool sharedWindows = false) {
        // The program's keys that no window makes itself: Return presses a focused button.
        ButtonKeys::install();
        if (sharedWindows)
            t.shared.forward = &shared;
        t.windows.add(QStringLiteral("frmAvvio"), start);
    }
    ~ProgramWindows() { delete start; }
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    template <typename T = QWidget> T *show(const QString &name) {
        QWidget *w = t.windows.window(name);
        if (!w) {
            w = catalog.make(name, t.context);
            t.windows.add(name, w);
        }
        if (auto *editor = qobject_cast<EditorFrame *>(w); editor && name == u"frmRicevute")
            editor->openYear(t.file(QStringLiteral("2026.ric")), QStringLiteral("2026"));
        if (auto *editor = qobject_cast<EditorFrame *>(w); editor && name == u"frmFatture")
            editor->openYear(t.file(QStringLiteral("2026.fat")), QStringLiteral("2026"));
        if (auto *editor = qobject_cast<EditorFrame *>(w); editor && name == u"frmAvvisi")
            editor->openYear(t.file(QStringLiteral("2026.avv")), QStringLiteral("2026"));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w, kWaitLimit))
            qWarning("%s did not become active", qPrintable(name));
        return qobject_cast<T *>(w);
    }
};
