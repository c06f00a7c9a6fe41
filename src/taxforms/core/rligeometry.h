#pragma once

#include "taxforms/core/formgeometry.h"

#include <QRectF>
#include <QString>
#include <QStringList>

// The four pages of the RLI model as the program draws and fills them. The printed objects
// are made from the RLI field table (which fields print, by what kind and over how many
// boxes) and from the places below, keyed by control name (where each group sits and the
// caption drawn over it). Kind gives the size and font; the place gives the position.
namespace RliGeometry {

inline const QString kTitle = QStringLiteral("Modello RLI");
inline constexpr int kPageCount = 4;

// Where a group of objects sits: its first box's top-left corner in millimetres.
struct Place {
    const char *control; // a repeated block writes "%1" for its two-digit number
    double left;         // 0 for a cents part: it follows its euro part
    double top;
    double width = 0;         // of one object; 0 takes the kind's
    const char *caption = ""; // UTF-8, drawn over the group
    double height = 0;        // 0 takes the kind's
    const char *letter = "";  // the page letter of a field that prints on several pages
};

// The page `index` (0 to 3) with its groups, generated once from the field table.
const FormGeometry::Page &page(int index);
// The page's name in the template ("imgPagina01", ..., "Picture1") and the line at its foot.
QString pageName(int index);
QString footer(int index);

// The object name of a control's group before the box number: a check box's mark is
// "txt" for "chk"; the page letter and "_" follow; a name that ends in a digit takes "_"
// before the box number.
QString groupName(const QString &control, const QString &letter, int boxes);
// The text of a control as the form prints it: blanks and control characters dropped at
// both ends, nothing else changed.
QString printedText(const QString &text);

// What does not match between the field table and the places: a printed field without a
// place, a place for no printed field, or a first page other than the table's. Empty when
// every object of the four pages can be made.
QStringList problems();

} // namespace RliGeometry
