/*
 * Keeps a project of road sections, each with alternative designs, while the form edits one
 * alternative of the 2002 edition at a time. The design in the form is newer than its copy in the
 * project, so a command first stores the form into the project, then changes the project or moves
 * the current place, then loads the form again if its design changed. Unsaved changes are found by
 * comparing with the project as last opened or saved. Alternatives of the 2011 edition are edited
 * in their own window and come back through its save callback. The panel shows the tree and a
 * comparison table, which is recomputed row by row where possible.
 */
#include "ui/ProjectController.h"

#include "datafile/DesignDataFile.h"
#include "desktop/InstalledData.h"
#include "fileio/FileReplacement.h"
#include "input/DesignFields.h"
#include "project/Alternative2011.h"
#include "project/AlternativeInForm.h"
#include "project/ProjectComparison.h"
#include "project/ProjectDataFile.h"
#include "project/ProjectFile.h"
#include "project/ProjectReport.h"
#include "ui/AxleLoadDialog.h"
#include "ui/DesignFileFilters.h"
#include "ui/Form1.h"
#include "ui/FullReportCommand.h"
#include "ui/GuardedCommand.h"
#include "ui/Jtg2011Window.h"
#include "ui/QtText.h"
#include "ui/ResultsView.h"
#include "ui/SaveDestination.h"
#include "workbench/FullReportRequest.h"
#include "workbench/FullReportTexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace korvane {
namespace {

constexpr std::string_view projectTitle = "项目";
constexpr std::string_view noneLeftInForm = "删除后项目中没有窗体能编辑的 JTG D40-2002 方案，未删除。";
constexpr std::string_view openProjectTitle = "打开项目...";
constexpr std::string_view saveProjectTitle = "储存项目为...";
constexpr std::string_view projectFilter = "项目文件(*.kvproj)|*.kvproj";
constexpr std::string_view importTitle = "导入厚度计算数据文件为路段...";
constexpr std::string_view exportTitle = "导出方案为厚度计算数据文件...";

std::string stemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// 1 to 99 as Chinese numerals (一, 十二, 九十九), beyond in digits: the
// numbers of new sections and alternatives, as "方案一" of a new section.
std::string chineseNumber(std::size_t n) {
    // The empty entry at 0 leaves round tens without a unit: 20 gives 二, 十 and nothing, so 二十.
    // From 10 to 19 no digit stands before 十, so 12 gives 十二.
    static constexpr const char* digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n == 0 || n > 99) return std::to_string(n);
    std::string text = n >= 20 ? std::string(digits[n / 10]) + "十" : n >= 10 ? std::string("十") : std::string();
    return text + digits[n % 10];
}

// "路段三" for the third: the first of the form not yet taken.
template <class Items>
std::string freshName(const Items& items, std::string_view stem) {
    // Counting starts after the number of items, so three sections first try 路段四. If that name is
    // taken the number goes up until one is free, which also covers names left over after a
    // removal.
    for (std::size_t n = items.size() + 1;; ++n) {
        std::string name = std::string(stem) + chineseNumber(n);
        if (std::none_of(items.begin(), items.end(), [&](const auto& item) { return item.name == name; })) return name;
    }
}

// Adds " 副本" to the name, then " 副本2", " 副本3" and so on until no item has it. The suffix is added
// to the whole name, so a copy of a copy carries it twice.
template <class Items>
std::string copyName(const Items& items, const std::string& name) {
    for (int n = 1;; ++n) {
        std::string copy = name + " 副本" + (n > 1 ? std::to_string(n) : std::string());
        if (std::none_of(items.begin(), items.end(), [&](const auto& item) { return item.name == copy; })) return copy;
    }
}

// The readings table's rows without the empty ones it keeps for typing.
std::vector<BxReadingText> typedReadings(std::vector<BxReadingText> rows) {
    // A row goes only when both cells are empty; a half-typed row is kept, so it is saved with the
    // project and comes back on loading.
    std::erase_if(rows,
                  [](const BxReadingText& r) { return r.slabThickness.empty() && r.tempStressCoefficient.empty(); });
    return rows;
}

}  // namespace

// The form is the QObject parent and deletes the controller with itself. Its input fields must
// exist by now, because startSingle reads the first design from them.
ProjectController::ProjectController(Form1& form, Dialogs& dialogs) : QObject(&form), form_(form), dialogs_(dialogs) {
    createMenu();
    startSingle({});
}

