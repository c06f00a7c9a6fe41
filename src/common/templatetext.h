#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The wording of the documents kept as template files: plain UTF-8 text compiled in as a
// resource, one segment a line (a document holds no line breaks of its own). A line is
// written as it stands, field marks and all (⟦txtLuogo⟧), except for three forms:
//
//   #include NAME   the lines of the shared wording NAME go here (shared/NAME.txt beside the
//                   template); a shared file may itself include others.
//   ?FLAG rest      "rest" is read as a line only when the reader sets FLAG;
//   !FLAG rest      "rest" is read as a line only when the reader does not set FLAG.
//                   The rest may itself be an include or another condition.
//
// Inside a line, ⟦#NAME⟧ stands for a clause worded alike in several documents, with
// different control words around it: the one line of shared/NAME.txt, or a text the reader
// gives by that name. A name is letters, digits and '-'.
namespace TemplateText {

struct Expansion {
    QStringList lines;  // the segments, in order
    QStringList errors; // a missing file or include, an unknown line form, a loop
};

// Reads "<folder>/<name>.txt" (folder: a resource path such as ":/contracts/templates").
Expansion expand(const QString &folder, const QString &name, const QStringList &flags = {},
                 const QHash<QString, QString> &given = {});

// The same, for a template's text already in hand (its includes read from `folder`).
Expansion expandText(const QString &folder, const QString &text, const QStringList &flags = {},
                     const QHash<QString, QString> &given = {});

// The shared wordings a template's text names, directly, each once.
QStringList includesNamed(const QString &text);

} // namespace TemplateText
