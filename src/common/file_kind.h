// Whether a path names a regular file. A FIFO, a device or a folder is
// none: opening one could wait for a writer, and reading it never end.
#pragma once

#include <sys/stat.h>

namespace rw {

inline bool IsRegularFile(const char* path)
{
    struct stat status;
    return path != nullptr && ::stat(path, &status) == 0 && (status.st_mode & S_IFMT) == S_IFREG;
}

}  // namespace rw
