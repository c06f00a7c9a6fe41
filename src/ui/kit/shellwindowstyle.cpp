/*
 * Dresses small windows and places them. `applyDialogBackground` sets the font, the style sheet
 * and, through `setGradientBackground`, an event filter that paints the gradient before the window
 * paints itself. The panels and labels are plain children at fixed positions, laid over that
 * background. The centring functions work from the window's size at the time of the call, so it
 * must be set first.
 */
#include "ui/kit/shellwindowstyle.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace ShellStyle {

namespace {

// In object mode 0 to 1 spans whatever is being filled, so the same gradient fits any height.
QLinearGradient topToBottom(QColor top, QColor bottom) {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// Paints a window's top-to-bottom gradient from a narrow strip of it, drawn once for each
// window height and repeated across the window. Working the gradient out for every pixel
// at every paint cost more than all the rest of a maximised window's painting. Every row
// of such a gradient is one colour, so the strip holds exactly the pixels the whole
// window would get.
class GradientBackground : public QObject {
public:
    GradientBackground(QWidget *window, QColor top, QColor bottom)
        : QObject(window), m_gradient(topToBottom(top, bottom)) {}

    // Runs ahead of the window's own `paintEvent` and returns false so that this still follows and
    // draws on top. The painter ends with its block, before the window opens one of its own.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            auto *window = static_cast<QWidget *>(watched);
            const QPixmap &strip = stripFor(window);
            QPainter p(window);
            const QRect area = static_cast<QPaintEvent *>(event)->rect();
            // The offset lines the strip up with the window: a repaint of 20 rows from y 300 takes
            // the strip's rows 300 to 319. Starting from row 0 would show the top colour in the
            // middle of the window.
            p.drawTiledPixmap(area, strip, area.topLeft());
        }
        return false;
    }

private:
    static constexpr int kStripWidth = 64;

    const QPixmap &stripFor(const QWidget *window) {
        const qreal ratio = window->devicePixelRatioF();
        const int height = window->height();
        // The width is not compared, since the strip repeats sideways. A move to a screen of
        // another pixel ratio does rebuild it.
        if (m_strip.isNull() || m_height != height || m_strip.devicePixelRatio() != ratio) {
            // Sized in device pixels: a window 400 high at a ratio of 1.5 gets a strip of 96 by
            // 600. The ratio is set before the painter starts, so the fill below is in window
            // units.
            m_strip = QPixmap(QSize(kStripWidth, height) * ratio);
            m_strip.setDevicePixelRatio(ratio);
            QPainter p(&m_strip);
            p.fillRect(QRect(0, 0, kStripWidth, height), QBrush(m_gradient));
            m_height = height;
        }
        return m_strip;
    }

    QLinearGradient m_gradient;
    QPixmap m_strip;
    int m_height = -1;
};

} // namespace

void setGradientBackground(QWidget *window, QColor top, QColor bottom) {
    // The palette keeps the gradient, for whatever asks the window's background brush;
    // the painting is the strip's.
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(topToBottom(top, bottom)));
    window->setPalette(palette);
    window->setAutoFillBackground(false);
    // Tells Qt not to clear the area before a paint. This holds because the filter covers the
    // whole exposed rectangle with opaque colour.
    window->setAttribute(Qt::WA_OpaquePaintEvent);
    window->installEventFilter(new GradientBackground(window, top, bottom));
}

Qt::WindowFlags fixedWindowFlags() {
    // `CustomizeWindowHint` drops the default title bar buttons and the title alone is asked back.
    // The size is still the caller's to fix, as `ExportWindow` does with `setFixedSize`.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
}

void applyDialogBackground(QWidget *window, QColor top) {
    setGradientBackground(window, top, Qt::white);
    window->setFont(labelFont());
    // Reaches all the buttons and line edits inside the window. The order of the rules counts, as
    // the later of two equal ones wins: a pressed button is usually hovered too, and shows pressed
    // because that rule comes after.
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

// Clicks pass through it. Its style would also reach any frame or label put inside, so contents
// belong to the window and are made after the panel, to stack above it.
QFrame *makePanel(QWidget *window, const QRect &geometry) {
    auto *panel = new QFrame(window);
    panel->setGeometry(geometry);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->setStyleSheet(QStringLiteral(
        "QFrame { background: rgba(255, 255, 255, 235); border: 1px solid #C9D3DF; border-radius: 10px; }"));
    return panel;
}

QLabel *makeLabel(QWidget *window, const QString &objectName, const QString &text, QPoint pos) {
    auto *label = new QLabel(text, window);
    label->setObjectName(objectName);
    label->setFont(labelFont());
    label->move(pos);
    // Measures the text in the font set above, so it must come after it.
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
    // With no screen at all the window stays where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // On an area of 1920 by 1040 at the origin, a window of 400 by 300 goes to 759, 369.
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void centreOn(QWidget *window, const QWidget *owner) {
    // A missing or hidden owner gives no useful place, so the screen is used instead.
    if (!owner || !owner->isVisible()) {
        centreOnScreen(window);
        return;
    }
    // These are screen coordinates as long as the owner is a top-level window; a child's would be
    // relative to its parent.
    const QRect frame = owner->frameGeometry();
    window->move(frame.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace ShellStyle
