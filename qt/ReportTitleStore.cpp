#include "ReportTitleStore.h"

#include "QtText.h"
#include "SettingsStore.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

const char* const kGroup = "Report Title";
constexpr qsizetype kFields = 4; // project, job, engineer, date

// The path with the store's separators escaped, made absolute so that a file named from another
// folder is still the same problem.
QString Key(const std::string& problemPath) {
    const QString path = PathToQ(problemPath);
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath()));
}

} // namespace

std::optional<CReportTitle> CReportTitleStore::Load(const std::string& problemPath) {
    if (problemPath.empty()) {
        return std::nullopt;
    }
    const QStringList fields = CPerFileSettings(kGroup).Value(Key(problemPath)).toStringList();
    const bool bTooLong = std::any_of(fields.begin(), fields.end(), [](const QString& field) {
        return field.size() > kMaxTitleField;
    });
    if (fields.size() != kFields || bTooLong) {
        return std::nullopt;
    }
    return CReportTitle{fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(),
                        fields[3].toStdString()};
}

void CReportTitleStore::Save(const std::string& problemPath, const CReportTitle& title) {
    if (problemPath.empty()) {
        return;
    }
    QStringList fields{ToQ(title.project), ToQ(title.job), ToQ(title.engineer), ToQ(title.date)};
    for (QString& field : fields) {
        field.truncate(kMaxTitleField);
    }
    CPerFileSettings(kGroup).SetValue(Key(problemPath), fields);
}

CReportTitle CReportTitleStore::Starting(const std::string& problemPath) {
    if (auto remembered = Load(problemPath)) {
        return *remembered;
    }
    return CReportTitle{{}, {}, {}, QDate::currentDate().toString(Qt::ISODate).toStdString()};
}
