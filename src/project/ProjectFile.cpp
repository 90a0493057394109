#include "project/ProjectFile.h"

#include "datafile/OutputFileSave.h"
#include "fileio/FileReplacement.h"
#include "fileio/RegularFileRead.h"
#include "input/DesignFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <utility>

namespace korvane {
namespace {

using Json = nlohmann::ordered_json;

// Deeper than any project nests; a deeper document is not one of ours, and
// is refused before it costs a deep tree.
constexpr std::size_t maxDepth = 16;

std::string ordinal(std::size_t index) { return "第 " + std::to_string(index + 1) + " "; }

// Where in the document a value is read, for the message that names it.
struct Place {
    std::string text;

    Place field(std::string_view name) const { return {text + "的“" + std::string(name) + "”"}; }
};

[[noreturn]] void fail(const Place& place, std::string_view what) {
    throw ProjectFileError(ProjectFileError::Kind::format, "项目文件有误：" + place.text + std::string(what));
}

const Json& member(const Json& object, const char* key, const Place& place) {
    const auto found = object.find(key);
    if (found == object.end()) fail(place.field(key), "缺失");
    return *found;
}

const Json* optionalMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const Json& object(const Json& value, const Place& place) {
    if (!value.is_object()) fail(place, "应为一个对象");
    return value;
}

const Json& array(const Json& value, const Place& place) {
    if (!value.is_array()) fail(place, "应为一个列表");
    return value;
}

std::string text(const Json& value, const Place& place) {
    if (!value.is_string()) fail(place, "应为文字");
    return value.get<std::string>();
}

std::string textMember(const Json& object, const char* key, const Place& place) {
    return text(member(object, key, place), place.field(key));
}

std::string optionalText(const Json& object, const char* key, const Place& place) {
    const Json* value = optionalMember(object, key);
    return value ? text(*value, place.field(key)) : std::string();
}

bool flag(const Json& value, const Place& place) {
    if (!value.is_boolean()) fail(place, "应为 true 或 false");
    return value.get<bool>();
}

std::int64_t integer(const Json& value, const Place& place) {
    if (!value.is_number_integer()) fail(place, "应为整数");
    return value.get<std::int64_t>();
}

constexpr std::string_view spacingName(RearAxleSpacing spacing) {
    return spacing == RearAxleSpacing::close ? "close" : "apart";
}

DesignInput readInput(const Json& value, const Place& place) {
    object(value, place);
    DesignInput input;
    for (const FieldInfo& field : designFields()) {
        const std::string key(field.name);
        const Place at = place.field(captionWithoutColon(field.caption));
        const auto found = value.find(key);
        if (found == value.end()) fail(at, "缺失");
        if (field.member) {
            input.*field.member = text(*found, at);
        } else {
            const std::int64_t state = integer(*found, at);
            if (!isValidCheckState(static_cast<int>(std::clamp<std::int64_t>(state, -1, 3))))
                fail(at, "应为 0、1 或 2");
            input.steelFibre = static_cast<int>(state);
        }
    }
    return input;
}

Json writeInput(const DesignInput& input) {
    Json out = Json::object();
    for (const FieldInfo& field : designFields()) {
        const std::string key(field.name);
        if (field.member) {
            out[key] = input.*field.member;
        } else {
            out[key] = input.steelFibre;
        }
    }
    return out;
}

std::vector<AxleGroupText> readSurveyRows(const Json& value, const Place& place) {
    array(value, place);
    if (value.size() > axleLoadTableRowLimit)
        throw ProjectFileError(ProjectFileError::Kind::tooLarge, "项目文件有误：" + place.text + "超过了 " +
                                                                     std::to_string(axleLoadTableRowLimit) + " 行");
    std::vector<AxleGroupText> rows;
    rows.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Place at{place.text + ordinal(i) + "行"};
        const Json& row = object(value[i], at);
        rows.push_back({optionalText(row, "vehicle", at), optionalText(row, "axleType", at),
                        optionalText(row, "load", at), optionalText(row, "dailyCount", at)});
    }
    return rows;
}

ProjectAlternative readAlternative(const Json& value, const Place& place) {
    object(value, place);
    ProjectAlternative alternative;
    alternative.name = textMember(value, "name", place);
    const std::int64_t edition = integer(member(value, "edition", place), place.field("edition"));
    if (edition == 2002) {
        alternative.edition = DesignEdition::jtg2002;
        alternative.input = readInput(member(value, "input", place), place.field("input"));
    } else if (edition == 2011) {
        alternative.edition = DesignEdition::jtg2011;
        alternative.input = startupDesignInput();
        const Place at = place.field("inputs2011");
        for (const auto& [key, text2011] : object(member(value, "inputs2011", place), at).items())
            alternative.inputs2011.emplace(key, text(text2011, at.field(key)));
    } else {
        fail(place.field("edition"), "应为 2002 或 2011");
    }
    if (const Json* range = optionalMember(value, "range")) {
        const Place at = place.field("range");
        object(*range, at);
        alternative.range = DesignRangeTexts{textMember(*range, "from", at), textMember(*range, "to", at),
                                             textMember(*range, "step", at)};
    }
    if (const Json* readings = optionalMember(value, "bxReadings")) {
        const Place at = place.field("bxReadings");
        array(*readings, at);
        if (readings->size() > axleLoadTableRowLimit) fail(at, "行数过多");
        for (std::size_t i = 0; i < readings->size(); ++i) {
            const Place row{at.text + ordinal(i) + "行"};
            object((*readings)[i], row);
            alternative.bxReadings.push_back({textMember((*readings)[i], "slabThickness", row),
                                              textMember((*readings)[i], "tempStressCoefficient", row)});
        }
    }
    if (const Json* survey = optionalMember(value, "survey")) {
        const Place at = place.field("survey");
        object(*survey, at);
        if (const Json* rows = optionalMember(*survey, "rows"))
            alternative.surveyRows = readSurveyRows(*rows, at.field("rows"));
        if (const Json* choices = optionalMember(*survey, "rearAxleChoices")) {
            const Place choicesAt = at.field("rearAxleChoices");
            for (const auto& [model, spacing] : object(*choices, choicesAt).items()) {
                const std::string name = text(spacing, choicesAt.field(model));
                if (name != spacingName(RearAxleSpacing::close) && name != spacingName(RearAxleSpacing::apart))
                    fail(choicesAt.field(model), "应为 close 或 apart");
                alternative.rearAxleChoices.emplace(model,
                                                    name == "close" ? RearAxleSpacing::close : RearAxleSpacing::apart);
            }
        }
        if (const Json* adopted = optionalMember(*survey, "nsAdopted"))
            alternative.nsFromSurvey = flag(*adopted, at.field("nsAdopted"));
    }
    return alternative;
}

Json writeAlternative(const ProjectAlternative& alternative) {
    Json out = Json::object();
    out["name"] = alternative.name;
    out["edition"] = static_cast<int>(alternative.edition);
    if (alternative.edition == DesignEdition::jtg2002) {
        out["input"] = writeInput(alternative.input);
    } else {
        Json inputs = Json::object();
        for (const auto& [key, value] : alternative.inputs2011) inputs[key] = value;
        out["inputs2011"] = std::move(inputs);
    }
    if (alternative.range) {
        out["range"] = {
            {"from", alternative.range->from}, {"to", alternative.range->to}, {"step", alternative.range->step}};
    }
    Json readings = Json::array();
    for (const BxReadingText& reading : alternative.bxReadings)
        readings.push_back(
            {{"slabThickness", reading.slabThickness}, {"tempStressCoefficient", reading.tempStressCoefficient}});
    out["bxReadings"] = std::move(readings);
    Json rows = Json::array();
    for (const AxleGroupText& row : alternative.surveyRows)
        rows.push_back(
            {{"vehicle", row.vehicle}, {"axleType", row.axleType}, {"load", row.load}, {"dailyCount", row.dailyCount}});
    Json choices = Json::object();
    for (const auto& [model, spacing] : alternative.rearAxleChoices) choices[model] = spacingName(spacing);
    out["survey"] = {
        {"rows", std::move(rows)}, {"rearAxleChoices", std::move(choices)}, {"nsAdopted", alternative.nsFromSurvey}};
    return out;
}

// The cover's fields but 路段/桩号, which each section holds as its station.
bool isProjectCoverField(const CoverField& field) { return field.member != &CoverBlock::section; }

CoverBlock readCover(const Json& value, const Place& place) {
    object(value, place);
    CoverBlock cover;
    for (const CoverField& field : coverBlockFields) {
        if (!isProjectCoverField(field)) continue;
        const Place at = place.field(field.caption);
        const std::string key(field.key);
        const Json* found = optionalMember(value, key.c_str());
        if (!found) continue;
        cover.*field.member = text(*found, at);
        if (!coverFieldFits(cover.*field.member))
            fail(at, "超过了 " + std::to_string(coverFieldMaxCharacters) + " 个字符或 " +
                         std::to_string(coverFieldMaxLines) + " 行");
    }
    return cover;
}

ProjectSection readSection(const Json& value, const Place& place) {
    object(value, place);
    ProjectSection section;
    section.name = textMember(value, "name", place);
    if (section.name.empty()) fail(place.field("name"), "为空");
    section.station = optionalText(value, "station", place);
    section.note = optionalText(value, "note", place);
    const Place listAt = place.field("alternatives");
    const Json& alternatives = array(member(value, "alternatives", place), listAt);
    if (alternatives.empty()) fail(listAt, "没有方案");
    if (alternatives.size() > projectAlternativeLimit)
        throw ProjectFileError(ProjectFileError::Kind::tooLarge, "项目文件有误：" + place.text + "的方案超过了 " +
                                                                     std::to_string(projectAlternativeLimit) + " 个");
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        const Json& alternative = alternatives[i];
        const Json* name = alternative.is_object() ? optionalMember(alternative, "name") : nullptr;
        const std::string shown = name && name->is_string() ? "“" + name->get<std::string>() + "”" : "";
        section.alternatives.push_back(
            readAlternative(alternative, {place.text + "的" + ordinal(i) + "个方案" + shown}));
    }
    const std::int64_t chosen = integer(member(value, "chosen", place), place.field("chosen"));
    if (chosen < 0 || static_cast<std::uint64_t>(chosen) >= section.alternatives.size())
        fail(place.field("chosen"), "不是它的一个方案");
    section.chosen = static_cast<std::size_t>(chosen);
    return section;
}

