/*
 * Turns places measured on the sheet into objects placed from the printable area, and appends them
 * to a list that belongs to the caller and must outlive the builder. Calls append in order, so
 * what is placed later comes later in the list. The references that text() and boxes() return are
 * for adjusting the new object at once: the next append may move the list's contents and leave
 * them dangling.
 */
#include "ui/report/sheetbuilder.h"

SheetBuilder::SheetBuilder(ReportTemplate &report, double margin)
    : m_objects(report.pageObjects), m_margin(margin) {
    report.margins = QMarginsF(margin, margin, margin, margin);
}

SheetBuilder::SheetBuilder(QList<ReportObject> &objects, double margin)
    : m_objects(objects), m_margin(margin) {}

ReportObject &SheetBuilder::text(const QString &name, double x, double y, double w, double pt, bool bold,
                                 Qt::Alignment align, double h) {
    ReportFont font;
    font.family = QStringLiteral("Arial");
    font.pointSize = pt;
    font.bold = bold;
    // A 10 pt text gets 5.5 mm, which leaves room for its default line height of about 4.2 mm.
    const double height = h > 0 ? h : pt * 0.55;
    ReportObject o = ReportTemplate::memo(name, QRectF(x - m_margin, y - m_margin, w, height), font, align);
    o.padding = 0.5;
    m_objects.append(o);
    return m_objects.last();
}

void SheetBuilder::box(const QString &name, double x, double y, double w, double h, const QColor &fill) {
    ReportObject o = ReportTemplate::memo(name, QRectF(x - m_margin, y - m_margin, w, h), ReportFont());
    o.fill = fill;
    m_objects.append(o);
    // The frame takes the sheet's own x and y, since line() subtracts the margin itself; passing
    // the memo's rect would subtract it twice.
    frame(name, x, y, w, h);
}

void SheetBuilder::frame(const QString &name, double x, double y, double w, double h) {
    line(name + QStringLiteral("_top"), x, y, x + w, y);
    line(name + QStringLiteral("_bottom"), x, y + h, x + w, y + h);
    line(name + QStringLiteral("_left"), x, y, x, y + h);
    line(name + QStringLiteral("_right"), x + w, y, x + w, y + h);
}

void SheetBuilder::line(const QString &name, double x1, double y1, double x2, double y2, double pen) {
    ReportObject o = ReportTemplate::line(name, QPointF(x1 - m_margin, y1 - m_margin),
                                          QPointF(x2 - m_margin, y2 - m_margin), Qt::black);
    o.penWidth = pen;
    m_objects.append(o);
}

void SheetBuilder::picture(const QString &name, double x, double y, double w, double h, const QImage &image) {
    m_objects.append(ReportTemplate::picture(name, QRectF(x - m_margin, y - m_margin, w, h), image));
}

ReportObject &SheetBuilder::boxes(const QString &name, const BoxRow &row, double pt) {
    ReportFont font;
    font.family = QStringLiteral("Arial");
    font.pointSize = pt;
    // Only the row's corner moves; pitch and box sizes are distances, which the margin doesn't
    // touch.
    BoxRow placed = row;
    placed.left -= m_margin;
    placed.top -= m_margin;
    m_objects.append(ReportTemplate::boxGroup(name, placed, font));
    return m_objects.last();
}
