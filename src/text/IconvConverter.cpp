/*
 * Wraps one iconv descriptor, opened in the constructor, reused by each convert call and closed in
 * the destructor.
 */
#include "text/IconvConverter.h"

#include <cerrno>
#include <stdexcept>

namespace korvane {

IconvConverter::IconvConverter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
    if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv 不支持 ") + from + " 到 " + to + " 的转换");
    }
}

IconvConverter::~IconvConverter() { iconv_close(descriptor_); }

bool IconvConverter::convert(std::string_view in, std::string& out) {
    // Returns the descriptor to its initial state, so that a conversion that failed midway does
    // not affect this one.
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    while (inLeft > 0) {
        char buffer[256];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(descriptor_, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, outPtr);
        // E2BIG only means the buffer is full: its content is already appended and iconv has
        // advanced inPtr, so the loop continues.
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
}

}  // namespace korvane
