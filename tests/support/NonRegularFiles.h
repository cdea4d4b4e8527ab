#pragma once
// Paths that name something other than a regular file, made inside a test's own folder so that
// nothing real is at stake when a fault would replace them.
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace sv::test {

// A named pipe: opening it to read blocks until a writer comes.
inline bool MakePipe(const std::string& path) {
    return ::mkfifo(path.c_str(), 0644) == 0;
}

// A character device like /dev/null; false where the system lets no device node be made.
inline bool MakeDeviceNode(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

} // namespace sv::test
