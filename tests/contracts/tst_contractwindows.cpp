#include "common/inifile.h"
#include "common/messages.h"
#include "common/safefile.h"
#include "contracts/contractmenu.h"
#include "contracts/contractwindow.h"
#include "contracts/core/contracts.h"
#include "contracts/windows.h"
#include "registries/import/personimport.h"
#include "registries/import/propertyimport.h"
#include "registries/propertyfixture.h"
#include "registries/records/tenantrecord.h"
#include "registries/search/importapplier.h"
#include "shell/clickablepicture.h"
#include "support/filesizelimit.h"
#include "support/recorders.h"
#include "ui/card/form.h"
#include "ui/windowcatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

// The contract windows and the export window as the user meets them.
class TestContractWindows : public QObject {
    Q_OBJECT
private slots:
    void menuShowsTheChosenWindow();
    void clearedOnShow_data();
    void clearedOnShow();
    void fieldBehaviour();
    void placeIsKeptInTheSettingsFile();
    void unwritableSettingsWarnAndClose();
    void exportOutcomes();
    void exportFailureKeepsTheEarlierFile_data();
    void exportFailureKeepsTheEarlierFile();
    void optionsAreWordedAtExport();
    void importsAndHelp();
    void propertyImportFillsTheWindow_data();
    void propertyImportFillsTheWindow();
};

namespace {

const QByteArray kSettings =
    "[Numerazione Ricevute]\r\nInizio=100\r\n[Contratti Locazione]\r\nLuogo=Bologna\r\n"
    "[Stampa]\r\nMargine=5\r\n";

struct Contracts_ {
    TestContext t;
    QWidget *start = new QWidget;
    Contracts_() {
        t.windows.add(QStringLiteral("frmAvvio"), start);
        WindowCatalog catalog;
        addContractsWindows(catalog);
        for (const Contracts::KindDef &k : Contracts::kinds())
            t.windows.add(k.instance, catalog.make(k.instance, t.context));
        t.windows.add(QStringLiteral("frmContratti"),
                      catalog.make(QStringLiteral("frmContratti"), t.context));
        QVERIFY(saveFile(ini(), kSettings));
    }
    ContractWindow *open(const QString &instance) {
        auto *w = t.windows.window<ContractWindow>(instance);
        w->show();
        return w;
    }
    QString ini() const { return t.file(QStringLiteral("Casalvo.ini")); }
};

QByteArray read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString focusedName() {
    QWidget *now = QApplication::focusWidget();
    while (now && now->objectName().isEmpty())
        now = now->parentWidget();
    return now ? now->objectName() : QString();
}

} // namespace

void TestContractWindows::menuShowsTheChosenWindow() {
    Contracts_ w;
    auto *menu = w.t.windows.window<TfrmContratti>(QStringLiteral("frmContratti"));
    QVERIFY(menu);
    menu->show();
    QCOMPARE(menu->windowTitle(), QStringLiteral(" Casalvo 2.0 - Contratti di locazione"));
    QCOMPARE(menu->memory(), QStringLiteral("avvio"));
    QStringList names;
    for (LinkButton *l : menu->entries())
        names << l->objectName();
    QCOMPARE(names.size(), 14);
    QCOMPARE(names.first(), QStringLiteral("lnkAbitativo"));
    QCOMPARE(names.last(), QStringLiteral("lnkStraniero"));
    QCOMPARE(menu->entries().last()->text(), QStringLiteral("Verbale di riconsegna dell'immobile locato."));
    QCOMPARE(menu->entries().at(12)->text(),
             QStringLiteral("Risoluzione consensuale del contratto di locazione tra Locatore e Conduttore."));
    QCOMPARE(menu->entries().at(12)->objectName(), QStringLiteral("lnkRisoluzione"));
    for (const char *name : {"panContainer", "imgLogo", "shpLettere", "cmdStraniero", "cmdAbitativo"})
        QVERIFY2(menu->findChild<QWidget *>(QLatin1String(name)), name);

    // Hover crimson, press orange, release navy; the frame turns every label navy.
    LinkButton *link = menu->entries().at(3);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseMove(link, QPoint(5, 5));
    QTRY_COMPARE(link->colour(), QColor(0xFFDC143C));
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(link->colour(), QColor(0xFFFFA500));
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-50, -50));
    QCOMPARE(link->colour(), QColor(0xFF000080));
    QTest::mouseMove(link, QPoint(9, 7));
    QTRY_COMPARE(link->colour(), QColor(0xFFDC143C));
    QTest::mouseMove(menu->findChild<QWidget *>(QStringLiteral("imgLogo")), QPoint(10, 10));
    QTRY_COMPARE(link->colour(), QColor(0xFF000080));
    QVERIFY(menu->isVisible());

    menu->findChild<ClickablePicture *>(QStringLiteral("imgGuida"))->click();
    QCOMPARE(w.t.shared.opened.size(), 1);
    QCOMPARE(w.t.shared.opened[0].key, QStringLiteral("Contratti di locazione."));
    QCOMPARE(w.t.shared.opened[0].text.split(QStringLiteral("\r\n\r\n")).size(), 14);

    // The handover row's link, then its picture; coming back and closing without a choice.
    menu->entries().last()->click();
    ContractWindow *handover = w.t.windows.window<ContractWindow>(QStringLiteral("frmCon_Riconsegna"));
    QVERIFY(handover->isVisible());
    QVERIFY(!menu->isVisible());
    handover->close();
    QVERIFY(w.start->isVisible());
    w.start->hide();
    menu->show();
    QCOMPARE(menu->memory(), QStringLiteral("avvio"));
    menu->findChild<ClickablePicture *>(QStringLiteral("cmdRisoluzione"))->click();
    QVERIFY(w.t.windows.window<ContractWindow>(QStringLiteral("frmCon_Risoluzione"))->isVisible());
    w.t.windows.window<ContractWindow>(QStringLiteral("frmCon_Risoluzione"))->close();
    w.start->hide();
    menu->show();
    menu->close();
    QVERIFY(w.start->isVisible());
    QVERIFY(!handover->isVisible());
    w.start->hide();
    menu->show();
    menu->findChild<ClickablePicture *>(QStringLiteral("imgEsci"))->click();
    QVERIFY(!menu->isVisible());
    QVERIFY(w.start->isVisible());
}

