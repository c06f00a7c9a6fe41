// The pattern engine of imports and printouts: a value is never read as a pattern again,
// and a pattern is rebuilt exactly from its runs.
#include "fuzzing.h"

#include "common/composition.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString pattern = utf16Of(data, size);
    const QList<Composition::Run> runs = Composition::parse(pattern);
    QString rebuilt;
    QStringList names;
    for (const auto &run : runs) {
        rebuilt += run.isName ? u'{' + run.text + u'}' : run.text;
        if (run.isName) {
            names << run.text;
            FUZZ_CHECK(!run.text.contains(u'}'));
        }
    }
    FUZZ_CHECK(rebuilt == pattern);
    FUZZ_CHECK(Composition::names(pattern) == names);
    // Values that look like patterns stay as they are.
    const QString filled = Composition::fill(pattern, [](const QString &name) { return u'{' + name + u'}'; });
    FUZZ_CHECK(filled == pattern);
    int looked = 0;
    Composition::fill(pattern, [&](const QString &) {
        ++looked;
        return QStringLiteral("{x}");
    });
    FUZZ_CHECK(looked == names.size());
    return 0;
}
