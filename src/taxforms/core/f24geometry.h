#pragma once

#include "taxforms/core/formgeometry.h"

#include <QString>
#include <QStringList>

#include <array>

// The page of the F24 ELIDE model as the program draws and fills it. The printed copies
// and the PDF page are all drawn from this one table: the copies differ only in the line
// at their foot and in the suffix of their objects' names.
namespace F24Geometry {

extern const std::array<FormGeometry::Group, 30> kGroups;
extern const std::array<FormGeometry::Section, 6> kSections;
inline const FormGeometry::Page kPage{kGroups, kSections};

inline const QString kTitle = QStringLiteral("Modello F24 ELIDE");
// The heading drawn at the top of the page.
inline const QString kHeading =
    QStringLiteral("MODELLO DI PAGAMENTO F24 ELIDE - VERSAMENTI CON ELEMENTI IDENTIFICATIVI");

// The printed copies: the object suffix and the line at the foot of each.
struct Copy {
    const char *suffix;
    const char *line; // UTF-8
};
extern const std::array<Copy, 3> kCopies;
inline constexpr double kCopyLineTop = 286.0;

} // namespace F24Geometry
