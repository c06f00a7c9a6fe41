/*
 * Draws two kinds of flat button, a picture that lights up under the pointer or the keyboard focus
 * and an underlined text link that can wrap. ClickablePicture keeps a normal and a lit pixmap for
 * its current size, made by the painter function it is given, and paintEvent() chooses between
 * them from the hover and focus flags that the event handlers set. LinkButton measures its text
 * for the layout with the same margins that it paints with.
 */
#include "ui/kit/clickablepicture.h"

#include <QFocusEvent>
#include <QPainter>

ClickablePicture::ClickablePicture(const QString &objectName, const QString &accessibleName, Painter painter,
                                   QWidget *parent)
    : QAbstractButton(parent), m_painter(std::move(painter)) {
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the picture, so the F6 ring leaves it out of the body's stop. A click does not
    // give it the focus.
    setFocusPolicy(Qt::TabFocus);
}

QSize ClickablePicture::sizeHint() const {
    return size().isValid() && !size().isEmpty() ? size() : QSize(48, 48);
}

const QPixmap &ClickablePicture::picture(bool highlighted) {
    QPixmap &cached = highlighted ? m_lit : m_normal;
    // Compared in logical pixels, so a 96x96 pixmap with a device ratio of 2 still fits a 48x48
    // button and is not drawn again at each paint.
    if (cached.isNull() || cached.deviceIndependentSize().toSize() != size())
        cached = m_painter(size(), highlighted);
    return cached;
}

void ClickablePicture::resizeEvent(QResizeEvent *event) {
    // Drawn once for each size it takes, so that painting only copies it; the lit picture
    // waits for the first time it is needed.
    m_lit = QPixmap();
    m_normal = size().isEmpty() ? QPixmap() : m_painter(size(), false);
    QAbstractButton::resizeEvent(event);
}

void ClickablePicture::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ClickablePicture::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ClickablePicture::focusInEvent(QFocusEvent *event) {
    // ShortcutFocusReason is what the F6 ring passes. Focus for another reason leaves the ring
    // undrawn.
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                      event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void ClickablePicture::focusOutEvent(QFocusEvent *event) {
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

void ClickablePicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const bool ring = hasFocus() && m_keyboardFocus;
    const bool lit = m_hovered || ring;
    // A pressed picture is drawn one pixel lower, so that it is seen going down.
    p.drawPixmap(QPoint(0, isDown() ? 1 : 0), picture(lit));
    if (ring) {
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(0x2E, 0x6D, 0xB4), 1.5, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
}

LinkButton::LinkButton(const QString &objectName, const QString &text, const QFont &font, QWidget *parent)
    : QAbstractButton(parent), m_colour(kRestColour) {
    setObjectName(objectName);
    setText(text);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    resize(sizeHint());
}

void LinkButton::setColour(const QColor &colour) {
    m_colour = colour;
    update();
}

void LinkButton::setWordWrap(bool wrap) {
    m_wrap = wrap;
    QSizePolicy policy = sizePolicy();
    // Preferred lets a layout narrow the link below its one-line width, down to minimumSizeHint();
    // Minimum does not.
    policy.setHorizontalPolicy(wrap ? QSizePolicy::Preferred : QSizePolicy::Minimum);
    policy.setVerticalPolicy(wrap ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
}

QSize LinkButton::sizeHint() const {
    const QFontMetrics fm(font());
    // The 6 is the 3 pixels that paintEvent() leaves free on each side; wraps() and
    // heightForWidth() count the same 6, and the four must change together.
    return QSize(fm.horizontalAdvance(text()) + 6, fm.height() + 4);
}

QSize LinkButton::minimumSizeHint() const {
    if (!m_wrap)
        return sizeHint();
    // As narrow as its longest word.
    const QFontMetrics fm(font());
    int widest = 0;
    for (const QString &word : text().split(u' ', Qt::SkipEmptyParts))
        widest = qMax(widest, fm.horizontalAdvance(word));
    return QSize(widest + 6, fm.height() + 4);
}

// Text 120 pixels wide needs 126, so it wraps at a width of 110 and stays on one line at 126.
bool LinkButton::wraps(int width) const {
    return m_wrap && QFontMetrics(font()).horizontalAdvance(text()) + 6 > width;
}

int LinkButton::heightForWidth(int width) const {
    if (!wraps(width))
        return sizeHint().height();
    const QFontMetrics fm(font());
    // The large height just gives the text room to wrap freely; the rectangle returned has the
    // height it really takes.
    return fm.boundingRect(QRect(0, 0, qMax(1, width - 6), 100000), Qt::TextWordWrap, text()).height() + 4;
}

void LinkButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font();
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(m_colour);
    p.drawText(rect().adjusted(3, 0, -3, 0),
               Qt::AlignLeft | Qt::AlignVCenter | (wraps(width()) ? Qt::TextWordWrap : 0), text());
    if (hasFocus()) {
        QPen pen(m_colour, 1, Qt::DotLine);
        p.setPen(pen);
        // A one-pixel outline is drawn on the right and bottom edges of its rectangle, so without
        // the -1 those two sides would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
