#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

// A file that could not be opened or read; what() is the reason alone, for
// the caller to put after the file's name in its own message.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A regular file opened for reading. A FIFO would wait for a writer, and a
// device may never end or act on being opened, so anything else is refused
// before it is opened; O_NONBLOCK keeps a FIFO swapped in after that check
// from blocking until the second check refuses it. `what` names what the
// file should have been ("数据文件") in the refusal. Throws FileReadError.
class RegularFile {
public:
    RegularFile(const std::string& path, std::string_view what);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // The size when it was opened.
    std::size_t size() const { return size_; }
    // The device and inode, which name the file whatever path reached it.
    unsigned long long device() const { return device_; }
    unsigned long long inode() const { return inode_; }

    // Reads up to `count` bytes onto the end of `bytes`; 0 at the end of the file.
    std::size_t readSome(std::string& bytes, std::size_t count);
    // The whole file, or nothing when it holds more than `limit` bytes, which
    // is then never read past.
    std::optional<std::string> readAll(std::size_t limit);

private:
    std::string path_;
    int fd_ = -1;
    std::size_t size_ = 0;
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
};

// The files this process has read as its inputs (a design, a survey, a
// vehicle library): an output of the same run must not replace one, whatever
// path names it.
void keepAsInput(const RegularFile& file);
bool isKeptInput(const std::string& path);

}  // namespace korvane
