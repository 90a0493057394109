#include "fileio/FileReplacement.h"

#include "fileio/SystemErrorReason.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace korvane {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& action, const std::string& path, const std::string& reason) {
    throw FileSaveError(action + "“" + path + "”：" + reason);
}

[[noreturn]] void fail(const std::string& action, const std::string& path, int error) {
    fail(action, path, systemErrorReason(error, FileAccess::write));
}

void writeAll(int fd, std::string_view contents, const std::string& target) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("写入失败", target, errno);
        }
        written += static_cast<std::size_t>(n);
    }
}

// The regular file a save really replaces: the end of a symbolic link, not the
// link, even when that file does not exist yet. (weakly_canonical alone stops
// at a dangling link and would have the save rename a file over the link.)
std::string resolveTarget(const std::string& path) {
    constexpr int maxLinks = 40;  // as the kernel follows before ELOOP
    fs::path target = path;
    for (int links = 0;; ++links) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        if (links == maxLinks) fail("无法解析链接", path, ELOOP);
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) fail("无法解析链接", path, ec.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    if (target == path) return path;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) fail("无法解析链接", path, ec.value());
    return resolved.string();
}

// A hidden name beside the target, made of its name, the process and a
// counter, and cut short so that it stays within the limit of a file name
// however long the target's name is.
std::string temporaryName(const std::string& targetName, unsigned counter) {
    const std::string suffix = '.' + std::to_string(getpid()) + '.' + std::to_string(counter) + ".tmp";
    constexpr std::size_t nameMax = NAME_MAX;
    std::size_t keep = std::min(targetName.size(), nameMax - 1 - suffix.size());
    // Never split a UTF-8 character.
    while (keep > 0 && keep < targetName.size() && (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    return '.' + targetName.substr(0, keep) + suffix;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    void reset(int fd) { fd_ = fd; }
    // Closing can report a write error that write() did not.
    int closeNow() {
        const int rc = close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// The temporary files of the saves under way, for a signal handler to remove.
// A slot is claimed, filled, then published, so the handler only ever reads a
// complete name; it removes the file with unlinkat, which a handler may call.
// A save that finds every slot taken still runs, only without this cover.
struct CleanupSlot {
    enum State { free, filling, ready };
    std::atomic<int> state{free};
    int folder = -1;
    char name[NAME_MAX + 1] = {};
};

std::array<CleanupSlot, 256> cleanupSlots;

CleanupSlot* claimCleanup(int folder, const std::string& name) {
    for (CleanupSlot& slot : cleanupSlots) {
        int expected = CleanupSlot::free;
        if (!slot.state.compare_exchange_strong(expected, CleanupSlot::filling)) continue;
        slot.folder = folder;
        std::memcpy(slot.name, name.c_str(), name.size() + 1);
        slot.state.store(CleanupSlot::ready);
        return &slot;
    }
    return nullptr;
}

void releaseCleanup(CleanupSlot* slot) {
    if (slot) slot->state.store(CleanupSlot::free);
}

extern "C" void removeTemporaryFilesAndStop(int signal) {
    for (CleanupSlot& slot : cleanupSlots) {
        if (slot.state.load() == CleanupSlot::ready) unlinkat(slot.folder, slot.name, 0);
    }
    // SA_RESETHAND restored the default action: the signal ends the process
    // with its usual status once the handler returns.
    raise(signal);
}

// Removes the half-written file when a save fails; a completed save renamed it away.
class TemporaryFile {
public:
    TemporaryFile(int folder, const std::string& targetName, const std::string& target, bool replacing)
        : folder_(folder) {
        static std::atomic<unsigned> counter{0};
        for (;;) {
            name_ = temporaryName(targetName, counter++);
            // Known to the handler before it exists, so that no moment is left
            // in which an interrupt would leave it behind.
            cleanup_ = claimCleanup(folder_, name_);
            // 0666 before the umask, as for any new file the user saves.
            const int fd = openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                fd_.reset(fd);
                return;
            }
            const int error = errno;
            releaseCleanup(cleanup_);
            cleanup_ = nullptr;
            errno = error;
            if (errno == EEXIST) continue;
            name_.clear();
            if (replacing && (errno == EACCES || errno == EPERM)) {
                fail("无法保存", target,
                     "文件本身可以写入，但它所在的文件夹不能写入；安全保存需要在同一文件夹中先写一个临时文件，请让该文"
                     "件夹可写或另选位置");
            }
            fail("无法创建", target, errno);
        }
    }
    ~TemporaryFile() {
        if (!name_.empty()) unlinkat(folder_, name_.c_str(), 0);
        releaseCleanup(cleanup_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_.get(); }
    const std::string& name() const { return name_; }
    int closeFile() { return fd_.closeNow(); }
    void keep() { name_.clear(); }

private:
    int folder_;
    std::string name_;
    FileDescriptor fd_;
    CleanupSlot* cleanup_ = nullptr;
};

void replaceRegularFile(const std::string& target, const struct stat* old, std::string_view contents) {
    // A file the user may not write must not be replaced behind its back.
    if (old && access(target.c_str(), W_OK) != 0) fail("无法写入", target, errno);

    const fs::path targetPath(target);
    const std::string folderPath = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
    const std::string name = targetPath.filename().string();
    FileDescriptor folder(open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) fail("无法写入", target, errno);

    TemporaryFile file(folder.get(), name, target, old != nullptr);
    writeAll(file.fd(), contents, target);
    if (old) {
        // Only root may give a file away; anyone keeps the owner and group it has.
        struct stat made;
        if (fstat(file.fd(), &made) != 0) fail("写入失败", target, errno);
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) && geteuid() == 0 &&
            fchown(file.fd(), old->st_uid, old->st_gid) != 0) {
            fail("无法设置所有者", target, errno);
        }
        if (fchmod(file.fd(), old->st_mode & 07777) != 0) fail("无法设置权限", target, errno);
    }
    if (fsync(file.fd()) != 0) fail("写入失败", target, errno);
    if (file.closeFile() != 0) fail("写入失败", target, errno);
    if (renameat(folder.get(), file.name().c_str(), folder.get(), name.c_str()) != 0) fail("无法替换", target, errno);
    file.keep();
}

// A FIFO or a device is what it is: there is nothing to rename over it.
void writeThrough(const std::string& path, std::string_view contents) {
    FileDescriptor file(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) fail("无法写入", path, errno);
    struct stat st;
    if (fstat(file.get(), &st) != 0) fail("无法写入", path, errno);
    if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode)) fail("无法写入", path, "文件在保存过程中被换成了别的文件");
    writeAll(file.get(), contents, path);
    if (file.closeNow() != 0) fail("写入失败", path, errno);
}

}  // namespace

void replaceFileContents(const std::string& path, std::string_view contents, const ReplacementCheck& check) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) fail("无法写入", path, errno);
        replaceRegularFile(resolveTarget(path), nullptr, contents);
        return;
    }
    if (S_ISREG(st.st_mode)) {
        const std::string target = resolveTarget(path);
        if (check) check(target);
        replaceRegularFile(target, &st, contents);
    } else if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
        writeThrough(path, contents);
    } else if (S_ISDIR(st.st_mode)) {
        fail("无法写入", path, EISDIR);
    } else {
        fail("无法写入", path, "它是" + std::string(specialFileKind(st.st_mode)) + "，不能保存为文件");
    }
}

void removeTemporaryFilesOnInterrupt() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        // A signal the process was started to ignore (nohup) stays ignored.
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = removeTemporaryFilesAndStop;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace korvane
