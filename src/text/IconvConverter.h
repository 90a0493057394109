#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace korvane {

// One iconv conversion descriptor, from one encoding to another. Opening one
// costs more than a whole data file's conversion, so callers keep theirs.
class IconvConverter {
public:
    // Throws std::runtime_error when the system's iconv lacks the conversion.
    IconvConverter(const char* to, const char* from);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // Appends the converted text to `out`; false on an invalid or incomplete
    // sequence, with what came before it appended.
    bool convert(std::string_view in, std::string& out);

private:
    iconv_t descriptor_;
};

}  // namespace korvane
