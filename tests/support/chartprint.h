#pragma once

#include "common/charts/chartlook.h"
#include "support/pdftext.h"
#include "support/recorders.h"
#include "ui/list/bardepth.h"
#include "ui/list/piedepth.h"
#include "ui/list/takingschartview.h"
#include "ui/list/takingschartwindow.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>

// The printed takings chart against the chart on the screen: the printout must be the
// screen scaled to the page. The chart's own texts (legend, axes) give the scale; each
// figure the chart writes itself (a bar's value, a slice's name and value) must then stand
// on the page, whole, where the screen's stands, as tall against the page as there, and
// about as tall as those captions, none on another nor on the chart's title, legend or
// axes' labels (a bar's within the plot); no text of the chart is cut short, on the
// screen or on the page; and the chart's foot, under the chart on the screen, stands
// under it on the page too, in its colour.
namespace ChartPrint {

// Years of very unequal months, from January, as the totals of one document a month (an
// empty text: nothing that month).
struct Year {
    const char *name;
    QStringList totals;
};
inline QList<Year> unequalYears() {
    QStringList equal, huge, hugeFirst, tinyRun{QStringLiteral("90000,00")}, million, millions;
    for (int m = 0; m < 12; ++m) {
        equal << QStringLiteral("1000,00");
        huge << (m == 5 ? QStringLiteral("999999,99") : QStringLiteral("650,00"));
        hugeFirst << (m == 0 ? QStringLiteral("999999,99") : QStringLiteral("650,00"));
        // Round maxima, which a round scale ends at.
        million << (m == 0 ? QStringLiteral("1000000,00") : QStringLiteral("650,00"));
        millions << (m == 5   ? QStringLiteral("1000000,00")
                     : m == 6 ? QStringLiteral("2000000,00")
                              : QStringLiteral("650,00"));
        if (m > 0)
            tinyRun << QStringLiteral("%1,00").arg(m);
    }
    return {
        {"tiny beside large",
         {"5000,00", "4800,00", "5200,00", "4900,00", "5100,00", "5000,00", "5300,00", "4700,00", "5000,00",
          "3,00", "640,00", "5000,00"}},
        {"one huge month", huge},
        {"one huge month first", hugeFirst},
        {"a huge month then eleven tiny", tinyRun},
        {"all equal", equal},
        {"one month only", {{}, {}, {}, {}, "1234,00"}},
        {"a round million first", million},
        {"one and two round millions", millions},
        {"zeros between tiny months",
         {{}, "5,00", {}, "7,00", {}, {}, "80000,00", {}, "2,00", {}, {}, "1,00"}},
    };
}

struct Text {
    QString text;
    QRectF box; // the scene's or the view's pixels, or the page's points
    QRectF bar; // a bar's value: the bar's front, in the view's pixels
};

// The words an item of the chart's scene shows ("" for an item that is no text).
inline QString itemText(QGraphicsItem *item) {
    if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
        return simple->text();
    if (auto *rich = dynamic_cast<QGraphicsTextItem *>(item))
        return rich->toPlainText();
    return {};
}

// The chart's own texts, each with its box in the scene.
inline QList<Text> chartTexts(QChart *chart) {
    QList<Text> out;
    for (QGraphicsItem *item : chart->scene()->items()) {
        const QString text = itemText(item);
        if (!text.isEmpty() && item->isVisible())
            out.append({text, item->sceneBoundingRect(), {}});
    }
    return out;
}

// The chart's own one-word texts on the screen, each with its box.
inline QList<Text> shownWords(QChart *chart) {
    const QTransform toView = chart->scene()->views().first()->viewportTransform();
    QList<Text> out;
    for (const Text &t : chartTexts(chart)) {
        if (!t.text.contains(u' '))
            out.append({t.text, toView.mapRect(t.box), {}});
    }
    return out;
}

// The figures the chart writes itself, as its items place them on the screen.
inline QList<Text> shownFigures(TakingsChartWindow *w) {
    QChart *chart = w->chart();
    const QTransform toView = chart->scene()->views().first()->viewportTransform();
    QList<Text> out;
    if (auto *pie = qobject_cast<QPieSeries *>(chart->series().value(0))) {
        const QList<QRectF> where = w->pieDepth()->labels();
        for (int i = 0; i < where.size(); ++i) {
            if (!where[i].isNull())
                out.append({pie->slices()[i]->label(), toView.mapRect(chart->mapRectToScene(where[i])), {}});
        }
    } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(chart->series().value(0))) {
        const QList<QRectF> where = w->barDepth()->marks();
        const QList<QRectF> fronts = w->barDepth()->fronts();
        for (int i = 0; i < where.size(); ++i) {
            const qint64 value = qint64(bars->barSets()[i]->at(i));
            if (value != 0)
                out.append({QString::number(value), toView.mapRect(chart->mapRectToScene(where[i])),
                            toView.mapRect(chart->mapRectToScene(fronts[i]))});
        }
    }
    return out;
}

