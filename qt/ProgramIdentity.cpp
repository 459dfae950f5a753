/*
 * Gives the program's identifier, version and creator string from build constants, names the
 * application object, and lists where the manual may be found.
 */
#include "ProgramIdentity.h"

#include "res/Version.h"

#include <QDir>
#include <QGuiApplication>

QString CProgramIdentity::AppId() {
    return QString::fromLatin1(kTrabexAppId);
}

QString CProgramIdentity::Version() {
    return QString::fromLatin1(kTrabexVersion);
}

QString CProgramIdentity::Creator() {
    return "Trabex " + Version();
}

void CProgramIdentity::NameApplication() {
    QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
    QCoreApplication::setApplicationName("Trabex");
    QCoreApplication::setApplicationVersion(Version());
    // The desktop pairs the window with its launcher, and so with the launcher's icon, by this
    // name.
    QGuiApplication::setDesktopFileName(AppId());
}

QIcon CProgramIdentity::WindowIcon() {
    return QIcon::fromTheme(AppId(), QIcon(":/icons/" + AppId() + ".svg"));
}

QStringList CProgramIdentity::ManualFiles(const QString& programDir) {
    const QDir program(programDir);
    const QString data = QDir::cleanPath(program.filePath(kDataDirFromProgramDir));
    // The bare name is resolved against the current directory when it is opened. cleanPath removes
    // any "." or ".." steps that the data path adds to the program folder.
    return {"manual.txt", program.filePath("manual.txt"), QDir(data).filePath("manual.txt")};
}
