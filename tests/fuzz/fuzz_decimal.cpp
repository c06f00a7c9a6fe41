// Exact decimals: parsing and the arithmetic never invoke undefined behaviour (the build
// runs under UBSan); a result is exact or "not a number", never a wrong value.
#include "fuzzing.h"

#include "common/decimal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto [left, right] = split(bytesOf(data, size));
    const auto a = Decimal::parse(QString::fromLatin1(left));
    const auto b = Decimal::parse(QString::fromLatin1(right));
    if (!a)
        return 0;
    FUZZ_CHECK(a->isValid());
    // The plain text reads back as the same number.
    FUZZ_CHECK(Decimal::parse(a->toPlainString()) == *a);
    for (int d = 0; d <= 4; ++d) {
        const Decimal r = a->rounded(d);
        FUZZ_CHECK(Decimal::parse(a->toString(d)) == r);
        FUZZ_CHECK((r - *a).abs() <= Decimal::fromUnits(5, d + 1));
    }
    if (!b)
        return 0;
    const Decimal sum = *a + *b;
    const Decimal difference = *a - *b;
    if (sum.isValid()) {
        FUZZ_CHECK(sum == *b + *a);
        const Decimal back = sum - *b;
        FUZZ_CHECK(!back.isValid() || back == *a);
    }
    if (difference.isValid()) {
        FUZZ_CHECK((difference.isZero()) == (*a == *b));
        FUZZ_CHECK(difference.isNegative() == (*a < *b));
    }
    FUZZ_CHECK((*a < *b) == (*b > *a));
    const Decimal product = *a * *b;
    if (product.isValid())
        FUZZ_CHECK(product == *b * *a);
    if (const auto q = a->dividedBy(*b, 4); q && q->isValid() && !b->isZero()) {
        // q * b is within half a unit of the last place times |b| of a.
        const Decimal back = *q * *b;
        if (back.isValid()) {
            const Decimal error = (back - *a).abs();
            const Decimal bound = b->abs() * Decimal::fromUnits(5, 5);
            FUZZ_CHECK(!error.isValid() || !bound.isValid() || error <= bound + Decimal::fromUnits(1, 12));
        }
    }
    FUZZ_CHECK(!(Decimal::notANumber() == Decimal::notANumber()));
    FUZZ_CHECK(!(*a + Decimal::notANumber()).isValid());
    return 0;
}
