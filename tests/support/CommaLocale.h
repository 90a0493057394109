#pragma once

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace korvane::support {

// Puts the C library under de_DE.UTF-8, where printf writes a decimal comma,
// as a window does under a German or French user's locale; back to "C" at the
// end. scripts/test.sh generates the locale.
class CommaLocale {
public:
    CommaLocale() {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            throw std::runtime_error("locale de_DE.UTF-8 is missing: scripts/test.sh generates it");
        }
        char probe[8];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        if (std::string(probe) != "0,5") throw std::runtime_error("de_DE.UTF-8 does not write a decimal comma");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
};

}  // namespace korvane::support
