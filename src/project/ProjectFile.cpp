/*
 * Reads a project from its JSON text and writes it back, reporting problems as ProjectFileError
 * with a message that names the place. Reading goes from parseDocument() through the format and
 * version checks down to section, alternative, inputs and survey, each reader handing its Place to
 * the next so that an error can spell out the whole path. Writing checks the names and choices
 * first and then streams the same member names through JsonWriter. The readers and writers have to
 * change together, as nothing else ties the two layouts to each other.
 */
#include "project/ProjectFile.h"

#include "datafile/OutputFileSave.h"
#include "fileio/FileReplacement.h"
#include "fileio/RegularFileRead.h"
#include "input/DesignFields.h"
#include "jtg2011/InputFields.h"
#include "project/JsonDocument.h"
#include "project/JsonWriter.h"

#include <algorithm>
#include <set>
#include <utility>

namespace korvane {
namespace {

// Deeper than a project nests; a deeper document is not one of ours.
constexpr std::size_t maxDepth = 16;
// Zero is a real row index, so the largest size_t stands for "no row".
constexpr std::size_t noRow = static_cast<std::size_t>(-1);

// Indexes count from zero and messages from one: index 0 becomes "第 1 ".
std::string ordinal(std::size_t index) { return "第 " + std::to_string(index + 1) + " "; }

// Where in the document a value is read, spelt out only for the message that
// names it: a chain of the places around it.
struct Place {
    // Points to a Place in a caller's frame or in the same full expression, and is not owned. A
    // Place must therefore not be stored or returned beyond the life of the one it hangs from.
    const Place* parent = nullptr;
    std::string_view field;   // "的“field”"
    std::size_t row = noRow;  // "第 N 行"
    std::string own;          // a section or an alternative, spelt out

