// The configuration file of the command-line program: an INI file read and
// written the way the Windows private-profile services treat it.
#pragma once

#include <memory>
#include <string>

#include "platform/profile.h"
#include "platform/system.h"

namespace rw {

struct IniFile;

// The file is read once and kept; every read checks its size, time and
// identity, and reads it again only when they changed.
class IniProfile : public Profile {
public:
    // system writes the file.
    IniProfile(std::string path, System& system);
    ~IniProfile() override;
    IniProfile(const IniProfile&) = delete;
    IniProfile& operator=(const IniProfile&) = delete;

    const std::string& Path() const { return path_; }

    int ReadInt(std::string_view section, std::string_view key, int defaultValue) override;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) override;
    // Rewrites the file with only this key changed; every other line stays
    // as it was. The new file replaces the old one in one step, once it is
    // on the disk; on any failure the old one stays as it was.
    [[nodiscard]] bool WriteString(std::string_view section, std::string_view key,
                                   std::string_view value) override;

private:
    // The file as it is now, read again when its stamp changed.
    const IniFile& Current();
    // Writes file in the file's place and keeps it as the file read.
    bool Keep(const IniFile& file);

    std::string path_;
    System& system_;
    std::unique_ptr<IniFile> cache_;
    bool exists_ = false;  // what the stamp says
    FileStamp stamp_;
    bool cached_ = false;
};

// The integer a profile value stands for: leading blanks, an optional sign,
// a 0x, 0o or 0b prefix, then digits up to the first other character.
int ProfileInteger(std::string_view text);

}  // namespace rw
