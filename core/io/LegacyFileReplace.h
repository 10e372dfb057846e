#pragma once
// Replaces a file's contents without a moment in which it is gone or half
// written: the new contents go to a fresh-named file in the same folder,
// which is flushed and renamed over the old one. On any failure the old file
// stays byte for byte as it was and EFileWriteError names it.
#include <QString>
#include <functional>

class QIODevice;

void ReplaceFileContents(const QString& fileName, const std::function<void(QIODevice&)>& write);
