#pragma once

#include "common/pdfinfo.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// A report template is data: a page and the named objects on it, placed in millimetres.
// Windows build one from a function (the card, the list...), find objects by name to give
// them their texts, and hand it to the renderer, which paints it on any device.
// A template is either banded (page objects and bands, as many pages as the data needs)
// or a fixed set of pages, each with its own objects and its own drawn background (the
// forms printed over pages the program draws itself).

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
};

// A row of equal character boxes as a form measures it, in millimetres.
struct BoxRow {
    double left = 0; // the first box's left edge
    double top = 0;
    int count = 1;
    double pitch = 0; // from one box's left edge to the next one's
    double width = 0; // of one box
    double height = 0;
};

struct ReportObject {
    enum class Kind { Memo, Picture, Line, Boxes };

    Kind kind = Kind::Memo;
    QString name;
    // Millimetres from the top-left of the page's printable area (page objects) or of the
    // band (band objects). A line runs from the top-left to the bottom-right corner.
    QRectF rect;

    // Memo
    QString text; // lines separated by '\n'
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    QColor fill;           // invalid: transparent
    bool wordWrap = false; // otherwise a long line is cut at the box's edge
    bool markup = false;   // the text holds the program's own <b>/<i> markup
    bool stretch = false;  // in a data band: grows with its lines, splits across pages
    double lineHeight = 0; // mm per line; 0 takes 1.2 times the font size
    double padding = 1.0;  // mm left and right inside the box

    // Picture (drawn whole, centred, keeping its proportions)
    QImage picture;

    // Line
    double penWidth = 0.3; // mm

    // Boxes: one character of `text` in each box, centred in it (font and color as a memo's).
    // Box k spans boxLefts[k] to boxLefts[k] + boxWidth from the rect's left, over the rect's
    // height. It shows the character at position boxSources[k] of the text, or the k-th
    // character when there are no sources (characters, not UTF-16 units); past the end of
    // the text, and for a blank or control character, it stays blank.
    QList<double> boxLefts;
    double boxWidth = 0;
    QList<int> boxSources;
    // The sources that lay a "dd/mm/yyyy" date into eight boxes, skipping the separators by
    // their place: a date typed in another form is laid in by the same places.
    static const QList<int> kDateDigits;

    double lineHeightMm() const { return lineHeight > 0 ? lineHeight : font.pointSize * 1.2 * 25.4 / 72.0; }
    QStringList lines() const;
    QList<QRectF> boxRects() const;      // in the coordinates of `rect`
    QString boxCharacter(int box) const; // empty for a blank box
};

struct ReportBand {
    enum class Kind {
        ReportTitle, // once, at the top of the first page
        MasterData,  // after the title; a stretching memo carries on over as many pages as it needs
        PageFooter,  // at the bottom of every page
    };

    QString name;
    Kind kind = Kind::MasterData;
    double height = 0; // mm; a stretching memo adds its lines to it
    QList<ReportObject> objects;
};

// A fixed page: its background is painted first, in millimetres from the printable
// area's top-left (the painter is scaled so that one unit is one millimetre), then its
// objects. The background draws shapes; the form's words are memos among the objects, so
// that they print in the same fonts as the rest.
struct ReportPage {
    QString name;
    std::function<void(QPainter &)> background;
    QList<ReportObject> objects;

    // The same page with every object's name followed by `suffix` (the copies of a form).
    ReportPage renamed(const QString &suffix) const;
};

class ReportTemplate {
public:
    QString name;                      // also the title and subject of a PDF file made from it
    QString creator = PdfInfo::kMaker; // and producer of a PDF file made from it
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // mm
    QList<ReportObject> pageObjects;   // printed on every page at their places
    QList<ReportBand> bands;
    // When there are fixed pages, the report is exactly these pages, in order; page objects
    // and bands are not used.
    QList<ReportPage> pages;

    QPageLayout pageLayout() const;
    QSizeF pageSize() const;      // mm, A4 in the template's orientation
    QSizeF printableSize() const; // mm, inside the margins

    // Objects are found by name wherever they are, whatever the letter case; nullptr when no
    // object has the name.
    ReportObject *find(const QString &name);
    const ReportObject *find(const QString &name) const;
    ReportBand *band(const QString &name);

    // The text of a memo, as plain text (or as markup when the memo takes markup), or the
    // characters of a box group. False when there is no such memo or box group.
    bool setText(const QString &name, const QString &text);
    // The lines of a memo; control characters inside a line become blanks so that one
    // line never turns into two.
    bool setLines(const QString &name, const QStringList &lines);
    bool setPicture(const QString &name, const QImage &picture);

    // Helpers for building templates.
    static ReportObject memo(const QString &name, const QRectF &rect, const ReportFont &font,
                             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    static ReportObject picture(const QString &name, const QRectF &rect, const QImage &image = QImage());
    static ReportObject line(const QString &name, const QPointF &from, const QPointF &to,
                             const QColor &color);
    // A box group over `row`; its rect covers the row from the first box to the last.
    static ReportObject boxGroup(const QString &name, const BoxRow &row, const ReportFont &font);
};
