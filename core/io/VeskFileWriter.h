#pragma once
// The road every model and library file is written by: the bytes go to a
// fresh file beside the target, are flushed to the disk and renamed over
// it, so a failure leaves the old file byte for byte as it was. The reason
// of a failure is the system's own ("No space left on device",
// "Permission denied"), never a guess.
#include <QByteArray>
#include <QString>
#include <functional>

// Writes the whole file; an empty answer when it is committed, else why not.
using VeskFileWriter = std::function<QString(const QString& fileName, const QByteArray& bytes)>;

class QSaveFile;

// The system's writer.
QString VeskReplaceFileWith(const QString& fileName, const QByteArray& bytes);

// Writes all of data into a file opened with QIODevice::Unbuffered, by the
// system calls themselves (a buffered write that runs out of room reports a
// short count and no reason); empty when done, else the system's reason.
QString VeskWriteAllTo(QSaveFile& file, const char* data, qint64 size);

// Puts in the writer the files go through (tests put in one that fails);
// an empty one puts the system's back. Answers the writer replaced.
VeskFileWriter SetVeskFileWriter(VeskFileWriter writer);

// Writes through the current writer; raises EFileWriteError
// "Cannot save file "<name>": <reason>" when the file is not committed.
void VeskWriteWholeFile(const QString& fileName, const QByteArray& bytes);

// Puts a writer in for as long as it lives.
class VeskFileWriterInUse {
 public:
  explicit VeskFileWriterInUse(VeskFileWriter writer) : p_Replaced(SetVeskFileWriter(std::move(writer))) {}
  ~VeskFileWriterInUse() { SetVeskFileWriter(std::move(p_Replaced)); }
  VeskFileWriterInUse(const VeskFileWriterInUse&) = delete;
  VeskFileWriterInUse& operator=(const VeskFileWriterInUse&) = delete;

 private:
  VeskFileWriter p_Replaced;
};
