#pragma once
// Zip archives of job files, backups and libraries, read through libzip.
//
// Decisions:
// - No archiver object is passed in: the functions open
//   the archive themselves.
// - Mend (unsafe input): before anything is written, every entry of the
//   archive is checked. An archive with an entry whose name is absolute,
//   carries a drive letter ("C:"), has a ".." component (backslashes count as
//   separators, so "..\x" is caught too), holds control characters, is a
//   symbolic link, is encrypted or uses a compression method that cannot be
//   read, or whose target would resolve outside the base folder (also through
//   a symbolic link already in the folder), is refused whole: the failure is
//   reported and nothing at all is written.
// - Each file is written to a temporary file in its folder and renamed over
//   the target only when complete and its checksum verified, so a failure
//   never leaves a half-written file in place of a good one. (Files extracted
//   before a later I/O failure stay; each of them is complete.)
// - Entry names without the UTF-8 flag are read as the OEM code page (CP437),
//   as the system's archives were written.
// - Mend (archive bombs): an archive whose entries would expand to more than
//   ZipMaxExtractedBytes in all, or with a large entry more than
//   ZipMaxEntryRatio times its packed size, is refused whole before anything
//   is written.
#include <QString>
#include <QStringList>

// Limits on what one archive may expand to. Job archives hold XML, pictures
// and PDFs: far below the total, and XML packs some twenty to a hundred times.
inline constexpr qint64 ZipMaxExtractedBytes = qint64(2) << 30;
inline constexpr int ZipMaxEntryRatio = 200;
// Entries below this size are never checked for their ratio.
inline constexpr qint64 ZipRatioCheckFrom = qint64(16) << 20;

// When Folder + Name + ".zip" exists: extracts all its entries ("*.*") into
// Folder, then deletes the archive (DeleteFileWithMessage). A failure is shown
// as the error "Can not extract Zip File: " + the archive + a line break and
// the reason; the archive is then kept. True when there was no archive or it
// was extracted (and deleted).
bool ExtractZipAndDelete(const QString& folder, const QString& name);

// The same without deleting, extracting only the entries matching "*" + Suffix
// (for example ".3NBM"; compared ignoring case).
bool ExtractFromZip(const QString& folder, const QString& name, const QString& suffix);

// The worker of both, without messages: extracts the entries of ZipFile whose
// names match Mask into BaseFolder (which must exist). False with Reason set
// on any failure, an unsafe entry among those matching included; entries the
// mask does not pick are not looked at further. Extracted receives the paths
// of the files written.
bool ExtractZipArchive(const QString& zipFile, const QString& baseFolder, const QString& mask,
                       QString* reason = nullptr, QStringList* extracted = nullptr);

// Windows-style mask match of an entry name, ignoring case: "*" any run of
// characters, "?" one character; "*.*" and "*" match every name.
bool ZipMaskMatches(const QString& mask, const QString& entryName);

// Writes a new archive ZipFile (replacing one that exists) holding Files,
// each stored under its path relative to BaseFolder with "/" separators.
// libzip writes the archive to a temporary file and renames it into place,
// so a failure keeps any previous archive. False with Reason set on failure.
bool WriteZipArchive(const QString& zipFile, const QString& baseFolder, const QStringList& files,
                     QString* reason = nullptr);

// Reads every entry of the archive to its end, which checks each entry's
// checksum and size. False with Reason set when the archive is damaged.
bool TestZipArchive(const QString& zipFile, QString* reason = nullptr);

// The entry names of the archive, in archive order; empty with Reason set
// when the archive cannot be read.
QStringList ListZipArchive(const QString& zipFile, QString* reason = nullptr);