void ProjectController::createMenu() {
    // Makes one menu action. `run` is captured by value because the connection outlives this call,
    // and it goes through runGuarded so that the menu commands share one way of handling errors.
    auto command = [this](const char* name, const char* caption, const char* shortcut, auto run) {
        auto* action = new QAction(QString::fromUtf8(caption), &form_);
        action->setObjectName(QString::fromUtf8(name));
        // An empty string means the command has no shortcut.
        if (*shortcut) action->setShortcut(QKeySequence(QString::fromUtf8(shortcut)));
        connect(action, &QAction::triggered, this, [this, run] { runGuarded(dialogs_, run); });
        return action;
    };
    QMenu* menu = new QMenu(QStringLiteral("项目(&P)"), form_.menuBar_);
    menu->setObjectName(QStringLiteral("projectMenu"));
    panelCommand_ = command("projectPanelCommand", "项目面板…", "Ctrl+J", [this] { showPanel(); });
    menu->addAction(panelCommand_);
    menu->addSeparator();
    menu->addAction(command("openProjectCommand", "打开项目…", "", [this] { openChosen(); }));
    menu->addAction(command("saveProjectAsCommand", "另存为项目…", "", [this] { saveAs(); }));
    menu->addSeparator();
    menu->addAction(command("newSectionCommand", "新建路段", "", [this] { newSection(); }));
    menu->addAction(command("newAlternativeCommand", "新建方案", "", [this] { newAlternative(); }));
    menu->addAction(command("importSectionCommand", "导入数据文件为路段…", "", [this] { importDataFile(); }));
    menu->addAction(command("exportAlternativeCommand", "导出方案为数据文件…", "", [this] { exportAlternative(); }));
    menu->addSeparator();
    menu->addAction(command("projectFullReportCommand", "项目计算书…", "", [this] { writeFullReport(); }));
    // Before 帮助, the last menu.
    const QList<QAction*> menus = form_.menuBar_->actions();
    // With no menus yet the null action makes insertMenu append at the end.
    form_.menuBar_->insertMenu(menus.isEmpty() ? nullptr : menus.back(), menu);
}

// The project as it stands with the form's unsaved typing in it, built on a copy: project_ itself
// stays as last stored. `current_` must name an existing alternative, since its optional index is
// read without a check.
Project ProjectController::project() const {
    Project whole = project_;
    whole.sections[current_.section].alternatives[*current_.alternative] = captured();
    // The complete report's cover the window keeps is the project's.
    if (active_) whole.cover = form_.cover();
    return whole;
}

// Reads the form's design back into an alternative, the reverse of loadCurrent. It starts from the
// stored one so that the parts the form does not hold, such as the name, survive; range, readings
// and survey also stay as stored while their view or dialog has not been created.
ProjectAlternative ProjectController::captured() const {
    const ProjectAlternative& stored = project_.sections[current_.section].alternatives[*current_.alternative];
    ProjectAlternative now = stored;
    now.input = readDesignInput(form_);
    if (const ResultsView* view = form_.resultsView()) {
        // The default range of a design never given one stays unset.
        const DesignRangeTexts range = view->range();
        // The view's range is compared with what loadCurrent put there. Unset and still at the
        // default stays unset, so merely showing the results view is no change to save; a stored
        // range set back to the default is recorded as that default.
        if (range != stored.range.value_or(defaultDesignRange())) now.range = range;
        now.bxReadings = typedReadings(view->bxReadingRows());
    }
    if (const AxleLoadDialog* survey = form_.axleLoadDialog()) {
        now.surveyRows = survey->rows();
        now.nsFromSurvey = survey->adopted().has_value();
    }
    return now;
}

// To be called before `current_` moves or the sections are rearranged: afterwards the place would
// name another alternative, and the typed design would be lost or written over the wrong one.
void ProjectController::storeCurrent() {
    project_.sections[current_.section].alternatives[*current_.alternative] = captured();
    if (active_) project_.cover = form_.cover();
}

// As project() != saved_, without a copy of every section at each keystroke.
bool ProjectController::hasUnsavedChanges() const {
    // The section counts are compared first, which keeps the index into saved_ below in range.
    if (!(project_.cover == saved_.cover) || project_.sections.size() != saved_.sections.size()) return true;
    for (std::size_t s = 0; s < project_.sections.size(); ++s) {
        const ProjectSection& now = project_.sections[s];
        const ProjectSection& then = saved_.sections[s];
        // The form can only have changed the current section, so the others are compared as
        // stored.
        if (s != current_.section) {
            if (!(now == then)) return true;
            continue;
        }
        // As with the sections, equal numbers of alternatives here make the index into `then`
        // valid below.
        if (now.name != then.name || now.station != then.station || now.note != then.note ||
            now.chosen != then.chosen || now.alternatives.size() != then.alternatives.size())
            return true;
        for (std::size_t a = 0; a < now.alternatives.size(); ++a) {
            // Only the alternative in the form is read from its widgets. The conditional yields a
            // temporary, which the const reference keeps alive to the end of the loop body.
            const ProjectAlternative& alternative = a == *current_.alternative ? captured() : now.alternatives[a];
            if (!(alternative == then.alternatives[a])) return true;
        }
    }
    return false;
}

