// A plain Qt window of the login window's size with the same kind of content (a label, an
// edit and two buttons, in Qt's own look): the floor the program's start is measured
// against (tools/bench-startup.py). A window with nothing in it would be no fair floor.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Finestra semplice"));
    window.setFixedSize(560, 400);
    auto *label = new QLabel(QStringLiteral("Inserire la password di accesso:"), &window);
    label->setGeometry(34, 200, 300, 28);
    auto *edit = new QLineEdit(&window);
    edit->setEchoMode(QLineEdit::Password);
    edit->setGeometry(34, 246, 300, 32);
    auto *ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setGeometry(316, 326, 100, 36);
    auto *exit = new QPushButton(QStringLiteral("Esci"), &window);
    exit->setGeometry(428, 326, 100, 36);
    window.show();
    edit->setFocus();
    return app.exec();
}
