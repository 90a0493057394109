#include "fileio/FileReplacement.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The common reasons in the user's words; the rest as the system puts them.
std::string systemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "没有写入权限";
    case ENOENT: return "文件夹不存在";
    case ENOTDIR: return "路径中有一段不是文件夹";
    case EISDIR: return "同名的文件夹已存在";
    case ENOSPC: return "磁盘空间不足";
    case EDQUOT: return "超出磁盘配额";
    case EROFS: return "磁盘只读";
    case EFBIG: return "文件超出了允许的大小";
    default: return std::generic_category().message(error);
    }
}

[[noreturn]] void fail(const std::string& action, const std::string& path, int error) {
    throw FileSaveError(action + "“" + path + "”：" + systemReason(error));
}

// The file a save really replaces: the end of a symbolic link, not the link.
std::string resolveTarget(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) fail("无法解析链接", path, ec.value());
    return resolved.string();
}

// Removes the half-written file when a save fails; a completed save renamed it away.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) {
        static std::atomic<unsigned> counter{0};
        const fs::path targetPath(target);
        const fs::path dir = targetPath.has_parent_path() ? targetPath.parent_path() : fs::path(".");
        // Hidden, and named after the file and this process.
        std::string stem(1, '.');
        stem += targetPath.filename().string();
        stem += '.' + std::to_string(getpid()) + '.';
        for (;;) {
            path_ = (dir / (stem + std::to_string(counter++) + ".tmp")).string();
            // 0666 before the umask, as for any new file the user saves.
            fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) return;
            if (errno != EEXIST) fail("无法创建", target, errno);
        }
    }
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        if (!path_.empty()) unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closing can report a write error that write() did not.
    int closeFile() {
        const int rc = close(fd_);
        fd_ = -1;
        return rc;
    }
    void keep() { path_.clear(); }

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace

void replaceFileContents(const std::string& path, std::string_view contents) {
    const std::string target = resolveTarget(path);

    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (S_ISDIR(old.st_mode)) fail("无法写入", target, EISDIR);
        // A file the user may not write must not be replaced behind its back.
        if (access(target.c_str(), W_OK) != 0) fail("无法写入", target, errno);
    } else if (errno != ENOENT) {
        fail("无法写入", target, errno);
    }

    TemporaryFile file(target);
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = write(file.fd(), contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("写入失败", target, errno);
        }
        written += static_cast<std::size_t>(n);
    }
    if (replacing && fchmod(file.fd(), old.st_mode & 07777) != 0) fail("无法设置权限", target, errno);
    if (fsync(file.fd()) != 0) fail("写入失败", target, errno);
    if (file.closeFile() != 0) fail("写入失败", target, errno);
    if (rename(file.path().c_str(), target.c_str()) != 0) fail("无法替换", target, errno);
    file.keep();
}

}  // namespace korvane
