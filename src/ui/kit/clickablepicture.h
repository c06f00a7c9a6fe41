#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

#include <functional>

// A picture that works as a button: the tiles, captions, icons and banners of the shell.
// It draws itself from a painter function, lit while the mouse is over it or it has the
// keyboard focus, and pressed in by a pixel while held down. Space opens it, and Return as
// every focused button (`ButtonKeys`).
class ClickablePicture : public QAbstractButton {
    Q_OBJECT
public:
    using Painter = std::function<QPixmap(QSize size, bool highlighted)>;

    ClickablePicture(const QString &objectName, const QString &accessibleName, Painter painter,
                     QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const QPixmap &picture(bool highlighted);

    Painter m_painter;
    QPixmap m_normal;
    QPixmap m_lit;
    bool m_hovered = false;
    bool m_keyboardFocus = false; // the focus ring shows only when the keyboard brought the focus
};

// A link: underlined text in dark blue that turns orange while the mouse holds it down.
// Space follows it, and Return as every focused button (`ButtonKeys`).
class LinkButton : public QAbstractButton {
    Q_OBJECT
public:
    // A link's colour at rest and while held down.
    static inline const QColor kRestColour{0x00, 0x00, 0x8B};
    static inline const QColor kPressedColour{0xFF, 0xA5, 0x00};

    LinkButton(const QString &objectName, const QString &text, const QFont &font, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);
    // Where its layout leaves it narrower than its text, the text goes on in more lines, broken
    // between words, rather than being cut.
    void setWordWrap(bool wrap);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool wraps(int width) const; // a wrapping link's text takes more lines at that width

    QColor m_colour;
    bool m_wrap = false;
};
