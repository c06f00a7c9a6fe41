#include "support/recorders.h"

bool RecordingMessages::question(QWidget *, const QString &text) {
    shown.append({QStringLiteral("question"), text});
    if (answers.empty())
        return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

bool RecordingMessages::askInteger(QWidget *, const QString &, const QString &label, int, int, int,
                                   int *answer) {
    shown.append({QStringLiteral("integer"), label});
    if (integerAnswers.empty())
        return false;
    if (answer)
        *answer = integerAnswers.front();
    integerAnswers.pop_front();
    return true;
}

QStringList RecordingMessages::texts() const {
    QStringList out;
    for (const Shown &s : shown)
        out << s.text;
    return out;
}

QString RecordingFileDialogs::openFileName(QWidget *, const QString &, const QString &, const QString &) {
    ++asked;
    if (answers.empty())
        return QString();
    QString a = answers.front();
    answers.pop_front();
    return a;
}

bool RecordingPrintDialogs::choosePrinter(QWidget *, QPrinter *printer) {
    ++printAsked;
    if (acceptPrint && !outputPdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputPdf);
    }
    return acceptPrint;
}

void RecordingPrintDialogs::preview(QWidget *, QPrinter *printer,
                                    const std::function<void(QPrinter *)> &paint) {
    ++previews;
    if (!outputPdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputPdf);
        paint(printer);
    }
}
