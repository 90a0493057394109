/*
 * Puts the program's questions to the user in modal Qt dialogs and turns each answer into a plain
 * value, so callers never touch a widget. A dismissed question comes back as nullopt, false or the
 * cancel answer. All dialogs but the cover form open over owner(), which is worked out afresh for
 * each one. Printing takes two calls: choosePrint() only records the printer, file, copies and
 * pages, and sendToPrinter() later acts on that record, either writing the PDF to the file or
 * queueing it through lp.
 */
#include "ui/QtDialogs.h"

#include "fileio/FileReplacement.h"
#include "ui/QtText.h"
#include "ui/UserSettings.h"
#include "ui/VehiclePicker.h"
#include "workbench/FullReportTexts.h"
#include "workbench/VehiclePickerTexts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QValidator>

namespace korvane {
namespace {

// A cover field within its cap, counted as the report counts it; a paste or
// a keystroke beyond it is refused whole, and the dialog says why.
class CoverFieldValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid, rather than Intermediate, makes QLineEdit drop the change and emit inputRejected,
    // the signal editCover() turns into its note.
    State validate(QString& input, int&) const override {
        return coverFieldFits(input.toStdString()) ? Acceptable : Invalid;
    }
};

std::optional<std::string> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
    // QFileDialog restores its last state from Qt's settings while it is constructed, so this call
    // has to come first.
    UserSettings::guardQtSettings();
    QFileDialog dialog(parent, QString::fromStdString(request.title));
    dialog.setAcceptMode(mode);
    // Takes a name that need not exist yet, for opening as well as saving, so a returned path is
    // no proof of a file.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question about replacing is left to confirmReplace(). Asked here it would concern the
    // name as typed: "design" may be free while "design.hd1", the name after the extension is
    // added, exists.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog, which speaks the Chinese of the loaded translations; a
    // desktop's native one speaks the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(qtFileFilter(request.filter));
    if (!request.startPath.empty()) dialog.selectFile(QString::fromStdString(request.startPath));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front().toStdString();
}

}  // namespace

// The pair goes first: "a\r\nb" becomes "a\nb", whereas replacing lone returns first would leave
// two line breaks.
QString messageBoxText(const std::string& text) {
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// Reads the text as description and pattern in turn: "A|*.a|B (*.b)|*.b" gives "A (*.a);;B (*.b)".
// Qt takes the patterns from the closing parentheses, so each entry must end with them. A last
// part without a partner is dropped, and an empty filter gives an empty result.
QString qtFileFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        filters << (description.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

// A dialog opens centred on the window the user works in: the results view or
// the axle-load dialog when a command of theirs asks, the main window else.
QWidget* QtDialogs::owner() const {
    // Null while none of the program's windows is active; the main window then serves. Only the
    // main window itself or a direct child of it qualifies, so a dialog nested deeper also falls
    // back to the main window. Without a parent_ the dialogs open unowned.
    QWidget* active = QApplication::activeWindow();
    if (active && parent_ && (active == parent_->window() || active->parentWidget() == parent_->window()))
        return active;
    return parent_;
}

void QtDialogs::showMessage(const std::string& text, const std::string& title) {
    // Plain text: paths and values typed by the user are never read as markup.
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), messageBoxText(text), QMessageBox::Ok, owner());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<std::string> QtDialogs::savePath(const FileDialogRequest& request) {
    return runFileDialog(owner(), request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtDialogs::openPath(const FileDialogRequest& request) {
    return runFileDialog(owner(), request, QFileDialog::AcceptOpen);
}

UnsavedChanges QtDialogs::askSaveChanges(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), messageBoxText(text), QMessageBox::NoButton,
                    owner());
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    // Enter saves, while Escape or closing the box counts as 取消.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return UnsavedChanges::save;
    if (box.clickedButton() == discard) return UnsavedChanges::discard;
    // Any outcome but the two explicit answers is a cancel, so changes are given up only when 不保存
    // was clicked.
    return UnsavedChanges::cancel;
}

bool QtDialogs::confirmReplace(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), messageBoxText(text), QMessageBox::NoButton,
                    owner());
    box.setTextFormat(Qt::PlainText);
    QPushButton* replace = box.addButton(QStringLiteral("替换"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    // Enter and Escape both keep the existing file; replacing it takes a deliberate choice of the
    // other button.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

bool QtDialogs::offerToOpen(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), messageBoxText(text), QMessageBox::Ok, owner());
    box.setTextFormat(Qt::PlainText);
    QPushButton* open = box.addButton(QStringLiteral("打开"), QMessageBox::ActionRole);
    // Enter only dismisses the message; opening the file has to be chosen.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == open;
}

