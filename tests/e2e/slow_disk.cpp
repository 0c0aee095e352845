// Preloaded into a receiver to make its disk slow: every write() or splice() into a file
// under SLOW_DISK_DIR takes as long as SLOW_DISK_BYTES_PER_S allows. Other writes
// (sockets, the terminal) pass untouched.
#include <dlfcn.h>
#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {
using WriteFunction = ssize_t (*)(int, const void *, size_t);
using SpliceFunction = ssize_t (*)(int, loff_t *, int, loff_t *, size_t, unsigned int);

bool isUnderSlowDir(int fd, const char *dir)
{
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return std::strncmp(path, dir, std::strlen(dir)) == 0;
}

// Waits as long as writing size bytes to fd takes on the slow disk.
void waitForDisk(int fd, size_t size)
{
    static const char *dir = std::getenv("SLOW_DISK_DIR");
    static const double bytesPerSecond = std::getenv("SLOW_DISK_BYTES_PER_S")
        ? std::atof(std::getenv("SLOW_DISK_BYTES_PER_S"))
        : 8.0 * 1024 * 1024;
    if (dir && fd > 2 && size > 0 && isUnderSlowDir(fd, dir)) {
        const double seconds = double(size) / bytesPerSecond;
        timespec pause {};
        pause.tv_sec = time_t(seconds);
        pause.tv_nsec = long((seconds - double(pause.tv_sec)) * 1e9);
        ::nanosleep(&pause, nullptr);
    }
}
} // namespace

extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    static const auto realWrite = reinterpret_cast<WriteFunction>(::dlsym(RTLD_NEXT, "write"));
    waitForDisk(fd, size);
    return realWrite(fd, data, size);
}

extern "C" ssize_t splice(
    int in, loff_t *inOffset, int out, loff_t *outOffset, size_t size, unsigned int flags)
{
    static const auto realSplice = reinterpret_cast<SpliceFunction>(::dlsym(RTLD_NEXT, "splice"));
    waitForDisk(out, size);
    return realSplice(in, inOffset, out, outOffset, size, flags);
}
