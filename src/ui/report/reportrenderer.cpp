/*
 * Lays out a filled template as pages of objects, in millimetres from the top left of the
 * printable area, and paints those pages on a paint device. The page lists are built once, by
 * paginate() in the constructor, and the painting methods, all const, read them afterwards. A
 * printed page, its words and its image all go through paintPage(), so they share one layout. The
 * helpers turn millimetres into device units at the last moment, from the resolution of the device
 * being painted.
 */
#include "ui/report/reportrenderer.h"

#include "common/markup.h"
#include "ui/report/pagetext.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr double kMmPerInch = 25.4;

struct Scale {
    double x;
    double y;
    QRectF rect(const QRectF &mm) const { return {mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y}; }
    QPointF point(const QPointF &mm) const { return {mm.x() * x, mm.y() * y}; }
};

// Device units per millimetre, across and down: at 300 dots per inch, 300 / 25.4 is about 11.81.
// The two are kept apart because a device may have different resolutions.
Scale scaleOf(const QPaintDevice *device) {
    return {device->logicalDpiX() / kMmPerInch, device->logicalDpiY() / kMmPerInch};
}

QFont fontOf(const ReportFont &f) {
    QFont font(f.family);
    font.setPointSizeF(f.pointSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    // No ligatures: a PDF's text must read back (and be searched) letter by letter.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The memo's text with its formats: markup only when the memo takes it, otherwise every
// character is drawn as it is.
void textAndFormats(const ReportObject &memo, QString *text, QList<QTextLayout::FormatRange> *formats) {
    if (!memo.markup) {
        *text = memo.text;
    } else {
        for (const Markup::Run &run : Markup::parse(memo.text)) {
            if (run.bold || run.italic) {
                QTextLayout::FormatRange range;
                // Taken before the run's text is appended, so the range starts where the run will:
                // after a plain "ab", a bold "cd" gets start 2 and length 2.
                range.start = int(text->size());
                range.length = int(run.text.size());
                if (run.bold)
                    range.format.setFontWeight(QFont::Bold);
                if (run.italic)
                    range.format.setFontItalic(true);
                formats->append(range);
            }
            *text += run.text;
        }
    }
    text->remove(u'\r');
    // QTextLayout breaks a line at a line separator, not at '\n'. The swap is one character for
    // one, so it moves no format range.
    text->replace(u'\n', QChar::LineSeparator);
}

// The fill comes before the check for empty text, so a memo without words still paints its
// background.
void paintMemo(QPainter &painter, const ReportObject &memo, const Scale &s) {
    const QRectF box = s.rect(memo.rect);
    if (memo.fill.isValid())
        painter.fillRect(box, memo.fill);

    QString text;
    QList<QTextLayout::FormatRange> formats;
    textAndFormats(memo, &text, &formats);
    if (text.isEmpty())
        return;

    // The device is passed so that the text is measured at the resolution it will be drawn at;
    // otherwise wrapping and widths would follow the screen.
    QTextLayout layout(text, fontOf(memo.font), painter.device());
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(memo.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);

    const double pad = memo.padding * s.x;
    // Padding wider than the box would give a negative width, hence the minimum of 1.
    const double width = qMax(1.0, box.width() - 2 * pad);
    const double lineHeight = memo.lineHeightMm() * s.y;

    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without word wrap the line gets a width it will not reach, so it ends just at a line
        // separator; alignment below still uses the real width.
        line.setLineWidth(memo.wordWrap ? width : 1e9);
        ++count;
    }
    layout.endLayout();

    // The lines are placed in a second pass because the top depends on their count. Three lines of
    // 50 in a box 200 high make 150: centred they start 25 down, at the bottom 50 down. A block
    // taller than its box gets a negative offset, and the clip cuts what sticks out.
    double top = box.top();
    const double total = count * lineHeight;
    if (memo.alignment & Qt::AlignVCenter)
        top += (box.height() - total) / 2;
    else if (memo.alignment & Qt::AlignBottom)
        top += box.height() - total;

    for (int i = 0; i < count; ++i) {
        QTextLine line = layout.lineAt(i);
        double x = box.left() + pad;
        const double free = width - line.naturalTextWidth();
        if (memo.alignment & Qt::AlignHCenter)
            x += free / 2;
        else if (memo.alignment & Qt::AlignRight)
            x += free;
        // Lines advance by the memo's own line height, not the font's; each is centred in its
        // slot.
        line.setPosition(QPointF(x, top + i * lineHeight + (lineHeight - line.height()) / 2));
    }

    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(memo.color);
    layout.draw(&painter, QPointF(0, 0));
    painter.restore();
}

void paintPicture(QPainter &painter, const ReportObject &picture, const Scale &s) {
    if (picture.picture.isNull())
        return;
    const QRectF box = s.rect(picture.rect);
    // The largest size that fits the box with the proportions kept: a 200 x 100 picture in a 300 x
    // 300 box becomes 300 x 150, with 75 left above and below.
    QSizeF size = QSizeF(picture.picture.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.left() + (box.width() - size.width()) / 2,
                        box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture.picture);
    painter.restore();
}

// The object's rectangle serves as two end points, top left to bottom right, so zero height gives
// a horizontal line. The flat cap keeps the stroke from running past them.
void paintLine(QPainter &painter, const ReportObject &line, const Scale &s) {
    painter.save();
    QPen pen(line.color);
    pen.setWidthF(line.penWidth * s.y);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(s.point(line.rect.topLeft()), s.point(line.rect.bottomRight()));
    painter.restore();
}

void paintBoxes(QPainter &painter, const ReportObject &boxes) {
    const QList<ReportRenderer::PlacedCharacter> placed =
        ReportRenderer::placeCharacters(boxes, painter.device());
    if (placed.isEmpty())
        return;
    painter.save();
    painter.setFont(fontOf(boxes.font));
    painter.setPen(boxes.color);
    for (const ReportRenderer::PlacedCharacter &c : placed) {
        painter.save();
        painter.setClipRect(c.box, Qt::IntersectClip);
        painter.drawText(c.origin, c.text);
        painter.restore();
    }
    painter.restore();
}

ReportObject moved(ReportObject o, double dy) {
    o.rect.translate(0, dy);
    return o;
}

} // namespace

