/*
 * Writes workbooks for the template and the two list types, with a banner, a progress bar and a
 * wait cursor shown while each one builds. The three create methods turn their inputs into an
 * optional WorkbookOutput through workbookOutput. create passes that output to run, which builds
 * the file through WorkbookHandOff, opens it with the opener and turns any exception into a
 * critical message. After a success, create calls made when it is set, then shows the output's
 * notice.
 */
#include "SpreadsheetOutputs.h"

#include "DesktopWorkbookOpener.h"
#include "sheet/Failure.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>

namespace {

// The banner and the bar for the time of one output; whatever happens, they
// are cleared and hidden again when it ends.
class BusyDisplay {
public:
    BusyDisplay(QWidget* banner, QProgressBar* bar, int maximum)
        : banner_(banner)
        , bar_(bar)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        banner_->show();
        bar_->setMinimum(0);
        // A maximum of at least 1 keeps the range valid for an output with no steps.
        bar_->setMaximum(std::max(maximum, 1));
        bar_->setValue(0);
        bar_->show();
        // Paints at once, so the banner and the empty bar appear before the build holds the event
        // loop.
        repaint();
    }

    // Runs on exceptions too, so the cursor is restored and the bar hidden before run shows a
    // failure.
    ~BusyDisplay()
    {
        bar_->setValue(0);
        bar_->hide();
        banner_->hide();
        QApplication::restoreOverrideCursor();
    }

    BusyDisplay(const BusyDisplay&) = delete;
    BusyDisplay& operator=(const BusyDisplay&) = delete;

    void step()
    {
        ++steps_;
        keepRepainting();
    }

    // Repaints now and then only, so that a build of many thousand steps is
    // not slowed down by its own progress bar.
    void keepRepainting()
    {
        // The constructor's repaint starts the timer. With steps 1 ms apart, the bar redraws about
        // once every 40 steps.
        if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < kRepaintMilliseconds)
            return;
        repaint();
    }

    void repaint()
    {
        // A position past the maximum shows a full bar.
        bar_->setValue(std::min(steps_, bar_->maximum()));
        // Lets paint events through while ignoring clicks and keys, so the user cannot act during
        // the build.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceRepaint_.start();
    }

private:
    static constexpr int kRepaintMilliseconds = 40;

    QWidget* banner_;
    QProgressBar* bar_;
    int steps_ = 0;
    QElapsedTimer sinceRepaint_;
};

} // namespace

SpreadsheetOutputs::SpreadsheetOutputs(QWidget* window, QWidget* banner, QProgressBar* bar,
                                       std::unique_ptr<WorkbookOpener> opener)
    : window_(window)
    , banner_(banner)
    , bar_(bar)
    , opener_(opener ? std::move(opener) : std::make_unique<DesktopWorkbookOpener>())
    , messages_([this](QMessageBox::Icon icon, const QString& text) {
        // Messages go through UiStyle::showMessage with the window's title, or an empty title when
        // there is no window.
        UiStyle::showMessage(window_, icon, window_ ? window_->windowTitle() : QString(), text);
    })
{
}

SpreadsheetOutputs::~SpreadsheetOutputs() = default;

bool SpreadsheetOutputs::createTemplate(const QString& companyName, const EraDate& today)
{
    Settings captions = Settings::defaults();
    captions.lines[0] = companyName;
    return create(workbookOutput(WorkbookKind::Template, RecordSheet(), captions, {}, PlateSize::Trunk, today));
}

bool SpreadsheetOutputs::createTypeA(const RecordSheet& records, const Settings& settings,
                                     const WorkbookRows& listRows)
{
    return create(workbookOutput(WorkbookKind::TypeA, records, settings, {}, PlateSize::Trunk, {}, listRows));
}

bool SpreadsheetOutputs::createTypeB(const RecordSheet& records, const QString& noBoxText, PlateSize size,
                                     const WorkbookRows& listRows)
{
    return create(workbookOutput(WorkbookKind::TypeB, records, Settings::defaults(), noBoxText, size, {}, listRows));
}

bool SpreadsheetOutputs::create(const std::optional<WorkbookOutput>& output)
{
    // No output: returns false without building anything or showing a message here.
    if (!output)
        return false;
    const std::optional<QString> path = run(output->progressMaximum, output->fileName, output->build);
    if (!path)
        return false;
    // made and the notice follow only a build that succeeded and a file that opened.
    if (made)
        made(*output, *path);
    if (!output->notice.isEmpty())
        messages_(QMessageBox::Information, output->notice);
    return true;
}

std::optional<QString> SpreadsheetOutputs::run(int progressMaximum, const QString& fileName, const Build& build)
{
    QString failure;
    try {
        BusyDisplay busy(banner_, bar_, progressMaximum);
        const QString path = WorkbookHandOff::buildInPrivateFolder(
            fileName,
            [&](Workbook& workbook) {
                // Each build step advances the bar, redrawn at most every 40 ms.
                build(workbook, [&busy] { busy.step(); });
                busy.repaint(); // the bar shows where the build ended while the file is closed
            },
            [&busy] { busy.keepRepainting(); });
        // A file that cannot be opened is thrown as a Failure, so it reaches the same message as a
        // failed build.
        if (!opener_->open(path))
            throw Failure(WorkbookHandOff::cannotOpenMessage(path));
        return path;
    } catch (const Failure& error) {
        failure = error.message();
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("メモリーが足りないため、ブックを作成できませんでした。");
    } catch (const std::exception& error) {
        // Any other exception's text is converted from the local 8-bit encoding and added after
        // the general message.
        failure = QStringLiteral("ブックを作成できませんでした。%1").arg(QString::fromLocal8Bit(error.what()));
    }
    // The banner and the bar are already cleared when the message shows.
    messages_(QMessageBox::Critical, failure);
    return std::nullopt;
}
