// The program's windows, one at a time, for tools/tabwalk.py: each is built from the
// program's catalog as the program builds it (with the seams answered at once, as the tests
// answer them), shown on the screen where a screen reader listens, and walked with the Tab
// key by the tool, which pairs what the reader says with each stop. Every button of a
// window is then pressed once, as tst_accessiblenames presses them, so that the pages,
// sections and secondary windows they show are walked too.
//
// To the tool, one line each on the standard output (fields separated by tabs):
//   WALK  label  class  X-window-id  dialog|window  title
//                                                 a window is shown and waits for its walk
//   CAPTION  text                                 a caption it shows (a label's text)
//   READY                                         the walk may start
//   FOCUS  id  object  class  role  name  groups  choice  description
//                                                 the focus has moved (groups: the named
//                                                 groups a reader announces, " > " between;
//                                                 description: what the control says after
//                                                 its name, such as the key that acts for it)
//   END                                           every window has been walked
//   UNKNOWN  name  catalog                        a name asked for is no window of the
//                                                 catalog (catalog: its names, blanks
//                                                 between); nothing is walked
//   ACTIVE  yes|no  focus                         the window is active again (asked for)
// From the tool, on the standard input: a line "DONE" when the walk of the window is over;
// "ACTIVATE" when the keys no longer reach it.
#include "support/programwalk.h"
#include "ui/checks/checkdialog.h"
#include "ui/everywindow.h"
#include "ui/fieldbehaviour.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

QString clean(QString text) {
    text.replace(u'\t', u' ').replace(u'\n', u' ');
    return text.simplified();
}

void say(const QStringList &fields) {
    std::fputs(qPrintable(fields.join(u'\t') + u'\n'), stdout);
    std::fflush(stdout);
}

class Host : public QObject, public ProgramWalk {
    Q_OBJECT
public:
    explicit Host(TestContext &t) : ProgramWalk(t) {
        m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_stdin, &QSocketNotifier::activated, this, [this] {
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                m_closed = true;
            } else {
                m_input += QString::fromUtf8(buffer, int(n));
            }
            emit lineArrived();
        });
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && m_walked && now->window() == m_walked)
                tellFocus(now);
        });
    }

protected:
    // A window is walked when met, and again wherever a press has shown other stops (a
    // section, a quadro), after the events of the press have been handled.
    void look(QWidget *window, const QString &name) override { walk(window, name); }
    void afterPress(QWidget *window, const QString &name, const QString &pressed) override {
        QApplication::processEvents();
        walk(window, name + QStringLiteral(" after ") + pressed);
    }
    // A modal window is walked as it is, shown by the walk itself.
    void lookAtDialog(QDialog &dialog) override {
        visit(&dialog, nameOf(&dialog));
        dialog.hide();
    }
    bool ended() const override { return m_closed; }

signals:
    void lineArrived();