void TestContractWindows::clearedOnShow_data() {
    QTest::addColumn<QString>("instance");
    for (const Contracts::KindDef &k : Contracts::kinds())
        QTest::newRow(qPrintable(k.instance)) << k.instance;
}

void TestContractWindows::clearedOnShow() {
    QFETCH(QString, instance);
    Contracts_ w;
    ContractWindow *win = w.t.windows.window<ContractWindow>(instance);
    for (const Contracts::FieldDef &f : win->kind().fields)
        win->form().setText(f.name, QStringLiteral("vecchio"));
    win->show();
    QApplication::setActiveWindow(win);
    QCOMPARE(win->windowTitle(), QStringLiteral(" Casalvo 2.0 - Contratti di locazione"));
    QCOMPARE(win->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), win->kind().heading);
    for (const Contracts::FieldDef &f : win->kind().fields) {
        QString expected = f.initial;
        if (f.name == u"txtLuogo")
            expected = QStringLiteral("Bologna");
        else if (f.name == u"txtData")
            expected = QStringLiteral("12/12/2026");
        QCOMPARE(win->text(f.name), expected);
        if (auto *combo = qobject_cast<QComboBox *>(win->form().control(f.name))) {
            QCOMPARE(combo->count(), 112);
            QCOMPARE(combo->currentIndex(), -1);
        }
    }
    QCOMPARE(win->focusWidget(), Form::editOf(win->form().control(QStringLiteral("txtLocatore01"))));
    QCOMPARE(win->findChild<QWidget *>(QStringLiteral("impDocumento")) != nullptr,
             win->kind().documentImport);
    for (const char *name : {"cmdNuovo", "cmdImporta", "cmdEsporta", "cmdGuida", "cmdEsci", "impOggi"})
        QVERIFY(!win->findChild<QToolButton *>(QLatin1String(name))->accessibleName().isEmpty());
}

