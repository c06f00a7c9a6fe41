#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class QPrinter;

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
    // Shows a preview; `paint` is called with the preview's printer to draw the pages.
    virtual void preview(QWidget *parent, QPrinter *printer,
                         const std::function<void(QPrinter *)> &paint) = 0;
};

// Hands a file, a web address or a mailto: address to the desktop. Never through a
// shell: the target reaches the desktop as one argument, whatever characters it holds.
class OpenService {
public:
    virtual ~OpenService() = default;
    virtual void open(const QString &target) = 0;
};
