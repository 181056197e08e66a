/*
 * Reads a whole regular file into memory under a size cap, and replaces a file by writing a
 * uniquely named temporary file in the target's folder, syncing and closing it, then renaming it
 * over the target. CFileDescriptor owns one descriptor so every early return closes it, and
 * WriteAll keeps writing until the span is used up. HasFileExtension compares only the last path
 * component, ignoring ASCII case.
 */
#include "model/stored_file.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A negative value means no descriptor is held, so a failed open needs no special handling at
// destruction, and after Close the destructor has nothing left to do.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    ~CFileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    int Get() const { return m_fd; }
    // Closing can report a delayed write error, so its result counts.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// A short write only advances the span and the loop writes the rest; a call interrupted by a
// signal is retried. Any other error returns false, and part of the data may already be written.
bool WriteAll(int fd, std::span<const BYTE> bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

StoredFileRead ReadStoredFile(const std::string& path, std::size_t limit, std::vector<BYTE>& data)
{
    CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return StoredFileRead::CannotOpen;
    struct stat info {};
    // Only regular files are accepted, so a directory or device at the path is reported as
    // CannotOpen.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return StoredFileRead::CannotOpen;
    // The measured size is checked first, so an oversized file is refused without reading any of
    // it.
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        return StoredFileRead::TooLarge;

    std::vector<BYTE> bytes;
    BYTE chunk[16384];
    for (;;) {
        const ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return StoredFileRead::CannotOpen;
        }
        if (n == 0)
            break;
        // The file may have grown since it was measured.
        if (bytes.size() + static_cast<std::size_t>(n) > limit)
            return StoredFileRead::TooLarge;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    // The caller's vector is replaced only on success, so any failure leaves it as it was.
    data = std::move(bytes);
    return StoredFileRead::Read;
}

StoredFileWrite WriteStoredFile(const std::string& path, std::span<const BYTE> bytes)
{
    const std::size_t slash = path.rfind('/');
    // Keeping the temporary file in the target's folder keeps rename within one file system; a
    // path without a slash uses the working folder.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    // O_EXCL never takes over a file someone else made; a few names are
    // tried in case an earlier run left one behind.
    std::string temporary;
    int fd = -1;
    // For 'a/plan.DPT' in process 42, the first name tried is 'a/.plan.DPT.42-0.tmp'. Only EEXIST
    // moves on to the next name; any other open failure stops at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return StoredFileWrite::CannotCreate;
    CFileDescriptor file(fd);

    // A replaced file keeps the permissions its owner gave it.
    struct stat existing {};
    // When no regular file exists at the target, the new file keeps the mode open gave it, 0666
    // less the umask.
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(file.Get(), existing.st_mode & 07777);

    // fsync runs before the rename, so the data is on disk before the name points to it.
    const bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    // Close runs even after a failed write, so the descriptor is released, and an error from close
    // also counts as a failed write.
    if (!file.Close() || !written) {
        ::unlink(temporary.c_str());
        return StoredFileWrite::WriteFailed;
    }
    // On failure the temporary file is removed and the old target stays in place.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return StoredFileWrite::CannotReplace;
    }
    return StoredFileWrite::Written;
}

// For 'dir.DPT/plan' only 'plan' is checked, so '.DPT' gives false; an empty extension gives true.
bool HasFileExtension(const std::string& path, std::string_view extension)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.size() < extension.size())
        return false;
    const std::string_view tail = name.substr(name.size() - extension.size());
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < extension.size(); ++i)
        if (upper(tail[i]) != upper(extension[i]))
            return false;
    return true;
}
