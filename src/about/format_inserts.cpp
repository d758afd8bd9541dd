// The system's numbered inserts, formatted with the C library's printf for
// each conversion.
#include "about/format_inserts.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace rw {
namespace {

// The inserts as the system hands them out: a number asks for that insert,
// -1 for the one after the highest taken so far (a '*' has taken the
// numbered one).
class InsertList {
public:
    explicit InsertList(std::span<const Insert> inserts) : inserts_(inserts) {}

    const Insert* Take(int number)
    {
        if (number == -1) {
            number = last_ + 1;
        }
        if (number < 1 || static_cast<std::size_t>(number) > inserts_.size()) {
            return nullptr;
        }
        if (number > last_) {
            last_ = number;
        }
        return &inserts_[static_cast<std::size_t>(number) - 1];
    }

private:
    std::span<const Insert> inserts_;
    int last_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// printf of one value into text; false when it gives more than limit
// characters or fails.
template <typename Value>
bool AppendPrintf(std::string& text, const std::string& printfFormat, Value value, std::size_t limit)
{
    std::vector<char> buffer(limit + 1);
    const int n = std::snprintf(buffer.data(), buffer.size(), printfFormat.c_str(), value);
    if (n < 0 || static_cast<std::size_t>(n) > limit) {
        return false;
    }
    text.append(buffer.data(), static_cast<std::size_t>(n));
    return true;
}

// One insert from just after its number; false when it cannot be formatted.
bool AppendInsert(std::string& text, const char*& f, int number, InsertList& inserts,
                  std::size_t limit)
{
    if (*f != '!') {
        const Insert* insert = inserts.Take(number);
        if (insert == nullptr || insert->text == nullptr) {
            return false;
        }
        text += insert->text;
        return true;
    }
    ++f;
    std::string printfFormat = "%";
    // A width or precision wider than the buffer cannot fit: printf need
    // not pad it out first.
    unsigned long long width = 0;
    unsigned long long precision = 0;
    const auto takeStar = [&](unsigned long long& value) {
        const Insert* star = inserts.Take(number);
        if (star == nullptr || star->text != nullptr) {
            return false;
        }
        value = static_cast<unsigned>(star->number);
        printfFormat += std::to_string(value);
        number = -1;
        ++f;
        return true;
    };
    const auto takeDigits = [&](unsigned long long& value) {
        for (; IsDigit(*f); ++f) {
            printfFormat += *f;
            value = value > limit ? value : value * 10 + static_cast<unsigned>(*f - '0');
        }
    };
    // printf's order: flags, then one width, '*' or digits. A flag or a
    // second width after the width would make a conversion printf does not
    // know, which it may print as it stands or not at all.
    while (*f != '\0' && std::strchr("0+- #", *f) != nullptr) {
        printfFormat += *f++;
    }
    if (*f == '*') {
        if (!takeStar(width)) {
            return false;
        }
    } else {
        takeDigits(width);
    }
    if (*f == '.') {
        printfFormat += *f++;
        if (*f == '*') {
            if (!takeStar(precision)) {
                return false;
            }
        } else {
            takeDigits(precision);
        }
    }
    if (width > limit) {
        return false;
    }
    const Insert* insert = inserts.Take(number);
    if (insert == nullptr) {
        return false;
    }
    // A long is as wide as an int where the system formats, so 'l' changes nothing.
    char length = '\0';
    if (*f == 'h' || *f == 'l') {
        length = *f++;
    }
    const char conversion = *f;
    if (conversion == '\0' || f[1] != '!') {
        return false;
    }
    f += 2;
    if (conversion == 's' && length != 'l') {
        return insert->text != nullptr && AppendPrintf(text, printfFormat + 's', insert->text, limit);
    }
    if (insert->text != nullptr) {
        return false;
    }
    if (conversion == 'c' && length != 'l') {
        // The system makes a text of the character, and formats that.
        const char character[2] = {static_cast<char>(insert->number), '\0'};
        return AppendPrintf(text, printfFormat + 's', character, limit);
    }
    if (precision > limit) {
        return false;
    }
    if (length == 'h') {
        printfFormat += 'h';
    }
    if (conversion == 'd' || conversion == 'i') {
        return AppendPrintf(text, printfFormat + conversion, static_cast<int>(insert->number), limit);
    }
    if (std::strchr("uoxX", conversion) != nullptr) {
        return AppendPrintf(text, printfFormat + conversion, static_cast<unsigned>(insert->number), limit);
    }
    return false;
}

}  // namespace

std::size_t FormatInserts(const char* format, char* out, std::size_t size,
                          std::span<const Insert> inserts)
{
    if (out == nullptr || size == 0) {
        return 0;
    }
    out[0] = '\0';
    InsertList list(inserts);
    std::string text;
    const char* f = format;
    while (*f != '\0') {
        if (text.size() >= size) {
            return 0;
        }
        const char c = *f++;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && *f == '\n') {
                ++f;
            }
            text += "\r\n";
            continue;
        }
        if (c != '%') {
            text += c;
            continue;
        }
        const char what = *f;
        if (what == '\0') {
            return 0;
        }
        if (what >= '1' && what <= '9') {
            int number = what - '0';
            ++f;
            if (IsDigit(*f)) {
                number = number * 10 + (*f++ - '0');
            }
            if (!AppendInsert(text, f, number, list, size)) {
                return 0;
            }
            continue;
        }
        ++f;
        if (what == '0') {
            break;
        }
        text += what == 'n' ? "\r\n" : what == 'r' ? "\r" : what == 't' ? "\t" : std::string(1, what);
    }
    if (text.empty() || text.size() >= size) {
        return 0;
    }
    std::memcpy(out, text.data(), text.size() + 1);
    return text.size();
}

}  // namespace rw
