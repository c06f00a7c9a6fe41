#pragma once

#include "common/clock.h"
#include "ui/appcontext.h"
#include "ui/seams.h"
#include "ui/windowregistry.h"

#include <QDialog>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

class PreviewWindow;
class QMessageBox;

// Seams that answer at once and remember what they were asked.
class RecordingMessages final : public MessageService {
public:
    struct Shown {
        QString kind; // "information", "warning", "error", "plain", "question", "integer", "text"
        QString text;
    };
    QList<Shown> shown;
    std::deque<bool> answers;        // next answers to questions; Yes when empty
    std::deque<int> integerAnswers;  // next answers to number prompts; cancelled when empty
    std::deque<QString> textAnswers; // next answers to text prompts; cancelled when empty
    // With `look` set, a box is also the program's own box, built as the program builds it but
    // not run: handed to `look`, which may show it and drive it, then released. The answer
    // given is still the recorder's.
    std::function<void(QMessageBox &)> look;

    void information(QWidget *parent, const QString &text) override;
    void warning(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    void plain(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    bool askInteger(QWidget *, const QString &title, const QString &label, int value, int min, int max,
                    int *answer) override;
    bool askText(QWidget *, const QString &title, const QString &label, const QString &proposed,
                 QString *answer) override;

    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QString lastKind() const { return shown.isEmpty() ? QString() : shown.last().kind; }
    QStringList texts() const;
    void clear() { shown.clear(); }
};

class RecordingFileDialogs final : public FileDialogService {
public:
    std::deque<QString> answers; // next file names; cancelled when empty
    int asked = 0;
    QString lastCaption; // what the last prompt was opened with
    QString lastFolder;
    QString openFileName(QWidget *, const QString &caption, const QString &dir, const QString &) override;
};

class RecordingPrintDialogs final : public PrintDialogService {
public:
    bool acceptPrint = true;
    int printAsked = 0;
    int previews = 0;
    // Where a preview or a print is rendered instead of the screen or a printer.
    QString outputPdf;
    // With `look` set, a preview is the program's own preview window, not shown: handed to
    // `look`, which may show it and drive it, then released. Its printing asks this recorder.
    std::function<void(PreviewWindow &)> look;
    bool choosePrinter(QWidget *, QPrinter *printer) override;
    void preview(QWidget *parent, QPrinter *printer, const std::function<void(QPrinter *)> &paint,
                 const std::function<QStringList(int)> &pageText) override;
};

class RecordingOpener final : public OpenService {
public:
    QStringList opened;
    void open(const QString &target) override { opened.append(target); }
};

// Shows no window: records each one's object name and hands it to `look` when that is
// set, which may look at the window or drive it before it is released.
class RecordingDialogRunner final : public DialogRunner {
public:
    QStringList shown;
    std::function<void(QDialog &)> look;
    void run(QDialog &dialog) override;
};

// Records what a window asked to open. With `forward` set (to the program's own
// windows, say), each request then goes on to it, so a test can drive the real window.
class RecordingSharedWindows final : public SharedWindows {
public:
    struct Opened {
        QString window; // "help", "taxCode", "vatNumber", "expenseItem", "logo", "propertySearch",
                        // "tenantSearch", "listPrint"
        QString key;    // caller key, field text or title
        QString text;   // help text
        QStringList lines;
        QWidget *owner = nullptr;
    };
    QList<Opened> opened;
    SharedWindows *forward = nullptr;

    void help(AppContext &context, QWidget *owner, const QString &title, const QString &text) override;
    void checkTaxCode(AppContext &context, QWidget *owner, const QString &fieldText) override;
    void checkVatNumber(AppContext &context, QWidget *owner, const QString &fieldText) override;
    void pickExpenseItem(AppContext &context, QWidget *owner, const QString &callerKey) override;
    void editLogo(AppContext &context, QWidget *owner) override;
    void searchProperty(AppContext &context, QWidget *owner, const QString &callerKey) override;
    void searchTenant(AppContext &context, QWidget *owner, const QString &callerKey) override;
    void printList(AppContext &context, QWidget *owner, const QString &title,
                   const QStringList &lines) override;
};

class RecordingSound final : public SoundService {
public:
    QStringList played;
    int stops = 0;
    void play(const QString &path) override { played.append(path); }
    void stop() override { ++stops; }
};

// A whole context over a scratch program folder, with recorders and a fixed clock.
struct TestContext {
    QTemporaryDir dir;
    RecordingMessages messages;
    RecordingFileDialogs files;
    RecordingPrintDialogs printing;
    RecordingOpener opener;
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0))};
    WindowRegistry windows;
    RecordingDialogRunner dialogs;
    RecordingSharedWindows shared;
    RecordingSound sound;
    AppContext context{messages, files,   printing, opener, clock, ProgramFolder(dir.path()),
                       windows,  dialogs, shared,   sound};

    QString file(const QString &name) const { return context.file(name); }
};
