/*
 * Gives a test or tool a scheduler window ready to drive. Building the fixture registers the
 * windows, due() makes a document and store() adds it to the archive of a year. openYear() then
 * shows the window and opens that archive through the window's own handler, while fill() puts a
 * document into the page's controls instead. count() and position() read back the outcome, from
 * the file and from the window.
 */
#pragma once

#include "common/archivefile.h"
#include "scheduler/core/duedate.h"
#include "scheduler/schedulerwindow.h"
#include "support/recorders.h"
#include "ui/card/form.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

// The scheduler window over a scratch folder, its clock on 12/12/2026, and a way to
// store due-date records as the save writes them.
struct SchedulerFixture {
    TestContext t;
    TfrmScadenzario *window = nullptr;

    SchedulerFixture() {
        // An empty widget takes the name frmAvvio before the scheduler is built, so a lookup of
        // that name finds a window.
        t.windows.add(QStringLiteral("frmAvvio"), new QWidget);
        window = new TfrmScadenzario(t.context);
        t.windows.add(QStringLiteral("frmScadenzario"), window);
    }

    // A record due on `date` (dd/mm/yyyy) with `notice` days of notice.
    static Document due(const QString &date, const QString &notice = QStringLiteral("5"),
                        const QString &hour = QStringLiteral("09")) {
        Document d{&DueDate::archive(), {}};
        const QStringList parts = date.split(u'/');
        d.set(QStringLiteral("txtGiorno"), parts.value(0));
        // Month numbers start at 1 and the list at 0: "12" gives index 11. An index outside the
        // list gives an empty name.
        d.set(QStringLiteral("txtMese"), DueDate::monthNames().value(parts.value(1).toInt() - 1));
        d.set(QStringLiteral("lblAnno"), parts.value(2));
        d.set(QStringLiteral("lblData"), date);
        d.set(QStringLiteral("txtOreApp"), hour);
        d.set(QStringLiteral("txtMinutiApp"), QStringLiteral("15"));
        d.set(QStringLiteral("lblOra"), hour + QStringLiteral(":15"));
        d.set(QStringLiteral("txtAvviso"), notice);
        d.set(QStringLiteral("txtConducente"), QStringLiteral("Rossi Mario"));
        d.set(QStringLiteral("txtVeicolo"), QStringLiteral("Appartamento"));
        d.set(QStringLiteral("txtManutenzione"), QStringLiteral("Bianchi Anna"));
        d.set(QStringLiteral("txtDettagli"), QStringLiteral("Affitto"));
        d.set(QStringLiteral("txtCosto"), QStringLiteral("650,00"));
        d.set(QStringLiteral("chkDaConfermare"), QStringLiteral("No"));
        d.set(QStringLiteral("chkEffettuata"), QStringLiteral("No"));
        return d;
    }

    // The file follows `year`, not the document's date, so a record due in 2027 needs "2027"
    // passed as well.
    void store(const Document &d, const QString &year = QStringLiteral("2026")) {
        QVERIFY(DocumentArchive::store(d, t.file(year + QStringLiteral(".sca")), 0));
    }

    void openYear(const QString &year = QStringLiteral("2026")) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        qobject_cast<QLineEdit *>(window->findChild<QWidget *>(QStringLiteral("txtAnno")))->setText(year);
        window->btnApriClick();
    }

    // Fills the page with a valid card.
    void fill(const Document &d) {
        // Only chk and txt controls are filled; the lbl fields of the document are passed over. A
        // box is ticked only for exactly "Sì".
        for (const ArchiveField &f : DueDate::kFields) {
            const QString name = QString::fromLatin1(f.control);
            if (name.startsWith(QLatin1String("chk")))
                window->form().setChecked(name, d.value(name) == QStringLiteral("Sì"));
            else if (name.startsWith(QLatin1String("txt")))
                window->form().setText(name, d.value(name));
        }
    }

    // -1 means the count failed, which keeps it apart from 0, an archive with no records.
    qint64 count(const QString &year = QStringLiteral("2026")) const {
        return Archive::count(t.file(year + QStringLiteral(".sca")), DueDate::archive().recordSize())
            .value_or(-1);
    }
    QString position() const {
        return window->control(QStringLiteral("lblPosizione"))->property("text").toString();
    }
};
