#pragma once
// Helpers the wall's and the model's views share: the bracing settings and
// the texture pictures of library files.
class VeskSystemDataClass;
struct VeskBracingSystemDataSaveDataType;

// The bracing settings of the system data; their defaults without them.
const VeskBracingSystemDataSaveDataType& BracingSettingsOf(const VeskSystemDataClass* systemData);

#include <QImage>
#include <QString>

// A texture named by a library file: a plain file (no link) of at most
// 16 MB read through QImageReader; an empty picture otherwise, so the face
// stays untextured.
constexpr qint64 kBracingTextureSizeLimit = 16 * 1024 * 1024;
QImage LoadTexturePicture(const QString& fileName);
// Whether a file a library names may be read at all: a plain file (no
// link, no FIFO, no folder) of at most that size.
bool IsReadableLibraryFile(const QString& fileName);
