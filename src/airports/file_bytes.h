// A file's bytes read whole into memory of their own. Large ones go into
// huge pages where the system has them: the airport data then costs one page
// fault where ordinary pages would cost hundreds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "airports/airport_data.h"

namespace rw {

class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string_view bytes);
    ~FileBytes() { Release(); }
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::string_view View() const { return {data_, size_}; }
    std::size_t size() const { return size_; }

    // Reads the file at path whole; expectedSize, when known, spares
    // growing the memory. Nothing is kept on a failure.
    [[nodiscard]] WholeRead Read(const char* path, std::uint64_t expectedSize);

private:
    // Room for capacity bytes, the bytes held kept; false without memory.
    [[nodiscard]] bool Reserve(std::size_t capacity);
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    void* mapping_ = nullptr;  // the huge-page mapping data_ lies in, if any
    std::size_t mappingSize_ = 0;
};

}  // namespace rw
