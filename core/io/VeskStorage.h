#pragma once
// Compound-file storage, read-only, through libgsf.
//
// Older model files were kept as compound files (OLE structured storage). The
// loader still reads them: the XML text of the model is the
// content of the stream "model". TStgManager opens such a file as a tree of
// storage objects (TStgObject) and stream objects (TStrmObject).
//
// The manager is READ-ONLY. It never creates, modifies or locks a file:
// opening a missing file, a missing storage on the way (ChangeStorage) or a
// missing stream (OpenStream) fails (false / none) and writes nothing: a load must never modify a user's old file. Writing
// (TStrmObject::Write, SetSize, CreateStream, CreateStorage) always fails.
//
// Paths use "\": the root is "\", a stream directly under the
// root is "\" + name, deeper elements are the owner's path + "\" + name.
// Element names are compared ignoring case in (index
// look-ups, path walking); FindStorage/FindStream compare exactly.
#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

typedef struct _GsfInput GsfInput;
typedef struct _GsfInfile GsfInfile;

class TStgObject;
class TStgManager;

// True when the bytes start like a compound file.
bool IsStorageHeader(const QByteArray& start);
// True when the file is a compound file (its header carries the compound-file
// signature).
bool IsStorageFile(const QString& fileName);
// True when the file exists, is a compound file and its header's sector shift
// gives 4096-byte sectors (version 4 files).
bool IsExtendedStorageFile(const QString& fileName);

// The loader's entry: reads the whole stream StreamName (a path as for
// OpenStream, for example "model") of the compound file into Out. False, with
// Out cleared, when the file is no compound file, cannot be opened, holds no
// such stream (or the name belongs to a storage) or the stream cannot be read
// completely. Nothing is ever written to the file.
bool ReadCompoundStream(const QString& fileName, const QString& streamName, QByteArray& out);

// The same with the reason of a failure, for the loader: nothing is created
// for a missing stream, and the caller can tell the cases apart.
enum class CompoundReadResult {
  crr_Ok,            // Out holds the whole stream
  crr_NotOpened,     // no compound file, or it cannot be opened
  crr_NotAStream,    // the name belongs to a storage
  crr_NoSuchStream,  // no element of that name
  crr_ReadFailed,    // the stream exists but cannot be read completely
};
CompoundReadResult ReadCompoundStreamResult(const QString& fileName, const QString& streamName, QByteArray& out);

// One stream of a compound file: a read-only, random-access QIODevice (opened
// ReadOnly when created).
class TStrmObject : public QIODevice {
 public:
  ~TStrmObject() override;
  TStrmObject(const TStrmObject&) = delete;
  TStrmObject& operator=(const TStrmObject&) = delete;

  TStgObject* Owner() const { return Owner_; }
  const QString& StrmName() const { return Name_; }
  const QString& PathName() const { return Path_; }
  // The libgsf stream; nullptr when it cannot be opened.
  GsfInput* Intrface() const;
  qint64 StrmSize() const;
  // libgsf does not give element times; these are invalid date-times.
  QDateTime ModifiedTime() const { return QDateTime(); }
  QDateTime CreatedTime() const { return QDateTime(); }
  QDateTime LastAccessedTime() const { return QDateTime(); }

  // 0 for a count below 1; otherwise reads and returns the bytes read (-1 on
  // an error).
  qint64 Read(char* buffer, qint64 count);
  // 0 for a count below 1; otherwise -1: the stream is read-only.
  qint64 Write(const char* buffer, qint64 count);
  // Origin 0 from the start, 1 from the current position, 2 from the end;
  // the new position, or -1 when it would lie outside the stream.
  qint64 Seek(qint64 offset, int origin);
  // Always false: the stream is read-only.
  bool SetSize(qint64 size);
  // Rewinds, reads the whole stream, rewinds again and answers the 1-based
  // position of Text (its bytes in UTF-8) in it, or 0.
  int SearchPos(const QString& text);
  // Reads the whole stream from its start into Out; false (Out cleared) when
  // it cannot be read completely. The position is left at the end.
  bool ReadWhole(QByteArray& out);

  // QIODevice
  bool isSequential() const override { return false; }
  qint64 size() const override { return StrmSize(); }
  bool seek(qint64 pos) override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

 private:
  friend class TStgObject;
  TStrmObject(TStgObject* owner, const QString& name, int childIndex);

  TStgObject* Owner_;
  QString Name_;
  QString Path_;
  int ChildIndex_;
  mutable GsfInput* Input_ = nullptr;
  mutable bool OpenTried_ = false;
};

// One storage of a compound file with the names of its sub-storages and
// streams (each list in the order of the file's directory).
class TStgObject {
 public:
  ~TStgObject();
  TStgObject(const TStgObject&) = delete;
  TStgObject& operator=(const TStgObject&) = delete;

  TStgObject* Owner() const { return Owner_; }
  TStgObject* Root();
  const QString& StgName() const { return Name_; }
  const QString& PathName() const { return Path_; }
  GsfInfile* Intrface() const { return Infile_; }
  QDateTime ModifiedTime() const { return QDateTime(); }
  QDateTime CreatedTime() const { return QDateTime(); }
  QDateTime LastAccessedTime() const { return QDateTime(); }

