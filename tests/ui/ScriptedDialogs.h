#pragma once

#include "support/TestFiles.h"
#include "ui/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// Answers the window's dialogs from a script and records what they showed.
// A dialog the script did not expect is recorded as unexpected and cancelled,
// so that a stray dialog fails the test instead of blocking it.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { message, save, open, external, vehicle, spacing, cover, saveChanges, replace, print, printJob };

    struct Shown {
        Kind kind;
        std::string text;  // a message's text, what was opened externally, the models offered (one a line)
                           // or the model whose spacing was asked
        std::string title;
        std::string filter;  // a file dialog's
        std::string startPath;
        bool offeredOpen = false;  // a message with 打开 beside 确定
    };

    // A message offering 打开 is answered 确定; expectMessageAndOpen() answers 打开.
    void expectMessage() { script_.push_back({Kind::message, std::nullopt}); }
    // The empty string only has to be present: offerToOpen() tests has_value(), so "" means 打开 and
    // nullopt means 确定.
    void expectMessageAndOpen() { script_.push_back({Kind::message, std::string()}); }
    void expectSave(std::optional<std::string> answer) { script_.push_back({Kind::save, std::move(answer)}); }
    void expectOpen(std::optional<std::string> answer) { script_.push_back({Kind::open, std::move(answer)}); }
    // `opened`: whether the desktop could start an application.
    void expectExternal(bool opened) {
        script_.push_back({Kind::external, opened ? std::optional<std::string>("") : std::nullopt});
    }

    // The answer is an enum value, which `path` cannot carry, so it travels in a Step field of its
    // own.
    void expectSaveChanges(UnsavedChanges answer) {
        Step step{Kind::saveChanges, std::nullopt};
        step.unsaved = answer;
        script_.push_back(std::move(step));
    }
    void expectReplace(bool replace) {
        script_.push_back({Kind::replace, replace ? std::optional<std::string>("") : std::nullopt});
    }

    void expectVehicle(std::optional<VehicleChoice> answer) {
        Step step{Kind::vehicle, std::nullopt};
        step.vehicle = std::move(answer);
        script_.push_back(std::move(step));
    }
    void expectSpacing(std::optional<RearAxleSpacing> answer) {
        Step step{Kind::spacing, std::nullopt};
        step.spacing = answer;
        script_.push_back(std::move(step));
    }
    // The cover dialog answers `answer` (nullopt: cancel); the block it was
    // opened with is kept in coverShown().
    void expectCover(std::optional<CoverBlock> answer) {
        // The string here only marks the step; editCover() takes its answer from covers_. A cancel
        // is pushed there too, so that every cover step has exactly one entry to pop.
        script_.push_back({Kind::cover, answer ? std::optional<std::string>("") : std::nullopt});
        covers_.push_back(std::move(answer));
    }
    std::optional<CoverBlock> editCover(const CoverBlock& initial) override {
        coverShown_.push_back(initial);
        // Must be read before answer(), which removes the step: afterwards the front is the next
        // step or nothing.
        const bool expected = !script_.empty() && script_.front().kind == Kind::cover;
        answer(Kind::cover, {Kind::cover, initial.project, {}, {}, {}});
        // An unexpected cover dialog leaves covers_ alone, so the answer stays for the step it was
        // queued with.
        if (!expected) return std::nullopt;
        std::optional<CoverBlock> cover = std::move(covers_.front());
        covers_.pop_front();
        return cover;
    }
    const std::vector<CoverBlock>& coverShown() const { return coverShown_; }

    void showMessage(const std::string& text, const std::string& title) override {
        answer(Kind::message, {Kind::message, text, title, {}, {}});
    }
    std::optional<std::string> savePath(const FileDialogRequest& request) override {
        return answer(Kind::save, {Kind::save, {}, request.title, request.filter, request.startPath});
    }
    std::optional<std::string> openPath(const FileDialogRequest& request) override {
        return answer(Kind::open, {Kind::open, {}, request.title, request.filter, request.startPath});
    }
    bool offerToOpen(const std::string& text, const std::string& title) override {
        Shown shown{Kind::message, text, title, {}, {}};
        shown.offeredOpen = true;
        return answer(Kind::message, std::move(shown)).has_value();
    }
    UnsavedChanges askSaveChanges(const std::string& text, const std::string& title) override {
        if (!next(Kind::saveChanges, {Kind::saveChanges, text, title, {}, {}})) return UnsavedChanges::cancel;
        return take().unsaved;
    }
    bool confirmReplace(const std::string& text, const std::string& title) override {
        return answer(Kind::replace, {Kind::replace, text, title, {}, {}}).has_value();
    }
    bool openExternally(const std::string& target) override {
        return answer(Kind::external, {Kind::external, target, {}, {}, {}}).has_value();
    }

    std::optional<VehicleChoice> chooseVehicle(const VehicleLibrary& library) override {
        std::string names;
        // Each name is closed by a newline, the last one too: models A and B give "A\nB\n".
        for (const VehicleModel& model : library.models()) names += model.name + '\n';
        if (!next(Kind::vehicle, {Kind::vehicle, names, {}, {}, {}})) return std::nullopt;
        return take().vehicle;
    }
    std::optional<RearAxleSpacing> chooseRearAxleSpacing(const VehicleModel& model) override {
        if (!next(Kind::spacing, {Kind::spacing, model.name, {}, {}, {}})) return std::nullopt;
        return take().spacing;
    }

    // The print dialog answers `answer` (nullopt: cancel); the page count it
    // was opened with is kept in printPageCounts().
    void expectPrint(std::optional<PrintChoice> answer) {
        Step step{Kind::print, std::nullopt};
        step.print = std::move(answer);
        script_.push_back(std::move(step));
    }
    // The printing system takes the job, or refuses it with `refusal`.
    void expectPrintJob(std::optional<std::string> refusal = std::nullopt) {
        script_.push_back({Kind::printJob, std::move(refusal)});
    }
    std::optional<PrintChoice> choosePrint(int pageCount) override {
        printPageCounts_.push_back(pageCount);
        if (!next(Kind::print, {Kind::print, std::to_string(pageCount), {}, {}, {}})) return std::nullopt;
        return take().print;
    }
    // The job as it reached the printing system, its PDF read from its file then.
    struct SentJob {
        std::string pdf;
        std::string title;
        PrintChoice choice;
    };
    std::optional<std::string> sendToPrinter(const PrintJob& job) override {
        if (!next(Kind::printJob, {Kind::printJob, job.pdfFile, job.title, {}, {}})) return "unexpected";
        sentJobs_.push_back({support::readFile(job.pdfFile), job.title, job.choice});
        return take().path;
    }
    const std::vector<int>& printPageCounts() const { return printPageCounts_; }
    const std::vector<SentJob>& sentJobs() const { return sentJobs_; }

    const std::vector<Shown>& shown() const { return shown_; }
    const std::vector<Shown>& unexpected() const { return unexpected_; }
    std::size_t pending() const { return script_.size(); }
    void clear() {
        shown_.clear();
        unexpected_.clear();
        script_.clear();
        covers_.clear();
        printPageCounts_.clear();
        sentJobs_.clear();
    }

