#include "Artifacts.h"
#include "qt/Startup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace {

QTemporaryDir* artifacts = nullptr;

} // namespace

QString ArtifactPath(const QString& fileName) {
    return artifacts->filePath(fileName);
}

// Widgets need an application object; without a screen they draw offscreen. Each test process
// keeps its settings (the recent-file list) in a folder of its own, so tests running side by
// side never see each other's files.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication application(argc, argv);
    CStartup::SetApplicationIdentity();
    QTemporaryDir artifactFolder(QDir::temp().filePath("trabex-qt-tests-XXXXXX"));
    artifacts = &artifactFolder;
    if (qEnvironmentVariableIsSet("TRABEX_KEEP_ARTIFACTS")) {
        artifactFolder.setAutoRemove(false);
        std::cerr << "screenshots and PDFs of this run: " << artifactFolder.path().toStdString()
                  << '\n';
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
