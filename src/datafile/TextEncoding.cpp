#include "datafile/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <vector>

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
constexpr std::size_t lookUpFrom = 16 * 1024;  // bytes

// iconv's GB18030 decoder costs tens of nanoseconds a byte, which a survey
// table of thousands of Chinese cells feels. A two-byte character, nearly
// every character of a Chinese text, is looked up instead in a table that
// the same decoder fills once, in about as long as iconv takes for 30 KB;
// so short texts such as a data file's values skip it. Everything else
// still goes through iconv.
class TwoByteCharacters {
public:
    static const TwoByteCharacters& instance() {
        static const TwoByteCharacters table;
        return table;
    }

    // The character's UTF-8, or empty when the decoder did not take the pair.
    std::string_view find(unsigned char lead, unsigned char trail) const {
        if (lead < firstLead || lead > lastLead || trail < firstTrail || trail > lastTrail) return {};
        const Entry& entry = entries_[index(lead, trail)];
        return {entry.bytes.data(), entry.length};
    }

private:
    static constexpr unsigned char firstLead = 0x81, lastLead = 0xFE, firstTrail = 0x40, lastTrail = 0xFE;
    static constexpr std::size_t trailCount = lastTrail - firstTrail + 1;
    struct Entry {
        std::array<char, 4> bytes{};
        unsigned char length = 0;
    };

    static std::size_t index(unsigned char lead, unsigned char trail) {
        return (lead - firstLead) * trailCount + (trail - firstTrail);
    }

    TwoByteCharacters() : entries_((lastLead - firstLead + 1) * trailCount) {
        Converter& converter = fromGb18030();
        std::string out;
        for (unsigned lead = firstLead; lead <= lastLead; ++lead) {
            for (unsigned trail = firstTrail; trail <= lastTrail; ++trail) {
                const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
                out.clear();
                if (!converter.convert({pair, 2}, out) || out.empty() || out.size() > 4) continue;
                Entry& entry = entries_[index(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail))];
                std::copy(out.begin(), out.end(), entry.bytes.begin());
                entry.length = static_cast<unsigned char>(out.size());
            }
        }
    }

    std::vector<Entry> entries_;
};

}  // namespace

std::optional<std::string> gb18030FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    if (!toGb18030().convert(utf8, out)) return std::nullopt;
    return out;
}

std::optional<std::string> utf8FromGb18030(std::string_view bytes) {
    const TwoByteCharacters* twoByte = bytes.size() >= lookUpFrom ? &TwoByteCharacters::instance() : nullptr;
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    // Walk the characters so that 0x80 counts only where it stands alone, not
    // as the trail byte of a two-byte character; GB18030 itself rejects it.
    // What the walk does not decode itself collects in a run for iconv.
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) {
        const bool converted = runStart >= end || fromGb18030().convert(bytes.substr(runStart, end - runStart), out);
        runStart = end;
        return converted;
    };
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        std::string_view decoded;
        std::size_t length = 1;
        if (byte < 0x80) {
            decoded = bytes.substr(i, 1);
        } else if (byte == 0x80) {
            decoded = euroSign;
        } else if (i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '9') {
            length = 4;
        } else {
            length = 2;
            if (twoByte && i + 1 < bytes.size()) decoded = twoByte->find(byte, static_cast<unsigned char>(bytes[i + 1]));
        }
        if (!decoded.empty()) {
            if (!flushRun(i)) return std::nullopt;
            out += decoded;
            runStart = i + length;
        }
        i += length;
    }
    if (!flushRun(bytes.size())) return std::nullopt;
    return out;
}

}  // namespace korvane
