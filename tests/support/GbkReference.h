#pragma once

#include <iconv.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::support {

// Code page 936 as another program would write it: the bytes the data files
// must agree with.
inline std::string toGbk(std::string_view utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no GBK converter");
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1)) throw std::runtime_error("not representable in GBK");
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace korvane::support
