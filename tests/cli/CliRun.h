/*
 * Runs the tagrio-cli binary named by TAGRIO_CLI as a child process with the given arguments and
 * environment, waits up to two minutes, and returns its exit code together with its stdout and
 * stderr decoded as UTF-8.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs tagrio-cli and collects what it printed and its exit status.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    static CliRun of(const QStringList& args,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAGRIO_CLI), args);
        process.waitForFinished(120000);
        CliRun run;
        // A crash, or a run killed at the timeout, gives -1, which no test expects.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }
};
