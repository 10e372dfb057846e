#pragma once
// The one check before a file that a library, a material or a job names is
// opened (section drawings, CAD and picture files, textures): only an existing
// regular file of at most sizeLimit bytes. A FIFO or a device would block the
// reader for ever, a folder cannot be read and a huge file would be read whole;
// such a file draws nothing. The check is made on the name before anything
// opens it. A file such a file names in turn (a drawing's image, a
// picture's linked image or style sheet) is read only within its folder.
#include <QImage>
#include <QString>
#include <limits>

// The largest drawing or picture file read: that of the CAD import.
inline constexpr qint64 kLibraryFileSizeLimit = 64LL * 1024 * 1024;
// For a file the user opens with the reading shown and stoppable.
inline constexpr qint64 kNoFileSizeLimit = std::numeric_limits<qint64>::max();

bool IsReadableNamedFile(const QString& fileName, qint64 sizeLimit = kLibraryFileSizeLimit);

// The file a picture names beside itself, in the picture's folder or one
// below it, links followed: its canonical path; empty for a name that is not
// there, leads out of the folder or is no readable regular file (of at most
// sizeLimit bytes). Names written on Windows use back slashes.
QString PictureFileInFolder(const QString& folder, QString name, qint64 sizeLimit = kLibraryFileSizeLimit);

// A raster picture a user's file holds (a photo, a background, a member's
// picture, a texture): none for a name IsReadableNamedFile refuses, bytes
// no raster reader takes, or a picture decoding past allocationLimitMb. The
// kind is decided from the bytes alone, whatever the name says: an SVG
// picture, plain or compressed, is refused, as its reader would open the
// files it names anywhere (ReadPictureImage draws one through the folder's
// check). whyNot, when given, hears why, without the file's name.
// The most a picture decodes to unless a road says otherwise: Qt's image
// reader's own default limit, which the roads read through it kept.
inline constexpr int kRasterPictureAllocationLimitMb = 128;
QImage ReadRasterPicture(const QString& fileName, int allocationLimitMb = kRasterPictureAllocationLimitMb,
                         QString* whyNot = nullptr);
