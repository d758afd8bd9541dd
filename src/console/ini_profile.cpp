// INI reading and writing for the command-line program.
#include "console/ini_profile.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/replacing_file.h"
#include "common/file_kind.h"
#include "common/paths.h"
#include "common/same_name.h"

namespace rw {
namespace {

constexpr std::size_t kValueLimit = 259;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// One line of the file as read, without its line end.
struct Line {
    enum class Kind { Section, Entry, Other } kind = Kind::Other;
    std::string text;
    std::string name;   // section or key name, trimmed
    std::string value;  // trimmed
    bool hasValue = false;
};

namespace {

Line Classify(std::string text)
{
    Line line;
    const std::string_view body = Trim(text);
    if (!body.empty() && body.front() == '[') {
        const std::size_t close = body.find(']');
        line.kind = Line::Kind::Section;
        line.name = Trim(body.substr(1, close == std::string_view::npos ? std::string_view::npos
                                                                       : close - 1));
    } else if (!body.empty()) {
        line.kind = Line::Kind::Entry;
        const std::size_t equals = body.find('=');
        line.name = Trim(body.substr(0, equals));
        if (equals != std::string_view::npos) {
            line.hasValue = true;
            line.value = Trim(body.substr(equals + 1));
        }
    }
    line.text = std::move(text);
    return line;
}

}  // namespace

struct IniFile {
    std::vector<Line> lines;
    std::string lineEnd = "\r\n";
    bool lastLineEnded = true;
};

namespace {

bool Load(const std::string& path, IniFile& file)
{
    // A folder or a FIFO in the file's place reads as no file at all.
    if (!IsRegularFile(path.c_str())) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t firstEnd = all.find('\n');
    if (firstEnd != std::string::npos) {
        file.lineEnd = (firstEnd > 0 && all[firstEnd - 1] == '\r') ? "\r\n" : "\n";
    }
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        const bool ended = end != std::string::npos;
        if (!ended) {
            end = all.size();
        }
        std::string text = all.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        file.lines.push_back(Classify(std::move(text)));
        file.lastLineEnded = ended;
        start = end + 1;
    }
    return true;
}

// Index of the section's header line, or lines.size() when there is none.
std::size_t FindSection(const IniFile& file, std::string_view section)
{
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        if (file.lines[i].kind == Line::Kind::Section && SameNameIgnoringCase(file.lines[i].name, section)) {
            return i;
        }
    }
    return file.lines.size();
}

// Index of the key's line inside the section starting at header, or npos.
std::size_t FindKey(const IniFile& file, std::size_t header, std::string_view key)
{
    for (std::size_t i = header + 1; i < file.lines.size(); ++i) {
        const Line& line = file.lines[i];
        if (line.kind == Line::Kind::Section) {
            break;
        }
        if (line.kind == Line::Kind::Entry && SameNameIgnoringCase(line.name, key)) {
            return i;
        }
    }
    return std::string::npos;
}

// A value in matching quotes is read without them.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Written beside the file and renamed over it, so the old file stays whole
// until the new one is complete and on the disk.
bool Save(System& system, const std::string& path, const IniFile& file)
{
    std::string all;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        all += file.lines[i].text;
        if (i + 1 != file.lines.size() || file.lastLineEnded) {
            all += file.lineEnd;
        }
    }
    ReplacingFile out(system);
    // Appended, not added: GCC 12 warns wrongly of overlapping copies in
    // "~" + std::string(...) at -O3.
    std::string prefix = "~";
    prefix += FileNamePart(path);
    prefix += '.';
    return out.Create(path, prefix) && out.Write(all.data(), all.size()) && out.Commit();
}

}  // namespace

int ProfileInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        const char p = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        base = p == 'x' ? 16 : p == 'o' ? 8 : p == 'b' ? 2 : 10;
        if (base != 10) {
            i += 2;
        }
    }
    unsigned value = 0;  // wraps like the 32-bit result of the system's conversion
    for (; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'z') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else {
            break;
        }
        if (digit >= base) {
            break;
        }
        value = value * base + digit;
    }
    return static_cast<int>(negative ? 0u - value : value);
}

IniProfile::IniProfile(std::string path, System& system)
    : path_(std::move(path)), system_(system), cache_(std::make_unique<IniFile>())
{
}

IniProfile::~IniProfile() = default;

const IniFile& IniProfile::Current()
{
    FileStamp now;
    const bool exists = system_.ReadFileStamp(path_.c_str(), now);
    if (!cached_ || exists != exists_ || !(now == stamp_)) {
        *cache_ = IniFile();
        // A file that cannot be read now reads as none, and is tried again
        // at the next read.
        cached_ = Load(path_, *cache_) || !exists;
        exists_ = exists;
        stamp_ = now;
    }
    return *cache_;
}

std::string IniProfile::ReadString(std::string_view section, std::string_view key,
                                   std::string_view defaultValue)
{
    const IniFile& file = Current();
    std::string value;
    bool found = false;
    {
        const std::size_t header = FindSection(file, section);
        if (header < file.lines.size()) {
            const std::size_t at = FindKey(file, header, key);
            if (at != std::string::npos) {
                found = true;
                value = Unquote(file.lines[at].value);
            }
        }
    }
    if (!found) {
        // Trailing blanks of a default are dropped, as the system does.
        while (!defaultValue.empty() && defaultValue.back() == ' ') {
            defaultValue.remove_suffix(1);
        }
        value = defaultValue;
    }
    if (value.size() > kValueLimit) {
        value.resize(kValueLimit);
    }
    return value;
}

int IniProfile::ReadInt(std::string_view section, std::string_view key, int defaultValue)
{
    const std::string text = ReadString(section, key, "");
    return text.empty() ? defaultValue : ProfileInteger(text);
}

bool IniProfile::Keep(const IniFile& file)
{
    if (!Save(system_, path_, file)) {
        return false;
    }
    *cache_ = file;
    stamp_ = FileStamp();
    exists_ = system_.ReadFileStamp(path_.c_str(), stamp_);
    cached_ = exists_;
    return true;
}

bool IniProfile::WriteString(std::string_view section, std::string_view key,
                             std::string_view value)
{
    // A line break in a name or value would change the file's structure.
    for (const std::string_view part : {section, key, value}) {
        if (part.find_first_of("\r\n") != std::string_view::npos) {
            return false;
        }
    }
    IniFile file = Current();

    std::string entry(key);
    entry += '=';
    entry += value;

    std::size_t header = FindSection(file, section);
    if (header == file.lines.size()) {
        std::string heading = "[";
        heading += section;
        heading += ']';
        file.lines.push_back(Classify(heading));
        file.lines.push_back(Classify(entry));
        file.lastLineEnded = true;
        return Keep(file);
    }
    const std::size_t at = FindKey(file, header, key);
    if (at != std::string::npos) {
        // The key keeps the spelling it has in the file.
        file.lines[at] = Classify(file.lines[at].name + "=" + std::string(value));
        return Keep(file);
    }
    // A new key goes after the section's last entry.
    std::size_t insertAt = header + 1;
    for (std::size_t i = header + 1; i < file.lines.size(); ++i) {
        if (file.lines[i].kind == Line::Kind::Section) {
            break;
        }
        if (file.lines[i].kind == Line::Kind::Entry) {
            insertAt = i + 1;
        }
    }
    if (insertAt == file.lines.size()) {
        file.lastLineEnded = true;
    }
    file.lines.insert(file.lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Classify(entry));
    return Keep(file);
}

}  // namespace rw
