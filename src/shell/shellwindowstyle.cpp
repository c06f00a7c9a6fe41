/*
 * Gives the shell's windows their common look and place on the screen. A window passes
 * fixedWindowFlags to its base class, calls applyDialogBackground in its constructor, adds panels
 * and labels, and calls a centring function when shown, by which time its size is fixed. Nothing
 * is kept between calls.
 */
#include "shell/shellwindowstyle.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QScreen>
#include <QWidget>

namespace ShellStyle {

Qt::WindowFlags fixedWindowFlags() {
    // CustomizeWindowHint drops the default title bar buttons, so a window must offer its own way
    // to close; the size itself is fixed by the windows' setFixedSize.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
}

void applyDialogBackground(QWidget *window, QColor top) {
    QLinearGradient gradient(0, 0, 0, 1);
    // Makes the coordinates fractions of the painted area: 0 to 1 spans the full height at any
    // window size, instead of a single pixel.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, Qt::white);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(gradient));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(labelFont());
    window->setStyleSheet(QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #E3EAF2);"
        " border: 1px solid #8FA4BC; border-radius: 5px; padding: 4px 12px; color: #1F3A5F;"
        " font-family: Verdana; font-size: 13px; font-weight: bold; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 "
        "#D3E2F2);"
        " border-color: #2E6DB4; }"
        "QPushButton:pressed { background: #C9D9EC; }"
        "QPushButton:focus { border: 2px solid #2E6DB4; }"
        "QPushButton:disabled { color: #9AA5B1; border-color: #C9D3DF; background: #F1F4F7; }"
        "QLineEdit { background: white; border: 1px solid #8FA4BC; border-radius: 4px; padding: 2px 6px;"
        " selection-background-color: #2E6DB4; }"));
}

QFrame *makePanel(QWidget *window, const QRect &geometry) {
    auto *panel = new QFrame(window);
    panel->setGeometry(geometry);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The QFrame selector would also reach labels inside the panel, as QLabel is a QFrame, so
    // texts are made children of the window and not of the panel.
    panel->setStyleSheet(QStringLiteral(
        "QFrame { background: rgba(255, 255, 255, 235); border: 1px solid #C9D3DF; border-radius: 10px; }"));
    return panel;
}

QLabel *makeLabel(QWidget *window, const QString &objectName, const QString &text, QPoint pos) {
    auto *label = new QLabel(text, window);
    label->setObjectName(objectName);
    label->setFont(labelFont());
    label->move(pos);
    label->adjustSize();
    return label;
}

QFont labelFont() {
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(13);
    return f;
}

QFont fieldFont() {
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(16);
    f.setBold(true);
    return f;
}

void centreOnScreen(QWidget *window) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // For a 1920 x 1040 area at the origin, center() is (959, 519), so a 560 x 400 window goes to
    // (679, 319).
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void centreOn(QWidget *window, const QWidget *owner) {
    if (!owner || !owner->isVisible()) {
        centreOnScreen(window);
        return;
    }
    const QRect frame = owner->frameGeometry();
    window->move(frame.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace ShellStyle
