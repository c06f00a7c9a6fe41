// A bare Qt window of the login window's size: what the program's start is measured
// against (tools/bench-startup.py).
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Finestra vuota"));
    window.setFixedSize(560, 400);
    window.show();
    return app.exec();
}
