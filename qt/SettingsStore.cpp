#include "SettingsStore.h"

#include "QtText.h"
#include "platform/SmallFile.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

// Within a group of per-file values, the keys from the most recently changed; no path's key can
// be this, since a key is a percent-encoded path, without spaces.
const char* const kRecency = "most recent first";

// This run's own settings, while the settings file cannot be trusted; gone when the run ends.
QString RunsOwnFile() {
    static const std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    return folder->filePath("Trabex.conf");
}

// Qt writes a lock file beside the settings, and reads one left there: both must be plain.
std::string FaultOf(const QString& path) {
    std::string fault = SmallFileFault(PathFromQ(path), CSettingsStore::kMaxFileBytes);
    if (fault.empty()) {
        fault = SmallFileFault(PathFromQ(path + ".lock"), 4096);
    }
    return fault;
}

bool IsBounded(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        const QStringList texts = value.toStringList();
        return std::all_of(texts.begin(), texts.end(), [](const QString& text) {
            return text.size() <= CSettingsStore::kMaxTextLength;
        });
    }
    return value.toString().size() <= CSettingsStore::kMaxTextLength;
}

} // namespace

QString CSettingsStore::FilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() +
           ".conf";
}

std::optional<std::string> CSettingsStore::Check() {
    const std::string fault = FaultOf(FilePath());
    if (fault.empty()) {
        return std::nullopt;
    }
    return "The settings in \"" + PathFromQ(FilePath()) + "\" are not used: " + fault +
           ". The program starts with its default settings, and what it would remember of this "
           "run (recent files, zoom, report title blocks) is forgotten when it ends.";
}

QString CSettingsStore::UsedPath() {
    const QString path = FilePath();
    return FaultOf(path).empty() ? path : RunsOwnFile();
}

CSettings::CSettings() : QSettings(CSettingsStore::UsedPath(), QSettings::IniFormat) {}

QVariant CPerFileSettings::Value(const QString& key) const {
    if (key.size() > CSettingsStore::kMaxTextLength) {
        return {};
    }
    CSettings settings;
    settings.beginGroup(m_group);
    const QVariant value = settings.value(key);
    return IsBounded(value) ? value : QVariant();
}

void CPerFileSettings::SetValue(const QString& key, const QVariant& value) const {
    if (key.size() > CSettingsStore::kMaxTextLength || !IsBounded(value)) {
        return;
    }
    CSettings settings;
    settings.beginGroup(m_group);
    if (settings.value(key) == value) {
        return;
    }
    settings.setValue(key, value);
    QStringList recent = settings.value(kRecency).toStringList();
    recent.removeAll(key);
    recent.prepend(key);
    recent = recent.mid(0, CSettingsStore::kMaxRememberedFiles);
    settings.setValue(kRecency, recent);
    // A store from before the bound, or one whose order was lost, is pruned to it here too.
    if (settings.childKeys().size() > CSettingsStore::kMaxRememberedFiles + 1) {
        for (const QString& kept : settings.childKeys()) {
            if (kept != kRecency && !recent.contains(kept)) {
                settings.remove(kept);
            }
        }
    }
}

void CPerFileSettings::Remove(const QString& key) const {
    CSettings settings;
    settings.beginGroup(m_group);
    if (!settings.contains(key)) {
        return;
    }
    settings.remove(key);
    QStringList recent = settings.value(kRecency).toStringList();
    recent.removeAll(key);
    settings.setValue(kRecency, recent);
}