// The name comes from the cover, else from the file, else it is 无标题项目. A section at K1+000 with
// two alternatives gives "name – 路段一（K1+000） · 方案二"; with a single alternative its name is left
// out.
std::string ProjectController::titleText() const {
    std::string name = project_.cover.project;
    if (name.empty()) name = file_.empty() ? std::string("无标题项目") : stemOf(file_);
    const ProjectSection& section = project_.sections[current_.section];
    std::string title = name + " – " + section.name;
    if (!section.station.empty()) title += "（" + section.station + "）";
    if (section.alternatives.size() > 1) title += " · " + section.alternatives[*current_.alternative].name;
    return title;
}

// Makes a project of one section from whatever the form holds now. `dataFile` only names the
// section, so its design must already be in the form.
void ProjectController::startSingle(const std::string& dataFile) {
    Project single;
    ProjectSection section;
    section.name = dataFile.empty() ? std::string("路段一") : stemOf(dataFile);
    ProjectAlternative alternative;
    alternative.name = "方案一";
    alternative.input = readDesignInput(form_);
    section.alternatives.push_back(std::move(alternative));
    single.sections.push_back(std::move(section));
    project_ = single;
    // The same project is stored as the saved one, so it starts without unsaved changes. The copy
    // into project_ has to come before this move.
    saved_ = std::move(single);
    current_ = {0, 0};
    file_.clear();
    active_ = false;
    showProject();
}

bool ProjectController::open(const std::string& path) {
    Project opened;
    try {
        // Read into a local first: if the file cannot be read, the project at hand stays
        // untouched.
        opened = readProjectFile(path);
    } catch (const ProjectFileError& error) {
        dialogs_.showMessage(error.what(), "打开项目");
        return false;
    }
    saved_ = opened;
    project_ = std::move(opened);
    // A project whose sections were all removed (by the checker, say) gets
    // one to work in, a change to save.
    if (project_.sections.empty()) project_.sections.push_back(newProjectSection("路段一"));
    // The first section's chosen alternative, or the first the form can hold.
    std::optional<ProjectPlace> first;
    // The first reason met is kept, to be shown if no alternative in the whole file fits the form.
    std::optional<std::string> why;
    for (std::size_t sec = 0; sec < project_.sections.size() && !first; ++sec) {
        const ProjectSection& section = project_.sections[sec];
        // Step 0 tries the chosen alternative, and step i then tries index i - 1. With three
        // alternatives and the last chosen the order is 2, 0, 1, 2; the repeat is harmless.
        for (std::size_t i = 0; i <= section.alternatives.size() && !first; ++i) {
            const std::size_t a = i == 0 ? section.chosen : i - 1;
            // Covers a chosen index beyond the section's alternatives, and a section that has
            // none.
            if (a >= section.alternatives.size()) continue;
            if (const auto reason = whyNotInForm(section, section.alternatives[a]); !reason)
                first = ProjectPlace{sec, a};
            else if (!why)
                why = reason;
        }
    }
    // project_ already holds the new file here, but the form has not been loaded from it. The
    // controller therefore goes back to a single project made of the design still in the form.
    if (!first) {
        project_ = saved_ = Project{};
        startSingle(form_.lastDataFile_);
        dialogs_.showMessage(*why, "打开项目");
        return false;
    }
    file_ = path;
    active_ = true;
    // Set before loadCurrent, which reads the alternative at this place into the form.
    current_ = *first;
    loadCurrent();
    form_.markSaved(path);
    showPanel();
    return true;
}

void ProjectController::openChosen() {
    // Settled before a file is asked for; a false result ends the command with the project as it
    // was.
    if (!form_.settleUnsavedChanges()) return;
    const std::optional<std::string> path = form_.choosePath(&Dialogs::openPath, openProjectTitle, projectFilter);
    if (path) form_.openFile(*path);
}