void TestContractWindows::fieldBehaviour() {
    Contracts_ w;
    const auto next = [&](const QString &instance, const char *from) {
        ContractWindow *win = w.open(instance);
        QApplication::setActiveWindow(win);
        QWidget *field = win->form().control(QLatin1String(from));
        field->setFocus();
        QTest::keyClick(Form::editOf(field), Qt::Key_Return);
        const QString name = focusedName();
        win->hide();
        return name;
    };
    QCOMPARE(next(QStringLiteral("frmCon_Diverso"), "txtCapCon01"), QStringLiteral("txtUtilizzo"));
    QCOMPARE(next(QStringLiteral("frmCon_Turistico"), "txtImpCanone"), QStringLiteral("txtSpese"));
    QCOMPARE(next(QStringLiteral("frmCon_Riconsegna"), "txtCodContratto"), QStringLiteral("txtTestimoni"));
    QCOMPARE(next(QStringLiteral("frmCon_Risoluzione"), "txtData"), QStringLiteral("txtLocatore01"));

    ContractWindow *win = w.open(QStringLiteral("frmCon_Risoluzione"));
    QApplication::setActiveWindow(win);
    QWidget *province = win->form().control(QStringLiteral("txtProvRes"));
    QLineEdit *prov = Form::editOf(province);
    province->setFocus();
    QTest::keyClicks(province, QStringLiteral("mi"));
    QCOMPARE(prov->text(), QStringLiteral("MI"));
    QTest::keyClicks(province, QStringLiteral("x"));
    QCOMPARE(prov->text(), QStringLiteral("MI"));
    QLineEdit *code = Form::editOf(win->form().control(QStringLiteral("txtCodFiscLoc01")));
    QTest::keyClicks(code, QStringLiteral(" rssmra"));
    QCOMPARE(code->text(), QStringLiteral("RSSMRA"));
    QLineEdit *handback = Form::editOf(win->form().control(QStringLiteral("txtDataRiconsegna")));
    QTest::keyClicks(handback, QStringLiteral("01/02/20271"));
    QCOMPARE(handback->text(), QStringLiteral("01/02/2027"));
    // Fields without a limit of their own take long texts.
    QLineEdit *terms = Form::editOf(win->form().control(QStringLiteral("txtModoRiconsegna")));
    terms->setText(QString(500, u'x'));
    QCOMPARE(terms->text().size(), 500);
    QVERIFY(win->findChild<QWidget *>(QStringLiteral("effModoRiconsegna")));

    ContractWindow *garage = w.open(QStringLiteral("frmCon_Cantina"));
    garage->form().setText(QStringLiteral("txtUtilizzo"), QStringLiteral("cantina"));
    garage->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    QCOMPARE(garage->text(QStringLiteral("txtUtilizzo")), QStringLiteral("cantina/soffitta"));
    garage->form().setText(QStringLiteral("txtData"), QString());
    garage->findChild<QToolButton *>(QStringLiteral("impOggi"))->click();
    QCOMPARE(garage->text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
}

void TestContractWindows::placeIsKeptInTheSettingsFile() {
    Contracts_ w;
    ContractWindow *first = w.open(QStringLiteral("frmCon_Diverso"));
    first->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("  Ferrara "));
    first->close();
    QCOMPARE(read(w.ini()), QByteArray(kSettings).replace("Bologna", "Ferrara"));
    QCOMPARE(w.open(QStringLiteral("frmCon_Risoluzione"))->text(QStringLiteral("txtLuogo")),
             QStringLiteral("Ferrara"));

    ContractWindow *a = w.open(QStringLiteral("frmCon_Cantina"));
    a->form().setText(QStringLiteral("txtLuogo"),
                      QStringLiteral("  Roma\r\n[Numerazione Ricevute]\r\nInizio=500 "));
    a->findChild<QToolButton *>(QStringLiteral("cmdEsci"))->click();
    QVERIFY(!a->isVisible());
    QVERIFY(w.start->isVisible());
    IniFile file(w.ini());
    QVERIFY(file.load());
    QCOMPARE(file.value(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")),
             QStringLiteral("100"));
    QCOMPARE(file.value(QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo")),
             QStringLiteral("Roma  [Numerazione Ricevute]  Inizio=500"));

    // One key for every contract window; an empty place is stored too.
    ContractWindow *b = w.open(QStringLiteral("frmCon_Riconsegna"));
    QCOMPARE(b->text(QStringLiteral("txtLuogo")), QStringLiteral("Roma  [Numerazione Ricevute]  Inizio=500"));
    b->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("   "));
    b->close();
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"), "x"),
             QString());
    QVERIFY(w.t.messages.shown.isEmpty());

    // A place the file cannot hold is refused with a warning; the stored one stays.
    ContractWindow *c = w.open(QStringLiteral("frmCon_Turistico"));
    c->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("Łódź"));
    c->close();
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kUnrepresentableSetting});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(!c->isVisible());
    QCOMPARE(readIniValue(w.ini(), QStringLiteral("Contratti Locazione"), QStringLiteral("Luogo"), "x"),
             QString());
}