    // Walks to the outermost place first and appends on the way back. A bad cell in a survey comes
    // out as "第 1 个路段“A”的第 2 个方案“B”的“survey”的“rows”第 3 行", one piece from each Place of the chain.
    std::string text() const {
        std::string out = parent ? parent->text() : std::string();
        out += own;
        if (!field.empty()) out += "的“" + std::string(field) + "”";
        if (row != noRow) out += ordinal(row) + "行";
        return out;
    }
};

// Keeps only a pointer to `parent` and a view of `field`, so that walking a valid file builds no
// message texts. Both must outlive the result.
Place at(const Place& parent, std::string_view field) { return {&parent, field, noRow, {}}; }

[[noreturn]] void fail(const Place& place, std::string_view what) {
    throw ProjectFileError(ProjectFileError::Kind::format, "项目文件有误：" + place.text() + std::string(what));
}

// Differs from fail() in its kind, tooLarge instead of format, so a caller can tell an oversized
// project from a malformed one.
[[noreturn]] void tooMany(const Place& place, std::size_t limit, std::string_view what) {
    throw ProjectFileError(ProjectFileError::Kind::tooLarge,
                           "项目文件有误：" + place.text() + "超过了 " + std::to_string(limit) + std::string(what));
}

// The member, or nullptr when it is missing or null.
const JsonValue* optionalMember(const JsonValue& object, std::string_view key) {
    const JsonValue* found = object.find(key);
    // Treating null as missing means that "range": null reads the same as no range at all.
    return found && !found->isNull() ? found : nullptr;
}

const JsonValue& member(const JsonValue& object, std::string_view key, const Place& place) {
    const JsonValue* found = optionalMember(object, key);
    // A required member that is null is reported as missing too, not as a value of the wrong type.
    if (!found) fail(at(place, key), "缺失");
    return *found;
}

const JsonValue& object(const JsonValue& value, const Place& place) {
    if (!value.isObject()) fail(place, "应为一个对象");
    return value;
}

const JsonValue& array(const JsonValue& value, const Place& place) {
    if (!value.isArray()) fail(place, "应为一个列表");
    return value;
}

const std::string& text(const JsonValue& value, const Place& place) {
    if (!value.isString()) fail(place, "应为文字");
    return value.text();
}

std::string textMember(const JsonValue& object, std::string_view key, const Place& place) {
    return text(member(object, key, place), at(place, key));
}

std::string optionalText(const JsonValue& object, std::string_view key, const Place& place) {
    const JsonValue* value = optionalMember(object, key);
    return value ? text(*value, at(place, key)) : std::string();
}

bool flag(const JsonValue& value, const Place& place) {
    if (!value.isBoolean()) fail(place, "应为 true 或 false");
    return value.flag();
}

std::int64_t integer(const JsonValue& value, const Place& place) {
    // The parser marks fractions, and whole numbers beyond int64, as plain numbers, so 2.0 is
    // refused here as well as 2.5.
    if (!value.isInteger()) fail(place, "应为整数");
    return value.integer();
}

// A row of texts, as many as given: a survey's row, a Bx reading.
template <std::size_t N>
std::array<std::string, N> textRow(const JsonValue& value, const Place& place) {
    // The length must match exactly, which also keeps the index below within the array.
    if (!value.isArray() || value.size() != N) fail(place, "应为 " + std::to_string(N) + " 项文字的列表");
    std::array<std::string, N> row;
    std::size_t i = 0;
    for (const JsonValue& cell : value) row[i++] = text(cell, place);
    return row;
}

constexpr std::string_view spacingName(RearAxleSpacing spacing) {
    return spacing == RearAxleSpacing::close ? "close" : "apart";
}

// Goes through designFields(), the same table writeInput() uses, so the two agree on the member
// names. A missing field is an error and not a default; members that the table does not know are
// not looked at.
DesignInput readInput(const JsonValue& value, const Place& place) {
    object(value, place);
    DesignInput input;
    for (const FieldInfo& field : designFields()) {
        const Place fieldPlace = at(place, captionWithoutColon(field.caption));
        const JsonValue* found = optionalMember(value, field.name);
        if (!found) fail(fieldPlace, "缺失");
        // The one field without a text member is the steel fibre state, held as an integer.
        if (field.member) {
            input.*field.member = text(*found, fieldPlace);
        } else {
            const std::int64_t state = integer(*found, fieldPlace);
            // The range is tested on the 64-bit value before it is narrowed: 4294967297 cut down
            // to 32 bits would be 1 and pass for a valid state.
            if (state < 0 || state > 2 || !isValidCheckState(static_cast<int>(state)))
                fail(fieldPlace, "应为 0、1 或 2");
            input.steelFibre = static_cast<int>(state);
        }
    }
    return input;
}

void writeInput(JsonWriter& out, const DesignInput& input) {
    out.beginObject();
    for (const FieldInfo& field : designFields()) {
        out.key(field.name);
        if (field.member) {
            out.string(input.*field.member);
        } else {
            out.integer(input.steelFibre);
        }
    }
    out.endObject();
}

// Fills the survey part of an alternative in place. Each of the three members may be missing, and
// then the alternative keeps its default: no rows, no choices, not adopted.
void readSurvey(const JsonValue& survey, const Place& place, ProjectAlternative& alternative) {
    object(survey, place);
    if (const JsonValue* rows = optionalMember(survey, "rows")) {
        const Place rowsPlace = at(place, "rows");
        array(*rows, rowsPlace);
        // Tested before the reserve, so the limit bounds the memory taken as well as the rows
        // accepted.
        if (rows->size() > axleLoadTableRowLimit) tooMany(rowsPlace, axleLoadTableRowLimit, " 行");
        alternative.surveyRows.reserve(rows->size());
        std::size_t i = 0;
        for (const JsonValue& row : *rows) {
            // The index goes into the place from zero, and Place::text() adds the one.
            auto cells = textRow<4>(row, {&rowsPlace, {}, i++, {}});
            alternative.surveyRows.push_back(
                {std::move(cells[0]), std::move(cells[1]), std::move(cells[2]), std::move(cells[3])});
        }
    }
    if (const JsonValue* choices = optionalMember(survey, "rearAxleChoices")) {
        const Place choicesPlace = at(place, "rearAxleChoices");
        // Here the member names are data: each is a vehicle model and its value the spacing chosen
        // for it. If a model is repeated, insert_or_assign keeps the last, in line with
        // JsonValue::find().
        for (const JsonValue& choice : object(*choices, choicesPlace)) {
            const std::string& name = text(choice, at(choicesPlace, choice.key()));
            // With other texts refused here, whatever is not "close" below can only be "apart".
            if (name != spacingName(RearAxleSpacing::close) && name != spacingName(RearAxleSpacing::apart))
                fail(at(choicesPlace, choice.key()), "应为 close 或 apart");
            alternative.rearAxleChoices.insert_or_assign(choice.key(), name == spacingName(RearAxleSpacing::close)
                                                                           ? RearAxleSpacing::close
                                                                           : RearAxleSpacing::apart);
        }
    }
    if (const JsonValue* adopted = optionalMember(survey, "nsAdopted"))
        alternative.nsFromSurvey = flag(*adopted, at(place, "nsAdopted"));
}

// The edition is read before the inputs because it decides which set is required: "input" for
// 2002, "inputs2011" for 2011. The set belonging to the other edition is not looked at. Range,
// readings and survey are optional for both.
ProjectAlternative readAlternative(const JsonValue& value, const Place& place) {
    object(value, place);
    ProjectAlternative alternative;
    alternative.name = textMember(value, "name", place);
    const std::int64_t edition = integer(member(value, "edition", place), at(place, "edition"));
    if (edition == static_cast<int>(DesignEdition::jtg2002)) {
        // The edition is not assigned here, as a new alternative starts out as 2002.
        alternative.input = readInput(member(value, "input", place), at(place, "input"));
    } else if (edition == static_cast<int>(DesignEdition::jtg2011)) {
        alternative.edition = DesignEdition::jtg2011;
        const Place inputsPlace = at(place, "inputs2011");
        for (const JsonValue& input : object(member(value, "inputs2011", place), inputsPlace)) {
            const Place inputPlace = at(inputsPlace, input.key());
            // Unlike unknown members elsewhere, an unknown 2011 input is refused, so a misspelt
            // key cannot go unnoticed while its value is lost.
            if (!jtg2011::findInputField(input.key())) fail(inputPlace, "不是 JTG D40-2011 的输入项");
            alternative.inputs2011.insert_or_assign(input.key(), text(input, inputPlace));
        }
    } else {
        fail(at(place, "edition"), "应为 2002 或 2011");
    }
    if (const JsonValue* range = optionalMember(value, "range")) {
        const Place rangePlace = at(place, "range");
        object(*range, rangePlace);
        // A range is whole or absent: once the object is there, all three texts are required.
        alternative.range =
            DesignRangeTexts{textMember(*range, "from", rangePlace), textMember(*range, "to", rangePlace),
                             textMember(*range, "step", rangePlace)};
    }
    if (const JsonValue* readings = optionalMember(value, "bxReadings")) {
        const Place readingsPlace = at(place, "bxReadings");
        array(*readings, readingsPlace);
        // The readings share the survey's row limit.
        if (readings->size() > axleLoadTableRowLimit) tooMany(readingsPlace, axleLoadTableRowLimit, " 行");
        std::size_t i = 0;
        for (const JsonValue& reading : *readings) {
            auto cells = textRow<2>(reading, {&readingsPlace, {}, i++, {}});
            alternative.bxReadings.push_back({std::move(cells[0]), std::move(cells[1])});
        }
    }
    if (const JsonValue* survey = optionalMember(value, "survey"))
        readSurvey(*survey, at(place, "survey"), alternative);
    return alternative;
}

// Mirrors readAlternative(). The inputs of the alternative's own edition are the only ones
// written, and the range is left out when there is none, so it comes back as absent. Readings and
// survey are written even when empty.
void writeAlternative(JsonWriter& out, const ProjectAlternative& alternative) {
    out.beginObject();
    out.key("name");
    out.string(alternative.name);
    out.key("edition");
    out.integer(static_cast<int>(alternative.edition));
    if (alternative.edition == DesignEdition::jtg2002) {
        out.key("input");
        writeInput(out, alternative.input);
    } else {
        out.key("inputs2011");
        out.beginObject();
        for (const auto& [key, value] : alternative.inputs2011) {
            out.key(key);
            out.string(value);
        }
        out.endObject();
    }
    if (alternative.range) {
        out.key("range");
        out.beginObject();
        out.key("from");
        out.string(alternative.range->from);
        out.key("to");
        out.string(alternative.range->to);
        out.key("step");
        out.string(alternative.range->step);
        out.endObject();
    }
    out.key("bxReadings");
    out.beginArray();
    for (const BxReadingText& reading : alternative.bxReadings) {
        // One reading stays on one line: thickness first, then Bx, the order in which
        // readAlternative() takes the two cells.
        out.beginArray(true);
        out.string(reading.slabThickness);
        out.string(reading.tempStressCoefficient);
        out.endArray();
    }
    out.endArray();
    out.key("survey");
    out.beginObject();
    out.key("rows");
    out.beginArray();
    for (const AxleGroupText& row : alternative.surveyRows) {
        out.beginArray(true);
        // The order of the four cells is the format: readSurvey() fills an AxleGroupText by
        // position, so swapping two here would exchange their meaning on the next load without any
        // error.
        for (const std::string* cell : {&row.vehicle, &row.axleType, &row.load, &row.dailyCount}) out.string(*cell);
        out.endArray();
    }
    out.endArray();
    out.key("rearAxleChoices");
    out.beginObject();
    for (const auto& [model, spacing] : alternative.rearAxleChoices) {
        out.key(model);
        out.string(spacingName(spacing));
    }
    out.endObject();
    out.key("nsAdopted");
    out.boolean(alternative.nsFromSurvey);
    out.endObject();
    out.endObject();
}

// The cover's fields but 路段/桩号, which each section holds as its station.
bool isProjectCoverField(const CoverField& field) { return field.member != &CoverBlock::section; }

CoverBlock readCover(const JsonValue& value, const Place& place) {
    object(value, place);
    CoverBlock cover;
    for (const CoverField& field : coverBlockFields) {
        // The section field is skipped by both reader and writer, so a value for it in a file is
        // ignored and the cover's own stays empty.
        if (!isProjectCoverField(field)) continue;
        const JsonValue* found = optionalMember(value, field.key);
        // A missing cover field stays empty, which lets a partly filled cover load.
        if (!found) continue;
        const Place fieldPlace = at(place, field.caption);
        cover.*field.member = text(*found, fieldPlace);
        // Tested per field after the copy; a text too long or with too many lines is refused, not
        // cut.
        if (!coverFieldFits(cover.*field.member))
            fail(fieldPlace, "超过了 " + std::to_string(coverFieldMaxCharacters) + " 个字符或 " +
                                 std::to_string(coverFieldMaxLines) + " 行");
    }
    return cover;
}

// "第 N 个路段“名称”", or "第 N 个方案“名称”", as far as the document names it.
std::string namedOrdinal(std::size_t index, std::string_view noun, const JsonValue& value) {
    // Runs before the value has been checked, so it may be of any type and may lack a name. The
    // message then has the number alone, and the reader called next reports what is wrong.
    const JsonValue* name = value.isObject() ? value.find("name") : nullptr;
    return ordinal(index) + "个" + std::string(noun) +
           (name && name->isString() ? "“" + name->text() + "”" : std::string());
}

ProjectSection readSection(const JsonValue& value, const Place& place) {
    object(value, place);
    ProjectSection section;
    section.name = textMember(value, "name", place);
    if (section.name.empty()) fail(at(place, "name"), "为空");
    section.station = optionalText(value, "station", place);
    section.note = optionalText(value, "note", place);
    const Place listPlace = at(place, "alternatives");
    const JsonValue& alternatives = array(member(value, "alternatives", place), listPlace);
    if (alternatives.size() == 0) fail(listPlace, "没有方案");
    // Reported against the section itself and before the reserve, so an oversized list is turned
    // away without being read.
    if (alternatives.size() > projectAlternativeLimit) tooMany(place, projectAlternativeLimit, " 个方案");
    section.alternatives.reserve(alternatives.size());
    for (const JsonValue& alternative : alternatives) {
        // The count read so far is the zero-based index of the alternative about to be read.
        const Place alternativePlace{
            &place, {}, noRow, "的" + namedOrdinal(section.alternatives.size(), "方案", alternative)};
        section.alternatives.push_back(readAlternative(alternative, alternativePlace));
    }
    // Read after the alternatives because it is checked against their number: with two of them, 0
    // and 1 are accepted and 2 is refused. The rest of the program can then index with it
    // directly.
    const std::int64_t chosen = integer(member(value, "chosen", place), at(place, "chosen"));
    if (chosen < 0 || static_cast<std::uint64_t>(chosen) >= section.alternatives.size())
        fail(at(place, "chosen"), "不是它的一个方案");
    section.chosen = static_cast<std::size_t>(chosen);
    return section;
}

JsonDocument parseDocument(std::string_view bytes) {
    // Tested before the parser allocates anything. The shift by 20 turns bytes into MiB for the
    // message, so a limit of 1048576 would read as 1.
    if (bytes.size() > projectFileByteLimit)
        throw ProjectFileError(ProjectFileError::Kind::tooLarge,
                               "项目文件超过了 " + std::to_string(projectFileByteLimit >> 20) + " MiB 的上限，未打开");
    try {
        // Syntax errors are translated so that callers deal with ProjectFileError alone for a bad
        // document.
        return JsonDocument::parse(bytes, maxDepth);
    } catch (const JsonSyntaxError& error) {
        throw ProjectFileError(ProjectFileError::Kind::format, "项目文件有误：" + std::string(error.what()));
    }
}

}  // namespace

Project parseProjectFile(std::string_view bytes) {
    // Has to live until the function returns: the values, and the views of member names held in
    // places, all refer to it.
    const JsonDocument document = parseDocument(bytes);
    const JsonValue& root = document.root();
    // Looked up leniently, so JSON of any shape that is not a project gets the one message saying
    // so, instead of a complaint about a member it never meant to have.
    const JsonValue* format = root.isObject() ? root.find("format") : nullptr;
    if (!format || !format->isString() || format->text() != projectFormatName)
        throw ProjectFileError(ProjectFileError::Kind::format, "这不是 Korvane 的项目文件");
    const Place top;
    const std::int64_t version = integer(member(root, "version", top), at(top, "version"));
    // Comes before the rest is read. A newer layout might not fit the checks below, and the user
    // should then be told to update the program and not that the file is damaged.
    if (version > projectFormatVersion)
        throw ProjectFileError(ProjectFileError::Kind::version,
                               "此项目文件由更新版本的程序写成（格式版本 " + std::to_string(version) +
                                   "），本程序只能读到版本 " + std::to_string(projectFormatVersion) +
                                   "，请更新程序后再打开");
    if (version < 1) fail(at(top, "version"), "应为 1 或以上");
    Project project;
    if (const JsonValue* cover = optionalMember(root, "cover"))
        project.cover = readCover(*cover, {nullptr, {}, noRow, "封面"});
    const JsonValue& sections = array(member(root, "sections", top), at(top, "sections"));
    if (sections.size() > projectSectionLimit)
        throw ProjectFileError(ProjectFileError::Kind::tooLarge,
                               "项目文件的路段超过了 " + std::to_string(projectSectionLimit) + " 个，未打开");
    project.sections.reserve(sections.size());
    // Owns copies of the names, since each section is moved into the project once its name has
    // been noted.
    std::set<std::string, std::less<>> names;
    for (const JsonValue& value : sections) {
        const Place place{nullptr, {}, noRow, namedOrdinal(project.sections.size(), "路段", value)};
        ProjectSection section = readSection(value, place);
        // Names have to be unique because findSection() looks sections up by name and would not
        // reach the second.
        if (!names.insert(section.name).second) fail(place, "与前面的路段同名");
        project.sections.push_back(std::move(section));
    }
    return project;
}

// Refuses up front an empty or repeated section name and a chosen index out of range, which
// parseProjectFile() would refuse on loading.
std::string formatProjectFile(const Project& project) {
    // Views suffice here, unlike in the reader, because the project stays unchanged during the
    // call.
    std::set<std::string_view> names;
    std::size_t alternatives = 0;
    for (const ProjectSection& section : project.sections) {
        if (section.name.empty() || !names.insert(section.name).second)
            throw ProjectFileError(ProjectFileError::Kind::save, "路段名称为空或重复：“" + section.name + "”");
        // Also catches a section without alternatives, as a chosen index of 0 is not below a size
        // of 0.
        if (section.chosen >= section.alternatives.size())
            throw ProjectFileError(ProjectFileError::Kind::save, "路段“" + section.name + "”没有选定的方案");
        alternatives += section.alternatives.size();
    }
    // Some two thousand bytes an alternative, and more for its survey.
    JsonWriter out(4096 + 2048 * alternatives);
    // Text is checked as it is written, so invalid UTF-8 in a value or a member name can surface
    // anywhere in this block. The partly built string is then dropped with the writer.
    try {
        out.beginObject();
        out.key("format");
        out.string(projectFormatName);
        out.key("version");
        out.integer(projectFormatVersion);
        out.key("cover");
        out.beginObject();
        for (const CoverField& field : coverBlockFields) {
            if (!isProjectCoverField(field)) continue;
            out.key(field.key);
            out.string(project.cover.*field.member);
        }
        out.endObject();
        out.key("sections");
        out.beginArray();
        for (const ProjectSection& section : project.sections) {
            out.beginObject();
            out.key("name");
            out.string(section.name);
            out.key("station");
            out.string(section.station);
            out.key("note");
            out.string(section.note);
            out.key("chosen");
            // Stored as a zero-based index, so the order of the alternatives list below is part of
            // what it means.
            out.integer(static_cast<std::int64_t>(section.chosen));
            out.key("alternatives");
            out.beginArray();
            for (const ProjectAlternative& alternative : section.alternatives) writeAlternative(out, alternative);
            out.endArray();
            out.endObject();
        }
        out.endArray();
        out.endObject();
    } catch (const JsonTextError&) {
        throw ProjectFileError(ProjectFileError::Kind::save, "项目中有无效的 UTF-8 文字，无法保存");
    }
    return out.finish();
}

Project readProjectFile(const std::string& path) {
    // Declared outside the try so that parsing happens after it; the catch then covers file access
    // alone and does not relabel errors in the content.
    std::optional<std::string> bytes;
    try {
        RegularFile file(path, "项目文件");
        bytes = file.readAll(projectFileByteLimit);
        // An empty result stands for a file over the byte limit, which is a different outcome from
        // a read error.
        if (!bytes)
            throw ProjectFileError(
                ProjectFileError::Kind::tooLarge,
                "项目文件超过了 " + std::to_string(projectFileByteLimit >> 20) + " MiB 的上限，未打开");
        // Reached only when the contents were read within the limit, and while the file is still
        // open.
        keepAsInput(file);
    } catch (const FileReadError& error) {
        throw ProjectFileError(ProjectFileError::Kind::open, "无法打开项目文件：" + std::string(error.what()));
    }
    return parseProjectFile(*bytes);
}

void writeProjectFile(const std::string& path, const Project& project) {
    // The whole text is built before the path is used, so a project that cannot be formatted
    // leaves an existing file as it was.
    const std::string bytes = formatProjectFile(project);
    try {
        saveEditedInputFile(path, bytes);
    } catch (const FileSaveError& error) {
        throw ProjectFileError(ProjectFileError::Kind::save, error.what());
    }
}

bool namesProjectFile(std::string_view path) {
    // Without this test the subtraction below would wrap around for a path shorter than the
    // extension.
    if (path.size() < projectFileExtension.size()) return false;
    const std::string_view end = path.substr(path.size() - projectFileExtension.size());
    // Only the path's letters A to Z are lowered, so the extension constant itself must be in
    // lower case. Both ranges have the same length here, which the three-iterator form of
    // std::equal relies on.
    return std::equal(end.begin(), end.end(), projectFileExtension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace korvane
