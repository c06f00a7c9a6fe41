#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The program's settings and password files: INI text in Windows-1252, section and key
// names exactly as written (spaces included). Names match without regard to ASCII case,
// as the files have always been read. Changing one key keeps every other section, key
// and their order.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    // A missing file loads as empty and succeeds; an unreadable one fails.
    bool load();
    // Rewrites the whole file through a save-then-rename file.
    bool save() const;

    QString value(const QString &section, const QString &key, const QString &fallback = QString()) const;
    bool contains(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    QByteArray toBytes() const;
    void parse(QByteArrayView bytes);

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> keys;
    };
    Section *find(const QString &section);
    const Section *find(const QString &section) const;

    QString m_path;
    QList<Section> m_sections;
    mutable QString m_error;
};

// One key read or written with a fresh load, as the windows do it.
QString readIniValue(const QString &path, const QString &section, const QString &key,
                     const QString &fallback = QString());
bool writeIniValue(const QString &path, const QString &section, const QString &key, const QString &value);