bool QtDialogs::openExternally(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // Only a target with a scheme is a URL: a path such as "C:/x" or one with
    // a colon in a folder name stays a file.
    const bool isUrl = text.contains(QStringLiteral("://"));
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt reports success once xdg-open has started, even when no application
    // takes the file. xdg-open says so at once by its exit status; when an
    // application runs, xdg-open may wait for it, so it is left to run on.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Web addresses, and files on a desktop without xdg-open, take the QDesktopServices route at
    // the end.
    if (!isUrl && !xdgOpen.isEmpty()) {
        // On the heap because it may outlive this call: destroying a running QProcess would kill
        // xdg-open. The connection is made before the start so that even a quick exit releases it.
        auto* process = new QProcess;
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->start(xdgOpen, {text});
        // A process that never started emits no finished signal, so it is deleted here by hand.
        if (!process->waitForStarted()) {
            delete process;
            return false;
        }
        // Still running after 1.5 seconds counts as opened; the window is blocked for no longer
        // than that.
        if (!process->waitForFinished(1500)) return true;
        // The object is still alive here although finished has fired, since deleteLater waits for
        // the event loop. An exit with code 3 within the wait, for instance, returns false.
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    }
#endif
    // fromLocalFile keeps a "#" in a file name as part of the name, where parsing the path as a
    // URL would cut it off as a fragment.
    return QDesktopServices::openUrl(isUrl ? QUrl(text) : QUrl::fromLocalFile(text));
}

std::optional<VehicleChoice> QtDialogs::chooseVehicle(const VehicleLibrary& library) {
    VehiclePicker picker(library, owner());
    if (picker.exec() != QDialog::Accepted) return std::nullopt;
    return picker.choice();
}

std::optional<RearAxleSpacing> QtDialogs::chooseRearAxleSpacing(const VehicleModel& model) {
    QMessageBox box(QMessageBox::NoIcon, qs(rearAxleSpacingTitle),
                    QString::fromStdString(rearAxleSpacingQuestion(model)), QMessageBox::Cancel, owner());
    box.setTextFormat(Qt::PlainText);
    // Both answers share one role, so only the identity of the clicked button tells them apart.
    // Cancel and Escape match neither and give nullopt.
    QPushButton* close = box.addButton(qs(closeRearAxlesAnswer), QMessageBox::AcceptRole);
    QPushButton* apart = box.addButton(qs(apartRearAxlesAnswer), QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    box.exec();
    if (box.clickedButton() == close) return RearAxleSpacing::close;
    if (box.clickedButton() == apart) return RearAxleSpacing::apart;
    return std::nullopt;
}

std::optional<CoverBlock> QtDialogs::editCover(const CoverBlock& initial) {
    QDialog dialog(parent_);
    dialog.setWindowTitle(qs(coverDialogTitle));
    auto* form = new QFormLayout(&dialog);
    // The fields are edited on a copy, and the copy is returned only on OK.
    CoverBlock cover = initial;
    std::vector<QLineEdit*> edits;
    auto* note = new QLabel(&dialog);
    note->setObjectName(QStringLiteral("coverFieldNote"));
    note->setWordWrap(true);
    for (const CoverField& field : coverBlockFields) {
        // A remembered text beyond the cap is shown as it will be printed, and said so.
        const std::string& remembered = cover.*field.member;
        // The field starts with the cut text, so OK stores that shorter text even when the user
        // leaves the field alone.
        const std::string kept = coverFieldCut(remembered);
        auto* edit = new QLineEdit(QString::fromStdString(kept), &dialog);
        edit->setValidator(new CoverFieldValidator(edit));
        edit->setMinimumWidth(320);
        if (kept != remembered) note->setText(qs(coverFieldCutText(field.caption)));
        // One label serves every field, so each message replaces the one before it.
        QObject::connect(edit, &QLineEdit::inputRejected, note,
                         [note, caption = field.caption] { note->setText(qs(coverFieldCapText(caption))); });
        form->addRow(qs(field.caption) + QStringLiteral("："), edit);
        edits.push_back(edit);
    }
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The edits were pushed in the order of coverBlockFields, so the same index finds the member
    // each text belongs to. The dialog owns them and lives until the return.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        cover.*coverBlockFields[i].member = edits[i]->text().toStdString();
    }
    return cover;
}

}  // namespace korvane

