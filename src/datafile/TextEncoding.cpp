#include "datafile/TextEncoding.h"

#include "input/Utf8Text.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace korvane {
namespace {

// One converter per direction and thread: opening one costs more than a whole
// data file's conversion.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv 不支持 ") + from + " 到 " + to + " 的转换");
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Appends the converted text to `out`; false on an invalid or incomplete sequence.
    bool convert(std::string_view in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        while (inLeft > 0) {
            char buffer[256];
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr);
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

private:
    iconv_t cd_;
};

Converter& toGb18030() {
    thread_local Converter converter("GB18030", "UTF-8");
    return converter;
}

Converter& fromGb18030() {
    thread_local Converter converter("UTF-8", "GB18030");
    return converter;
}

constexpr std::string_view euroSign = "€";

}  // namespace

std::optional<std::string> gb18030FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // GB18030 writes the euro sign as A2 E3; code page 936 has it as 0x80.
    for (std::size_t euro; (euro = utf8.find(euroSign)) != std::string_view::npos; utf8.remove_prefix(euro + euroSign.size())) {
        if (!toGb18030().convert(utf8.substr(0, euro), out)) return std::nullopt;
        out += '\x80';
    }
    if (!toGb18030().convert(utf8, out)) return std::nullopt;
    return out;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        // A malformed sequence gives U+FFFD for one byte; the character itself takes three.
        if (nextCodePoint(text, i) == replacementCharacter && i - start != 3) return false;
    }
    return true;
}

std::optional<std::string> utf8FromGb18030(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    // Walk the characters so that 0x80 counts only where it stands alone, not
    // as the trail byte of a two-byte character; GB18030 itself rejects it.
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0x80) {
            if (!fromGb18030().convert(bytes.substr(runStart, i - runStart), out)) return std::nullopt;
            out += euroSign;
            runStart = ++i;
        } else if (byte < 0x80) {
            ++i;
        } else {
            const bool fourBytes = i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9';
            i += fourBytes ? 4 : 2;
        }
    }
    if (!fromGb18030().convert(bytes.substr(runStart), out)) return std::nullopt;
    return out;
}

}  // namespace korvane
