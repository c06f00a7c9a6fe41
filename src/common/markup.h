#pragma once

#include <QList>
#include <QString>

// The program's own markup for report texts: <b>...</b> and <i>...</i>, nothing else.
// A value is always put into markup escaped, so whatever the user typed ("<b>", "&",
// "<script>") prints as the characters typed and never changes the formatting.
namespace Markup {

// '&' -> "&amp;", '<' -> "&lt;", '>' -> "&gt;".
QString escape(QStringView value);
// "<b>" + escaped value + "</b>", and the same for italics.
QString bold(QStringView value);
QString italic(QStringView value);

struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    bool operator==(const Run &) const = default;
};

// Splits markup into runs of plain text. Only the four tags and the three entities above
// are understood; any other '<' or '&' is text. Unbalanced closing tags are ignored.
QList<Run> parse(QStringView markup);

// The text the runs show, without tags.
QString plainText(QStringView markup);

} // namespace Markup