ReportRenderer::ReportRenderer(const ReportTemplate &report) : m_report(report) {
    paginate();
}

void ReportRenderer::paginate() {
    // Ready-made pages are taken as they are, and the bands are ignored. Only here are backgrounds
    // filled, one per page and in step with m_pages.
    if (!m_report.pages.isEmpty()) {
        for (const ReportPage &page : m_report.pages) {
            m_pages.append(page.objects);
            m_backgrounds.append(page.background);
        }
        return;
    }

    const QSizeF printable = m_report.printableSize();
    double footerHeight = 0;
    for (const ReportBand &b : m_report.bands) {
        if (b.kind == ReportBand::Kind::PageFooter)
            footerHeight += b.height;
    }
    // Room for all the page footers is kept free on every page: 277 mm printable with footers of
    // 10 and 5 leaves 262 for the other bands.
    const double bottom = printable.height() - footerHeight;

    double y = 0;
    m_pages.append(m_report.pageObjects);
    const auto newPage = [&] {
        m_pages.append(m_report.pageObjects);
        y = 0;
    };

    for (const ReportBand &band : m_report.bands) {
        if (band.kind == ReportBand::Kind::PageFooter)
            continue;
        // A title band reached after a page break is dropped, since it belongs to the first page.
        if (band.kind == ReportBand::Kind::ReportTitle && m_pages.size() > 1)
            continue;

        // The first stretching memo of a data band decides how the band is split; a pointer is
        // kept so that the copying loop below can recognise it.
        const ReportObject *stretching = nullptr;
        if (band.kind == ReportBand::Kind::MasterData) {
            for (const ReportObject &o : band.objects) {
                if (o.kind == ReportObject::Kind::Memo && o.stretch) {
                    stretching = &o;
                    break;
                }
            }
        }

        if (!stretching) {
            // A band taller than the page is still placed when y is 0; without that test it would
            // leave an empty page before it.
            if (y > 0 && y + band.height > bottom)
                newPage();
            for (const ReportObject &o : band.objects)
                m_pages.last().append(moved(o, y));
            y += band.height;
            continue;
        }

        // The band is printed once per page its memo reaches, each time with that page's
        // share of the lines; the band's other objects repeat with it.
        const QStringList lines = stretching->lines();
        const double lineHeight = stretching->lineHeightMm();
        const double above = stretching->rect.top();
        const double below = qMax(0.0, band.height - stretching->rect.bottom());
        qsizetype next = 0;
        do {
            // Lines that fit between the memo's top and the space kept under it: with bottom 262,
            // y 200, 2 above, 3 below and lines of 5, 57 / 5 gives 11. The small addition keeps
            // rounding from losing a line that fits exactly.
            qsizetype fit = qsizetype(std::floor((bottom - y - above - below) / lineHeight + 1e-6));
            if (fit <= 0 && next < lines.size()) {
                if (y > 0) {
                    newPage();
                    // Jumps to the loop's condition, which holds as lines remain, and so measures
                    // again with y at 0.
                    continue;
                }
                fit = 1; // not even one line fits an empty page: print it all the same
            }
            // With no lines at all this gives 0, and the band is still printed once, its memo with
            // no height.
            fit = qBound(qsizetype(0), fit, lines.size() - next);
            for (const ReportObject &o : band.objects) {
                ReportObject placed = moved(o, y);
                if (&o == stretching) {
                    placed.rect.setHeight(fit * lineHeight);
                    placed.text = lines.mid(next, fit).join(u'\n');
                }
                m_pages.last().append(placed);
            }
            y += above + fit * lineHeight + below;
            next += fit;
            if (next < lines.size())
                newPage();
        } while (next < lines.size());
    }

    // Footers wait until the number of pages is final. They stack downwards from `bottom` in band
    // order, and are painted over the page's other objects.
    for (QList<ReportObject> &page : m_pages) {
        double footerTop = bottom;
        for (const ReportBand &b : m_report.bands) {
            if (b.kind != ReportBand::Kind::PageFooter)
                continue;
            for (const ReportObject &o : b.objects)
                page.append(moved(o, footerTop));
            footerTop += b.height;
        }
    }
}

