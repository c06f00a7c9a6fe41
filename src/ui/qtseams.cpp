#include "ui/qtseams.h"

#include "ui/workwindow.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace {
const QString kCaption = QStringLiteral("Casalvo 2.0");

void okCancelBox(QWidget *parent, QMessageBox::Icon icon, const QString &text) {
    QMessageBox box(icon, kCaption, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}
} // namespace

void QtMessageService::information(QWidget *parent, const QString &text) {
    okCancelBox(parent, QMessageBox::Information, text);
}

void QtMessageService::warning(QWidget *parent, const QString &text) {
    okCancelBox(parent, QMessageBox::Warning, text);
}

void QtMessageService::error(QWidget *parent, const QString &text) {
    okCancelBox(parent, QMessageBox::Critical, text);
}

void QtMessageService::plain(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, kCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtMessageService::question(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::Question, kCaption, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    return box.clickedButton() == yes;
}

bool QtMessageService::askInteger(QWidget *parent, const QString &title, const QString &label, int value,
                                  int min, int max, int *answer) {
    bool ok = false;
    const int v = QInputDialog::getInt(parent, title, label, value, min, max, 1, &ok);
    if (ok && answer)
        *answer = v;
    return ok;
}

bool QtMessageService::askText(QWidget *parent, const QString &title, const QString &label,
                               const QString &proposed, QString *answer) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposed, &ok);
    if (ok && answer)
        *answer = text;
    return ok;
}

QString QtFileDialogService::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter) {
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

bool QtPrintDialogService::choosePrinter(QWidget *parent, QPrinter *printer) {
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogService::preview(QWidget *parent, QPrinter *printer,
                                   const std::function<void(QPrinter *)> &paint) {
    QPrintPreviewDialog dialog(printer, parent);
    dialog.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    setOpensMaximised(&dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter *p) { paint(p); });
    dialog.exec();
}

void ExecDialogRunner::run(QDialog &dialog) {
    dialog.exec();
}

QUrl urlForTarget(const QString &target) {
    QString t = target.trimmed();
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2);
    if (t.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return QUrl(t, QUrl::TolerantMode);
    if (t.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
        t.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        return QUrl(t, QUrl::TolerantMode);
    return QUrl::fromLocalFile(t);
}

void DesktopOpenService::open(const QString &target) {
    // A failure stays silent: there is nothing the user could do about it here.
    QDesktopServices::openUrl(urlForTarget(target));
}
