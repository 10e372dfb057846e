#pragma once
// File, folder and file-message helpers.
//
// The free functions through which the system touches the file system. Most of
// them report a failure themselves through the message service (VeskMessages.h)
// and let the caller go on; the message is the system's text, then a line break
// and the reason the system gave. They are meant for the user-interface thread.
//
// How the Windows notions map on Linux:
// - paths use "/"; a folder may be given with or without its trailing "/";
// - short (8.3) and long path names do not exist: the path comes back unchanged;
// - the read-only attribute is "no write permission for the owner";
// - FileHasAttributes knows R (read-only), D (directory) and H (hidden: the
//   name starts with "."); A, C and S are never set;
// - MakeValidFileName / CheckFileName keep the Windows rules, since files
//   travel between machines.
//
// Archives: VeskZip.h. File associations: VeskFileAssociations.h.
#include <QList>
#include <QDateTime>
#include <QString>

#include <initializer_list>
#include <stdexcept>

// Raised when a file cannot be opened or created
// (CopyFileByStream, GetFileSizeByStream).
class EFileOpenError : public std::runtime_error {
 public:
  EFileOpenError(const QString& fileName, const QString& reason);
  const QString& FileName() const { return FileName_; }
  const QString& Reason() const { return Reason_; }

 private:
  QString FileName_;
  QString Reason_;
};

// ---- Files -------------------------------------------------------------------

// When the file exists, deletes it; on failure the error box
// "Can not delete File: " + FileName. True when no file is left.
bool DeleteFileWithMessage(const QString& fileName);

// Copies all bytes of Source into Target, replacing Target; true when copied.
// Target is written through a temporary file in its folder and renamed over the
// old one only when the copy is complete, so a failed copy never leaves a
// half-copied target in place of a good one. False (no message) when the
// copying fails; a Source that cannot be opened or a Target that cannot be
// created raises EFileOpenError.
bool CopyFileByStream(const QString& source, const QString& target);

// When Source exists and Target is not the same path (compared ignoring case,
// or the same file): with Overwrite copies over any Target, without it only
// when Target does not exist. The copy keeps the source's permissions and
// modification time and replaces the target atomically. Error box
// "Can not copy File: " + Source. True when a copy was made.
bool CopyFileWithMessage(const QString& source, const QString& target, bool overwrite);

// When SourceFolder + SourceName exists, copies it over TargetFolder +
// TargetName (CopyFileWithMessage with Overwrite). The copy replaces the
// target in one step, so a failed copy keeps the old target. True when the copy was made.
bool ReplaceFileCopy(const QString& sourceFolder, const QString& sourceName,
                     const QString& targetFolder, const QString& targetName);

// Copies Source over Target through a fresh file beside Target, moved over
// it only once the copy is whole: a failure leaves Target as it was. Empty
// when copied, else the system's reason; nothing is shown.
QString CopyFileOver(const QString& source, const QString& target);

// Moves the finished file From over To in one step (the system's rename
// replaces To): there is no moment without To. Empty when moved, else the
// reason; To and From as they were on a failure.
QString MoveFileOver(const QString& from, const QString& to);

// Moves (renames) the file; fails when Target exists. Error box
// "Can not move File: " + Source. True on success.
bool MoveFileWithMessage(const QString& source, const QString& target);

// Size of the file; 0 when it does not exist (or is a folder).
qint64 GetFileSize64(const QString& fileName);

// Size of the file opened for reading; 0 when the size cannot be read; a file
// that cannot be opened raises EFileOpenError.
qint64 GetFileSizeByStream(const QString& fileName);

// The file exists and FileHasAttributes(FileName, "R").
bool IsFileReadOnly(const QString& fileName);

// Builds the attribute letters of the file in the order A C D H R S (here only
// D, H and R can occur) and answers whether Letters occurs in them ignoring
// case. False when the file has none of them (a "normal" file), when it cannot
// be read, or for empty Letters.
bool FileHasAttributes(const QString& fileName, const QString& letters);

// False when the file does not exist or is not read-only. Otherwise asks
// "'<name>' is a READ-ONLY file.\nDo you wish to clear the READ-ONLY flag???"
// (default No). Yes: the owner's write permission is added (the other
// permissions stay) and the answer is false; No: true (the file stays
// read-only). When the flag cannot be cleared an error box says so and the
// answer is true.
bool ClearReadOnlyWithPrompt(const QString& fileName);

// First ClearReadOnlyWithPrompt; when the file stays read-only the answer is
// false. Otherwise true when the file cannot be opened for reading and writing
// or another open file description holds a lock on it (POSIX or flock). A file
// that does not exist cannot be opened: true.
bool IsFileLocked(const QString& fileName);

// ---- Folders -----------------------------------------------------------------

// When the folder does not exist, creates it with all missing parents. Error
// box "Cannot create Directory: " + Folder. True when the folder exists after.
bool CreateFolder(const QString& folder);