// The first page of a PDF file as poppler's pdftoppm draws it at `dpi` dots an inch; null
// when pdftoppm is missing or fails.
inline QImage pdfPicture(const QString &path, int dpi) {
    return QImage::fromData(
        popplerOutput("pdftoppm", {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                   QStringLiteral("-singlefile"), path}));
}

// The least-squares line through pairs of points: `to` = scale * `from` + offset.
inline QPair<qreal, qreal> fit(const QList<QPair<qreal, qreal>> &pairs) {
    qreal sx = 0, sy = 0, sxx = 0, sxy = 0;
    const qreal n = qreal(pairs.size());
    for (const auto &[x, y] : pairs) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const qreal scale = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return {scale, (sy - scale * sx) / n};
}

// The printed words `text` spells, on one line, from the page's word `first` on: their
// joint box; an empty box when they are not there.
inline QRectF printedAt(const QList<PdfWord> &words, qsizetype first, const QString &text) {
    const QStringList parts = text.split(u' ');
    if (first < 0 || first + parts.size() > words.size())
        return {};
    QRectF box;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        if (words[first + k].text != parts[k])
            return {};
        box |= words[first + k].box;
    }
    return box;
}

// The same words found anywhere on the page: the first place that holds them in a row.
inline QRectF printed(const QList<PdfWord> &words, const QString &text) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QRectF box = printedAt(words, i, text);
        if (!box.isNull())
            return box;
    }
    return {};
}

// A text cut short to fit, as the toolkit cuts a caption that has no room.
inline bool cutShort(const QString &text) {
    return text.endsWith(QChar(0x2026)) || text.endsWith(QStringLiteral("..."));
}

// A text item's box as its letters fill it, without the margin a rich text item keeps
// around them.
inline QRectF inkBox(const QGraphicsItem *item) {
    QRectF box = item->boundingRect();
    if (auto *rich = dynamic_cast<const QGraphicsTextItem *>(item)) {
        const qreal margin = rich->document()->documentMargin();
        box.adjust(margin, margin, -margin, -margin);
    }
    return item->mapRectToScene(box);
}

// The chart's own texts on the screen (its title, the axes' labels, the legend), each
// with the box its letters fill, in the view's pixels.
inline QList<Text> shownCaptions(QChart *chart) {
    const QTransform toView = chart->scene()->views().first()->viewportTransform();
    QList<Text> out;
    for (QGraphicsItem *item : chart->scene()->items()) {
        const QString text = itemText(item);
        if (!text.isEmpty() && item->isVisible())
            out.append({text, toView.mapRect(inkBox(item)), {}});
    }
    return out;
}

// Lets the chart lay itself out to the end: a layout may turn the month axis' labels or
// lengthen the value axis, and the chart is laid out once more at the next turn of the
// event loop. Settled when two turns in a row change nothing.
inline void settle(QChart *chart) {
    const auto state = [chart] {
        QList<qreal> out{chart->plotArea().x(), chart->plotArea().y(), chart->plotArea().width(),
                         chart->plotArea().height(), chart->legend()->geometry().height()};
        for (QAbstractAxis *axis : chart->axes()) {
            out << axis->labelsAngle();
            if (auto *values = qobject_cast<QValueAxis *>(axis))
                out << values->min() << values->max();
        }
        return out;
    };
    for (int i = 0, still = 0; i < 50 && still < 2; ++i) {
        const QList<qreal> before = state();
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        still = state() == before ? still + 1 : 0;
    }
}

