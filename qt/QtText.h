#pragma once

#include <QString>

#include <string>

// Texts cross between the std-only code and Qt as UTF-8.
QString ToQ(const std::string& text);
std::string FromQ(const QString& text);

// File names cross as the bytes the system uses, whatever their encoding; Qt's file-name codec
// turns them into text and back without loss.
QString PathToQ(const std::string& path);
std::string PathFromQ(const QString& path);