namespace korvane {

std::optional<PrintChoice> QtDialogs::choosePrint(int pageCount) {
    // Only carries the settings into and out of the print dialog; nothing is painted on it. Pages
    // count from 1.
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFromTo(1, pageCount);
    QPrintDialog dialog(&printer, owner());
    dialog.setMinMax(1, pageCount);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    PrintChoice choice;
    choice.printer = printer.printerName().toStdString();
    // Empty unless the user chose to print to a file, which is how sendToPrinter() tells the two
    // cases apart.
    choice.file = printer.outputFileName().toStdString();
    choice.copies = printer.copyCount();
    // Left unset when no range was chosen; sendToPrinter() then passes no -P and lp prints the
    // whole document.
    if (printer.printRange() == QPrinter::PageRange) choice.pages = std::pair(printer.fromPage(), printer.toPage());
    return choice;
}

// Here nullopt means success and a text is the error to show, unlike the questions above, where
// nullopt means cancelled.
std::optional<std::string> QtDialogs::sendToPrinter(const PrintJob& job) {
    const PrintChoice& choice = job.choice;
    if (!choice.file.empty()) {
        // Printing to a file writes the PDF whole: its pages are the report's.
        try {
            replaceFileContents(choice.file, job.pdf);
        } catch (const FileSaveError& error) {
            return error.what();
        }
        return std::nullopt;
    }
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) return "找不到打印系统的 lp 命令，请安装 CUPS（cups-client）";
    // Passed as a list without a shell, so spaces in a title need no quoting. Two copies of pages
    // 2 to 5 become: lp -d printer -n 2 -t title -P 2-5 -- file.
    QStringList arguments{QStringLiteral("-d"), QString::fromStdString(choice.printer),
                          QStringLiteral("-n"), QString::number(choice.copies),
                          QStringLiteral("-t"), QString::fromStdString(job.title)};
    if (choice.pages)
        arguments << QStringLiteral("-P") << QStringLiteral("%1-%2").arg(choice.pages->first).arg(choice.pages->second);
    // The "--" ends the options, so a path starting with a hyphen is still read as a file.
    arguments << QStringLiteral("--") << QString::fromStdString(job.pdfFile);
    QProcess process;
    process.start(lp, arguments);
    // Blocks for up to a minute. False covers both a timeout and an lp that could not start, and
    // errorString() says which.
    if (!process.waitForFinished(60000)) return "打印系统没有接受打印任务：" + process.errorString().toStdString();
    // lp exits once the job is queued, so success means accepted, not yet printed.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return "打印系统拒绝了打印任务：" +
               QString::fromLocal8Bit(process.readAllStandardError()).trimmed().toStdString();
    return std::nullopt;
}

}  // namespace korvane