void ReportRenderer::paintPage(QPainter &painter, int page) const {
    const Scale s = scaleOf(painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Pages made from bands have no entry in m_backgrounds, hence the size check.
    if (page < m_backgrounds.size() && m_backgrounds.at(page)) {
        painter.save();
        // A background draws in millimetres, so the painter is scaled for it alone; the objects
        // convert their own coordinates and would otherwise be scaled twice.
        painter.scale(s.x, s.y);
        m_backgrounds.at(page)(painter);
        painter.restore();
    }
    for (const ReportObject &o : m_pages.at(page)) {
        switch (o.kind) {
        case ReportObject::Kind::Memo:
            paintMemo(painter, o, s);
            break;
        case ReportObject::Kind::Picture:
            paintPicture(painter, o, s);
            break;
        case ReportObject::Kind::Line:
            paintLine(painter, o, s);
            break;
        case ReportObject::Kind::Boxes:
            paintBoxes(painter, o);
            break;
        }
    }
    painter.restore();
}

bool ReportRenderer::render(QPagedPaintDevice *device) const {
    // The layout has to be set before the painter begins, as beginning opens the first page; that
    // is also why newPage() is called from the second page on.
    if (!device || !device->setPageLayout(m_report.pageLayout()))
        return false;
    QPainter painter;
    if (!painter.begin(device))
        return false;
    bool ok = true;
    for (int p = 0; p < pageCount() && ok; ++p) {
        if (p > 0)
            ok = device->newPage();
        if (ok)
            paintPage(painter, p);
    }
    // end() stands first so that it runs even after a failed page, and its own failure counts too.
    return painter.end() && ok;
}

QList<ReportRenderer::PlacedCharacter> ReportRenderer::placeCharacters(const ReportObject &boxes,
                                                                       const QPaintDevice *device) {
    QList<PlacedCharacter> out;
    const Scale s = scaleOf(device);
    const QFontMetricsF metrics(fontOf(boxes.font), device);
    const QList<QRectF> rects = boxes.boxRects();
    // Boxes without a character are skipped, so an entry carries its box number k, which may
    // differ from its place in the list.
    for (int k = 0; k < rects.size(); ++k) {
        const QString c = boxes.boxCharacter(k);
        if (c.isEmpty())
            continue;
        const QRectF box = s.rect(rects.at(k));
        const double x = box.left() + (box.width() - metrics.horizontalAdvance(c)) / 2;
        // Centres the font's full height rather than the character's, so that all characters share
        // a baseline: in a box 40 high with ascent 20 and descent 6, it lies 7 + 20 = 27 down.
        const double baseline =
            box.top() + (box.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
        const QPointF origin(x, baseline);
        out.append({k, c, box, origin, metrics.tightBoundingRect(c).translated(origin)});
    }
    return out;
}

QStringList ReportRenderer::pageText(int page, int dotsPerInch) const {
    if (page < 0 || page >= pageCount())
        return {};
    return PageText::lines(PageText::record([this, page](QPainter &p) { paintPage(p, page); }, dotsPerInch));
}

QImage ReportRenderer::pageImage(int page, int dotsPerInch) const {
    const QSizeF mm = m_report.pageSize();
    const double perMm = dotsPerInch / kMmPerInch;
    QImage image(qRound(mm.width() * perMm), qRound(mm.height() * perMm), QImage::Format_RGB32);
    // scaleOf() reads the resolution back from the image, so it must be set before painting; 100
    // dots per inch is 3937 per metre.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    // The image covers the whole sheet while objects are measured from the printable area, so the
    // origin moves in by the margins.
    painter.translate(m_report.margins.left() * perMm, m_report.margins.top() * perMm);
    paintPage(painter, page);
    painter.end();
    return image;
}