void TestContractWindows::unwritableSettingsWarnAndClose() {
    Contracts_ w;
    QFile::remove(w.ini());
    QVERIFY(QDir(w.t.dir.path()).mkdir(QStringLiteral("Casalvo.ini"))); // a settings file that cannot be read
    ContractWindow *win = w.open(QStringLiteral("frmCon_Turistico"));
    QCOMPARE(win->text(QStringLiteral("txtLuogo")), QString());
    QVERIFY(w.t.messages.shown.isEmpty());
    win->close();
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kSettingsFailure});
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("warning"));
    QVERIFY(!win->isVisible());
    QVERIFY(w.start->isVisible());

    // A settings file that is there but cannot be rewritten stays as it was.
    QVERIFY(QDir(w.t.dir.path()).rmdir(QStringLiteral("Casalvo.ini")));
    QVERIFY(saveFile(w.ini(), kSettings));
    w.t.messages.clear();
    win = w.open(QStringLiteral("frmCon_Riconsegna"));
    win->form().setText(QStringLiteral("txtLuogo"), QStringLiteral("Ferrara"));
    {
        FileSizeLimit full(16);
        win->close();
    }
    QCOMPARE(w.t.messages.texts(), QStringList{Msg::kSettingsFailure});
    QVERIFY(!win->isVisible());
    QCOMPARE(read(w.ini()), kSettings);
}