private:
    // The window's Tab stops as the keyboard meets them, by name.
    static QStringList stops(QWidget *window) {
        QStringList out;
        for (QWidget *w : tabStops(window))
            out << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                              : w->objectName());
        return out;
    }

    // A window is walked once for every set of stops it shows.
    void walk(QWidget *window, const QString &label) {
        if (m_closed)
            return;
        const QString base = label.section(QStringLiteral(" after "), 0, 0);
        const QString key = base + u'|' + stops(window).join(u',');
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);

        // Whatever else a press showed goes; the walked window is the one shown, over the
        // windows it belongs to.
        const QPointer<QWidget> previous = m_walked;
        QSet<QWidget *> owners;
        for (QWidget *w = window->parentWidget(); w; w = w->parentWidget())
            owners.insert(w->window());
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != window && top->isVisible() && !owners.contains(top))
                top->hide();
        }
        window->show();
        window->raise();
        window->activateWindow();
        // Active before the walk starts, as a window the user has just opened is.
        QElapsedTimer waited;
        waited.start();
        while (!window->isActiveWindow() && waited.elapsed() < 3000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            window->activateWindow();
        }
        m_walked = window;
        say({QStringLiteral("WALK"), label, QString::fromLatin1(window->metaObject()->className()),
             QString::number(window->winId()),
             qobject_cast<QDialog *>(window) ? QStringLiteral("dialog") : QStringLiteral("window"),
             clean(window->windowTitle())});
        QSet<QString> captions;
        for (QLabel *caption : window->findChildren<QLabel *>()) {
            const QString text = clean(caption->text());
            if (caption->isVisibleTo(window) && !text.isEmpty() && !captions.contains(text)) {
                captions.insert(text);
                say({QStringLiteral("CAPTION"), text});
            }
        }
        say({QStringLiteral("READY")});
        if (QWidget *focus = window->focusWidget())
            tellFocus(focus);
        waitForDone();
        m_walked = previous;
    }

    // The walked window made active again, when the keys stop reaching it; told with the
    // control that has the focus.
    void activate(QWidget *window) {
        window->raise();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QWidget *focus = QApplication::focusWidget();
        say({QStringLiteral("ACTIVE"),
             window->isActiveWindow() ? QStringLiteral("yes") : QStringLiteral("no"),
             focus ? focus->objectName() + u' ' + QString::fromLatin1(focus->metaObject()->className())
                   : QString()});
    }

    void tellFocus(QWidget *now) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(now);
        const QString role =
            spoken ? QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(spoken->role()))
                   : QString();
        auto *box = qobject_cast<QComboBox *>(now);
        say({QStringLiteral("FOCUS"), QString::number(quintptr(now), 16), now->objectName(),
             QString::fromLatin1(now->metaObject()->className()), role, clean(spokenName(now)),
             clean(spokenGroups(now, now->window()).join(QStringLiteral(" > "))),
             box ? clean(box->currentText()) : QString(),
             spoken ? clean(spoken->text(QAccessible::Description)) : QString()});
    }

    void waitForDone() {
        QEventLoop loop;
        connect(this, &Host::lineArrived, &loop, [this, &loop] {
            while (m_input.contains(u'\n')) {
                const QString line = m_input.section(u'\n', 0, 0).trimmed();
                m_input = m_input.section(u'\n', 1);
                if (line == QStringLiteral("DONE"))
                    loop.quit();
                else if (line == QStringLiteral("ACTIVATE") && m_walked)
                    activate(m_walked);
            }
            if (m_closed)
                loop.quit();
        });
        if (!m_closed)
            loop.exec();
    }

private:
    QSocketNotifier *m_stdin = nullptr;
    QString m_input;
    bool m_closed = false;
    QPointer<QWidget> m_walked;
    QSet<QString> m_seen;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EveryWindow::install();
    TestContext t;
    Host host(t);
    // Every window kept once made: a press that shows another window instead hides the one
    // being walked, whose other buttons are still to be pressed.
    WindowCatalog catalog = programCatalog();
    for (const QString &name : catalog.names())
        catalog.keep(name);
    Startup::WindowBuilder builder(t.context, catalog);
    // Only the windows named on the command line, when some are.
    QStringList names = app.arguments().mid(1);
    // A name misspelt, or of a window that only a button opens, would walk nothing at all.
    // The IBAN and card-number checks, which no window opens, are walked by name too.
    const QStringList checks{QStringLiteral("frmIban"), QStringLiteral("frmCarta")};
    QStringList known = catalog.names() + checks;
    known.sort();
    bool unknown = false;
    for (const QString &name : std::as_const(names)) {
        if (!known.contains(name)) {
            say({QStringLiteral("UNKNOWN"), name, known.join(u' ')});
            unknown = true;
        }
    }
    if (unknown) {
        say({QStringLiteral("END")});
        return 2;
    }
    if (names.isEmpty()) {
        names = Startup::creationOrder();
        for (const QString &name : catalog.names()) {
            if (!names.contains(name))
                names << name;
        }
    }
    for (const QString &name : std::as_const(names)) {
        if (name == QStringLiteral("frmIban")) {
            TfrmIban iban(t.context);
            host.visit(&iban, name);
        } else if (name == QStringLiteral("frmCarta")) {
            TfrmCarta card(t.context);
            host.visit(&card, name);
        } else if (QWidget *window = t.windows.window(name)) {
            host.visit(window, name);
        }
        for (QWidget *top : QApplication::topLevelWidgets())
            top->hide();
    }
    say({QStringLiteral("END")});
    return 0;
}

#include "tabwalkhost.moc"
