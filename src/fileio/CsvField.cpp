/*
 * Copies a field unchanged unless it holds a comma, quote, CR or LF; a"b comes out as "a""b".
 */
#include "fileio/CsvField.h"

namespace korvane {

void appendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace korvane
