#pragma once

#include <QList>
#include <QString>

#include <functional>

// A printed or exported value is a pattern of literal text and named fields:
// "{txtDataRil}   (scadenza: {txtDataSca})". Each "{name}" is replaced by what `lookup`
// gives for the name (once: a value is never read as a pattern again); everything else
// is copied as it is.
namespace Composition {

struct Run {
    QString text;
    bool isName = false;
};

QList<Run> parse(QStringView pattern);

QString fill(QStringView pattern, const std::function<QString(const QString &)> &lookup);

// The names a pattern refers to, in order (for checking tables against their records).
QStringList names(QStringView pattern);

} // namespace Composition
