#include "ReportTitleStore.h"

#include "QtText.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUrl>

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
    QSettings settings;
    settings.beginGroup(kGroup);
    const QStringList fields = settings.value(Key(problemPath)).toStringList();
    if (fields.size() != kFields) {
        return std::nullopt;
    }
    return CReportTitle{fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(),
                        fields[3].toStdString()};
}

void CReportTitleStore::Save(const std::string& problemPath, const CReportTitle& title) {
    if (problemPath.empty()) {
        return;
    }
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(Key(problemPath), QStringList{ToQ(title.project), ToQ(title.job),
                                                    ToQ(title.engineer), ToQ(title.date)});
}

CReportTitle CReportTitleStore::Starting(const std::string& problemPath) {
    if (auto remembered = Load(problemPath)) {
        return *remembered;
    }
    return CReportTitle{{}, {}, {}, QDate::currentDate().toString(Qt::ISODate).toStdString()};
}
