#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>

// The program's settings store: the recent-file list, and for each problem file its zoom and
// the title block of its report. Its file is read only while it is a regular file of a sane size
// (or not there yet), looked at without being opened: anything else at its path (a FIFO, a
// folder, a link to nothing, a file far larger than the store ever grows) is neither read nor
// written, and the program keeps its settings of that run in a file of its own instead.
class CSettingsStore {
public:
    // Far more than the store ever holds: every value is bounded and only so many files are
    // remembered.
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
    // The problem files whose zoom and title block are kept: the most recently changed.
    static constexpr int kMaxRememberedFiles = 100;
    // The longest text kept or read back as a value or a key (a path, a zoom, a title field).
    static constexpr qsizetype kMaxTextLength = 4096;

    // Where the settings are kept for the program's names, as Qt keeps a program's settings:
    // <config folder>/<organization>/<application>.conf.
    static QString FilePath();
    // Why the settings file cannot be used now, as a message for the user; nothing while it can.
    static std::optional<std::string> Check();
    // The file the settings go to now: the settings file, or this run's own while that cannot be
    // trusted.
    static QString UsedPath();
};

// The store, opened on the file it uses now.
class CSettings : public QSettings {
public:
    CSettings();
};

// Values kept per problem file in one group of the store, for the kMaxRememberedFiles files
// whose value changed last. A key or a value too long to be the program's own reads as none.
class CPerFileSettings {
public:
    explicit CPerFileSettings(QString group) : m_group(std::move(group)) {}

    QVariant Value(const QString& key) const;
    // Writes only a value that differs from the one kept; the key then becomes the most recent,
    // and the keys of the files beyond the bound go.
    void SetValue(const QString& key, const QVariant& value) const;
    void Remove(const QString& key) const;

private:
    QString m_group;
};