std::string sectionPlace(std::size_t index, const Json& section) {
    const Json* name = section.is_object() ? optionalMember(section, "name") : nullptr;
    return ordinal(index) + "个路段" + (name && name->is_string() ? "“" + name->get<std::string>() + "”" : "");
}

Json parseDocument(std::string_view bytes) {
    if (bytes.size() > projectFileByteLimit)
        throw ProjectFileError(ProjectFileError::Kind::tooLarge,
                               "项目文件超过了 " + std::to_string(projectFileByteLimit >> 20) + " MiB 的上限，未打开");
    try {
        const Json::parser_callback_t depthLimit = [](int depth, Json::parse_event_t, Json&) {
            if (static_cast<std::size_t>(depth) > maxDepth)
                throw ProjectFileError(ProjectFileError::Kind::format, "项目文件有误：嵌套过深，不是项目文件");
            return true;
        };
        return Json::parse(bytes.begin(), bytes.end(), depthLimit);
    } catch (const Json::parse_error& error) {
        throw ProjectFileError(ProjectFileError::Kind::format, "项目文件有误：不是有效的 UTF-8 JSON 文档（第 " +
                                                                   std::to_string(error.byte) + " 个字节处）");
    } catch (const Json::out_of_range&) {
        throw ProjectFileError(ProjectFileError::Kind::format, "项目文件有误：其中有超出范围的数");
    }
}

}  // namespace

