/*
 * Keeps a recovery copy of the window's document, written by a RecoveryWriter, and offers at start
 * any copies an earlier run left behind. The constructor ties the writer to the list register,
 * through its snapshot and its change signal, and to the window's closing, which removes the copy.
 * A failed write shows a small status line instead of interrupting the editing.
 * offerLeftBehindCopies runs a modal dialog in which each copy can be restored into the window or
 * discarded, one at a time.
 */
#include "CrashRecovery.h"

#include "ListRegisterKeeper.h"
#include "MainWindow.h"
#include "sheet/Failure.h"
#include "sheet/RecoveryWriter.h"
#include "ui/MessageBoxes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// One list line per copy: its original file, or a note that it never had one, then the time the
// copy was written.
QString describe(const RecoveryFiles::Copy& copy)
{
    const QString file = copy.originalPath.isEmpty() ? QStringLiteral("（保存されていない新しい記録）") : copy.originalPath;
    return QStringLiteral("%1　　%2").arg(file, copy.writtenAt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
}

} // namespace

CrashRecovery::CrashRecovery(MainWindow& window, const QString& folder)
    : window_(window), folder_(folder),
      writer_(std::make_unique<RecoveryWriter>(window.document(), folder))
{
    connect(writer_.get(), &RecoveryWriter::failed, this, &CrashRecovery::showFailure);
    // Each copy carries the register, statuses and prints since the last save included.
    ListRegisterKeeper& keeper = window.listRegister();
    // The writer asks for the register through this lambda, so each copy holds the register as it
    // is when that copy is written.
    writer_->setRegisterSnapshot([&keeper] { return keeper.snapshot(); });
    // A status change or a print can change the register while the document stays as it is, so the
    // writer is told of it on its own.
    connect(&keeper, &ListRegisterKeeper::marksChanged, writer_.get(), &RecoveryWriter::registerChanged);
    // Closing has dealt with the changes (saved or discarded): no copy is needed.
    connect(&window, &MainWindow::closing, writer_.get(), &RecoveryWriter::removeCopy);
}

CrashRecovery::~CrashRecovery() = default;

void CrashRecovery::showFailure(const QString& message)
{
    // The label is built on the first failure only and reused after that; it goes on the widget
    // named commandBar when there is one, otherwise on the window itself.
    if (!statusLine_) {
        auto* panel = window_.findChild<QWidget*>(QStringLiteral("commandBar"));
        statusLine_ = new QLabel(panel ? panel : &window_);
        statusLine_->setObjectName(QStringLiteral("RecoveryStatus"));
        statusLine_->setGeometry(370, 4, 180, 32);
        statusLine_->setWordWrap(true);
        QFont small = statusLine_->font();
        small.setPixelSize(10);
        statusLine_->setFont(small);
    }
    statusLine_->setText(QStringLiteral("復元用の控えを書けません（編集はそのまま続けられます）"));
    statusLine_->setToolTip(Qt::convertFromPlainText(message)); // a tooltip shows rich text: the message names files
    statusLine_->show();
}

bool CrashRecovery::offerLeftBehindCopies()
{
    // With no left-behind copies no dialog appears and the result is false.
    std::vector<RecoveryFiles::Copy> copies = RecoveryFiles::leftBehind(folder_);
    if (copies.empty())
        return false;

    QDialog dialog(&window_);
    dialog.setWindowTitle(QStringLiteral("記録の復元"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("前回、保存されないまま終わった記録があります。"), &dialog));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("RecoveryList"));
    for (const RecoveryFiles::Copy& copy : copies)
        list->addItem(describe(copy));
    // The first copy starts selected, so a button pressed at once acts on it.
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* restore = buttons->addButton(QStringLiteral("復元する"), QDialogButtonBox::AcceptRole);
    QPushButton* discard = buttons->addButton(QStringLiteral("破棄する"), QDialogButtonBox::DestructiveRole);
    restore->setDefault(true);
    layout->addWidget(buttons);
    dialog.resize(560, 240);

    bool restored = false;
    // When the restore fails, the warning shows and the dialog stays open with the copy kept, so
    // another copy can be chosen or this one discarded.
    connect(restore, &QPushButton::clicked, &dialog, [&] {
        const RecoveryFiles::Copy& copy = copies[static_cast<size_t>(list->currentRow())];
        try {
            window_.restoreRecoveryCopy(copy.recordPath, copy.originalPath);
        } catch (const Failure& failure) {
            UiStyle::showMessage(&dialog, QMessageBox::Warning, QStringLiteral("記録の復元"), failure.message());
            return;
        }
        // This run's own copy takes over from now on.
        RecoveryFiles::remove(copy);
        // Only a restore that went through sets the result.
        restored = true;
        dialog.accept();
    });
    // The copy's files, its entry in copies and its list row go together, so row numbers keep
    // matching indexes; e.g. with three copies, discarding row 1 leaves rows 0 and 1 matching the
    // former copies 0 and 2. The dialog closes by itself once none are left.
    connect(discard, &QPushButton::clicked, &dialog, [&] {
        const int row = list->currentRow();
        RecoveryFiles::remove(copies[static_cast<size_t>(row)]);
        copies.erase(copies.begin() + row);
        delete list->takeItem(row);
        if (copies.empty())
            dialog.reject();
    });
    dialog.show();
    dialog.activateWindow(); // nothing else activates it without a window manager
    dialog.exec();
    // False when every copy was discarded or the dialog was closed without a restore.
    return restored;
}
