#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The program's pictures are small drawings of its own, kept as SVG text in the code
// that uses them and rendered at the size asked for.
inline QPixmap svgPixmap(const QString &svg, QSize size, qreal devicePixelRatio = 1.0) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(svg.toUtf8());
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

inline QIcon svgIcon(const QString &svg, QSize size = QSize(32, 32)) {
    QIcon icon;
    icon.addPixmap(svgPixmap(svg, size));
    icon.addPixmap(svgPixmap(svg, size, 2.0));
    return icon;
}
