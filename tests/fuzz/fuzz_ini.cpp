// The INI reader and writer: reading and writing back changes no byte, and setting one
// key keeps every other line as it was and reads back the value on one line.
#include "fuzzing.h"

#include "common/cp1252.h"
#include "common/inifile.h"
#include "common/text.h"

#include <QList>

namespace {
// The lines without the mark and without their '\r' (a last line may gain one).
QList<QByteArray> linesOf(const QByteArray &bytes) {
    QList<QByteArray> lines = (bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes).split('\n');
    for (QByteArray &l : lines) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    return lines;
}

// True when `small` can be made from `large` by dropping at most `extra` lines and
// changing at most one.
bool keepsLines(const QList<QByteArray> &small, const QList<QByteArray> &large, int extra) {
    if (large.size() < small.size() || large.size() - small.size() > extra)
        return false;
    if (large.size() == small.size()) {
        int changed = 0;
        for (qsizetype i = 0; i < small.size(); ++i)
            changed += small[i] != large[i];
        return changed <= 1;
    }
    qsizetype j = 0;
    for (qsizetype i = 0; i < large.size() && j < small.size(); ++i) {
        if (large[i] == small[j])
            ++j;
    }
    return j == small.size();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto [file, rest] = split(bytesOf(data, size));
    IniFile ini;
    ini.parse(file);
    const QByteArray original = file.toByteArray();
    FUZZ_CHECK(ini.toBytes() == original);

    static const QString names[][2] = {
        {QStringLiteral("Accesso"), QStringLiteral("Valore")},
        {QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")},
        {QStringLiteral("Numerazione Avvisi"), QStringLiteral("Inizio")},
        {QStringLiteral("Ditta Emittente"), QStringLiteral("Partita IVA")},
    };
    const auto &name = names[size % 4];
    const QString other =
        ini.value(names[(size + 1) % 4][0], names[(size + 1) % 4][1], QStringLiteral("\x01"));
    const QString value = Cp1252::decode(rest);
    ini.setValue(name[0], name[1], value);

    QString oneLine = value;
    for (QChar &c : oneLine) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            c = u' ';
    }
    const QByteArray written = ini.toBytes();
    IniFile reread;
    reread.parse(written);
    FUZZ_CHECK(reread.value(name[0], name[1]) == Text::trim(oneLine));
    FUZZ_CHECK(reread.value(names[(size + 1) % 4][0], names[(size + 1) % 4][1], QStringLiteral("\x01")) ==
               other);
    FUZZ_CHECK(written.startsWith("\xEF\xBB\xBF") == original.startsWith("\xEF\xBB\xBF"));
    FUZZ_CHECK(keepsLines(linesOf(original), linesOf(written), 4));
    return 0;
}
