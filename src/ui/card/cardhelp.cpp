#include "ui/card/cardhelp.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A plain help window with the protocol's controls (title, text, close), used until
// the program's own help window is linked here.
class InterimHelpWindow : public QDialog
{
public:
    InterimHelpWindow(QWidget *parent, const QString &title, const QString &text)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        setObjectName(QStringLiteral("TfrmGuida"));
        setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
        auto *heading = new QLabel(title, this);
        heading->setObjectName(QStringLiteral("lblTitolo"));
        heading->setStyleSheet(QStringLiteral("color: #DC143C; font: bold 16pt 'Arial';"));
        auto *body = new QPlainTextEdit(this);
        body->setObjectName(QStringLiteral("txtGuida"));
        body->setReadOnly(true);
        body->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        body->setAccessibleName(title);
        body->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
        auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
        close->setObjectName(QStringLiteral("btnChiudi"));
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(heading);
        layout->addWidget(body, 1);
        layout->addWidget(close, 0, Qt::AlignRight);
        resize(670, 572);
    }
};

} // namespace

void showCardHelp(QWidget *parent, AppContext &, const QString &title, const QString &text, const ModalRunner &run)
{
    InterimHelpWindow window(parent, title, text);
    run(window);
}
