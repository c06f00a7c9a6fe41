/*
 * Turns the program's requests for a message, an answer, a file, a printer or an opened document
 * into blocking Qt dialogs or a call to the desktop. A modal call builds its dialog on the stack
 * or in a unique_ptr, holds a ModalGuard on the parent while exec() runs, and reads the outcome
 * afterwards. Messages share one path: box() builds, run() shows. The services keep no state
 * between calls, so an outcome travels back through return values, out-parameters, the QPrinter or
 * the dialog itself.
 */
#include "ui/qtseams.h"

#include "ui/modalguard.h"
#include "ui/report/previewwindow.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QUrl>

namespace {
const QString kCaption = QStringLiteral("Casalvo 2.0");

void run(QMessageBox &box, QWidget *parent) {
    const ModalGuard guard(parent);
    box.exec();
}

// Qt's own file dialog (where the desktop offers none) opens small, with its size, type
// and date columns cut short. It gets room for a long name and columns wide enough for a
// size, a type and a date and time in full; the name column takes what is left.
void giveReadableColumns(QFileDialog &dialog) {
    // Sizes are counted in characters and lines so they follow the font: at 7 by 16 pixels a
    // character, 150 by 36 gives 1050 by 576. The 85% screen limit comes last, so it wins over
    // both that and the dialog's own size.
    const QFontMetrics fm(dialog.font());
    QSize room = dialog.size().expandedTo(QSize(fm.averageCharWidth() * 150, fm.height() * 36));
    if (const QScreen *screen = dialog.screen())
        room = room.boundedTo(screen->availableSize() * 0.85);
    dialog.resize(room);
    // The list is found by its object name inside Qt's dialog; without it the dialog keeps the new
    // size and nothing else changes.
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView *header = details->header();
    if (header->count() < 4)
        return;
    const int padding = fm.averageCharWidth() * 4; // margins and the sort arrow
    // A column must fit its own heading as well as the samples, whichever is wider.
    const auto widest = [&](int column, const QStringList &samples) {
        int w = fm.horizontalAdvance(details->model()->headerData(column, Qt::Horizontal).toString());
        for (const QString &s : samples)
            w = qMax(w, fm.horizontalAdvance(s));
        return w + padding;
    };
    // Day, month, hour and minute all have two digits, so short formats that drop leading zeros
    // still give their longest form.
    const QDateTime late(QDate(2028, 12, 28), QTime(23, 58, 58));
    // One byte under 1000 MiB is still below 1 GiB (1024 MiB), so it is written in MiB and rounds
    // to 1000.00, with four digits before the decimal sign.
    const qint64 large = Q_INT64_C(1000) * 1024 * 1024 - 1;
    // With the last section stretching too, the date column would share the spare width meant for
    // the name.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // The program's default locale and the system's may write sizes differently, so both are
    // measured; the dates below are treated alike.
    header->resizeSection(
        1, widest(1, {QLocale().formattedDataSize(large), QLocale::system().formattedDataSize(large)}));
    header->resizeSection(2, widest(2, {QStringLiteral("Documento PDF")}));
    header->resizeSection(3, widest(3, {QLocale().toString(late, QLocale::ShortFormat),
                                        QLocale::system().toString(late, QLocale::ShortFormat)}));
    // File types are named in words that no sample foresees: once a folder is read, a
    // column grows to what it shows, up to a third of the list.
    auto *files = qobject_cast<QFileSystemModel *>(details->model());
    if (!files)
        return;
    const int gap = fm.averageCharWidth() * 2;
    // The view is the connection's context, so the slot goes with it and the captured pointers are
    // not used after it. The gap is captured by value because this function has returned by then.
    QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [details, header, gap] {
        const int most = details->viewport()->width() / 3;
        for (int column = 1; column <= 3; ++column) {
            // Read before resizeColumnToContents, which overwrites the width.
            const int before = header->sectionSize(column);
            details->resizeColumnToContents(column);
            const int wanted = header->sectionSize(column) + gap;
            // With a 900 pixel list the limit is 300: a column at 120 wanting 194 gets 194,
            // wanting 400 gets 300, wanting 80 stays at 120. One already at 320 stays there, as
            // qMax keeps the upper bound from falling below the lower.
            header->resizeSection(column, qBound(before, wanted, qMax(before, most)));
        }
    });
}
} // namespace