private:
    struct Step {
        Kind kind;
        std::optional<std::string> path;
        std::optional<VehicleChoice> vehicle = std::nullopt;
        std::optional<RearAxleSpacing> spacing = std::nullopt;
        UnsavedChanges unsaved = UnsavedChanges::cancel;
        std::optional<PrintChoice> print = std::nullopt;
    };

    // Whether the script expects this dialog now; records it either way.
    bool next(Kind kind, Shown shown) {
        // Only the front is compared, and a mismatch leaves it there. With save and then open
        // scripted, an open dialog coming first is recorded as unexpected and cancelled, and save
        // still waits.
        if (script_.empty() || script_.front().kind != kind) {
            unexpected_.push_back(std::move(shown));
            return false;
        }
        shown_.push_back(std::move(shown));
        return true;
    }
    // Call only after next() has returned true, which guarantees that script_ is not empty.
    Step take() {
        Step step = std::move(script_.front());
        script_.pop_front();
        return step;
    }
    // nullopt has two sources, a scripted cancel and a dialog that was not expected; unexpected()
    // tells them apart.
    std::optional<std::string> answer(Kind kind, Shown shown) {
        if (!next(kind, std::move(shown))) return std::nullopt;
        return take().path;
    }

    std::deque<Step> script_;
    std::deque<std::optional<CoverBlock>> covers_;
    std::vector<CoverBlock> coverShown_;
    std::vector<int> printPageCounts_;
    std::vector<SentJob> sentJobs_;
    std::vector<Shown> shown_;
    std::vector<Shown> unexpected_;
};

}  // namespace korvane