bool ProjectController::saveAs() {
    const std::optional<std::string> path = chooseSaveDestination(
        dialogs_, {std::string(saveProjectTitle), std::string(projectFilter), form_.lastChosenPath_}, file_);
    if (!path) return false;
    // Remembered before the write, so the next dialog starts from this path even if saving fails.
    form_.lastChosenPath_ = *path;
    // The extension rule makes a project file of any name without one; a
    // name with another is still saved as a project, never as a data file.
    return saveTo(*path);
}

// Brings the form's typing into project_ and writes that. False means nothing was recorded as
// saved.
bool ProjectController::saveTo(const std::string& path) {
    storeCurrent();
    try {
        writeProjectFile(path, project_);
    } catch (const ProjectFileError& error) {
        dialogs_.showMessage(error.what(), "保存项目");
        return false;
    }
    // Only after the write succeeded: after a failure saved_ and file_ keep their old values, and
    // the changes still count as unsaved.
    saved_ = project_;
    file_ = path;
    active_ = true;
    form_.markSaved(path);
    showProject();
    return true;
}

// Puts the alternative at `current_` into the form with its range, readings and survey,
// overwriting what the form held. Callers store the old design first and make sure that the new
// place exists.
void ProjectController::loadCurrent() {
    const ProjectAlternative& alternative = project_.sections[current_.section].alternatives[*current_.alternative];
    // The views follow the whole design once, not each of its 21 values.
    form_.holdingChanges_ = true;
    form_.changedWhileHeld_ = false;
    try {
        for (const FieldInfo& field : designFields()) {
            // A field without a member pointer is the steel fibre choice, which is not reached
            // through the table of members and is set by name.
            if (field.member)
                setDesignInputField(form_, field.field, alternative.input.*field.member);
            else
                setDesignInputField(form_, field.field, alternative.input.steelFibre);
        }
    } catch (...) {
        // The hold is released before the error goes on; otherwise the form would stay in its
        // holding state after a failed load. The views are then brought in line with the fields
        // set so far.
        form_.holdingChanges_ = false;
        form_.inputsChanged();
        throw;
    }
    form_.holdingChanges_ = false;
    // The results view is created only for an alternative with a range or readings of its own. One
    // that exists already is set in any case, to the default range if need be, so that the last
    // alternative's values do not stay in it and get captured into this one.
    const bool designed = alternative.range || !alternative.bxReadings.empty();
    if (designed && !form_.resultsView()) form_.createResultsView();
    if (ResultsView* view = form_.resultsView())
        view->setRangeAndReadings(alternative.range.value_or(defaultDesignRange()), alternative.bxReadings);
    if (!alternative.surveyRows.empty() && !form_.axleLoadDialog())
        form_.axleLoadDialog_ = new AxleLoadDialog(form_, dialogs_, &form_);
    // Set even with no rows, which replaces the survey of the alternative shown before.
    if (AxleLoadDialog* survey = form_.axleLoadDialog())
        survey->setSurvey(alternative.surveyRows, alternative.nsFromSurvey);
    // One notice for the whole load, after the range, readings and survey are in place too.
    form_.inputsChanged();
    // Another alternative is another design: nothing of the last one to undo,
    // and the project's cover on its report.
    form_.beginDesign();
    form_.setCover(project_.cover);
}

// From here on the form's cover counts as the project's, both in project() and in storeCurrent.
void ProjectController::becomeProject() { active_ = true; }

void ProjectController::choose(ProjectPlace place) {
    // A section's own row has no alternative to load, and the alternative already in the form
    // needs no switch.
    if (!place.alternative || place == current_) return;
    const ProjectSection& section = project_.sections[place.section];
    const ProjectAlternative& alternative = section.alternatives[*place.alternative];
    // The form holds a 2002 design: a 2011 one opens in the 2011 window, and
    // the form keeps its own.
    if (alternative.edition == DesignEdition::jtg2011) {
        Jtg2011Window& window = window2011();
        window.setInput(alternativeInput2011(alternative));
        window.setRange(alternative.range.value_or(defaultDesignRange()));
        // The name is kept beside the place because sections and alternatives may be inserted or
        // removed before the window saves; saveFrom2011Window checks both.
        in2011Window_ = {place, alternative.name};
        window.show();
        window.raise();
        window.activateWindow();
        // `current_` has not moved, so the tree is drawn again with the form's alternative as the
        // current one.
        showTree();
        return;
    }
    // Refused before anything is stored or moved; the tree is redrawn to match the form again.
    if (const auto why = whyNotInForm(section, alternative)) {
        dialogs_.showMessage(*why, std::string(projectTitle));
        showTree();
        return;
    }
    // The old design has to be stored while `current_` still points at it.
    storeCurrent();
    const ProjectPlace left = current_;
    current_ = place;
    loadCurrent();
    showTree();
    // The row of the alternative just left is computed from its stored design, now that the form
    // holds another.
    refreshComparison(left);
}

