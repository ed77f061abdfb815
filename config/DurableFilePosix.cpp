/*
 * Writes a buffer over the start of a file through open, pwrite, fsync and close, and reports
 * success only when all of them went through.
 */
#include "config/DurableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{
int OpenOrCreate(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    // O_EXCL: never replace a file that appeared since the first attempt.
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        // File offset and buffer position advance together: if 300 of 878 bytes went out, the next
        // call writes 578 at offset 300.
        ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}

DurableWriteResult WriteAtStartDurably(const std::string& utf8Path, const std::uint8_t* data,
                                       std::size_t size)
{
    int fd = OpenOrCreate(utf8Path);
    if (fd < 0)
        return DurableWriteResult::OpenFailed;
    bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
    // close stands before the && so that the descriptor is released even when the write or fsync
    // failed.
    ok = (::close(fd) == 0) && ok;
    return ok ? DurableWriteResult::Written : DurableWriteResult::WriteFailed;
}