// Prints the chart the window shows, one copy, into `pdf`, and compares the page with the
// screen. `figures`: how many figures the chart writes.
inline void check(TestContext &t, TakingsChartWindow *w, const QString &pdf, int figures) {
    QVERIFY(QTest::qWaitForWindowExposed(w));
    settle(w->chart());
    const QList<Text> shown = shownWords(w->chart());
    const QList<Text> written = shownFigures(w);
    QCOMPARE(written.size(), figures);

    // On the screen every text of the chart's own reads whole, each month's name in the
    // legend and, for the bars, on the month axis too; and each figure stands apart from
    // those texts, a bar's within the plot.
    QChart *chart = w->chart();
    const QList<Text> ownTexts = shownCaptions(chart);
    const bool bars = qobject_cast<QAbstractBarSeries *>(chart->series().value(0)) != nullptr;
    for (const Text &c : ownTexts)
        QVERIFY2(!cutShort(c.text), qPrintable(QStringLiteral("the chart shows \"%1\"").arg(c.text)));
    for (const ChartLook::Month &month : ChartLook::months()) {
        const auto whole = std::count_if(ownTexts.begin(), ownTexts.end(),
                                         [&](const Text &c) { return c.text == QLatin1String(month.label); });
        QVERIFY2(
            whole == (bars ? 2 : 1),
            qPrintable(QStringLiteral("%1 shown whole %2 times").arg(QLatin1String(month.label)).arg(whole)));
    }
    const QRectF plot = chart->scene()->views().first()->viewportTransform().mapRect(
        chart->mapRectToScene(chart->plotArea()));
    const auto where = [](const QRectF &r) {
        return QStringLiteral("%1,%2 to %3,%4")
            .arg(r.left(), 0, 'f', 1)
            .arg(r.top(), 0, 'f', 1)
            .arg(r.right(), 0, 'f', 1)
            .arg(r.bottom(), 0, 'f', 1);
    };
    for (const Text &figure : written) {
        for (const Text &c : ownTexts)
            QVERIFY2(!figure.box.intersects(c.box),
                     qPrintable(QStringLiteral("\"%1\" at %2 on the screen, on the chart's \"%3\" at %4")
                                    .arg(figure.text, where(figure.box), c.text, where(c.box))));
        if (!figure.bar.isNull())
            QVERIFY2(plot.contains(figure.box),
                     qPrintable(QStringLiteral("\"%1\" at %2 on the screen, out of the plot at %3")
                                    .arg(figure.text, where(figure.box), where(plot))));
    }

    t.printing.outputPdf = pdf;
    t.messages.textAnswers.push_back(QStringLiteral("1"));
    w->printChart();
    const QList<PdfPage> pages = pdfWords(pdf);
    QCOMPARE(pages.size(), 1);
    const PdfPage &page = pages.first();

    // The scale: the chart's own words, found once on the screen and once on the page.
    QList<QPair<qreal, qreal>> xs, ys;
    QList<qreal> captions;
    const auto count = [](const auto &list, const QString &text) {
        return std::count_if(list.begin(), list.end(), [&](const auto &w) { return w.text == text; });
    };
    for (const Text &s : shown) {
        if (count(shown, s.text) != 1 || count(page.words, s.text) != 1)
            continue;
        const QRectF p = printed(page.words, s.text);
        xs.append({s.box.center().x(), p.center().x()});
        ys.append({s.box.center().y(), p.center().y()});
        captions.append(p.height());
    }
    QVERIFY2(xs.size() >= 4, qPrintable(QStringLiteral("%1 words of the chart's own").arg(xs.size())));
    // One scale both ways, taken across the page, where the words lie far apart.
    const auto [scale, offsetX] = fit(xs);
    QList<qreal> downs;
    for (const auto &[shownY, printedY] : ys)
        downs.append(printedY - shownY * scale);
    std::sort(downs.begin(), downs.end());
    const qreal offsetY = downs[downs.size() / 2];
    // Every word of the chart's own is where the scale puts it: the page is the screen.
    for (qsizetype i = 0; i < xs.size(); ++i)
        QVERIFY2(
            qAbs(xs[i].second - xs[i].first * scale - offsetX) < 2 &&
                qAbs(ys[i].second - ys[i].first * scale - offsetY) < 2,
            qPrintable(QStringLiteral("a word of the chart's own %1 pt across and %2 pt down from its place")
                           .arg(xs[i].second - xs[i].first * scale - offsetX)
                           .arg(ys[i].second - ys[i].first * scale - offsetY)));
    std::sort(captions.begin(), captions.end());
    const qreal caption = captions[captions.size() / 2];

    const QRectF sheet(QPointF(0, 0), page.size);
    const auto onPage = [&](const QRectF &r) {
        return QRectF(QPointF(r.left() * scale + offsetX, r.top() * scale + offsetY), r.size() * scale);
    };
    QList<QRectF> figuresPrinted;
    QSet<qsizetype> figureWords; // the page's words that the figures are made of
    for (const Text &figure : written) {
        const QRectF want = onPage(figure.box);
        // The figure as printed: the whole text, the nearest to its place.
        QRectF got;
        qsizetype gotAt = -1;
        QStringList near;
        for (qsizetype i = 0; i < page.words.size(); ++i) {
            const QRectF box = printedAt(page.words, i, figure.text);
            if (!box.isNull() && (got.isNull() || QLineF(box.center(), want.center()).length() <
                                                      QLineF(got.center(), want.center()).length())) {
                got = box;
                gotAt = i;
            }
            if (page.words[i].box.intersects(want.adjusted(-20, -20, 20, 20)))
                near << page.words[i].text;
        }
        const QString seen = QStringLiteral("\"%1\" wanted at %2,%3 %4 pt tall; printed at %5,%6 %7 pt tall "
                                            "(captions %8 pt); words about there: %9")
                                 .arg(figure.text)
                                 .arg(want.center().x(), 0, 'f', 1)
                                 .arg(want.center().y(), 0, 'f', 1)
                                 .arg(want.height(), 0, 'f', 1)
                                 .arg(got.center().x(), 0, 'f', 1)
                                 .arg(got.center().y(), 0, 'f', 1)
                                 .arg(got.height(), 0, 'f', 1)
                                 .arg(caption, 0, 'f', 1)
                                 .arg(near.join(u' '));
        QVERIFY2(!got.isNull(), qPrintable(seen));
        QVERIFY2(sheet.contains(got), qPrintable(seen));
        for (qsizetype i = 0; i < figuresPrinted.size(); ++i)
            QVERIFY2(!got.intersects(figuresPrinted[i]),
                     qPrintable(seen + QStringLiteral("; on \"%1\"").arg(written[i].text)));
        figuresPrinted.append(got);
        for (qsizetype k = 0; k < figure.text.count(u' ') + 1; ++k)
            figureWords.insert(gotAt + k);
        QVERIFY2(got.height() > caption * 0.75 && got.height() < caption * 1.33, qPrintable(seen));
        QVERIFY2(got.height() > want.height() * 0.75 && got.height() < want.height() * 1.33,
                 qPrintable(seen));
        const qreal off = want.height() / 2;
        QVERIFY2(qAbs(got.center().x() - want.center().x()) < off &&
                     qAbs(got.center().y() - want.center().y()) < off,
                 qPrintable(seen));
        // A bar's value stands over the bar's top face, which recedes to the right.
        if (!figure.bar.isNull()) {
            const QRectF bar = onPage(figure.bar);
            QVERIFY2(got.center().x() > bar.left() && got.center().x() < bar.right() + bar.width() / 2 &&
                         got.bottom() < bar.top(),
                     qPrintable(seen + QStringLiteral("; bar from %1 to %2, top at %3")
                                           .arg(bar.left(), 0, 'f', 1)
                                           .arg(bar.right(), 0, 'f', 1)
                                           .arg(bar.top(), 0, 'f', 1)));
        }
    }

    // On the page too: no word cut short, and each figure apart from the chart's title,
    // its legend and every other word of the chart's own (the axes' labels).
    const QLabel *foot = w->findChild<QLabel *>(QStringLiteral("lblPiede"));
    QVERIFY(foot);
    {
        const QRectF title = printed(page.words, chart->title());
        QVERIFY2(!title.isNull(), "the chart's title is printed, no other word among its words");
        const QRectF legend = onPage(chart->scene()->views().first()->viewportTransform().mapRect(
            chart->legend()->sceneBoundingRect()));
        const QRectF footBox = printed(page.words, foot->text());
        for (qsizetype i = 0; i < page.words.size(); ++i)
            QVERIFY2(!cutShort(page.words[i].text),
                     qPrintable(QStringLiteral("the page holds \"%1\"").arg(page.words[i].text)));
        for (qsizetype f = 0; f < figuresPrinted.size(); ++f) {
            const QRectF &got = figuresPrinted[f];
            const QString seen = QStringLiteral("\"%1\" printed at %2").arg(written[f].text, where(got));
            QVERIFY2(!got.intersects(title),
                     qPrintable(seen + QStringLiteral(", on the title at ") + where(title)));
            QVERIFY2(!got.intersects(legend),
                     qPrintable(seen + QStringLiteral(", on the legend at ") + where(legend)));
            for (qsizetype i = 0; i < page.words.size(); ++i) {
                const PdfWord &word = page.words[i];
                if (figureWords.contains(i) || footBox.contains(word.box))
                    continue;
                QVERIFY2(
                    !got.intersects(word.box),
                    qPrintable(seen + QStringLiteral(", on \"%1\" at %2").arg(word.text, where(word.box))));
            }
        }
    }

    // The foot: under the chart as on the screen, whole, in its size and colour.
    const QWidget *viewport = w->chartView()->viewport();
    const QRectF footShown(QPointF(foot->mapTo(w, QPoint(0, 0)) - viewport->mapTo(w, QPoint(0, 0))),
                           QSizeF(foot->size()));
    QVERIFY(footShown.top() >= viewport->height());
    const QRectF want = onPage(footShown);
    const QRectF got = printed(page.words, foot->text());
    const QString seen = QStringLiteral("the foot wanted at %1,%2 %3 pt tall; printed at %4,%5 %6 pt tall")
                             .arg(want.center().x(), 0, 'f', 1)
                             .arg(want.center().y(), 0, 'f', 1)
                             .arg(want.height(), 0, 'f', 1)
                             .arg(got.center().x(), 0, 'f', 1)
                             .arg(got.center().y(), 0, 'f', 1)
                             .arg(got.height(), 0, 'f', 1);
    QVERIFY2(!got.isNull() && sheet.contains(got), qPrintable(seen));
    QVERIFY2(qAbs(got.center().x() - want.center().x()) < want.height() &&
                 qAbs(got.center().y() - want.center().y()) < want.height() / 2,
             qPrintable(seen));
    QVERIFY2(got.height() > want.height() * 0.75 && got.height() < want.height() * 1.33, qPrintable(seen));
    qreal chartBottom = 0;
    for (const PdfWord &word : page.words) {
        if (!got.contains(word.box))
            chartBottom = qMax(chartBottom, word.box.bottom());
    }
    QVERIFY2(got.top() > chartBottom,
             qPrintable(seen + QStringLiteral("; the chart down to %1").arg(chartBottom)));
    // Its colour, as the page is drawn: the strokes of its letters.
    const QImage drawn = pdfPicture(pdf, 144);
    QVERIFY(!drawn.isNull());
    const qreal dots = 144.0 / 72;
    const QRect area = QRectF(got.topLeft() * dots, got.size() * dots).toAlignedRect() & drawn.rect();
    int inColour = 0, inked = 0;
    const QColor colour(0x72, 0x94, 0xF9);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            if (c.lightness() > 245)
                continue;
            ++inked;
            if (qAbs(c.red() - colour.red()) < 12 && qAbs(c.green() - colour.green()) < 12 &&
                qAbs(c.blue() - colour.blue()) < 12)
                ++inColour;
        }
    }
    QVERIFY2(
        inColour > 100 && inColour > inked / 3,
        qPrintable(seen + QStringLiteral("; %1 of %2 inked dots in its colour").arg(inColour).arg(inked)));
}

} // namespace ChartPrint
