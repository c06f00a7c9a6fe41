#pragma once

#include "taxforms/core/formgeometry.h"
#include "ui/report/reporttemplate.h"

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// The form-printing engine: a page of a form, drawn by the program from its geometry table
// (section frames, boxes, captions, heading and copy line) with one text object per box
// placed from the same rows. The F24 and RLI models print through it.
namespace FormPages {

struct Look {
    QString heading;                    // at the top of the page
    QRectF headingRect{8, 10, 104, 18}; // mm; wrapped inside it
    QString copyLine;                   // at the foot: which copy this is; "" for none
    double copyLineTop = 286.0;
};

// Paints the page in millimetres from the sheet's top-left corner.
void draw(QPainter &painter, const FormGeometry::Page &page, const Look &look);

// A fixed page named `name` whose objects carry `suffix` after their names; the template
// it goes into must have no margins.
ReportPage page(const FormGeometry::Page &geometry, const QString &name, const QString &suffix,
                const Look &look);

// Fills the objects of one page (names with `suffix`): `source` gives the text of a
// control, already as the form takes it; `euroTail` follows a non-empty euro part.
void fill(ReportTemplate &report, const FormGeometry::Page &geometry, const QString &suffix,
          const std::function<QString(const QString &control)> &source, const QString &euroTail = QString());

} // namespace FormPages
