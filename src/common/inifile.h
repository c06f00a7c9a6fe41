#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The program's settings and password files: INI text in Windows-1252, section and key
// names exactly as written (spaces included). Names match without regard to ASCII case,
// as the files have always been read. Changing one key rewrites that line only: every
// other line (comments, blank lines, keys before the first section, a UTF-8 byte-order
// mark at the start) is written back byte for byte.
class IniFile {
public:
    // Larger files are not settings files; they are refused rather than read whole.
    static constexpr qint64 kMaxSize = 1 << 20;

    IniFile() = default;
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    // A missing file loads as empty and succeeds; an unreadable one fails.
    bool load();
    // Rewrites the whole file through a save-then-rename file.
    bool save() const;

    QString value(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // The value as stored: every character after the '=' up to the line break, blanks kept.
    QString rawValue(const QString &section, const QString &key, const QString &fallback = QString()) const;
    bool contains(const QString &section, const QString &key) const;
    // A value stays on one line: each control character in it is stored as a blank.
    void setValue(const QString &section, const QString &key, const QString &value);

    QByteArray toBytes() const;
    void parse(QByteArrayView bytes);

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    struct Line {
        enum Kind { Other, Header, Key } kind = Other;
        QByteArray raw;   // as in the file, without its '\n'
        int section = -1; // index of the header line above it, -1 before the first
        QString name;     // of the section or the key
        QString value;
    };
    static Line classify(const QByteArray &raw);
    int findKey(const QString &section, const QString &key) const;
    void ensureFinalNewline();

    QString m_path;
    QByteArray m_bom;
    QList<Line> m_lines;
    mutable QString m_error;
};

// One key read or written with a fresh load, as the windows do it.
QString readIniValue(const QString &path, const QString &section, const QString &key,
                     const QString &fallback = QString());
bool writeIniValue(const QString &path, const QString &section, const QString &key, const QString &value);