Jtg2011Window& ProjectController::window2011() {
    Jtg2011Window& window = jtg2011WindowOf(&form_, dialogs_);
    // Set on each call, so the window's save command leads to this controller whichever way the
    // window was opened.
    window.setSaveToProject([this] { saveFrom2011Window(); });
    return window;
}

// Writes the 2011 window's inputs and range into the alternative it was opened from, or into a new
// one of the current section. The form's own design is stored first and does not change.
void ProjectController::saveFrom2011Window() {
    const Jtg2011Window& window = window2011();
    storeCurrent();
    // Finds that alternative again, or gives null when the place no longer exists or now holds
    // another edition or another name. Without the check a save after a removal could overwrite a
    // neighbour.
    const auto opened = [this]() -> ProjectAlternative* {
        if (!in2011Window_) return nullptr;
        const auto& [place, name] = *in2011Window_;
        if (place.section >= project_.sections.size()) return nullptr;
        auto& alternatives = project_.sections[place.section].alternatives;
        if (!place.alternative || *place.alternative >= alternatives.size()) return nullptr;
        ProjectAlternative& alternative = alternatives[*place.alternative];
        return alternative.edition == DesignEdition::jtg2011 && alternative.name == name ? &alternative : nullptr;
    };
    ProjectAlternative* target = opened();
    if (!target) {
        ProjectSection& section = project_.sections[current_.section];
        ProjectAlternative added;
        added.name = freshName(section.alternatives, "方案");
        section.alternatives.push_back(std::move(added));
        // Taken after push_back, which may move the section's alternatives in memory.
        target = &section.alternatives.back();
        // Remembered so that the next save from the window updates this alternative instead of
        // adding a further one.
        in2011Window_ = {ProjectPlace{current_.section, section.alternatives.size() - 1}, target->name};
    }
    setAlternativeInput2011(*target, window.input());
    target->range = window.range();
    becomeProject();
    form_.updateTitle();
    showPanel();
}

void ProjectController::newSection() {
    storeCurrent();
    project_.sections.push_back(newProjectSection(freshName(project_.sections, "路段")));
    // The new section is last, and its first alternative is the one loaded, so newProjectSection
    // has to supply at least one.
    current_ = {project_.sections.size() - 1, 0};
    becomeProject();
    loadCurrent();
    showPanel();
}

void ProjectController::newAlternative() {
    storeCurrent();
    // A visible panel's selection decides the section; with the panel closed its old selection is
    // ignored in favour of the form's section.
    const std::size_t s = panel_ && panel_->isVisible() ? panel_->selected().section : current_.section;
    ProjectSection& section = project_.sections[s];
    // A new alternative starts from the design it is an alternative to.
    ProjectAlternative alternative =
        s == current_.section ? section.alternatives[*current_.alternative] : section.alternatives[section.chosen];
    // Named before it joins the list, so the name is checked against the existing alternatives
    // only.
    alternative.name = freshName(section.alternatives, "方案");
    section.alternatives.push_back(std::move(alternative));
    current_ = {s, section.alternatives.size() - 1};
    becomeProject();
    loadCurrent();
    showPanel();
}

// Copies the selected alternative, or the whole section when a section's row is selected, and
// makes the copy current. Storing first puts the form's latest typing into the copy.
void ProjectController::copySelected() {
    storeCurrent();
    const ProjectPlace place = panel_ ? panel_->selected() : current_;
    if (place.alternative) {
        ProjectSection& section = project_.sections[place.section];
        // Copied out of the vector first, because the insertion may move its elements.
        ProjectAlternative copy = section.alternatives[*place.alternative];
        copy.name = copyName(section.alternatives, copy.name);
        section.alternatives.insert(section.alternatives.begin() + static_cast<std::ptrdiff_t>(*place.alternative) + 1,
                                    std::move(copy));
        // Keeps the chosen mark on the same design: copying index 0 while 1 is chosen puts the
        // copy at 1 and moves the chosen one to 2. If the chosen alternative itself is copied, the
        // original stays chosen.
        if (section.chosen > *place.alternative) ++section.chosen;
        current_ = {place.section, *place.alternative + 1};
    } else {
        ProjectSection copy = project_.sections[place.section];
        copy.name = copyName(project_.sections, copy.name);
        const std::size_t chosen = copy.chosen;
        project_.sections.insert(project_.sections.begin() + static_cast<std::ptrdiff_t>(place.section) + 1,
                                 std::move(copy));
        // The copied section opens at the alternative that was chosen in the original.
        current_ = {place.section + 1, chosen};
    }
    becomeProject();
    loadCurrent();
    showProject();
}

