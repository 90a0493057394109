#include "cli/StandardStreams.h"

#include "fileio/SystemErrorReason.h"

#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace korvane::cli {

namespace {

class StandardOutputBuffer : public std::streambuf {
public:
    StandardOutputBuffer() : lineByLine_(isatty(STDOUT_FILENO) == 1) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

    int failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        if (lineByLine_ && traits_type::to_char_type(c) == '\n' && !drain()) return traits_type::eof();
        return c;
    }

    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const auto count = static_cast<std::size_t>(n);
        if (count > static_cast<std::size_t>(epptr() - pptr())) {
            // Too long for the room left: what is held, then this, straight out.
            if (!drain() || !writeAll(s, count)) return 0;
            return n;
        }
        std::memcpy(pptr(), s, count);
        pbump(static_cast<int>(n));
        if (lineByLine_ && std::memchr(s, '\n', count) != nullptr && !drain()) return 0;
        return n;
    }

    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return written;
    }

    // After a failure nothing more is written: the output is cut short.
    bool writeAll(const char* bytes, std::size_t count) {
        while (failure_ == 0 && count > 0) {
            const ssize_t written = write(STDOUT_FILENO, bytes, count);
            if (written < 0) {
                if (errno != EINTR) failure_ = errno;
                continue;
            }
            bytes += written;
            count -= static_cast<std::size_t>(written);
        }
        return failure_ == 0;
    }

    bool lineByLine_;
    int failure_ = 0;
    std::array<char, 65536> buffer_{};
};

StandardOutputBuffer* ownBuffer = nullptr;

}  // namespace

void useOwnStandardOutput() {
    // The iostreams then no longer go through stdio, which the checker does
    // not use; this also keeps them from replacing the buffer set below.
    std::ios::sync_with_stdio(false);
    // Never destroyed: std::cout is flushed at exit, after every static.
    ownBuffer = new StandardOutputBuffer;
    std::cout.rdbuf(ownBuffer);
}

int standardOutputFailure() { return ownBuffer ? ownBuffer->failure() : 0; }

int finishOutput(int status) {
    std::cout.flush();
    if (!std::cout) {
        // Only a failed write makes std::cout fail, and its buffer kept the reason.
        std::cerr << "korvane-check：标准输出未能全部写出，输出不完整："
                  << systemErrorReason(standardOutputFailure(), FileAccess::write) << '\n';
        status = 2;
    }
    std::cerr.flush();
    return std::cerr ? status : 2;
}

bool reportInputFailure() {
    if (!std::cin.bad()) return false;
    // errno is read here, so call this straight after the failed read.
    std::cerr << (errno == EISDIR ? "korvane-check：无法读取标准输入：它是一个文件夹\n"
                                  : "korvane-check：无法读取标准输入\n");
    return true;
}

}  // namespace korvane::cli
