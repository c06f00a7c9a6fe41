#include "ui/list/figurelabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

QString spoken(const QString &caption, const QString &figure) {
    if (caption.isEmpty())
        return figure;
    if (figure.isEmpty())
        return caption;
    return caption + u' ' + figure;
}

} // namespace

FigureLabel::FigureLabel(QWidget *parent, QString caption) : QLabel(parent), m_caption(std::move(caption)) {
    setFigure(QString());
}

void FigureLabel::setFigure(const QString &figure) {
    setText(figure);
    // Reached by Tab only, and only while it shows a figure: a stop without one would be
    // silent. A click on a figure leaves the focus where it was.
    setFocusPolicy(figure.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    // A new name is told to the reader (a name change), which says it at once where the
    // figure has the focus and otherwise gives it when the figure is read again. The same
    // figure again is no news.
    const QString name = spoken(m_caption, figure);
    if (name != accessibleName())
        setAccessibleName(name);
}

QString FigureLabel::together(const QList<const FigureLabel *> &figures) {
    QStringList said;
    for (const FigureLabel *f : figures) {
        if (!f || f->isHidden() || f->text().isEmpty())
            continue;
        QString one = f->accessibleName();
        if (!one.endsWith(u'.'))
            one += u'.';
        said << one;
    }
    return said.join(u' ');
}

void FigureLabel::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's focus frame around the text alone, so that a user who sees the screen
    // knows where the focus is; nothing else is drawn differently.
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    const QRect shown =
        style()->itemTextRect(fontMetrics(), contentsRect(), int(aligned), isEnabled(), text());
    frame.rect = shown.adjusted(-3, -1, 3, 1) & rect();
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
