#include "fileio/RegularFileRead.h"

#include "fileio/SystemErrorReason.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

namespace korvane {
namespace {

struct KeptInput {
    std::string path;
    unsigned long long device;
    unsigned long long inode;
};

struct KeptInputs {
    std::mutex mutex;
    std::vector<KeptInput> files;
};

// Follows symbolic links, and is false when nothing can be reached at the path.
bool names(const std::string& path, unsigned long long device, unsigned long long inode) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

KeptInputs& keptInputs() {
    static KeptInputs inputs;
    return inputs;
}

[[noreturn]] void fail(int error) { throw FileReadError(systemErrorReason(error, FileAccess::read)); }

void requireRegularFile(const struct stat& st, std::string_view what) {
    if (S_ISDIR(st.st_mode)) fail(EISDIR);
    if (!S_ISREG(st.st_mode)) {
        throw FileReadError("它是" + std::string(specialFileKind(st.st_mode)) + "，不是" + std::string(what));
    }
}

}  // namespace

RegularFile::RegularFile(const std::string& path, std::string_view what) : path_(path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) fail(errno);
    requireRegularFile(st, what);
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) fail(errno);
    // The destructor does not run when a constructor throws, so a failure from here on must close
    // the descriptor first; errno is saved because close may change it.
    if (fstat(fd_, &st) != 0) {
        const int error = errno;
        close(fd_);
        fail(error);
    }
    if (!S_ISREG(st.st_mode)) close(fd_);
    requireRegularFile(st, what);
    size_ = static_cast<std::size_t>(st.st_size);
    device_ = st.st_dev;
    inode_ = st.st_ino;
}

RegularFile::~RegularFile() { close(fd_); }

// Not const, whatever clang-tidy sees: a read moves the open file's offset,
// which is this object's state though it lies in the kernel.
// NOLINTNEXTLINE(readability-make-member-function-const)
std::size_t RegularFile::readSome(std::string& bytes, std::size_t count) {
    const std::size_t used = bytes.size();
    bytes.resize(used + count);
    for (;;) {
        const ssize_t n = read(fd_, bytes.data() + used, count);
        if (n >= 0) {
            bytes.resize(used + static_cast<std::size_t>(n));
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            const int error = errno;
            // Drops the unfilled tail, so the caller's earlier bytes survive the throw.
            bytes.resize(used);
            fail(error);
        }
    }
}

std::optional<std::string> RegularFile::readAll(std::size_t limit) {
    if (size_ > limit) return std::nullopt;
    std::string bytes;
    // The size seen at the open, plus one byte to see the end (or growth).
    bytes.reserve(size_ + 1);
    constexpr std::size_t chunk = 65536;
    for (;;) {
        // Within the reserved room, so that the string never doubles at the end.
        const std::size_t room = bytes.capacity() - bytes.size();
        // With limit 10 and 10 bytes held, this asks for 1 more: getting it proves the file too
        // long, while 0 means an exact fit. A request for 0 bytes would look like the end.
        if (readSome(bytes, std::min({room == 0 ? chunk : room, chunk, limit + 1 - bytes.size()})) == 0) break;
        if (bytes.size() > limit) return std::nullopt;
    }
    return bytes;
}

void keepAsInput(const RegularFile& file) {
    KeptInputs& inputs = keptInputs();
    const std::lock_guard lock(inputs.mutex);
    inputs.files.push_back({file.path(), file.device(), file.inode()});
}

// A symbolic or hard link to an input matches too, since device and inode are compared; an
// unreachable path matches nothing.
bool isKeptInput(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    KeptInputs& inputs = keptInputs();
    const std::lock_guard lock(inputs.mutex);
    // An input deleted since, or replaced by a save, no longer holds its inode,
    // which a new file may then reuse: only an input still at its path counts.
    return std::any_of(inputs.files.begin(), inputs.files.end(), [&](const KeptInput& kept) {
        return kept.device == st.st_dev && kept.inode == st.st_ino && names(kept.path, kept.device, kept.inode);
    });
}

}  // namespace korvane
