#pragma once

#include "ui/seams.h"

#include <memory>

class QMessageBox;

// The real seams: Qt's message boxes, file and print dialogs, modal windows and the desktop services.
// Each modal one runs under a ModalGuard over the window it opens over.
class QtMessageService final : public MessageService {
public:
    enum class Kind { Information, Warning, Error, Plain, Question };
    // The box a message of `kind` is shown in, built as the service builds it before running
    // it (a test may show it without running it). A question's Yes has the yes role.
    static std::unique_ptr<QMessageBox> box(Kind kind, QWidget *parent, const QString &text);

    void information(QWidget *parent, const QString &text) override;
    void warning(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    void plain(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    bool askInteger(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
                    int *answer) override;
    bool askText(QWidget *parent, const QString &title, const QString &label, const QString &proposed,
                 QString *answer) override;
};

class QtFileDialogService final : public FileDialogService {
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
};

class QtPrintDialogService final : public PrintDialogService {
public:
    bool choosePrinter(QWidget *parent, QPrinter *printer) override;
    void preview(QWidget *parent, QPrinter *printer, const std::function<void(QPrinter *)> &paint,
                 const std::function<QStringList(int page)> &pageText) override;
};

class ExecDialogRunner final : public DialogRunner {
public:
    void run(QDialog &dialog) override;
};

class DesktopOpenService final : public OpenService {
public:
    void open(const QString &target) override;
};

// How a target text becomes a URL: the double quotes callers put around paths are
// shell quoting and are dropped; web and mailto: addresses are URLs, anything else a path.
class QUrl;
QUrl urlForTarget(const QString &target);
