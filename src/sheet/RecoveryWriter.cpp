/*
 * Turns document changes into background writes of this process's one recovery copy. A change
 * starts a single-shot timer, and its timeout either writes the current sheet or removes the copy.
 * The file work runs as queued lambdas on a worker object that lives on a low-priority thread. The
 * atomic waiting_ counter, shared by both threads, keeps at most one job queued. Results come back
 * as queued calls to reportFailure and settled on the interface thread.
 */
#include "RecoveryWriter.h"

#include "Failure.h"
#include "RecordDocument.h"

#include <QCoreApplication>

// The copy's paths are fixed here from this process's pid; each write only fills in the original
// path and the time.
RecoveryWriter::RecoveryWriter(const RecordDocument& document, const QString& folder, QObject* parent)
    : QObject(parent), document_(document), copy_(RecoveryFiles::copyFor(folder, QCoreApplication::applicationPid()))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &RecoveryWriter::writeOrRemove);
    connect(&document_, &RecordDocument::changed, this, &RecoveryWriter::documentChanged);

    // The worker is a bare QObject that gives the queued lambdas a home on thread_: invokeMethod
    // on it runs them there.
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
}

RecoveryWriter::~RecoveryWriter()
{
    timer_.stop();
    thread_.quit();
    // Waiting until the thread has ended means no write still running there can recreate the files
    // after the removal below.
    thread_.wait();
    RecoveryFiles::remove(copy_);
}

void RecoveryWriter::removeCopy()
{
    timer_.stop();
    // Counted like a write, so that writeOrRemove queues nothing more before this removal has
    // started.
    ++waiting_;
    QMetaObject::invokeMethod(worker_, [this, copy = copy_] {
        --waiting_;
        RecoveryFiles::remove(copy);
    }, Qt::QueuedConnection);
}

void RecoveryWriter::documentChanged()
{
    // Not restarted by later changes, so a copy follows within the delay
    // plus one write even while the user keeps editing.
    if (!timer_.isActive())
        timer_.start();
}

void RecoveryWriter::writeOrRemove()
{
    // One job waits at most: a slow disk makes the copies rarer, never a queue.
    if (waiting_ > 0) {
        timer_.start();
        return;
    }
    // Raised here on the interface thread and lowered by the job itself once it starts on the
    // worker.
    ++waiting_;
    // A document equal to its saved state needs no copy, so the job removes whatever an earlier
    // write left.
    if (!document_.isModified()) {
        QMetaObject::invokeMethod(worker_, [this, copy = copy_] {
            --waiting_;
            RecoveryFiles::remove(copy);
            QMetaObject::invokeMethod(this, &RecoveryWriter::settled, Qt::QueuedConnection);
        }, Qt::QueuedConnection);
        return;
    }
    RecoveryFiles::Copy copy = copy_;
    copy.originalPath = document_.fileName();
    copy.writtenAt = QDateTime::currentDateTime();
    // The register snapshot is taken now, together with the sheet; the work it returns turns it
    // into bytes later, on the worker.
    std::function<QByteArray()> registerJson = registerSnapshot_ ? registerSnapshot_() : nullptr;
    // The company name and the sheet are captured by value, so the worker writes this moment's
    // state while editing goes on.
    QMetaObject::invokeMethod(
        worker_,
        [this, copy = std::move(copy), company = document_.companyName(), sheet = document_.sheet(),
         registerJson = std::move(registerJson)] {
            --waiting_;
            try {
                RecoveryFiles::write(copy, company, sheet, registerJson ? registerJson() : QByteArray());
            } catch (const Failure& failure) {
                // Sent back to the interface thread, where failureReported_ is read and set.
                QMetaObject::invokeMethod(this, [this, message = failure.message()] { reportFailure(message); },
                                          Qt::QueuedConnection);
            } catch (const std::exception&) {
                // Out of memory for the copy: the next change tries again.
            }
            QMetaObject::invokeMethod(this, &RecoveryWriter::settled, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void RecoveryWriter::reportFailure(const QString& message)
{
    // exchange returns the old flag, so only the first failure emits failed; the flag is never
    // reset.
    if (std::exchange(failureReported_, true))
        return;
    Q_EMIT failed(message);
}
