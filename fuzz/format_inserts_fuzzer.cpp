// The numbered inserts of the About box's texts, formatted as the system's
// message formatter formats them.
//
// The input: two bytes, little-endian, give the output buffer's size (modulo
// 1025); the rest is cut at zero bytes into the format and then up to 99
// inserts. An insert that starts with "#" is the number after it (decimal,
// or hexadecimal after "0x", as strtoll reads it), any other is a text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "about/format_inserts.h"
#include "fuzz_support.h"

namespace {

// A buffer large enough for any text that can fit the small one.
constexpr std::size_t kLargeSize = 1 << 16;

struct Formatted {
    std::size_t length;
    std::string text;
};

Formatted Format(const std::string& format, std::size_t size,
                 const std::vector<rw::Insert>& inserts)
{
    // Exactly size bytes, so that a write past them is caught.
    std::vector<char> out(size);
    const std::size_t length = rw::FormatInserts(format.c_str(), out.data(), size, inserts);
    if (size == 0) {
        rw::fuzz::Check(length == 0, "nothing fits no buffer");
        return {0, {}};
    }
    rw::fuzz::Check(length < size, "the text fits with its terminating zero");
    rw::fuzz::Check(std::strlen(out.data()) == length, "the answer is the text's length");
    return {length, std::string(out.data(), length)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const std::size_t outSize = (data[0] | static_cast<std::size_t>(data[1]) << 8) % 1025;
    const std::string_view rest = rw::fuzz::AsText(data + 2, size - 2);

    std::vector<std::string> pieces;
    for (std::size_t start = 0; pieces.size() < 100;) {
        const std::size_t zero = rest.find('\0', start);
        pieces.emplace_back(rest.substr(start, zero - start));
        if (zero == std::string_view::npos) {
            break;
        }
        start = zero + 1;
    }
    std::vector<rw::Insert> inserts;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (!piece.empty() && piece[0] == '#') {
            inserts.emplace_back(std::strtoll(piece.c_str() + 1, nullptr, 0));
        } else {
            inserts.emplace_back(piece.c_str());
        }
    }

    const Formatted small = Format(pieces[0], outSize, inserts);
    // Only whether the text fits may depend on the buffer's size.
    const Formatted large = Format(pieces[0], kLargeSize, inserts);
    if (outSize > 0) {
        if (large.length != 0 && large.length < outSize) {
            rw::fuzz::Check(small.text == large.text, "the same text in a larger buffer");
        } else {
            rw::fuzz::Check(small.length == 0, "a text that does not fit gives nothing");
        }
    }
    return 0;
}
