// Helpers of the window tests (Qt Test programs).
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

// The whole content of a file; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray ReadAll(const std::string& path) { return ReadAll(QString::fromStdString(path)); }
