// Markup: any text parses without harm, and a value put in through escape() prints as
// exactly the characters typed, with no formatting of its own.
#include "fuzzing.h"

#include "ui/report/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = utf16Of(data, size);
    const QList<Markup::Run> any = Markup::parse(text);
    for (const auto &run : any)
        FUZZ_CHECK(!run.text.isEmpty());

    const QList<Markup::Run> plain = Markup::parse(Markup::escape(text));
    FUZZ_CHECK(plain.size() == (text.isEmpty() ? 0 : 1));
    if (!plain.isEmpty())
        FUZZ_CHECK(plain.first().text == text && !plain.first().bold && !plain.first().italic);
    const QList<Markup::Run> bold = Markup::parse(Markup::bold(text));
    if (!text.isEmpty())
        FUZZ_CHECK(bold.size() == 1 && bold.first().bold && bold.first().text == text);
    FUZZ_CHECK(Markup::plainText(Markup::italic(text)) == text);
    return 0;
}
