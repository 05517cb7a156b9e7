#pragma once

#include "StateTimeout.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// The tests' own CUPS (private-cups.sh): started in a fresh folder, reached
// through CUPS_SERVER by this process and every program it starts, stopped
// when the object goes. What each queue received stays in the spool.
class PrivateCups {
public:
    PrivateCups()
    {
        folder_.setAutoRemove(true);
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(QStringLiteral(TAGRIO_PRIVATE_CUPS), {QStringLiteral("start"), folder_.path()});
        script.waitForFinished(300000);
        startLog_ = QString::fromLocal8Bit(script.readAll());
        started_ = script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
        qputenv("CUPS_SERVER", QFile::encodeName(folder_.filePath(QStringLiteral("cups.sock"))));
        // The user's printer settings (adjustments, last printer) live here too.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("config"))));
    }
    ~PrivateCups() { stop(); }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool started() const { return started_; }
    const QString& startLog() const { return startLog_; }
    QString configFolder() const { return folder_.filePath(QStringLiteral("config")); }

    void stop()
    {
        QProcess::execute(QStringLiteral(TAGRIO_PRIVATE_CUPS), {QStringLiteral("stop"), folder_.path()});
    }

    // The number of the queue's newest job, from lpstat; none when it has none.
    std::optional<int> lastJob(const QString& queue) const
    {
        QProcess lpstat;
        lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue});
        lpstat.waitForFinished(60000);
        std::optional<int> last;
        const QRegularExpression job(u"^"_qs + QRegularExpression::escape(queue) + u"-(\\d+)\\s"_qs,
                                     QRegularExpression::MultilineOption);
        auto matches = job.globalMatch(QString::fromLocal8Bit(lpstat.readAllStandardOutput()));
        while (matches.hasNext()) {
            const int number = matches.next().captured(1).toInt();
            if (!last || number > *last)
                last = number;
        }
        return last;
    }
    // The document CUPS received for the job, as kept in its spool.
    QString documentOf(int job) const
    {
        return folder_.filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
    }
    // The job's attributes as CUPS keeps them (IPP, binary), once it has
    // written them; empty when it never does.
    QByteArray attributesOf(int job) const
    {
        QFile control(folder_.filePath(QStringLiteral("spool/c%1").arg(job, 5, 10, QLatin1Char('0'))));
        const QDeadlineTimer deadline(kStateTimeoutMs);
        while (!deadline.hasExpired()) {
            if (control.open(QIODevice::ReadOnly)) {
                const QByteArray attributes = control.readAll();
                control.close();
                if (attributes.contains("job-name"))
                    return attributes;
            }
            QThread::msleep(20);
        }
        return {};
    }

private:
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/tagrio-cups-XXXXXX")};
    QString startLog_;
    bool started_ = false;
};
