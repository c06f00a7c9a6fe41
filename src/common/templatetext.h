#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The wording of the documents kept as template files: UTF-8 text compiled in as a
// resource, written as the reader of the document should read it ("attività", "€", "’"),
// one segment a line (a document holds no line breaks of its own). A line is written as it
// stands, field marks and all (⟦txtLuogo⟧), except for these forms:
//
//   #include NAME   the lines of the shared wording NAME go here (shared/NAME.txt beside the
//                   template); a shared file may itself include others. A name is letters,
//                   digits and '-', as a file name the build compiles in.
//   ?FLAG rest      "rest" is read as a line only when the reader sets FLAG;
//   !FLAG rest      "rest" is read as a line only when the reader does not set FLAG.
//                   The rest may itself be an include or another condition.
//   #section NAME   the lines up to the next #section belong to the part NAME of the
//                   template (a letter's screen text, its preview, its RTF document); the
//                   lines before the first one to the unnamed part.
//
// Inside a line, ⟦#NAME⟧ stands for a clause worded alike in several documents, with
// different control words around it: the one line of shared/NAME.txt, or a text the reader
// gives by that name. A name is letters, digits and '-'. A line ends at a line feed, with
// or without a carriage return before it.
namespace TemplateText {

struct Reading {
    QStringList flags;
    QHash<QString, QString> given; // texts for ⟦#NAME⟧, before any shared file of that name
    QString section;               // the part read; empty: the lines before any #section
    // The part is fixed text of a Windows-1252 document: a character outside field marks
    // that Windows-1252 cannot hold is refused.
    bool windows1252 = false;
};

struct Expansion {
    QStringList lines;   // the segments, in order
    QStringList errors;  // "FILE, riga N: what" ("FILE: what" for a missing template), in
                         // Italian for whoever corrects the wording: a missing file or
                         // include, an unknown line form, a loop, a character the document
                         // cannot hold
    QStringList origins; // where each line was written, for whoever corrects it:
                         // "cedolare.txt, riga 12", or for a line of a shared wording
                         // "shared/x.txt, riga 1 (incluso da cedolare.txt, riga 29)",
                         // innermost include first
    QStringList shared;  // the shared wordings read, "shared/NAME.txt", each once
};

// Reads "<folder>/<name>.txt" (folder: a resource path such as ":/contracts/templates").
Expansion expand(const QString &folder, const QString &name, const Reading &reading = {});

// The same, for a template's text already in hand (its includes read from `folder`);
// `name` is what the errors call it.
Expansion expandText(const QString &folder, const QString &text, const Reading &reading = {},
                     const QString &name = QStringLiteral("modello"));

// The files of `folder` that the program does not read, each refused, with every fault met
// reading them: a template other than `templates` (names without ".txt"), read part by
// part, is refused with "NAME.txt: " + `unusedTemplate`; a shared wording other than
// `shared` (as Expansion::shared names them) with a message of its own. `given` are the
// ⟦#NAME⟧ texts the templates' readers give (a letter's heading), read as given there too.
QStringList unreadFaults(const QString &folder, const QStringList &templates, const QStringList &shared,
                         const QString &unusedTemplate, const QStringList &given = {});

// The lines of "<folder>/<name>.txt" that none of its readers reads, as the readers read
// `parts` (the #section names; an empty name for the lines before the first #section):
// each line before the first #section when no reader reads those, blank lines apart, and
// each #section of a part no reader reads, refused ("NAME.txt, riga N: ..."). The shared
// wordings such lines include are added to `named` ("shared/NAME.txt"), so that only the
// misplaced line is refused, not the wording it names as well.
QStringList linesOutsideParts(const QString &folder, const QString &name, const QStringList &parts,
                              QStringList *named);

// The shared wordings a template's text names, directly, each once.
QStringList includesNamed(const QString &text);

} // namespace TemplateText
