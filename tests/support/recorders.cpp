/*
 * Stands in for the program's message boxes, prompts, file and print dialogs and shared windows,
 * so that code under test gets its answers without a user. Each call is first noted in a list or a
 * counter, then may be passed to a `look` callback or a `forward` target, and last takes its
 * scripted answer where it has one. Answers are queues used from the front, so a test fills them
 * in the order the prompts will come. As the note comes before the callback, whatever a callback
 * sets off is recorded after the call that led to it.
 */
#include "support/recorders.h"

#include "ui/qtseams.h"
#include "ui/report/previewwindow.h"

#include <QMessageBox>

namespace {
// The five message kinds share this step. The box is built only when `look` is set, and it is
// released after the call, so `look` must not keep the reference.
void lookAtBox(RecordingMessages &messages, QtMessageService::Kind kind, QWidget *parent,
               const QString &text) {
    if (messages.look)
        messages.look(*QtMessageService::box(kind, parent, text));
}
} // namespace

void RecordingMessages::information(QWidget *parent, const QString &text) {
    shown.append({QStringLiteral("information"), text});
    lookAtBox(*this, QtMessageService::Kind::Information, parent, text);
}

void RecordingMessages::warning(QWidget *parent, const QString &text) {
    shown.append({QStringLiteral("warning"), text});
    lookAtBox(*this, QtMessageService::Kind::Warning, parent, text);
}

void RecordingMessages::error(QWidget *parent, const QString &text) {
    shown.append({QStringLiteral("error"), text});
    lookAtBox(*this, QtMessageService::Kind::Error, parent, text);
}

void RecordingMessages::plain(QWidget *parent, const QString &text) {
    shown.append({QStringLiteral("plain"), text});
    lookAtBox(*this, QtMessageService::Kind::Plain, parent, text);
}

bool RecordingMessages::question(QWidget *parent, const QString &text) {
    shown.append({QStringLiteral("question"), text});
    // Runs before the queue is read, so `look` can still add the answer to this very question.
    lookAtBox(*this, QtMessageService::Kind::Question, parent, text);
    if (answers.empty())
        return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

// Only the label is recorded. The queued number is handed over as it is, not held to the range the
// caller passes.
bool RecordingMessages::askInteger(QWidget *, const QString &, const QString &label, int, int, int,
                                   int *answer) {
    shown.append({QStringLiteral("integer"), label});
    // Cancelling leaves `*answer` as the caller set it.
    if (integerAnswers.empty())
        return false;
    if (answer)
        *answer = integerAnswers.front();
    // Taken off even when `answer` is null, so that the next prompt does not get this number.
    integerAnswers.pop_front();
    return true;
}

bool RecordingMessages::askText(QWidget *, const QString &title, const QString &label,
                                const QString &proposed, QString *answer) {
    // The three parts go into one string: title "Rename", label "Name" and proposed "Box" are
    // recorded as "Rename|Name|Box".
    shown.append({QStringLiteral("text"), title + u'|' + label + u'|' + proposed});
    if (textAnswers.empty())
        return false;
    if (answer)
        *answer = textAnswers.front();
    textAnswers.pop_front();
    return true;
}

QStringList RecordingMessages::texts() const {
    QStringList out;
    for (const Shown &s : shown)
        out << s.text;
    return out;
}

QString RecordingFileDialogs::openFileName(QWidget *, const QString &caption, const QString &dir,
                                           const QString &) {
    ++asked;
    lastCaption = caption;
    lastFolder = dir;
    // An empty name stands for a cancelled prompt, which is still counted in `asked`.
    if (answers.empty())
        return QString();
    QString a = answers.front();
    answers.pop_front();
    return a;
}

bool RecordingPrintDialogs::choosePrinter(QWidget *, QPrinter *printer) {
    ++printAsked;
    // The printer is redirected only for an accepted print with a path set. When refused it is
    // left untouched; when accepted without a path it keeps the output the caller gave it.
    if (acceptPrint && !outputPdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputPdf);
    }
    return acceptPrint;
}

// Takes one of three ways: `look` gets a real preview window, or the pages are painted straight
// into `outputPdf`, or, with neither set, the call is only counted and `paint` is not run here.
void RecordingPrintDialogs::preview(QWidget *parent, QPrinter *printer,
                                    const std::function<void(QPrinter *)> &paint,
                                    const std::function<QStringList(int)> &pageText) {
    ++previews;
    if (look) {
        // The window asks for its printer through `choosePrinter`, so a print from it counts in
        // `printAsked` and follows `acceptPrint`.
        PreviewWindow window(
            printer, paint, pageText, [this](QWidget *over, QPrinter *p) { return choosePrinter(over, p); },
            parent);
        look(window);
        return;
    }
    // This way does not consult `acceptPrint` or raise `printAsked`: a preview is rendered even
    // where prints are refused.
    if (!outputPdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputPdf);
        paint(printer);
    }
}

void RecordingDialogRunner::run(QDialog &dialog) {
    // A dialog without an object name is recorded by its class name, so the entry is still
    // telling.
    shown.append(dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className())
                                               : dialog.objectName());
    if (look)
        look(dialog);
}

void RecordingSharedWindows::help(AppContext &context, QWidget *owner, const QString &title,
                                  const QString &text) {
    // Recorded before forwarding, so a request made from inside the forwarded window comes later
    // in `opened`.
    opened.append({QStringLiteral("help"), title, text, {}, owner});
    if (forward)
        forward->help(context, owner, title, text);
}

void RecordingSharedWindows::checkTaxCode(AppContext &context, QWidget *owner, const QString &fieldText) {
    opened.append({QStringLiteral("taxCode"), fieldText, {}, {}, owner});
    if (forward)
        forward->checkTaxCode(context, owner, fieldText);
}

void RecordingSharedWindows::checkVatNumber(AppContext &context, QWidget *owner, const QString &fieldText) {
    opened.append({QStringLiteral("vatNumber"), fieldText, {}, {}, owner});
    if (forward)
        forward->checkVatNumber(context, owner, fieldText);
}

void RecordingSharedWindows::pickExpenseItem(AppContext &context, QWidget *owner, const QString &callerKey) {
    opened.append({QStringLiteral("expenseItem"), callerKey, {}, {}, owner});
    if (forward)
        forward->pickExpenseItem(context, owner, callerKey);
}

void RecordingSharedWindows::editLogo(AppContext &context, QWidget *owner) {
    opened.append({QStringLiteral("logo"), {}, {}, {}, owner});
    if (forward)
        forward->editLogo(context, owner);
}

void RecordingSharedWindows::searchProperty(AppContext &context, QWidget *owner, const QString &callerKey) {
    opened.append({QStringLiteral("propertySearch"), callerKey, {}, {}, owner});
    if (forward)
        forward->searchProperty(context, owner, callerKey);
}

void RecordingSharedWindows::searchTenant(AppContext &context, QWidget *owner, const QString &callerKey) {
    opened.append({QStringLiteral("tenantSearch"), callerKey, {}, {}, owner});
    if (forward)
        forward->searchTenant(context, owner, callerKey);
}

// The title is stored as the key and the rows in `lines`; `text` stays empty.
void RecordingSharedWindows::printList(AppContext &context, QWidget *owner, const QString &title,
                                       const QStringList &lines) {
    opened.append({QStringLiteral("listPrint"), title, {}, lines, owner});
    if (forward)
        forward->printList(context, owner, title, lines);
}
