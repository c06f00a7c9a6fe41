#pragma once

#include "ui/report/reporttemplate.h"

#include <QImage>
#include <QList>
#include <QRectF>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;

// Prepares a filled template into pages and paints them. The same painting serves the
// preview, the printer, the PDF file and page images, so all of them show the same thing.
class ReportRenderer {
public:
    // Lays the template out into pages (a copy: later changes to the template do not count).
    explicit ReportRenderer(const ReportTemplate &report);

    int pageCount() const { return int(m_pages.size()); }
    const ReportTemplate &report() const { return m_report; }
    // The objects of a page as placed: millimetres from the printable area's top-left,
    // texts cut to what that page shows.
    const QList<ReportObject> &pageObjects(int page) const { return m_pages.at(page); }

    // Paints every page on a printer or PDF writer: sets the page layout, begins, pages,
    // ends. False unless painting began, every new page was granted and painting ended.
    bool render(QPagedPaintDevice *device) const;

    // Paints one page; the painter's origin is the top-left of the printable area.
    void paintPage(QPainter &painter, int page) const;

    // The whole sheet of one page as a picture, margins included, on white.
    QImage pageImage(int page, int dotsPerInch = 96) const;

    // The words of one page as a screen reader reads them, a line of the page a line, painted
    // at the resolution the page is shown at.
    QStringList pageText(int page, int dotsPerInch) const;

    // Where the characters of a box group are drawn on a device, in its units from the
    // printable area's top-left: each one centred across its box, on a baseline that centres
    // the font's line in the box. Blank boxes are left out.
    struct PlacedCharacter {
        int index = 0; // of the box, from 0
        QString text;
        QRectF box;
        QPointF origin; // of the text's baseline
        QRectF ink;     // the glyph's tight bounds
    };
    static QList<PlacedCharacter> placeCharacters(const ReportObject &boxes, const QPaintDevice *device);

private:
    void paginate();

    ReportTemplate m_report;
    QList<QList<ReportObject>> m_pages;
    QList<std::function<void(QPainter &)>> m_backgrounds; // one per page, empty on banded pages
};
