// File bytes in memory of their own.
#include "airports/file_bytes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace rw {
namespace {

#if defined(__linux__)
// Huge-page size used both to round a mapping's length and to align its start.
constexpr std::size_t kHugePage = 2 * 1024 * 1024;
#endif

}  // namespace

FileBytes::FileBytes(std::string_view bytes)
{
    // An empty view or a failed reservation leaves the object empty, with size 0 and no memory.
    if (!bytes.empty() && Reserve(bytes.size())) {
        std::memcpy(data_, bytes.data(), bytes.size());
        size_ = bytes.size();
    }
}

// The source is left with null pointers and zero sizes, so its destructor releases nothing.
FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), mapping_(std::exchange(other.mapping_, nullptr)),
      mappingSize_(std::exchange(other.mappingSize_, 0))
{
}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept
{
    if (this != &other) {
        // This object's own memory is freed first, then the other's is taken over.
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        mapping_ = std::exchange(other.mapping_, nullptr);
        mappingSize_ = std::exchange(other.mappingSize_, 0);
    }
    return *this;
}

void FileBytes::Release()
{
#if defined(__linux__)
    // A non-null mapping means data_ lies inside it at an aligned offset, so the whole mapping is
    // unmapped; only memory from new[] goes to delete[].
    if (mapping_ != nullptr) {
        ::munmap(mapping_, mappingSize_);
    } else
#endif
    {
        delete[] data_;
    }
    data_ = nullptr;
    mapping_ = nullptr;
    size_ = capacity_ = mappingSize_ = 0;
}

bool FileBytes::Reserve(std::size_t capacity)
{
    if (capacity <= capacity_) {
        return true;
    }
    char* data = nullptr;
    void* mapping = nullptr;
    std::size_t mappingSize = 0;
#if defined(__linux__)
    // Whole huge pages, aligned to their size: the first touch of each
    // brings in all of it at once.
    if (capacity >= kHugePage / 2 && capacity <= std::numeric_limits<std::size_t>::max() / 4) {
        // Example: a request of 3 MiB rounds to pages = 4 MiB, and the mapping is 6 MiB. The spare
        // page guarantees that an aligned 4 MiB run fits wherever mmap places the mapping.
        const std::size_t pages = (capacity + kHugePage - 1) / kHugePage * kHugePage;
        mappingSize = pages + kHugePage;
        mapping = ::mmap(nullptr, mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                         -1, 0);
        if (mapping == MAP_FAILED) {
            mapping = nullptr;
        } else {
            const auto at = reinterpret_cast<std::uintptr_t>(mapping);
            data = reinterpret_cast<char*>((at + kHugePage - 1) / kHugePage * kHugePage);
            // A hint: without huge pages the memory is ordinary.
            (void)::madvise(data, pages, MADV_HUGEPAGE);
            // Capacity becomes the rounded size, so later requests up to it return early at the
            // top.
            capacity = pages;
        }
    }
#endif
    if (data == nullptr) {
        data = new (std::nothrow) char[capacity];
        if (data == nullptr) {
            return false;
        }
    }
    // Held bytes are copied before Release frees the old memory. The size is saved because Release
    // zeroes it.
    if (size_ > 0) {
        std::memcpy(data, data_, size_);
    }
    const std::size_t size = size_;
    Release();
    data_ = data;
    size_ = size;
    capacity_ = capacity;
    mapping_ = mapping;
    mappingSize_ = mappingSize;
    return true;
}

WholeRead FileBytes::Read(const char* path, std::uint64_t expectedSize)
{
    Release();
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return WholeRead::OpenFailed;
    }
    std::setvbuf(file, nullptr, _IONBF, 0);
    WholeRead result = WholeRead::Done;
    // One more than expected, so that a file of the expected size is seen to
    // end in one read; a file that grew meanwhile is read on.
    std::size_t chunk = static_cast<std::size_t>(
        std::min<std::uint64_t>(expectedSize, std::numeric_limits<std::size_t>::max() / 4) + 1);
    chunk = std::max<std::size_t>(chunk, 64 * 1024);
    for (;;) {
        // Each round grows the buffer by chunk; the bound keeps size_ + chunk from overflowing.
        // Example: expectedSize 1000 gives chunk 1001, raised to 65536.
        if (size_ > std::numeric_limits<std::size_t>::max() / 4 - chunk || !Reserve(size_ + chunk)) {
            // A file larger than the memory can hold cannot be read.
            result = WholeRead::ReadFailed;
            break;
        }
        // Reads as much as fits; a short read means end of file or an error.
        const std::size_t got = std::fread(data_ + size_, 1, capacity_ - size_, file);
        size_ += got;
        // A completely filled buffer may not be the end, so the loop grows and reads again.
        if (size_ < capacity_) {
            if (std::ferror(file)) {
                result = WholeRead::ReadFailed;
            }
            break;
        }
    }
    std::fclose(file);
    if (result != WholeRead::Done) {
        Release();
    }
    return result;
}

}  // namespace rw
