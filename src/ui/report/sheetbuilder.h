#pragma once

#include "ui/report/reporttemplate.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// Builds fixed pages the way they are measured on paper: every place is given in
// millimetres from the sheet's top-left corner, and the margin is subtracted here, once.
// Texts are Arial memos; boxes are filled memos with a thin frame of four lines.
class SheetBuilder {
public:
    // Places into the template's page objects and gives the template the margin on all sides.
    SheetBuilder(ReportTemplate &report, double margin);
    // Places into a fixed page's objects, on a template whose margin is `margin`.
    SheetBuilder(QList<ReportObject> &objects, double margin);

    // A one-line memo; its height is `h`, or a little more than the font's when h is 0.
    ReportObject &text(const QString &name, double x, double y, double w, double pt, bool bold = false,
                       Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, double h = 0);
    // A filled rectangle named `name` and its frame.
    void box(const QString &name, double x, double y, double w, double h, const QColor &fill = Qt::white);
    // Four lines named name_top, name_bottom, name_left, name_right.
    void frame(const QString &name, double x, double y, double w, double h);
    void line(const QString &name, double x1, double y1, double x2, double y2, double pen = 0.25);
    void picture(const QString &name, double x, double y, double w, double h, const QImage &image = QImage());
    // A row of character boxes (see ReportTemplate::boxGroup).
    ReportObject &boxes(const QString &name, const BoxRow &row, double pt);

private:
    QList<ReportObject> &m_objects;
    double m_margin;
};
