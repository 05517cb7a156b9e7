/*
 * Builds the dialog version of MainWindowPrompts by filling each function member with a lambda
 * that shows a message box, choice box or file dialog over the parent window. Each lambda turns
 * the button pressed into the answer the window expects. The parent is held through a QPointer, so
 * once the parent is deleted the lambdas see a null owner rather than a dangling pointer.
 */
#include "MainWindowPrompts.h"

#include "OpenDialogMemory.h"
#include "spreadsheet/DocumentFiles.h"
#include "spreadsheet/ui/ImportPreviewDialog.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramName.h"

#include <QFileDialog>
#include <QPointer>

MainWindowPrompts MainWindowPrompts::dialogs(QWidget* parent)
{
    const QPointer<QWidget> owner(parent);
    MainWindowPrompts prompts;
    prompts.showError = [owner](const QString& message) {
        UiStyle::showMessage(owner, QMessageBox::Critical, UiStyle::kProgramName, message);
    };
    prompts.showNotice = [owner](const QString& message) {
        UiStyle::showMessage(owner, QMessageBox::Information, UiStyle::kProgramName, message);
    };
    // No is the default button, so Enter answers false.
    prompts.askYesNo = [owner](const QString& question) {
        return UiStyle::showMessage(owner, QMessageBox::Warning, UiStyle::kProgramName, question,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };
    // OK is the default button, so Enter goes on with the print; any other answer gives false.
    prompts.confirmPrint = [owner](const QString& question, const QString& details) {
        return UiStyle::showMessage(owner, QMessageBox::Information, UiStyle::kProgramName, question,
                                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, details)
               == QMessageBox::Ok;
    };
    // Save is the default button; any answer other than Save or Discard counts as Cancel.
    prompts.askUnsavedChanges = [owner] {
        const auto answer = UiStyle::showMessage(
            owner, QMessageBox::Warning, UiStyle::kProgramName, QStringLiteral("一覧の変更が保存されていません。保存しますか？"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            return UnsavedChoice::Save;
        return answer == QMessageBox::Discard ? UnsavedChoice::Discard : UnsavedChoice::Cancel;
    };
    prompts.chooseOpenPath = [owner](const QString& listFolder) {
        // OpenDialogMemory supplies the starting folder and filter. It remembers the choice only
        // when a file was picked, so a cancelled dialog leaves it as it was.
        OpenDialogMemory memory;
        const QString filters = DocumentFiles::openFilters();
        // The filters are split on Qt's ";;" separator so the memory can pick which one to
        // preselect.
        QString filter = memory.startFilter(filters.split(QStringLiteral(";;")));
        const QString chosen =
            QFileDialog::getOpenFileName(owner, QString(), memory.startFolder(listFolder), filters, &filter);
        if (!chosen.isEmpty())
            memory.remember(chosen, filter);
        return chosen;
    };
    // The save dialog replaces an existing file without asking, as users of
    // this tool are used to; the save itself is atomic.
    prompts.chooseSavePath = [owner](const QString& startPath) {
        QString selectedFilter;
        const QString chosen = QFileDialog::getSaveFileName(owner, QString(), startPath,
                                                            DocumentFiles::saveFilters(), &selectedFilter,
                                                            QFileDialog::DontConfirmOverwrite);
        // A cancel returns the empty string unchanged; otherwise withFilterSuffix adds the
        // selected filter's suffix to the chosen path.
        return chosen.isEmpty() ? chosen : DocumentFiles::withFilterSuffix(chosen, selectedFilter);
    };
    prompts.confirmImport = [owner](TableImport& import, const std::optional<CsvTable::TextFormat>& format) {
        // The preview runs modally; only Accepted takes the table as shown.
        ImportPreviewDialog dialog(import, format, owner);
        return dialog.exec() == QDialog::Accepted;
    };
    // Read-only first, as office suites offer it: the safe answer is the one Enter gives.
    prompts.askLockedList = [owner](const QString& warning) {
        // kChoices follows the button order, so the index pressed maps straight to a choice: 0 is
        // read-only, 1 is edit and 2 is cancel.
        static constexpr LockedListChoice kChoices[] = {LockedListChoice::ReadOnly, LockedListChoice::Edit,
                                                        LockedListChoice::Cancel};
        const int pressed = UiStyle::showChoice(
            owner, QMessageBox::Warning, UiStyle::kProgramName,
            warning + QStringLiteral("\n\n読み取り専用で開くと、このファイルには保存されません。"),
            {QStringLiteral("読み取り専用で開く"), QStringLiteral("編集する"), QStringLiteral("キャンセル")}, 0, 2);
        return kChoices[pressed];
    };
    return prompts;
}
