/*
 * Turns vehicle models into axle-group rows and back, with the dialogs in between. pick() and
 * expand() both start with load(), ask the user for what the library leaves open, and hand back
 * complete rows or nullopt, so a caller never receives half a result. save() goes the other way,
 * gathering the rows that share a name into one model for the user's own library. The exceptions
 * caught here end as a message under the title of the command that was running.
 */
#include "ui/VehicleRows.h"

#include "datafile/VehicleSurvey.h"
#include "desktop/InstalledData.h"
#include "fileio/FileReplacement.h"
#include "report/DocumentWriter.h"
#include "text/Utf8Text.h"

namespace korvane {
namespace {

constexpr std::string_view pickTitle = "按车型添加";
constexpr std::string_view saveTitle = "存为车型";

}  // namespace

// A nullopt means the user has already been told why, so callers return without a message of their
// own. Other exception types pass through.
std::optional<VehicleLibrary> VehicleRows::load(const std::string& title) {
    try {
        const VehicleLibraryPaths paths = vehicleLibraryPaths();
        return loadVehicleLibrary(paths.shipped, paths.user);
    } catch (const VehicleLibraryError& error) {
        dialogs_.showMessage(error.what(), title);
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(error.writerText(), title);
    }
    return std::nullopt;
}

std::optional<std::vector<AxleGroupText>> VehicleRows::pick() {
    const std::optional<VehicleLibrary> library = load(std::string(pickTitle));
    if (!library) return std::nullopt;
    const std::optional<VehicleChoice> choice = dialogs_.chooseVehicle(*library);
    if (!choice) return std::nullopt;
    const VehicleModel* model = library->find(choice->model);
    if (!model) return std::nullopt;
    std::optional<RearAxleSpacing> spacing;
    // The question is put only for an unspaced model, and the assignment inside the condition
    // makes a cancelled answer end the command. For other models spacing stays empty and is passed
    // on that way.
    if (model->unspaced && !(spacing = dialogs_.chooseRearAxleSpacing(*model))) return std::nullopt;
    std::vector<AxleGroupText> rows;
    for (const VehicleGroup& group : vehicleGroups(*model, spacing)) {
        // Each group becomes its own row with the full daily count: a model of three groups with a
        // count of 120 gives three rows of 120.
        rows.push_back({model->name, std::string(axleTypeInfo(group.type).name), group.load, choice->dailyCount});
    }
    return rows;
}

std::optional<std::vector<AxleGroupText>> VehicleRows::expand(const AxleLoadTableFile& table,
                                                              const std::string& title) {
    // A table without vehicle rows is returned as it is before the library is read, so a library
    // that cannot be loaded does not stop it from opening.
    if (!hasVehicleRows(table.rows)) return table.rows;
    const std::optional<VehicleLibrary> library = load(title);
    if (!library) return std::nullopt;
    RearAxleChoices choices;
    for (const AxleGroupText& row : table.rows) {
        const VehicleModel* model = isVehicleRow(row) ? library->find(row.vehicle) : nullptr;
        // Choices are kept by model name, so a model used in five rows is asked about once. A name
        // the library does not know is skipped here and left to expandVehicleRows().
        if (!model || !model->unspaced || choices.contains(model->name)) continue;
        const std::optional<RearAxleSpacing> spacing = dialogs_.chooseRearAxleSpacing(*model);
        if (!spacing) return std::nullopt;
        choices.emplace(model->name, *spacing);
    }
    try {
        return expandVehicleRows(table, *library, choices).table.rows;
    } catch (const AxleLoadTableError& error) {
        dialogs_.showMessage(error.what(), title);
        return std::nullopt;
    }
}

void VehicleRows::save(const std::vector<AxleGroupText>& rows, std::size_t row) {
    const std::string title(saveTitle);
    // A row index past the end gives an empty name, and so is answered with the same message as a
    // blank vehicle cell.
    const std::string name(row < rows.size() ? trimBlanks(rows[row].vehicle) : std::string_view());
    if (name.empty()) {
        dialogs_.showMessage("请先选一行并在“车型”列填写车型名称：该车型各行的轴组存为一个车型", title);
        return;
    }
    VehicleModel model{name, {}, std::nullopt, "", std::string(vehicleOwn)};
    try {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Names are compared after trimming, and the matching rows need not be adjacent; their
            // order becomes the order of the groups.
            if (trimBlanks(rows[r].vehicle) != name) continue;
            // A row that cannot be read throws out of the loop before saveUserVehicle() is
            // reached, so no partial model is stored. The load is kept as the trimmed text, not as
            // a converted number.
            const AxleGroup group = axleGroupFromText(rows[r], r);
            model.groups.push_back({group.axleType, std::string(trimBlanks(rows[r].load))});
        }
        const std::string path = vehicleLibraryPaths().user;
        // Caught below with the other save failures, so it is shown in the same way.
        if (path.empty()) throw FileSaveError("不知道用户的数据文件夹：没有设置 HOME");
        saveUserVehicle(path, model);
        dialogs_.showMessage("车型“" + name + "”（" + vehicleGroupsText(model.groups) + "）已存入自己的车型库：" + path,
                             title);
    } catch (const AxleLoadError& error) {
        dialogs_.showMessage("车型“" + name + "”的轴组有误，未存：" + error.what(), title);
    } catch (const VehicleLibraryError& error) {
        dialogs_.showMessage(error.what(), title);
    } catch (const FileSaveError& error) {
        dialogs_.showMessage(error.what(), title);
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(error.writerText(), title);
    }
}

}  // namespace korvane
