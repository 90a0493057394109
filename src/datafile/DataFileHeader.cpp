/*
 * Recognizes design data files by their first line and chooses the encoding of their values.
 * headerEncoding drops a leading byte-order mark, cuts at the first CR or LF and compares the
 * whole line with the header in both encodings. valueEncoding turns that answer into a choice for
 * any file, and isDesignDataFile applies the same test to the first bytes on disk. The only state
 * is the header's GB18030 form, converted once on first use.
 */
#include "datafile/DataFileHeader.h"

#include "text/TextEncoding.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

const std::string& gb18030Header() {
    static const std::string bytes = *gb18030FromUtf8(dataFileHeader);
    return bytes;
}

std::string_view withoutByteOrderMark(std::string_view bytes) {
    return bytes.starts_with(byteOrderMark) ? bytes.substr(byteOrderMark.size()) : bytes;
}

std::string_view firstLine(std::string_view bytes) { return bytes.substr(0, bytes.find_first_of("\r\n")); }

}  // namespace

std::optional<DataFileEncoding> headerEncoding(std::string_view fileStart) {
    const std::string_view line = firstLine(withoutByteOrderMark(fileStart));
    if (line == dataFileHeader) return DataFileEncoding::utf8;
    if (line == gb18030Header()) return DataFileEncoding::gb18030;
    return std::nullopt;
}

DataFileEncoding valueEncoding(std::string_view fileStart) {
    const std::optional<DataFileEncoding> header = headerEncoding(fileStart);
    // A mark before the header in GB18030 is a GB18030 file all the same.
    if (fileStart.starts_with(byteOrderMark)) return header.value_or(DataFileEncoding::utf8);
    return header == DataFileEncoding::utf8 ? DataFileEncoding::utf8 : DataFileEncoding::gb18030;
}

bool isDesignDataFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat can rule
    // it out.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // The extra byte shows whether the line goes on after the header; without it a longer first
    // line could be cut to a match.
    std::string start(byteOrderMark.size() + dataFileHeader.size() + 1, '\0');
    std::size_t used = 0;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        while (used < start.size()) {
            const ssize_t n = read(fd, start.data() + used, start.size() - used);
            if (n <= 0) break;
            used += static_cast<std::size_t>(n);
        }
    }
    close(fd);
    start.resize(used);
    return headerEncoding(start).has_value();
}

}  // namespace korvane
