/*
 * Keeps report title blocks in a settings group, one entry per problem file, keyed by the file's
 * absolute path. Each entry is a list of four strings in project, job, engineer and date order.
 * Load turns the list back into a title through TitleFromFields, and Starting falls back to a
 * blank title dated today.
 */
#include "ReportTitleStore.h"

#include "QtText.h"
#include "SettingsStore.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace {

const char* const kGroup = "Report Title";

// The path with the store's separators escaped, made absolute so that a file named from another
// folder is still the same problem.
QString Key(const std::string& problemPath) {
    const QString path = PathToQ(problemPath);
    // Letters, digits and "-._~" stay as they are, and everything else becomes %XX: "/a b/x.trb"
    // gives "%2Fa%20b%2Fx.trb". The result is ASCII, so Latin-1 reads it exactly.
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath()));
}

} // namespace

std::optional<CReportTitle> CReportTitleStore::Load(const std::string& problemPath) {
    // A problem without a file has no key, so nothing is remembered for it; Save skips it the same
    // way.
    if (problemPath.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> fields;
    for (const QString& field : CPerFileSettings(kGroup).Value(Key(problemPath)).toStringList()) {
        fields.push_back(field.toStdString());
    }
    return TitleFromFields(fields);
}

void CReportTitleStore::Save(const std::string& problemPath, const CReportTitle& title) {
    if (problemPath.empty()) {
        return;
    }
    QStringList fields{ToQ(title.project), ToQ(title.job), ToQ(title.engineer), ToQ(title.date)};
    for (QString& field : fields) {
        // Stored fields are cut to the length the dialog's fields accept.
        field.truncate(static_cast<qsizetype>(kMaxTitleField));
    }
    CPerFileSettings(kGroup).SetValue(Key(problemPath), fields);
}

CReportTitle CReportTitleStore::Starting(const std::string& problemPath) {
    if (auto remembered = Load(problemPath)) {
        return *remembered;
    }
    return CReportTitle{{}, {}, {}, QDate::currentDate().toString(Qt::ISODate).toStdString()};
}