namespace {

// The place nearest `wanted` whose alternative the form can hold: its own
// section from that alternative on, then back, then the other sections.
std::optional<ProjectPlace> formPlaceNear(const Project& project, ProjectPlace wanted) {
    auto holdable = [&](std::size_t s, std::size_t a) {
        return !whyNotInForm(project.sections[s], project.sections[s].alternatives[a]);
    };
    const std::size_t count = project.sections.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Goes round from the wanted section: from 2 of three sections the order is 2, 0, 1.
        const std::size_t s = (wanted.section + k) % count;
        const std::size_t n = project.sections[s].alternatives.size();
        // Clamps a wanted index past the end to the last alternative. In an empty section n - 1
        // wraps to a huge value, but the loop below then does not run, so neither it nor the
        // remainder by zero is used.
        const std::size_t first = k == 0 ? std::min(wanted.alternative.value_or(0), n - 1) : 0;
        for (std::size_t i = 0; i < n; ++i) {
            // From index 1 of three alternatives the order is 1, 2, 0.
            const std::size_t a = (first + i) % n;
            if (holdable(s, a)) return ProjectPlace{s, a};
        }
    }
    return std::nullopt;
}

}  // namespace

// Removes the selected section or alternative but keeps at least one of each. The removal is made
// on a copy, and project_ is replaced only once a place for the form is found, so a refusal
// changes nothing.
void ProjectController::removeSelected() {
    storeCurrent();
    const ProjectPlace place = panel_ ? panel_->selected() : current_;
    if (!place.alternative) {
        if (project_.sections.size() == 1) {
            dialogs_.showMessage("项目至少要有一个路段。", std::string(projectTitle));
            return;
        }
        Project left = project_;
        left.sections.erase(left.sections.begin() + static_cast<std::ptrdiff_t>(place.section));
        std::optional<ProjectPlace> next = current_;
        if (current_.section == place.section) {
            // The section that moves up into the gap is tried first, or the new last one if the
            // last was removed: removing 2 of three gives 1.
            const std::size_t s = std::min(place.section, left.sections.size() - 1);
            next = formPlaceNear(left, {s, left.sections[s].chosen});
        } else if (current_.section > place.section) {
            // Sections behind the removed one move down by one, and the form's place moves with
            // them.
            --next->section;
        }
        // The form always holds one of the project's 2002 alternatives.
        if (!next) {
            dialogs_.showMessage(std::string(noneLeftInForm), std::string(projectTitle));
            return;
        }
        project_ = std::move(left);
        // Worked out before `current_` is overwritten. The form is loaded again only if its own
        // design went; otherwise only its index may have changed.
        const bool reload = current_.section == place.section;
        current_ = *next;
        if (reload) loadCurrent();
    } else {
        ProjectSection& section = project_.sections[place.section];
        if (section.alternatives.size() == 1) {
            dialogs_.showMessage("路段至少要有一个方案。", std::string(projectTitle));
            return;
        }
        const std::size_t a = *place.alternative;
        Project left = project_;
        ProjectSection& shorter = left.sections[place.section];
        shorter.alternatives.erase(shorter.alternatives.begin() + static_cast<std::ptrdiff_t>(a));
        // Removing the chosen alternative makes the first one chosen; removing an earlier one
        // shifts the index, so with 2 chosen and 0 removed it becomes 1.
        if (shorter.chosen == a)
            shorter.chosen = 0;
        else if (shorter.chosen > a)
            --shorter.chosen;
        std::optional<ProjectPlace> next = current_;
        const bool reload = current_.section == place.section && *current_.alternative == a;
        if (reload) {
            // Tries the alternative that takes the removed one's index, or the last if there is
            // none, before looking elsewhere.
            next = formPlaceNear(left, {place.section, std::min(a, shorter.alternatives.size() - 1)});
        } else if (current_.section == place.section && *current_.alternative > a) {
            // The form's design is unchanged but now stands one index lower.
            --*next->alternative;
        }
        if (!next) {
            dialogs_.showMessage(std::string(noneLeftInForm), std::string(projectTitle));
            return;
        }
        project_ = std::move(left);
        current_ = *next;
        if (reload) loadCurrent();
    }
    becomeProject();
    form_.updateTitle();
    showProject();
}

