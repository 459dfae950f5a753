#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// How the program names itself to the desktop and to the user: one identifier for the launcher,
// the icon and the window, one version for every place that shows it, and where the installed
// program finds its manual.
class CProgramIdentity {
public:
    static QString AppId();   // the launcher's and the icon's base name
    static QString Version(); // set once, in the build
    static QString Creator(); // the program and its version, as documents it writes name it
    // Gives the application object the names the settings store files the program's settings
    // under, the version and the launcher's name; before any settings are read.
    static void NameApplication();
    // The icon theme's icon of that name, or the one built into the program when the icon is
    // not installed (a build tree, a prefix outside the desktop's search path).
    static QIcon WindowIcon();
    // manual.txt in the current directory (the way it has always been found), beside the
    // program, then in the data folder of the prefix the program is installed under.
    static QStringList ManualFiles(const QString& programDir);
};