  int StorageCount() const { return static_cast<int>(Storages_.size()); }
  int StreamCount() const { return static_cast<int>(Streams_.size()); }
  QStringList StorageNames() const;
  QStringList StreamNames() const;
  // 0-based position in the name list, or -1 (names compared ignoring case).
  int StgIndexOf(const QString& name) const;
  int StrmIndexOf(const QString& name) const;
  // The object at 0-based position I, or nullptr outside the list.
  TStgObject* GetStgObjs(int i) const;
  TStrmObject* GetStrmObjs(int i) const;

  // Reading is read-only: never creates anything; always nullptr.
  TStrmObject* CreateStream(const QString& name);
  TStgObject* CreateStorage(const QString& name);

 private:
  friend class TStgManager;
  friend class TStrmObject;
  TStgObject(TStgObject* owner, const QString& name, GsfInfile* infile);
  // Enumerates the elements (and sub-storages in turn); false on a malformed
  // tree (too deep, unreadable child).
  bool Enumerate(int depth);

  TStgObject* Owner_;
  QString Name_;
  QString Path_;
  GsfInfile* Infile_;      // one reference owned
  qint64 FileSize_ = -1;   // root only: the size of the compound file
  std::vector<std::unique_ptr<TStgObject>> Storages_;
  std::vector<std::unique_ptr<TStrmObject>> Streams_;
};

class TStgManager {
 public:
  using NameEvent = std::function<void(const QString&)>;

  TStgManager();
  ~TStgManager();
  TStgManager(const TStgManager&) = delete;
  TStgManager& operator=(const TStgManager&) = delete;

  // When false (the default), a file with 4096-byte sectors is refused with the
  // error message "Can not use extended storage file by this OS or options.";
  // when true it is read like any other.
  bool UseExStorageFunction() const { return UseEx_; }
  void SetUseExStorageFunction(bool on) { UseEx_ = on; }
  bool EventsEnabled() const { return EventsEnabled_; }
  void SetEventsEnabled(bool on) { EventsEnabled_ = on; }

  const QString& FileName() const { return FileName_; }
  TStgObject* RootStorage() const { return Root_.get(); }
  TStgObject* CurrentStorage() const { return CurrentStorage_; }
  TStrmObject* CurrentStream() const { return CurrentStream_; }
  QString CurrentStorageName() const;
  QString CurrentStreamName() const;
  qint64 CurrentStreamSize() const;

  // Raised (while events are enabled) with the file name or stream path.
  NameEvent OnOpenRoot;
  NameEvent OnCloseRoot;
  NameEvent OnOpenStream;
  NameEvent OnCloseStream;

  // Opens the file read-only and builds the storage tree; true on success.
  // An open root is closed first. A missing file is not created: false.
  bool OpenRoot(const QString& fileName);
  // Frees the tree, clears the file name and the current storage and stream,
  // raises OnCloseRoot with the old file name (when a root was open).
  void CloseRoot();
  // Makes the stream at Path current; true on success. False for an empty
  // path, "..", "\" alone, no open root, a component that names a stream
  // where a storage is needed, a last component that names a storage, or a
  // stream or storage that does not exist (nothing is created). On failure
  // the current storage and stream stay as they were.
  bool OpenStream(const QString& path);
  // Rewinds the current stream, clears it (the current storage stays),
  // raises OnCloseStream with its path.
  void CloseStream();
  // Rewinds the current stream and clears the current stream and storage.
  void ClearCurrent();

  // Add to List the path of every storage (stream) at any depth below Base
  // whose name equals Name exactly.
  void FindStorage(TStgObject* base, const QString& name, QStringList& list) const;
  void FindStream(TStgObject* base, const QString& name, QStringList& list) const;
  // Adds to List the path of every stream below Base whose content contains
  // Text (its bytes in UTF-8).
  void Grep(TStgObject* base, const QString& text, QStringList& list) const;

  // Moves Storage: an empty name gives the root, ".." the owner, any other
  // name the sub-storage of that name. False (Error set, Storage unchanged)
  // at the root for "..", or for a missing sub-storage (never created:
  // reading is read-only).
  bool ChangeStorage(const QString& name, TStgObject*& storage, QString* error = nullptr) const;
  // Whether Storage holds a sub-storage or a stream of that name.
  static bool ElementNameExists(const QString& name, const TStgObject* storage);
  // Both elements have the same root and B's path begins with A's.
  static bool IsInSubtree(const TStgObject* a, const TStgObject* b);
  static bool IsInSubtree(const TStgObject* a, const TStrmObject* b);

 private:
  void Raise(const NameEvent& event, const QString& name) const;

  bool UseEx_ = false;
  bool EventsEnabled_ = true;
  QString FileName_;
  GsfInput* Source_ = nullptr;  // the file, one reference owned
  std::unique_ptr<TStgObject> Root_;
  TStgObject* CurrentStorage_ = nullptr;
  TStrmObject* CurrentStream_ = nullptr;
};
