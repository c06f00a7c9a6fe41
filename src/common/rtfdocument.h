#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// An RTF document as the letters and contracts write it: segments written one after the
// other with nothing between them, so the file is one line without a CR or LF byte.
// A segment is fixed text (RTF as written in the templates, accented letters as they are)
// in which fields are named between the document marks of Composition (⟦txtLuogo⟧); each
// field's value is trimmed and escaped, so whatever is typed stays text and never becomes
// RTF syntax.
class SafeFileWriter;

namespace Rtf {

// Windows-1252 bytes of a value: '\\', '{' and '}' escaped, a character outside
// Windows-1252 as \uN? (N signed 16-bit), a control character (tab, line break) as a blank.
// Accented Windows-1252 letters stay their single byte.
QByteArray escapeValue(QStringView value);

// Fixed text as the document holds it: ASCII as it stands (RTF syntax included), any other
// character as \'xx of its Windows-1252 byte ("\u00e8" gives \'e8, "\u20ac" \'80). A
// character Windows-1252 lacks, which the template reader refuses, goes as \uN?.
QByteArray fixedText(QStringView fixed);

using Lookup = std::function<QString(const QString &name)>;

class Document {
public:
    // Fixed text with fields: the values given by `lookup`, trimmed and escaped.
    void addSegment(QStringView pattern, const Lookup &lookup);
    // Fixed text only.
    void addText(QStringView fixed);

    const QList<QByteArray> &segments() const { return m_segments; }
    QByteArray bytes() const;

    // Writes every segment into an open save-then-rename file; false when one write fell short.
    bool write(SafeFileWriter &file) const;
    // Writes every segment through the save-then-rename file, each write's length checked.
    // On failure the previous file stays as it was and `error` says why.
    bool save(const QString &path, QString *error = nullptr) const;

private:
    QList<QByteArray> m_segments;
};

} // namespace Rtf