// When the folder exists: with RenameFirst it is first moved (MoveFolder with
// KeepTimes) to the first free sibling name "<folder>0", "<folder>1", ... and
// deleted there; the folder is deleted with everything in it (symbolic links
// are removed, never followed). Error box "Cannot delete Directory: " + the
// folder being deleted. A file-system root is never deleted. True when the
// folder is gone.
bool DeleteFolder(const QString& folder, bool renameFirst);

// When Source exists: moves it to Target (which must not exist); across file
// systems it is copied and then removed. With KeepTimes the modification and
// access times Source had are then set on Target. Error box
// "Can not move Directory: " + Source. True when moved.
bool MoveFolder(const QString& source, const QString& target, bool keepTimes);

// When Source exists: copies its whole tree into Target (created when missing;
// existing files are replaced atomically); files keep their modification
// times, symbolic links are copied as links. With KeepTimes the folder's own
// times are set on Target too. Error box "Can not copy Directory: " + Source.
// True when copied.
bool CopyFolder(const QString& source, const QString& target, bool keepTimes);

// False when the folder does not exist; true when the folder or any of its
// parent folders up to the root is read-only, or it lies on a file system
// mounted read-only.
bool IsFolderReadOnly(const QString& folder);

// The folder with a "/" after it; an empty folder stays empty.
QString FolderWithSeparator(const QString& folder);

// The system temporary folder, with its trailing separator.
QString GetTempFolder();
// The system temporary folder expanded to a full (canonical) path, without a
// trailing separator.
QString GetExpandedTempFolder();

// ---- Names -------------------------------------------------------------------

// Windows only: these return the path unchanged on Linux.
QString ShortPathName(const QString& path);
QString GetShortFileName(const QString& path);
QString GetLongFileName(const QString& path);

// Every character Windows forbids in file names (control characters, the
// double quote, * / : < > ? \ and |) replaced by "_".
QString MakeValidFileName(const QString& name);

// Whether Name is valid as a file name (not blank after trimming; none of the
// characters MakeValidFileName replaces). Message receives the text the box
// would show, empty when valid:
//   "Empty String is not valid " + What + "."
//   "'" + Name + "' is not valid " + What + ".\nIt contain invalid character '" + c + "'."
bool CheckFileName(const QString& name, const QString& what, QString& message);
// The same; when not valid and ShowMessage, the message is shown as an error.
bool CheckFileNameWithMessage(const QString& name, const QString& what, bool showMessage);

// ---- Times -------------------------------------------------------------------

// A Windows file time (100-nanosecond intervals since 1601-01-01 UTC) as a
// local date-time.
QDateTime FileTimeToLocalDateTime(quint64 fileTime);

// ---- Help file -----------------------------------------------------------------

// Help is HTML opened in the user's browser, which reads it where it lies,
// also on a network share: nothing is copied into a shared temporary folder.
// True when the help file can be opened; HelpFile is left as it is.
bool LocalizeHelpFile(QString& helpFile);

// ---- File messages, once per kind ----------------------------------------------

enum VeskFileMessageKind : int {
  fmk_JobFileNotFound = 0,
  fmk_SystemFileNotFound = 1,
  fmk_JobFileCannotOpen = 2,
  fmk_SystemFileCannotOpen = 3,
  fmk_JobFileNewerVersion = 4,
  fmk_SystemFileNewerVersion = 5,
};

// The text of a kind with FileName in place of %s (between double quotes);
// empty for kinds without a message (6 and above). Line breaks are "\r\n".
QString FileErrorMessageText(const QString& fileName, int kind);

// When Kind has already been shown since the program started, nothing
// happens. Otherwise the kind's message is shown as an information box and
// Kind is marked as shown; kinds 6 and above show nothing and are only marked.
// The set of shown kinds is never cleared while the program runs.
void ShowFileErrorMessage(const QString& fileName, int kind);
// Marks a kind of 0 to 7 as shown.
void MarkFileMessageShown(int kind);
// Whether the kind has been shown (or marked).
bool FileMessageShown(int kind);
// Tests only: forgets the shown kinds.
void ResetFileMessagesShownForTests();
// While it lives the file messages of the given kinds are not shown (a
// caller that reports the failure in its own words); afterwards each kind
// is shown or not as before.
class VeskHeldFileMessages {
 public:
  explicit VeskHeldFileMessages(std::initializer_list<int> kinds);
  ~VeskHeldFileMessages();
  VeskHeldFileMessages(const VeskHeldFileMessages&) = delete;
  VeskHeldFileMessages& operator=(const VeskHeldFileMessages&) = delete;

 private:
  QList<int> p_Held;
};

// The file of that name in Folder (ending in a separator, or empty for the
// working folder), found ignoring letter case: old files were written where
// names ignore it. The exact name wins; empty when none is there.
QString FindFileIgnoringCase(const QString& folder, const QString& fileName);
// The same, but Folder + FileName when none is there (for readers that
// report a missing file under the name they looked for).
QString FindOldFile(const QString& folder, const QString& fileName);
