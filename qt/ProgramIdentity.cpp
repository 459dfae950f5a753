#include "ProgramIdentity.h"

#include "res/Version.h"

#include <QDir>

QString CProgramIdentity::AppId() {
    return QString::fromLatin1(kTrabexAppId);
}

QString CProgramIdentity::Version() {
    return QString::fromLatin1(kTrabexVersion);
}

QString CProgramIdentity::Creator() {
    return "Trabex " + Version();
}

QIcon CProgramIdentity::WindowIcon() {
    return QIcon::fromTheme(AppId(), QIcon(":/icons/" + AppId() + ".svg"));
}

QStringList CProgramIdentity::ManualFiles(const QString& programDir) {
    const QDir program(programDir);
    const QString data = QDir::cleanPath(program.filePath(kDataDirFromProgramDir));
    return {"manual.txt", program.filePath("manual.txt"), QDir(data).filePath("manual.txt")};
}
