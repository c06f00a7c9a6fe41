/*
 * Turns one Group row into the names, rectangles and texts of its objects. objectRect is the base
 * measure: frameRect and dividers are worked out from it, so a change to left, pitch or width
 * moves boxes and text objects together. fill knows nothing of places; it returns its texts in the
 * same zero-based box order that objectName and objectRect take as index.
 */
#include "taxforms/core/formgeometry.h"

#include "taxforms/core/f24amounts.h"

namespace FormGeometry {

QString objectName(const Group &group, int index) {
    const QString name = QString::fromUtf8(group.name);
    // The index counts from 0 and the names from 01: index 0 of a group of several ends in "01".
    if (group.count == 1)
        return name;
    return name + QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QRectF objectRect(const Group &group, int index) {
    return {group.left + index * group.pitch, group.top, group.width, group.height};
}

QRectF frameRect(const Group &group) {
    const QRectF first = objectRect(group, 0);
    const QRectF last = objectRect(group, group.count - 1);
    return first.united(last).adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
}

QList<double> dividers(const Group &group) {
    QList<double> xs;
    // With left 10, pitch 5 and width 4 the first centres are 12 and 17, so the divider stands at
    // 14.5. A single box has none.
    for (int k = 1; k < group.count; ++k)
        xs.append((objectRect(group, k - 1).center().x() + objectRect(group, k).center().x()) / 2);
    return xs;
}

QStringList fill(const Group &group, const QString &source, const QString &euroTail) {
    const QString text = source.trimmed();
    QStringList out;
    switch (group.fill) {
    case Fill::Characters: {
        // The added spaces keep at(k) in range for a short or empty text.
        const QString padded = text + QString(group.count, u' ');
        for (int k = 0; k < group.count; ++k)
            out.append(padded.at(k) == u' ' ? QString() : QString(padded.at(k)));
        break;
    }
    case Fill::Date: {
        static constexpr int kPlaces[] = {0, 1, 3, 4, 6, 7, 8, 9};
        const QString padded = text + QString(10, u' ');
        for (int k = 0; k < group.count && k < 8; ++k) {
            const QChar c = padded.at(kPlaces[k]);
            out.append(c == u' ' ? QString() : QString(c));
        }
        break;
    }
    case Fill::Text:
        out.append(text);
        break;
    case Fill::Euro: {
        const QString euro = F24Amounts::split(text).euro;
        out.append(euro.isEmpty() ? euro : euro + euroTail);
        break;
    }
    case Fill::Cents: {
        const QString cents = F24Amounts::split(text).cents;
        for (int k = 0; k < group.count && k < 2; ++k)
            out.append(cents.at(k) == u' ' ? QString() : QString(cents.at(k)));
        break;
    }
    case Fill::Mark:
        out.append(text.isEmpty() ? QString() : QStringLiteral("X"));
        break;
    }
    // Groups with more boxes than texts get empty strings for the rest.
    while (out.size() < group.count)
        out.append(QString());
    return out;
}

int objectCount(const Page &page) {
    int n = 0;
    for (const Group &g : page.groups)
        n += g.count;
    return n;
}

} // namespace FormGeometry
