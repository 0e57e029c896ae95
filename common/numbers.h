#pragma once
// Numbers as the children see them, and the one parser for what they type.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace rekenbord {

// The line break of the windows' texts (carriage return and line feed), and
// lines joined by it, with none after the last.
inline const QString regel = QStringLiteral("\r\n");
inline QString regels(const QStringList& lines) { return lines.join(regel); }

// A whole number as text: its digits, a minus sign if negative, no blank.
inline QString tekst(long long n) { return QString::number(n); }

// A typed number. Digits beyond what fits are not lost: `tooLarge` says the
// value is bigger than any answer the program can ask, so it never equals one.
struct TypedNumber {
    std::int64_t value = 0;   // saturated at the int64 limits
    bool tooLarge = false;    // the typed magnitude did not fit in 32 bits
    bool operator==(long long expected) const { return !tooLarge && value == expected; }
};

// Reads typed text as a whole number: optional blanks around it, an optional
// sign, then at least one digit 0-9 and nothing else. Anything else (also the
// empty text) is not a number. Never throws, wraps or overflows.
std::optional<TypedNumber> leesGetal(QStringView text);

inline bool isGetal(QStringView text) { return leesGetal(text).has_value(); }

} // namespace rekenbord