// Takes over a text typed in the panel's tree. An empty name is not stored, and showProject at the
// end puts the old one back on display.
void ProjectController::edit(ProjectPlace place, int column, const std::string& text) {
    storeCurrent();
    ProjectSection& section = project_.sections[place.section];
    // A name is what the sections and alternatives are told apart by: never empty.
    const bool name = column == ProjectPanel::nameColumn;
    if (!(name && text.empty())) {
        if (place.alternative) {
            // An alternative takes only a name here; text for its other columns is not stored.
            if (name) section.alternatives[*place.alternative].name = text;
        } else if (name) {
            section.name = text;
        } else if (column == ProjectPanel::stationColumn) {
            section.station = text;
        } else {
            section.note = text;
        }
        becomeProject();
    }
    form_.updateTitle();
    showProject();
}

void ProjectController::adopt(ProjectPlace place) {
    if (!place.alternative) return;
    storeCurrent();
    // Being chosen is separate from being in the form: `current_` stays, so nothing is loaded.
    project_.sections[place.section].chosen = *place.alternative;
    becomeProject();
    form_.updateTitle();
    showProject();
}

void ProjectController::importDataFile() {
    const std::optional<std::string> path =
        dialogs_.openPath({std::string(importTitle), std::string(designOpenFilter), lastImportPath_});
    if (!path) return;
    // Kept even when the file turns out unreadable, so the next import starts from the same place.
    lastImportPath_ = *path;
    ProjectSection section;
    try {
        // Qualified because the plain name would find this member function. The section is built
        // apart from the project, so both refusals below leave the project unchanged.
        section = korvane::importDataFile(stemOf(*path), *path);
    } catch (const DataFileError&) {
        dialogs_.showMessage(std::string(openErrorText), std::string(openErrorTitle));
        return;
    }
    if (const auto why = whyNotInForm(section, section.alternatives[section.chosen])) {
        dialogs_.showMessage(*why, std::string(importTitle));
        return;
    }
    storeCurrent();
    project_.sections.push_back(std::move(section));
    // Read from the list's last element, since the local section has been moved from.
    current_ = {project_.sections.size() - 1, project_.sections.back().chosen};
    becomeProject();
    loadCurrent();
    showPanel();
}

// Writes the form's alternative as a data file of its own. The project's file and its saved state
// are not touched, so unsaved changes stay unsaved.
void ProjectController::exportAlternative() {
    storeCurrent();
    const ProjectSection& section = project_.sections[current_.section];
    const ProjectAlternative& alternative = section.alternatives[*current_.alternative];
    std::string start = section.name + " " + alternative.name + ".hd1";
    // The suggested name, such as "路段一 方案一.hd1", goes into the folder of the last data file if
    // there is one.
    if (!form_.lastDataFile_.empty())
        start = (std::filesystem::path(form_.lastDataFile_).parent_path() / std::filesystem::path(start)).string();
    const std::optional<std::string> path =
        chooseSaveDestination(dialogs_, {std::string(exportTitle), std::string(designSaveFilter), start});
    if (!path) return;
    try {
        replaceFileContents(*path, dataFileOfAlternative(alternative));
    } catch (const DataFileError&) {
        dialogs_.showMessage(std::string(saveErrorText), std::string(saveErrorTitle));
    } catch (const FileSaveError&) {
        dialogs_.showMessage(std::string(saveErrorText), std::string(saveErrorTitle));
    }
}

void ProjectController::writeFullReport() {
    storeCurrent();
    // The vehicle library is passed as a function, so it is not loaded at this point. The footer
    // name stays empty until the path is known.
    ProjectReportRequest request{std::nullopt, {}, [] {
                                     const VehicleLibraryPaths paths = vehicleLibraryPaths();
                                     return loadVehicleLibrary(paths.shipped, paths.user);
                                 }};
    // Asked before the cover: no cover is worth entering for a project whose designs do not compute.
    if (const auto refused = projectFullReport(project_, request); std::holds_alternative<Message>(refused)) {
        dialogs_.showMessage(std::get<Message>(refused).text, std::get<Message>(refused).title);
        return;
    }
    const std::optional<CoverBlock> cover = dialogs_.editCover(coverWithDefaultDate(project_.cover, localToday()));
    if (!cover) return;
    // A changed cover is stored at once, so it is kept even if the path dialog that follows is
    // cancelled.
    if (!(*cover == project_.cover)) {
        project_.cover = *cover;
        form_.setCover(project_.cover);
        becomeProject();
        form_.updateTitle();
    }
    const std::optional<std::string> path = form_.chooseFullReportPath(file_, projectReportBaseName(file_));
    if (!path) return;
    request.footerName = footerNameOf(*path);
    // Made a second time because the footer carries a name derived from the chosen path, and the
    // cover may have changed since the trial above.
    std::variant<FullReport, Message> report = projectFullReport(project_, request);
    if (const Message* refused = std::get_if<Message>(&report)) {
        dialogs_.showMessage(refused->text, refused->title);
        return;
    }
    if (!saveFullReport(dialogs_, *path, std::get<FullReport>(report))) return;
    dialogs_.showMessage(fullReportWritten(*path), std::string(fullReportTitle));
}

