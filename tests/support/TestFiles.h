#pragma once

#include <QByteArray>
#include <QString>

// A whole file's bytes; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);

// Writes bytes as the whole file; false when that fails.
bool WriteBytes(const QString& path, const QByteArray& bytes);
