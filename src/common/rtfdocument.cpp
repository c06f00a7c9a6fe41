/*
 * Builds an RTF document as an ordered list of byte segments and sends it to memory or to a file.
 * addSegment splits a pattern into runs, sending fixed runs through fixedText and field runs
 * through lookup, trimming and escapeValue. Conversion happens as a segment is added, so bytes,
 * write and save only replay the stored list. save opens and commits its own SafeFileWriter, while
 * write leaves both to its caller.
 */
#include "common/rtfdocument.h"

#include "common/composition.h"
#include "common/cp1252.h"
#include "common/safefile.h"
#include "common/text.h"

namespace Rtf {

namespace {

// RTF's \u takes a signed 16-bit number; '?' is what a reader without Unicode shows. A
// surrogate pair goes as its two halves.
void appendUnicode(QByteArray &out, char16_t u) {
    out.append("\\u");
    out.append(QByteArray::number(qint16(u)));
    out.append('?');
}

} // namespace

QByteArray escapeValue(QStringView value) {
    QByteArray out;
    out.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out.append('\\');
            out.append(char(u));
        } else if (u < 0x20 || u == 0x7F) {
            // One blank per character, so a CR LF pair inside a value gives two.
            out.append(' ');
        } else if (u >= 0x80 && u <= 0x9F) {
            // C1 controls are not letters; Windows-1252 reads these bytes as other characters.
            out.append(' ');
        } else {
            bool ok = true;
            const QByteArray b = Cp1252::encode(QStringView(&c, 1), &ok);
            if (ok) {
                out.append(b);
            } else {
                appendUnicode(out, u);
            }
        }
    }
    return out;
}

QByteArray fixedText(QStringView fixed) {
    QByteArray out;
    out.reserve(fixed.size());
    for (const QChar c : fixed) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        bool ok = true;
        const QByteArray b = Cp1252::encode(QStringView(&c, 1), &ok);
        if (ok) {
            static const char hex[] = "0123456789abcdef";
            out.append("\\'");
            // The uchar cast keeps bytes from 0x80 up from becoming a negative index where char is
            // signed. Byte 0xE8 splits into 14 and 8, giving "e8".
            out.append(hex[uchar(b[0]) >> 4]);
            out.append(hex[uchar(b[0]) & 0xF]);
        } else {
            appendUnicode(out, u);
        }
    }
    return out;
}

void Document::addSegment(QStringView pattern, const Lookup &lookup) {
    QByteArray segment;
    for (const Composition::Run &run : Composition::parse(pattern, Composition::kDocument)) {
        if (run.isName)
            segment.append(escapeValue(Text::trim(lookup(run.text))));
        else
            segment.append(fixedText(run.text));
    }
    m_segments.append(segment);
}

void Document::addText(QStringView fixed) {
    m_segments.append(fixedText(fixed));
}

QByteArray Document::bytes() const {
    QByteArray out;
    for (const QByteArray &p : m_segments)
        out.append(p);
    return out;
}

bool Document::write(SafeFileWriter &file) const {
    for (const QByteArray &segment : m_segments) {
        if (!file.write(segment))
            return false;
    }
    return true;
}

bool Document::save(const QString &path, QString *error) const {
    SafeFileWriter writer(path);
    bool ok = writer.open() && write(writer);
    // commit() stands left of && so that it also runs after a failed open or write; the writer
    // then drops its temporary file and returns false.
    ok = writer.commit() && ok;
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

} // namespace Rtf
