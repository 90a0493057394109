#pragma once

#include <iconv.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace korvane::support {

// One of glibc's converters: the reference our GB18030 tables come from and
// are checked against.
class GlibcConverter {
public:
    GlibcConverter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
        }
    }
    ~GlibcConverter() { iconv_close(descriptor_); }
    GlibcConverter(const GlibcConverter&) = delete;
    GlibcConverter& operator=(const GlibcConverter&) = delete;

    // The whole of a short input converted; empty when the converter refuses
    // it or finds it cut short.
    std::optional<std::string> convert(const std::string& in) {
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[64];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        if (iconv(descriptor_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        return std::string(buffer, outPtr);
    }

private:
    iconv_t descriptor_;
};

// A code point as UTF-32LE, the converters' input for single characters.
inline std::string utf32(char32_t cp) {
    return {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF), static_cast<char>((cp >> 16) & 0xFF), 0};
}

}  // namespace korvane::support