Project parseProjectFile(std::string_view bytes) {
    const Json document = parseDocument(bytes);
    const Place root{""};
    if (!document.is_object() || !document.contains("format") || document["format"] != projectFormatName)
        throw ProjectFileError(ProjectFileError::Kind::format, "这不是 Korvane 的项目文件");
    const std::int64_t version = integer(member(document, "version", root), root.field("version"));
    if (version > projectFormatVersion)
        throw ProjectFileError(ProjectFileError::Kind::version,
                               "此项目文件由更新版本的程序写成（格式版本 " + std::to_string(version) +
                                   "），本程序只能读到版本 " + std::to_string(projectFormatVersion) +
                                   "，请更新程序后再打开");
    if (version < 1) fail(root.field("version"), "应为 1 或以上");
    Project project;
    if (const Json* cover = optionalMember(document, "cover")) project.cover = readCover(*cover, {"封面"});
    const Json& sections = array(member(document, "sections", root), {"“sections”"});
    if (sections.size() > projectSectionLimit)
        throw ProjectFileError(ProjectFileError::Kind::tooLarge,
                               "项目文件的路段超过了 " + std::to_string(projectSectionLimit) + " 个，未打开");
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Place at{sectionPlace(i, sections[i])};
        ProjectSection section = readSection(sections[i], at);
        if (!names.insert(section.name).second) fail(at, "与前面的路段同名");
        project.sections.push_back(std::move(section));
    }
    return project;
}

