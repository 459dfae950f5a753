/*
 * Converts strings between std::string and QString: texts as UTF-8, and file paths through Qt's
 * file-name encoding.
 */
#include "QtText.h"

#include <QByteArray>
#include <QFile>

QString ToQ(const std::string& text) {
    // Passing the size keeps any embedded null bytes.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQ(const QString& text) {
    return text.toUtf8().toStdString();
}

QString PathToQ(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQ(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
