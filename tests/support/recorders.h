#pragma once

#include "common/clock.h"
#include "ui/appcontext.h"
#include "ui/seams.h"
#include "ui/windowregistry.h"

#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

// Seams that answer at once and remember what they were asked.
class RecordingMessages final : public MessageService {
public:
    struct Shown {
        QString kind; // "information", "warning", "error", "plain", "question", "integer"
        QString text;
    };
    QList<Shown> shown;
    std::deque<bool> answers;       // next answers to questions; Yes when empty
    std::deque<int> integerAnswers; // next answers to number prompts; cancelled when empty

    void information(QWidget *, const QString &text) override {
        shown.append({QStringLiteral("information"), text});
    }
    void warning(QWidget *, const QString &text) override { shown.append({QStringLiteral("warning"), text}); }
    void error(QWidget *, const QString &text) override { shown.append({QStringLiteral("error"), text}); }
    void plain(QWidget *, const QString &text) override { shown.append({QStringLiteral("plain"), text}); }
    bool question(QWidget *, const QString &text) override;
    bool askInteger(QWidget *, const QString &title, const QString &label, int value, int min, int max,
                    int *answer) override;

    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QString lastKind() const { return shown.isEmpty() ? QString() : shown.last().kind; }
    QStringList texts() const;
    void clear() { shown.clear(); }
};

class RecordingFileDialogs final : public FileDialogService {
public:
    std::deque<QString> answers; // next file names; cancelled when empty
    int asked = 0;
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override;
};

class RecordingPrintDialogs final : public PrintDialogService {
public:
    bool acceptPrint = true;
    int printAsked = 0;
    int previews = 0;
    // Where a preview or a print is rendered instead of the screen or a printer.
    QString outputPdf;
    bool choosePrinter(QWidget *, QPrinter *printer) override;
    void preview(QWidget *, QPrinter *printer, const std::function<void(QPrinter *)> &paint) override;
};

class RecordingOpener final : public OpenService {
public:
    QStringList opened;
    void open(const QString &target) override { opened.append(target); }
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
    AppContext context{messages, files, printing, opener, clock, ProgramFolder(dir.path()), windows};

    QString file(const QString &name) const { return context.file(name); }
};
