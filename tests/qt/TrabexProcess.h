#pragma once

// The desktop program run as a process, for the tests that start it as a user would.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProcessRun {
    int exitCode = -1;
    bool finished = false;
    // Standard output, then standard error.
    QString out;
};

// Runs trabex with the arguments in the environment, killing it after 20 s.
inline ProcessRun RunTrabex(const QStringList& args, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(TRABEX_EXE, args);
    ProcessRun run;
    run.finished = process.waitForFinished(20000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return run;
}
