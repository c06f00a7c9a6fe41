#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <functional>

// A printed or exported value is a pattern of literal text and named fields:
// "{txtDataRil}   (scadenza: {txtDataSca})". Each field is replaced by what `lookup`
// gives for its name (once: a value is never read as a pattern again); everything else
// is copied as it is.
namespace Composition {

// The two characters around a field's name.
struct Marks {
    QChar open;
    QChar close;
};

// Printouts, exports and imports: "{name}".
inline constexpr Marks kBraces{QChar(u'{'), QChar(u'}')};
// RTF documents: "⟦name⟧". RTF's own braces are syntax, and neither mark is a Windows-1252
// character, so no RTF text can hold one (the writer escapes such a character as \uN?).
inline constexpr Marks kDocument{QChar(0x27E6), QChar(0x27E7)};

struct Run {
    QString text;
    bool isName = false;
};

QList<Run> parse(QStringView pattern, Marks marks = kBraces);

QString fill(QStringView pattern, const std::function<QString(const QString &)> &lookup,
             Marks marks = kBraces);

// The names a pattern refers to, in order (for checking tables against their records).
QStringList names(QStringView pattern, Marks marks = kBraces);

} // namespace Composition
