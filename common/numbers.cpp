/*
 * Parses a child's typed text into a whole number, flagging a magnitude past the 32-bit limit
 * instead of overflowing.
 */
#include "common/numbers.h"

#include <limits>

namespace rekenbord {

std::optional<TypedNumber> leesGetal(QStringView text)
{
    QStringView t = text.trimmed();
    bool negative = false;
    if (!t.isEmpty() && (t.front() == u'+' || t.front() == u'-')) {
        negative = t.front() == u'-';
        t = t.mid(1);
    }
    // A bare sign fails.
    if (t.isEmpty())
        return std::nullopt;

    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    bool tooLarge = false;
    for (QChar c : t) {
        char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        if (!tooLarge) {
            magnitude = magnitude * 10 + (u - u'0');
            // Accumulation stops once past 2147483647, so magnitude peaks at most near 2147483647
            // × 10 + 9 and int64 never overflows; later digits are still checked.
            if (magnitude > limit)
                tooLarge = true;
        }
    }
    TypedNumber n;
    n.tooLarge = tooLarge;
    if (tooLarge)
        n.value = negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    else
        n.value = negative ? -magnitude : magnitude;
    return n;
}

} // namespace rekenbord
