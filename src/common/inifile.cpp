/*
 * Holds an ini file as a list of lines, answers lookups from it and changes one key at a time,
 * leaving other lines' bytes alone except for a missing final line break. load passes the bytes to
 * parse, which classifies each line and gives it the list index of the header it stands under.
 * Lookups go through findKey, and save writes the raw bytes joined again by toBytes. Those indexes
 * shift when a line is inserted, so setValue has to correct them.
 */
#include "common/inifile.h"

#include "common/cp1252.h"
#include "common/safefile.h"
#include "common/text.h"

#include <QFile>

namespace {
bool sameName(const QString &a, const QString &b) {
    return Text::lowerAscii(a) == Text::lowerAscii(b);
}

const QByteArray kBom("\xEF\xBB\xBF");

// A line break inside a value would split it into two lines on the next load, so each control
// character becomes one space.
QString oneLine(const QString &value) {
    QString out = value;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            c = u' ';
    }
    return out;
}
} // namespace

bool IniFile::load() {
    m_lines.clear();
    m_bom.clear();
    QFile file(m_path);
    // A missing file counts as an empty one, so a first setValue can start from nothing.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    // Asking for one byte more than the limit reveals an oversized file without reading it all.
    const QByteArray bytes = file.read(kMaxSize + 1);
    if (bytes.size() > kMaxSize || file.error() != QFileDevice::NoError) {
        m_error =
            file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("file too large");
        return false;
    }
    parse(bytes);
    return true;
}

IniFile::Line IniFile::classify(const QByteArray &raw) {
    Line l;
    l.raw = raw;
    const QString line = Text::trim(Cp1252::decode(raw));
    if (line.isEmpty() || line.startsWith(u';'))
        return l;
    if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
        l.kind = Line::Header;
        l.name = line.mid(1, line.size() - 2);
        return l;
    }
    const qsizetype eq = line.indexOf(u'=');
    // A line with no '=' or with nothing before it stays Other: it is kept in the file but cannot
    // be looked up. Only the first '=' splits, so "a=b=c" is key "a" with value "b=c".
    if (eq <= 0)
        return l;
    l.kind = Line::Key;
    l.name = Text::trim(QStringView(line).left(eq));
    l.value = Text::trim(QStringView(line).mid(eq + 1));
    return l;
}

void IniFile::parse(QByteArrayView input) {
    m_lines.clear();
    m_bom.clear();
    QByteArrayView bytes = input;
    if (bytes.startsWith(kBom)) {
        // Held apart so that it does not hide a header on the first line; toBytes puts it back.
        m_bom = kBom;
        bytes = bytes.sliced(kBom.size());
    }
    int section = -1;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = bytes.indexOf('\n', start);
        // Text after the last '\n' is a line too, even when empty: "a=1\n" gives two lines, which
        // lets toBytes restore the final break.
        Line l = classify(bytes.sliced(start, (end < 0 ? bytes.size() : end) - start).toByteArray());
        if (l.kind == Line::Header)
            section = int(m_lines.size());
        // Headers themselves, and lines before the first header, get -1.
        l.section = l.kind == Line::Header ? -1 : section;
        m_lines.append(std::move(l));
        if (end < 0)
            break;
        start = end + 1;
    }
}

QByteArray IniFile::toBytes() const {
    QByteArray out = m_bom;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += m_lines[i].raw;
    }
    return out;
}

bool IniFile::save() const {
    return saveFile(m_path, toBytes(), &m_error);
}