void TestContractWindows::exportOutcomes() {
    Contracts_ w;
    ContractWindow *win = w.open(QStringLiteral("frmCon_Riconsegna"));
    const QString path = w.t.file(QStringLiteral("Verbale_riconsegna_immobile_locato.rtf"));
    const Contracts::Dispatch *entry = Contracts::dispatchFor(u"con_riconsegna");
    QVERIFY(saveFile(path, "earlier"));
    const auto exportNow = [&](std::deque<bool> answers) {
        w.t.messages.answers = std::move(answers);
        bool closed = false;
        w.t.dialogs.look = [&closed](QDialog &dialog) {
            auto *writer = qobject_cast<TfrmStampaContratto *>(&dialog);
            QVERIFY(writer);
            QCOMPARE(writer->key(), QStringLiteral("con_riconsegna"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral(" Esporta e stampa contratto di locazione"));
            QCOMPARE(dialog.size(), QSize(388, 292));
            writer->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
            closed = writer->result() == QDialog::Accepted;
        };
        win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
        QVERIFY(closed);
    };
    exportNow({false});
    QCOMPARE(read(path), QByteArray("earlier"));
    QCOMPARE(w.t.messages.texts(), QStringList{entry->confirm});

    w.t.messages.clear();
    win->form().setText(QStringLiteral("txtChiavi"), QStringLiteral(" due {chiavi} "));
    exportNow({true, false});
    const QByteArray first = read(path);
    QVERIFY(first.contains("\\b due \\{chiavi\\}\\b0 ."));
    QVERIFY(first.contains("\\par \\b Bologna, 12/12/2026."));
    QCOMPARE(w.t.messages.texts(), QStringList({entry->confirm, entry->done}));
    QVERIFY(w.t.opener.opened.isEmpty());
    QCOMPARE(win->text(QStringLiteral("txtChiavi")),
             QStringLiteral(" due {chiavi} ")); // the window is unchanged

    exportNow({true, true});
    QCOMPARE(read(path), first);
    QCOMPARE(w.t.opener.opened, QStringList{u'"' + path + u'"'});

    // A key with no document, or none at all, does nothing and leaves the window open.
    for (const char *key : {"Con_diverso", "con_ignoto", "abitativo", ""}) {
        TfrmStampaContratto writer(w.t.context, win);
        writer.setKey(QLatin1String(key));
        w.t.messages.clear();
        writer.exportContract();
        QVERIFY(w.t.messages.shown.isEmpty());
        QCOMPARE(writer.result(), int(QDialog::Rejected));
    }
    // The key is trimmed; cancel writes nothing.
    TfrmStampaContratto writer(w.t.context, win);
    writer.setKey(QStringLiteral(" con_diverso "));
    w.t.messages.answers = {false};
    writer.exportContract();
    QCOMPARE(w.t.messages.texts(), QStringList{Contracts::dispatchFor(u"con_diverso")->confirm});
    QCOMPARE(writer.result(), int(QDialog::Accepted));
    w.t.messages.clear();
    TfrmStampaContratto cancelled(w.t.context, win);
    cancelled.setKey(QStringLiteral("con_riconsegna"));
    QVERIFY(QFile::remove(path));
    cancelled.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    QVERIFY(w.t.messages.shown.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestContractWindows::exportFailureKeepsTheEarlierFile_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("disk full") << "full";
    QTest::newRow("program folder gone") << "gone";
    QTest::newRow("document path is a folder") << "folder";
}

void TestContractWindows::exportFailureKeepsTheEarlierFile() {
    QFETCH(QString, failure);
    Contracts_ w;
    ContractWindow *win = w.open(QStringLiteral("frmCon_Risoluzione"));
    const QString name = QStringLiteral("Risoluzione_consensuale_contratto_locazione.rtf");
    const QString path = w.t.file(name);
    if (failure == u"folder")
        QVERIFY(QDir(w.t.dir.path()).mkdir(name));
    else
        QVERIFY(saveFile(path, "earlier"));
    if (failure == u"gone")
        w.t.context.folder = ProgramFolder(w.t.dir.path() + QStringLiteral("/rimossa"));
    w.t.messages.answers = {true, true};
    w.t.dialogs.look = [&failure](QDialog &dialog) {
        std::optional<FileSizeLimit> full;
        if (failure == u"full")
            full.emplace(100);
        dialog.findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    };
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    const Contracts::Dispatch *entry = Contracts::dispatchFor(u"con_risoluzione");
    QCOMPARE(w.t.messages.texts(), QStringList({entry->confirm, Msg::kExportDocumentFailure}));
    QCOMPARE(w.t.messages.lastKind(), QStringLiteral("plain"));
    QVERIFY(w.t.opener.opened.isEmpty());
    if (failure == u"folder")
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(read(path), QByteArray("earlier"));
    QCOMPARE(QDir(w.t.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), failure == u"folder" ? 1 : 2);
}

void TestContractWindows::optionsAreWordedAtExport() {
    Contracts_ w;
    ContractWindow *win = w.open(QStringLiteral("frmCon_Diverso"));
    const auto labels = [win] {
        return QStringList{win->text(QStringLiteral("memPubblico")),
                           win->text(QStringLiteral("memPrelaVendita")),
                           win->text(QStringLiteral("memPrelaLocazione"))};
    };
    QCOMPARE(labels(), QStringList({"non comportano", "non concede", "non concede"}));
    for (const char *box : {"chkPubblico", "chkPrelaVendita", "chkPrelaLocazione"})
        win->form().setChecked(QLatin1String(box), true);
    QCOMPARE(labels(),
             QStringList({"non comportano", "non concede", "non concede"})); // not before the export
    QString key;
    w.t.dialogs.look = [&key](QDialog &dialog) { key = qobject_cast<TfrmStampaContratto *>(&dialog)->key(); };
    win->findChild<QToolButton *>(QStringLiteral("cmdEsporta"))->click();
    QCOMPARE(key, QStringLiteral("con_diverso"));
    QCOMPARE(labels(), QStringList({"comportano", "concede", "concede"}));
    QVERIFY(win->form().isChecked(QStringLiteral("chkPubblico")));
    win->findChild<QToolButton *>(QStringLiteral("cmdNuovo"))->click();
    QCOMPARE(labels(), QStringList({"non comportano", "non concede", "non concede"}));
    QVERIFY(!win->form().isChecked(QStringLiteral("chkPrelaVendita")));
    QVERIFY(!win->form().control(QStringLiteral("memPubblico"))->isVisible());
    QCOMPARE(win->findChild<QCheckBox *>(QStringLiteral("chkPubblico"))->text(),
             QStringLiteral("Contatti diretti con il pubblico"));
}

void TestContractWindows::importsAndHelp() {
    Contracts_ w;
    ContractWindow *win = w.open(QStringLiteral("frmCon_Deposito"));
    win->findChild<QToolButton *>(QStringLiteral("cmdImporta"))->click();
    win->findChild<QToolButton *>(QStringLiteral("impDocumento"))->click();
    win->findChild<QToolButton *>(QStringLiteral("cmdGuida"))->click();
    QCOMPARE(w.t.shared.opened.size(), 3);
    QCOMPARE(w.t.shared.opened[0].window, QStringLiteral("propertySearch"));
    QCOMPARE(w.t.shared.opened[0].key, QStringLiteral("con_deposito"));
    QCOMPARE(w.t.shared.opened[0].owner, win);
    QCOMPARE(w.t.shared.opened[1].window, QStringLiteral("tenantSearch"));
    QCOMPARE(w.t.shared.opened[1].key, QStringLiteral("con_deposito"));
    QCOMPARE(w.t.shared.opened[2].window, QStringLiteral("help"));
    QCOMPARE(w.t.shared.opened[2].key, QStringLiteral("Contratti di locazione."));
    QCOMPARE(w.t.shared.opened[2].text, Contracts::helpText());

    // A tenant without identity data still gives the whole line.
    const Import::Table *tenant = PersonImport::tenantTable(QStringLiteral("con_deposito"));
    QVERIFY(tenant);
    QCOMPARE(ImportApplier::apply(win, Import::evaluate(*tenant, RecordBuffer(TenantRecord::kLayout), 1)),
             QStringList());
    QCOMPARE(win->text(QStringLiteral("txtDocumento")),
             QStringLiteral("tipo: , numero: , ente di rilascio: , data di rilascio: , data di scadenza: "));
}

void TestContractWindows::propertyImportFillsTheWindow_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("controls");
    QTest::newRow("non-residential") << "frmCon_Diverso" << 48;
    QTest::newRow("tourist") << "frmCon_Turistico" << 46;
    QTest::newRow("cellar") << "frmCon_Cantina" << 48;
    QTest::newRow("storage") << "frmCon_Deposito" << 48;
    QTest::newRow("garage") << "frmCon_Autorimessa" << 48;
    QTest::newRow("termination") << "frmCon_Risoluzione" << 40;
    QTest::newRow("handover") << "frmCon_Riconsegna" << 41;
}

// The import tables of the registries write the window's controls by name: every control a
// contract key's table names exists in its window, and the fields it does not name keep
// what they held.
void TestContractWindows::propertyImportFillsTheWindow() {
    QFETCH(QString, instance);
    QFETCH(int, controls);
    Contracts_ w;
    ContractWindow *win = w.open(instance);
    const QString key = win->kind().key;
    const Import::Table *table = PropertyImport::table(key);
    QVERIFY(table);
    QCOMPARE(table->window, instance);
    QStringList written;
    for (const Import::Rule &r : table->rules)
        written << r.control;
    QCOMPARE(written.size(), controls);
    QHash<QString, QString> kept;
    for (const Contracts::FieldDef &f : win->kind().fields) {
        if (!written.contains(f.name)) {
            QString typed = QStringLiteral("tenuto ") + f.name;
            if (f.maxLength > 0)
                typed.truncate(f.maxLength);
            kept.insert(f.name, typed);
            win->form().setText(f.name, typed);
        }
    }
    RecordBuffer record(PropertyRecord::kLayout);
    const auto values = Fixture::propertyValues();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record.setField(it.key().toStdString(), it.value());
    record.setField("use", QString()); // an empty stored use replaces the initial text
    // Empty parts of a composed value leave their separators.
    record.setField("streetKind", QStringLiteral("Via"));
    record.setField("streetName", QStringLiteral("Irnerio"));
    record.setField("parcel", QStringLiteral("55"));
    for (const char *empty :
         {"houseNumber", "parcelSuffix", "depositUnits", "depositCents", "instalmentCents"})
        record.setField(empty, QString());
    const QList<Import::Value> imported = PropertyImport::values(key, record, 1);
    QCOMPARE(ImportApplier::apply(win, imported), QStringList());
    for (const Import::Value &v : imported) {
        const Contracts::FieldDef *f = nullptr;
        for (const Contracts::FieldDef &d : win->kind().fields)
            if (d.name == v.control)
                f = &d;
        QVERIFY2(f, qPrintable(v.control));
        QCOMPARE(win->text(v.control), f->maxLength > 0 ? v.text.left(f->maxLength) : v.text);
    }
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        QCOMPARE(win->text(it.key()), it.value());
    if (written.contains(QStringLiteral("txtUtilizzo")))
        QCOMPARE(win->text(QStringLiteral("txtUtilizzo")), QString());
    QCOMPARE(win->text(QStringLiteral("txtViaImm")), QStringLiteral("Via Irnerio "));
    if (written.contains(QStringLiteral("txtParticella")))
        QCOMPARE(win->text(QStringLiteral("txtParticella")), QStringLiteral("55/"));
    if (written.contains(QStringLiteral("txtImpCauzione")))
        QCOMPARE(win->text(QStringLiteral("txtImpCauzione")), QStringLiteral(","));
    QVERIFY(!written.contains(QStringLiteral("txtLuogo")) &&
            !written.contains(QStringLiteral("txtDocumento")));
}

QTEST_MAIN(TestContractWindows)
#include "tst_contractwindows.moc"