std::unique_ptr<QMessageBox> QtMessageService::box(Kind kind, QWidget *parent, const QString &text) {
    switch (kind) {
    case Kind::Information:
    case Kind::Warning:
    case Kind::Error: {
        const QMessageBox::Icon icon = kind == Kind::Information ? QMessageBox::Information
                                       : kind == Kind::Warning   ? QMessageBox::Warning
                                                                 : QMessageBox::Critical;
        auto box = std::make_unique<QMessageBox>(icon, kCaption, text, QMessageBox::Ok | QMessageBox::Cancel,
                                                 parent);
        box->setDefaultButton(QMessageBox::Ok);
        return box;
    }
    case Kind::Plain:
        return std::make_unique<QMessageBox>(QMessageBox::NoIcon, kCaption, text, QMessageBox::Ok, parent);
    case Kind::Question: {
        // The buttons are added by hand so that their words stay Italian whatever translation Qt
        // has loaded; question() therefore goes by role, not by standard button.
        auto box = std::make_unique<QMessageBox>(QMessageBox::Question, kCaption, text, QMessageBox::NoButton,
                                                 parent);
        QPushButton *yes = box->addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        box->addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box->setDefaultButton(yes);
        return box;
    }
    }
    return nullptr;
}

// The temporary unique_ptr lives until the end of the full expression, so the box outlasts run().
void QtMessageService::information(QWidget *parent, const QString &text) {
    run(*box(Kind::Information, parent, text), parent);
}

void QtMessageService::warning(QWidget *parent, const QString &text) {
    run(*box(Kind::Warning, parent, text), parent);
}

void QtMessageService::error(QWidget *parent, const QString &text) {
    run(*box(Kind::Error, parent, text), parent);
}

void QtMessageService::plain(QWidget *parent, const QString &text) {
    run(*box(Kind::Plain, parent, text), parent);
}

bool QtMessageService::question(QWidget *parent, const QString &text) {
    // Kept in a variable because the clicked button is read after the box has closed. Escape
    // counts as No, the one button with that role.
    const std::unique_ptr<QMessageBox> asked = box(Kind::Question, parent, text);
    run(*asked, parent);
    return asked->clickedButton() && asked->buttonRole(asked->clickedButton()) == QMessageBox::YesRole;
}

// A cancelled dialog returns false and leaves *answer untouched; a null answer is allowed when
// just the confirmation matters.
bool QtMessageService::askInteger(QWidget *parent, const QString &title, const QString &label, int value,
                                  int min, int max, int *answer) {
    bool ok = false;
    const ModalGuard guard(parent);
    const int v = QInputDialog::getInt(parent, title, label, value, min, max, 1, &ok);
    if (ok && answer)
        *answer = v;
    return ok;
}

// Confirming an emptied field returns true with an empty text, so callers must tell that apart
// from a cancel by the return value.
bool QtMessageService::askText(QWidget *parent, const QString &title, const QString &label,
                               const QString &proposed, QString *answer) {
    bool ok = false;
    const ModalGuard guard(parent);
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposed, &ok);
    if (ok && answer)
        *answer = text;
    return ok;
}

QString QtFileDialogService::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter) {
    // Built as an object, not through the static getOpenFileName, so that its columns can be
    // widened before it is shown.
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    giveReadableColumns(dialog);
    const ModalGuard guard(parent);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string for an empty list, the same answer as a cancel.
    return dialog.selectedFiles().value(0);
}

// On acceptance the dialog has written the user's choices into *printer, which the caller goes on
// to print with.
bool QtPrintDialogService::choosePrinter(QWidget *parent, QPrinter *printer) {
    QPrintDialog dialog(printer, parent);
    const ModalGuard guard(parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogService::preview(QWidget *parent, QPrinter *printer,
                                   const std::function<void(QPrinter *)> &paint,
                                   const std::function<QStringList(int)> &pageText) {
    // The preview gets choosePrinter as a callback, so a printer chosen from it opens over the
    // window it passes and has its own guard. Capturing this is sound because exec() returns
    // before this method does.
    PreviewWindow window(
        printer, paint, pageText,
        [this](QWidget *over, QPrinter *chosen) { return choosePrinter(over, chosen); }, parent);
    const ModalGuard guard(parent);
    window.exec();
}

// The dialog stays the caller's, which can read its result and fields after this returns.
void ExecDialogRunner::run(QDialog &dialog) {
    const ModalGuard guard(dialog.parentWidget());
    dialog.exec();
}

QUrl urlForTarget(const QString &target) {
    QString t = target.trimmed();
    // Trimming comes first so that the quotes are at the ends; the size test keeps a lone quote
    // from counting as both. For example, "/tmp/a b.pdf" in quotes becomes /tmp/a b.pdf, its inner
    // blank kept.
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
