// printf without the C library's printf, for the conversions plans use.
#include "common/quick_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace rw {
namespace {

// What a conversion asks for: its flags, width and precision.
struct Field {
    // The flags as QuickFormat reads them from '-', '+', ' ' and '0' before the width.
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    std::size_t width = 0;
    int precision = -1;  // none given
};

// Appends into the caller's buffer of capacity bytes, never past it: each Put or Fill either
// writes all of its bytes or none and answers false, which QuickFormat turns into kNotQuick.
class Output {
public:
    Output(char* out, std::size_t capacity) : out_(out), capacity_(capacity) {}

    bool Put(const char* text, std::size_t size)
    {
        // Comparing with the room left, not used_ + size, cannot overflow, since used_ only grows
        // by amounts already checked to fit.
        if (size > capacity_ - used_) {
            return false;
        }
        std::memcpy(out_ + used_, text, size);
        used_ += size;
        return true;
    }
    bool Fill(char c, std::size_t count)
    {
        if (count > capacity_ - used_) {
            return false;
        }
        std::memset(out_ + used_, c, count);
        used_ += count;
        return true;
    }
    std::size_t Used() const { return used_; }

private:
    char* out_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

// A converted field: its sign (or none) and digits, padded to the width as
// printf pads, with zeros after the sign when zero is set.
bool PutField(Output& out, const Field& field, char sign, const char* body, std::size_t size)
{
    // Width 8, sign '-', body "3.50": length 5 and pad 3, giving "   -3.50", "-0003.50" with zero,
    // or "-3.50   " with left.
    const std::size_t length = size + (sign != '\0' ? 1 : 0);
    const std::size_t pad = field.width > length ? field.width - length : 0;
    // A '-' flag overrides '0', as in printf.
    const bool zeros = field.zero && !field.left;
    if (!field.left && !zeros && !out.Fill(' ', pad)) {
        return false;
    }
    if (sign != '\0' && !out.Put(&sign, 1)) {
        return false;
    }
    if (zeros && !out.Fill('0', pad)) {
        return false;
    }
    if (!out.Put(body, size)) {
        return false;
    }
    return !field.left || out.Fill(' ', pad);
}

// The fixed decimals of a magnitude by one multiplication and an integer,
// where the rounding cannot be in doubt: below 2^40 the product is within
// 2^-13 of the exact one, so a fraction farther than 2^-10 from a half
// rounds as the exact value does. Answers 0 for the rest (near a tie, too
// large, too many decimals), which to_chars then works out exactly.
std::size_t FixedByInteger(double magnitude, int precision, char* out)
{
    static constexpr std::uint64_t kPowers[] = {1,      10,      100,      1000,      10000,
                                                100000, 1000000, 10000000, 100000000, 1000000000};
    // Ten or more decimals are past the table of powers; to_chars handles them.
    if (precision >= static_cast<int>(std::size(kPowers))) {
        return 0;
    }
    const std::uint64_t power = kPowers[precision];
    const double scaled = magnitude * static_cast<double>(power);
    // Written as a negated comparison, this also sends a NaN product to to_chars.
    if (!(scaled < 0x1p40)) {
        return 0;
    }
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // A fraction at or within 2^-10 of a half, such as 2.675 at two decimals, is left to to_chars,
    // because the product alone cannot tell which way the exact value rounds.
    if (std::fabs(fraction - 0.5) <= 0x1p-10) {
        return 0;
    }
    // 3.14159 at two decimals gives scaled 314.159, whole 314 and fraction .159, so units is 314
    // and the text is "3.14".
    const std::uint64_t units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    // units / power is below 2^40, so at most 13 digits; the 24 bytes leave room for them.
    char* end = std::to_chars(out, out + 24, units / power).ptr;
    if (precision > 0) {
        *end++ = '.';
        std::uint64_t decimals = units % power;
        // Decimals are filled from the right so their leading zeros stay: 2.07 at two decimals
        // gives units 207 and decimals 7, written "07".
        for (int i = precision - 1; i >= 0; --i) {
            end[i] = static_cast<char>('0' + decimals % 10);
            decimals /= 10;
        }
        end += precision;
    }
    return static_cast<std::size_t>(end - out);
}

char SignOf(bool negative, const Field& field)
{
    // '-' outranks '+', which outranks ' '; with none of them the field has no sign.
    return negative ? '-' : field.plus ? '+' : field.space ? ' ' : '\0';
}

}  // namespace

// Copies plain text and "%%", reads the flags, width, precision and an 'l', and converts f (also
// as lf), d, s and c. Anything else, or a result that would not fit in capacity, answers
// kNotQuick. Otherwise it answers the bytes written, with no terminator added.
std::size_t QuickFormat(char* out, std::size_t capacity, const char* format, va_list args)
{
    Output output(out, capacity);
    const char* p = format;
    while (*p != '\0') {
        const char* percent = std::strchr(p, '%');
        const std::size_t plain =
            percent == nullptr ? std::strlen(p) : static_cast<std::size_t>(percent - p);
        if (!output.Put(p, plain)) {
            return kNotQuick;
        }
        if (percent == nullptr) {
            break;
        }
        p = percent + 1;
        if (*p == '%') {
            if (!output.Put("%", 1)) {
                return kNotQuick;
            }
            ++p;
            continue;
        }
        Field field;
        for (;; ++p) {
            if (*p == '-') {
                field.left = true;
            } else if (*p == '+') {
                field.plus = true;
            } else if (*p == ' ') {
                field.space = true;
            } else if (*p == '0') {
                field.zero = true;
            } else {
                break;
            }
        }
        for (; *p >= '0' && *p <= '9'; ++p) {
            field.width = field.width * 10 + static_cast<std::size_t>(*p - '0');
            // A width above capacity could never fit. Stopping here also keeps the width from
            // overflowing.
            if (field.width > capacity) {
                return kNotQuick;
            }
        }
        if (*p == '.') {
            field.precision = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p) {
                field.precision = field.precision * 10 + (*p - '0');
                // With at most 60 decimals, even the largest double's 309 whole digits, the point
                // and the decimals fit in the 400-byte digits buffer.
                if (field.precision > 60) {
                    return kNotQuick;
                }
            }
        }
        // 'l' is accepted only before 'f'; any other conversion after it answers kNotQuick below.
        const bool isLong = *p == 'l';
        if (isLong) {
            ++p;
        }
        const char conversion = *p;
        if (conversion == '\0') {
            return kNotQuick;
        }
        ++p;
        if (conversion == 'f') {
            const double value = va_arg(args, double);
            // Infinities and NaN are not printed here.
            if (!std::isfinite(value)) {
                return kNotQuick;
            }
            const int precision = field.precision < 0 ? 6 : field.precision;
            char digits[400];
            std::size_t size = FixedByInteger(std::fabs(value), precision, digits);
            if (size == 0) {
                // to_chars gives the exactly rounded digits, as printf does.
                const auto [end, error] =
                    std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                                  std::chars_format::fixed, precision);
                if (error != std::errc()) {
                    return kNotQuick;
                }
                size = static_cast<std::size_t>(end - digits);
            }
            // signbit keeps the '-' of -0.0 and of a negative value that rounds to zero, as printf
            // does.
            if (!PutField(output, field, SignOf(std::signbit(value), field), digits, size)) {
                return kNotQuick;
            }
        } else if (isLong) {
            return kNotQuick;
        } else if (conversion == 'd') {
            const int value = va_arg(args, int);
            // For %d a precision sets the fewest digits, which this code does not produce.
            if (field.precision >= 0) {
                return kNotQuick;
            }
            char digits[16];
            // Negating in unsigned arithmetic keeps INT_MIN defined: -2147483648 gives 2147483648.
            const unsigned magnitude =
                value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
            const auto [end, error] = std::to_chars(digits, digits + sizeof digits, magnitude);
            if (error != std::errc() || !PutField(output, field, SignOf(value < 0, field), digits,
                                                  static_cast<std::size_t>(end - digits))) {
                return kNotQuick;
            }
        } else if (conversion == 's' || conversion == 'c') {
            // Precision, '0', '+' and ' ' are not supported for %s and %c, so such a conversion
            // answers kNotQuick.
            if (field.precision >= 0 || field.zero || field.plus || field.space) {
                return kNotQuick;
            }
            char c = '\0';
            // %c points text at the one-byte c, so a single PutField call serves both conversions.
            const char* text = &c;
            std::size_t size = 1;
            if (conversion == 's') {
                text = va_arg(args, const char*);
                if (text == nullptr) {
                    return kNotQuick;
                }
                size = std::strlen(text);
            } else {
                c = static_cast<char>(va_arg(args, int));
            }
            if (!PutField(output, field, '\0', text, size)) {
                return kNotQuick;
            }
        } else {
            return kNotQuick;
        }
    }
    return output.Used();
}

}  // namespace rw
