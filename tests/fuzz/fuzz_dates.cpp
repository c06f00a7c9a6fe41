// Dates: a text read as a date is exactly the date written back, and a year is four digits.
#include "fuzzing.h"

#include "common/datetext.h"
#include "common/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromLatin1(bytesOf(data, size));
    if (const auto date = DateText::parse(text)) {
        FUZZ_CHECK(date->isValid());
        FUZZ_CHECK(DateText::format(*date) == text);
        FUZZ_CHECK(DateText::isYear(QStringView(text).mid(6)));
    }
    FUZZ_CHECK(DateText::isYear(text) == (text.size() == 4 && Text::isDigits(text)));
    return 0;
}