// Wraps member functions as callbacks for the panel that run through runGuarded, as the menu's
// commands do. The arguments are whatever the panel passes, so each method's parameters must fit
// its callback.
ProjectPanel::Commands ProjectController::panelCommands() {
    auto guarded = [this](auto run) {
        return [this, run](auto... args) { runGuarded(dialogs_, [&] { (this->*run)(args...); }); };
    };
    // Matched by position: the order must be that of the members of ProjectPanel::Commands.
    return {guarded(&ProjectController::choose),         guarded(&ProjectController::newSection),
            guarded(&ProjectController::newAlternative), guarded(&ProjectController::copySelected),
            guarded(&ProjectController::removeSelected), guarded(&ProjectController::edit),
            guarded(&ProjectController::adopt),          guarded(&ProjectController::writeFullReport)};
}

void ProjectController::showPanel() {
    if (!panel_) {
        // Created and placed on first use only; later calls leave the panel where the user has put
        // it.
        panel_ = new ProjectPanel(panelCommands(), &form_);
        // Left of the form where the screen has room, the results view
        // taking the right; else over the form's right edge.
        const QRect area = form_.screen()->availableGeometry();
        const QRect frame = form_.frameGeometry();
        const int width = std::min(panel_->width(), area.width());
        int left = frame.left() - width - 8;
        // With the screen starting at 0 and a panel 400 wide, a form at 500 puts it at 92. A form
        // at 300 would give -108, so it goes 8 pixels past the form's right edge, or as far right
        // as the screen allows. QRect's right() is the last pixel inside, hence the + 1.
        if (left < area.left()) left = std::min(frame.right() + 8, area.right() + 1 - width);
        panel_->move(left, std::max(area.top(), frame.top()));
    }
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
    // After show(), because refreshComparison does no work for a hidden panel.
    showProject();
}

void ProjectController::showProject() {
    showTree();
    // No place given means the whole table is computed again, as needed after sections or names
    // change.
    refreshComparison(std::nullopt);
}

void ProjectController::showTree() {
    if (panel_) panel_->showProject(project_, current_);
}

// A keystroke or a switch changes one alternative: its row alone is computed
// again, not the designs of every section.
void ProjectController::refreshComparison(std::optional<ProjectPlace> changed) {
    if (!panel_ || !panel_->isVisible()) {
        comparison_.rows.clear();  // the whole table, once it is shown
        return;
    }
    std::size_t row = 0;
    if (changed) {
        // The rows run section by section. With two alternatives in section 0, the place {1, 1} is
        // row 1 + 2 = 3.
        row = *changed->alternative;
        for (std::size_t s = 0; s < changed->section; ++s) row += project_.sections[s].alternatives.size();
    }
    // A table of another shape than the project's is shown whole again.
    const bool same = changed && row < comparison_.rows.size() && comparison_.rows[row].section == changed->section &&
                      comparison_.rows[row].alternative == *changed->alternative;
    if (!same) {
        // Compares project() rather than project_, so the form's unsaved typing is in the table.
        comparison_ = cache_.compare(project());
        panel_->showComparison(comparison_, true);
        return;
    }
    // The row's section alone, with the form's alternative in it.
    Project alone;
    alone.sections.push_back(project_.sections[changed->section]);
    // For another section the stored alternatives are already up to date.
    if (changed->section == current_.section) alone.sections.front().alternatives[*current_.alternative] = captured();
    // A reference into the kept table, so the stored row and the one on screen change together.
    ComparisonRow& shown = comparison_.rows[row];
    shown = comparisonRow(alone, 0, *changed->alternative);
    // The row was computed as section 0 of the one-section project; its real index is put back,
    // since the shape check above relies on it.
    shown.section = changed->section;
    panel_->showComparisonRow(shown, static_cast<int>(row));
}

// Recomputes the row of the alternative in the form, whose inputs are the ones that changed.
void ProjectController::inputsChanged() { refreshComparison(current_); }

void ProjectController::closePanel() {
    if (panel_) panel_->close();
}

}  // namespace korvane
