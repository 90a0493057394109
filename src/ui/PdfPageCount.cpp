// Read by hand rather than through a PDF library: the only PDFs it sees are
// the ones cairo writes for the complete report, whose page tree is one
// /Pages object in plain text.
#include "ui/PdfPageCount.h"

#include <charconv>

namespace korvane {

int pdfPageCount(std::string_view pdf) {
    constexpr std::string_view pages = "/Type /Pages";
    for (std::size_t at = pdf.find(pages); at != std::string_view::npos; at = pdf.find(pages, at + 1)) {
        const std::size_t end = pdf.find(">>", at);
        const std::string_view object = pdf.substr(at, end == std::string_view::npos ? pdf.npos : end - at);
        if (object.find("/Parent") != std::string_view::npos) continue;
        const std::size_t count = object.find("/Count");
        if (count == std::string_view::npos) continue;
        std::size_t digits = count + 6;
        while (digits < object.size() && object[digits] == ' ') ++digits;
        int n = 0;
        const auto [ptr, error] = std::from_chars(object.data() + digits, object.data() + object.size(), n);
        if (error == std::errc() && n > 0) return n;
    }
    return 1;
}

}  // namespace korvane