// The line of the key as it is read: the last one, since a later line wins.
int IniFile::findKey(const QString &section, const QString &key) const {
    for (int i = int(m_lines.size()) - 1; i >= 0; --i) {
        const Line &l = m_lines[i];
        // Keys above the first header are never found. Sections repeated under one name are
        // searched as one, from the bottom up.
        if (l.kind == Line::Key && l.section >= 0 && sameName(l.name, key) &&
            sameName(m_lines[l.section].name, section))
            return i;
    }
    return -1;
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const {
    const int i = findKey(section, key);
    return i < 0 ? fallback : m_lines[i].value;
}

QString IniFile::rawValue(const QString &section, const QString &key, const QString &fallback) const {
    const int i = findKey(section, key);
    if (i < 0)
        return fallback;
    // Unlike value, this keeps the blanks around the value and drops only the '\r' of the line
    // break.
    QByteArray raw = m_lines[i].raw;
    if (raw.endsWith('\r'))
        raw.chop(1);
    return Cp1252::decode(raw.mid(raw.indexOf('=') + 1));
}

bool IniFile::contains(const QString &section, const QString &key) const {
    return findKey(section, key) >= 0;
}

void IniFile::ensureFinalNewline() {
    if (m_lines.isEmpty() || !m_lines.last().raw.isEmpty() || m_lines.last().kind != Line::Other) {
        // A last line without its line break gets the file's kind of break.
        if (!m_lines.isEmpty() && !m_lines.last().raw.endsWith('\r') &&
            (m_lines.size() == 1 || m_lines[m_lines.size() - 2].raw.endsWith('\r')))
            m_lines.last().raw += '\r';
        m_lines.append(Line{});
    }
    // The empty remainder belongs to no section, so setValue's scan of a section's lines stops
    // here.
    m_lines.last().section = -1;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value) {
    const QString clean = oneLine(value);
    const int existing = findKey(section, key);
    if (existing >= 0) {
        Line &l = m_lines[existing];
        const bool cr = l.raw.endsWith('\r');
        // The line is rebuilt from its stored name, so "Key = 1" becomes "Key=2": the spelling
        // stays, the blanks around '=' go.
        l.raw = Cp1252::encode(l.name + u'=' + clean) + (cr ? "\r" : "");
        l.value = Text::trim(clean);
        return;
    }
    ensureFinalNewline();
    // After the last key (or the header) of the section's last appearance.
    int header = -1;
    for (int i = 0; i < int(m_lines.size()); ++i) {
        if (m_lines[i].kind == Line::Header && sameName(m_lines[i].name, section))
            header = i;
    }
    // The '\r' is part of the line's raw bytes; toBytes supplies the '\n'.
    Line line = classify(Cp1252::encode(key + u'=' + clean) + "\r");
    line.kind = Line::Key;
    line.name = key;
    line.value = Text::trim(clean);
    if (header >= 0) {
        // With the header at 3, keys at 4 and 5 and a blank line at 6, the new key goes in at 6
        // and the blank line stays below it.
        int at = header;
        for (int i = header + 1; i < int(m_lines.size()) && m_lines[i].section == header; ++i) {
            if (m_lines[i].kind == Line::Key)
                at = i;
        }
        line.section = header;
        m_lines.insert(at + 1, line);
        // Lines below the insertion point moved by one: so did their headers.
        for (int i = at + 2; i < int(m_lines.size()); ++i) {
            // Strictly greater: in a section without keys, at is the header itself, and the lines
            // under it must keep pointing there.
            if (m_lines[i].section > at)
                ++m_lines[i].section;
        }
        return;
    }
    // A new section at the end, after a blank line when something stands before it.
    const int end = int(m_lines.size()) - 1; // the empty remainder after the last '\n'
    bool content = false;
    for (int i = 0; i < end; ++i)
        content = content || m_lines[i].kind != Line::Other ||
                  !Text::trim(Cp1252::decode(m_lines[i].raw)).isEmpty();
    // Inserting before the remainder keeps the final line break, and no section index needs
    // correcting since no header follows.
    int at = end;
    if (content)
        m_lines.insert(at++, classify("\r"));
    Line head = classify(Cp1252::encode(u'[' + section + u']') + "\r");
    head.kind = Line::Header;
    head.name = section;
    m_lines.insert(at, head);
    line.section = at;
    m_lines.insert(at + 1, line);
}

QString readIniValue(const QString &path, const QString &section, const QString &key,
                     const QString &fallback) {
    IniFile ini(path);
    // A file that cannot be read gives the fallback too, just like a missing key.
    if (!ini.load())
        return fallback;
    return ini.value(section, key, fallback);
}

bool writeIniValue(const QString &path, const QString &section, const QString &key, const QString &value) {
    IniFile ini(path);
    // A failed load leaves no lines, so going on to save would replace the whole file with this
    // single key.
    if (!ini.load())
        return false;
    ini.setValue(section, key, value);
    return ini.save();
}
