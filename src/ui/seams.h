#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;
class QPrinter;
struct AppContext;

// Everything a window asks of the user or of the desktop goes through these interfaces.
// The program passes the real ones; tests pass recorders that answer at once, so no test
// waits on a modal box or opens another program.

class MessageService {
public:
    virtual ~MessageService() = default;
    // Boxes with OK and Cancel: either button only closes the box.
    virtual void information(QWidget *parent, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &text) = 0;
    virtual void error(QWidget *parent, const QString &text) = 0;
    // A plain box with one OK button.
    virtual void plain(QWidget *parent, const QString &text) = 0;
    // Yes/No; only Yes returns true.
    virtual bool question(QWidget *parent, const QString &text) = 0;
    // A whole-number prompt (copies to print); false when cancelled.
    virtual bool askInteger(QWidget *parent, const QString &title, const QString &label, int value, int min,
                            int max, int *answer) = 0;
    // A one-line text prompt with a proposed answer; false when cancelled.
    virtual bool askText(QWidget *parent, const QString &title, const QString &label, const QString &proposed,
                         QString *answer) = 0;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
};

class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // Lets the user choose and set up a printer; false when cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter *printer) = 0;
    // Shows a preview; `paint` is called with the preview's printer to draw the pages, and
    // with the chosen one when the preview prints them. `pageText` gives the text of a page
    // (from 0), a line of the page a line, for a screen reader.
    virtual void preview(QWidget *parent, QPrinter *printer, const std::function<void(QPrinter *)> &paint,
                         const std::function<QStringList(int page)> &pageText) = 0;
};

// Hands a file, a web address or a mailto: address to the desktop. Never through a
// shell: the target reaches the desktop as one argument, whatever characters it holds.
class OpenService {
public:
    virtual ~OpenService() = default;
    virtual void open(const QString &target) = 0;
};

// Shows a secondary window that its caller created and owns: modally in the program.
// Tests look at the window, or drive it, and return, so no test waits on it.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual void run(QDialog &dialog) = 0;
};

// The windows that belong to another subsystem and that any window may open. Each
// creates its window owned by `owner`, shows it through the context's dialog runner and
// releases it when it closes.
class SharedWindows {
public:
    virtual ~SharedWindows() = default;
    // The help window; paragraphs of `text` are joined by CR LF CR LF.
    virtual void help(AppContext &context, QWidget *owner, const QString &title, const QString &text) = 0;
    // A tax-code button: digits only go to the VAT-number check, anything else (the empty
    // field included) to the tax-code check. The check gets the trimmed field text.
    virtual void checkTaxCode(AppContext &context, QWidget *owner, const QString &fieldText) = 0;
    virtual void checkVatNumber(AppContext &context, QWidget *owner, const QString &fieldText) = 0;
    // The expense-item picker; its choice goes to the caller's item row named by the key.
    virtual void pickExpenseItem(AppContext &context, QWidget *owner, const QString &callerKey) = 0;
    // The issuer's logo.
    virtual void editLogo(AppContext &context, QWidget *owner) = 0;
    // The registry searches; a double click copies the chosen record into the window
    // that the caller key names.
    virtual void searchProperty(AppContext &context, QWidget *owner, const QString &callerKey) = 0;
    virtual void searchTenant(AppContext &context, QWidget *owner, const QString &callerKey) = 0;
    // The printout of a list window: its title and its lines, in list order.
    virtual void printList(AppContext &context, QWidget *owner, const QString &title,
                           const QStringList &lines) = 0;
};

// Plays a sound file once, without waiting; a missing or unplayable file stays silent.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(const QString &path) = 0;
    // Stops a sound still playing; nothing when none is.
    virtual void stop() = 0;
};