std::string formatProjectFile(const Project& project) {
    Json cover = Json::object();
    for (const CoverField& field : coverBlockFields) {
        if (isProjectCoverField(field)) cover[std::string(field.key)] = project.cover.*field.member;
    }
    Json sections = Json::array();
    std::set<std::string_view> names;
    for (const ProjectSection& section : project.sections) {
        if (section.name.empty() || !names.insert(section.name).second)
            throw ProjectFileError(ProjectFileError::Kind::save, "路段名称为空或重复：“" + section.name + "”");
        if (section.chosen >= section.alternatives.size())
            throw ProjectFileError(ProjectFileError::Kind::save, "路段“" + section.name + "”没有选定的方案");
        Json alternatives = Json::array();
        for (const ProjectAlternative& alternative : section.alternatives)
            alternatives.push_back(writeAlternative(alternative));
        sections.push_back({{"name", section.name},
                            {"station", section.station},
                            {"note", section.note},
                            {"chosen", section.chosen},
                            {"alternatives", std::move(alternatives)}});
    }
    Json document = {{"format", projectFormatName},
                     {"version", projectFormatVersion},
                     {"cover", std::move(cover)},
                     {"sections", std::move(sections)}};
    try {
        return document.dump(2) + '\n';
    } catch (const Json::type_error&) {
        throw ProjectFileError(ProjectFileError::Kind::save, "项目中有无效的 UTF-8 文字，无法保存");
    }
}

Project readProjectFile(const std::string& path) {
    std::optional<std::string> bytes;
    try {
        RegularFile file(path, "项目文件");
        bytes = file.readAll(projectFileByteLimit);
        if (!bytes)
            throw ProjectFileError(
                ProjectFileError::Kind::tooLarge,
                "项目文件超过了 " + std::to_string(projectFileByteLimit >> 20) + " MiB 的上限，未打开");
        keepAsInput(file);
    } catch (const FileReadError& error) {
        throw ProjectFileError(ProjectFileError::Kind::open, "无法打开项目文件：" + std::string(error.what()));
    }
    return parseProjectFile(*bytes);
}

void writeProjectFile(const std::string& path, const Project& project) {
    const std::string bytes = formatProjectFile(project);
    try {
        saveEditedInputFile(path, bytes);
    } catch (const FileSaveError& error) {
        throw ProjectFileError(ProjectFileError::Kind::save, error.what());
    }
}

bool namesProjectFile(std::string_view path) {
    if (path.size() < projectFileExtension.size()) return false;
    const std::string_view end = path.substr(path.size() - projectFileExtension.size());
    return std::ranges::equal(end, projectFileExtension, [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace korvane
