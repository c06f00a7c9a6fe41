#include "inifile.h"

#include "cp1252.h"
#include "safefile.h"
#include "text.h"

#include <QFile>

namespace {
bool sameName(const QString &a, const QString &b) {
    return Text::lowerAscii(a) == Text::lowerAscii(b);
}
} // namespace

bool IniFile::load() {
    m_sections.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    parse(file.readAll());
    return true;
}

void IniFile::parse(QByteArrayView bytes) {
    m_sections.clear();
    const QString text = Cp1252::decode(bytes);
    Section *current = nullptr;
    for (QStringView raw : QStringTokenizer(text, u'\n')) {
        const QString line = Text::trim(raw);
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2);
            current = find(name);
            if (!current) {
                m_sections.append(Section{name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0 || !current)
            continue;
        const QString key = Text::trim(QStringView(line).left(eq));
        const QString value = Text::trim(QStringView(line).mid(eq + 1));
        bool replaced = false;
        for (auto &kv : current->keys) {
            if (sameName(kv.first, key)) {
                kv.second = value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            current->keys.append({key, value});
    }
}

QByteArray IniFile::toBytes() const {
    QString out;
    bool first = true;
    for (const Section &s : m_sections) {
        if (!first)
            out += QStringLiteral("\r\n");
        first = false;
        out += u'[' + s.name + QStringLiteral("]\r\n");
        for (const auto &kv : s.keys)
            out += kv.first + u'=' + kv.second + QStringLiteral("\r\n");
    }
    return Cp1252::encode(out);
}

bool IniFile::save() const {
    return saveFile(m_path, toBytes(), &m_error);
}

IniFile::Section *IniFile::find(const QString &section) {
    for (Section &s : m_sections) {
        if (sameName(s.name, section))
            return &s;
    }
    return nullptr;
}

const IniFile::Section *IniFile::find(const QString &section) const {
    return const_cast<IniFile *>(this)->find(section);
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const {
    if (const Section *s = find(section)) {
        for (const auto &kv : s->keys) {
            if (sameName(kv.first, key))
                return kv.second;
        }
    }
    return fallback;
}

bool IniFile::contains(const QString &section, const QString &key) const {
    if (const Section *s = find(section)) {
        for (const auto &kv : s->keys) {
            if (sameName(kv.first, key))
                return true;
        }
    }
    return false;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &pasted) {
    // The file is lines of text: a pasted line break or tab must never start a new key.
    QString value = pasted;
    for (QChar &c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    Section *s = find(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        s = &m_sections.last();
    }
    for (auto &kv : s->keys) {
        if (sameName(kv.first, key)) {
            kv.second = value;
            return;
        }
    }
    s->keys.append({key, value});
}

QString readIniValue(const QString &path, const QString &section, const QString &key,
                     const QString &fallback) {
    IniFile ini(path);
    if (!ini.load())
        return fallback;
    return ini.value(section, key, fallback);
}

bool writeIniValue(const QString &path, const QString &section, const QString &key, const QString &value) {
    IniFile ini(path);
    if (!ini.load())
        return false;
    ini.setValue(section, key, value);
    return ini.save();
}
