#include "text/TextEncoding.h"

#include "text/IconvConverter.h"
#include "text/Utf8Text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace korvane {
namespace {

// One converter per direction and thread: opening one costs more than a whole
// data file's conversion.
IconvConverter& toGb18030() {
    thread_local IconvConverter converter("GB18030", "UTF-8");
    return converter;
}

IconvConverter& fromGb18030() {
    thread_local IconvConverter converter("UTF-8", "GB18030");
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
        IconvConverter& converter = fromGb18030();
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
    // GB18030 writes the euro sign as A2 E3; code page 936 has it as 0x80.
    for (std::size_t euro; (euro = utf8.find(euroSign)) != std::string_view::npos;
         utf8.remove_prefix(euro + euroSign.size())) {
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
            if (twoByte && i + 1 < bytes.size())
                decoded = twoByte->find(byte, static_cast<unsigned char>(bytes[i + 1]));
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
