/*
 * Reads compound files through libgsf as a tree of storages that hold streams, without ever
 * writing to them. OpenRoot builds the whole tree at once. OpenStream then walks a
 * backslash-separated path through it and makes the stream it finds current, and that stream's
 * bytes come through QIODevice::read, which ends in readData. Storage objects own their children
 * and the root belongs to the manager, so a stream or storage pointer is good only until
 * CloseRoot, the next OpenRoot or the manager's destruction. ReadCompoundStreamResult runs the
 * full sequence for one stream and tells the kinds of failure apart.
 */
#include "VeskStorage.h"

#include "VeskMessages.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <mutex>

// glib names a struct member "signals", which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>
#pragma pop_macro("signals")

namespace {

// The root counts as depth 0, so storages at depth 64 are still accepted and one at depth 65 makes
// the whole open fail. This bounds the recursion in Enumerate when a file nests without end.
constexpr int kMaxStorageDepth = 64;
const QString kRootPath = QStringLiteral("\\");

// gsf_init has to run before any other libgsf call. The TStgManager constructor calls this, and
// the once flag lets managers be created on several threads.
void EnsureGsf() {
  static std::once_flag once;
  std::call_once(once, [] { gsf_init(); });
}

// Both header checks compare all eight bytes.
const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Reads the first bytes of the header; empty when the file is not a regular,
// readable file.
QByteArray ReadHeader(const QString& fileName, int bytes) {
  // The isFile test keeps directories out before an open is attempted.
  const QFileInfo fi(fileName);
  if (!fi.isFile()) return QByteArray();
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.read(bytes);
}

// The root's path is itself a backslash, so it is joined without another separator: "A" under the
// root gives "\A", and "B" under that gives "\A\B".
QString ChildPath(const QString& ownerPath, const QString& name) {
  return ownerPath == kRootPath ? kRootPath + name : ownerPath + kRootPath + name;
}

// Case folding of the letters A to Z only (project convention).
bool SameNameIgnoringCase(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
    // 'a' (0x61) becomes 'A' (0x41). Letters outside A to Z are left alone, so names that differ
    // only in the case of an accented letter stay different.
    if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
    if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// ---- Free functions --------------------------------------------------------------

bool IsStorageHeader(const QByteArray& start) {
  // The size test comes first because ReadHeader can return fewer bytes than asked for, or none.
  return start.size() >= 8 && std::memcmp(start.constData(), kSignature, 8) == 0;
}

bool IsStorageFile(const QString& fileName) { return IsStorageHeader(ReadHeader(fileName, 8)); }

bool IsExtendedStorageFile(const QString& fileName) {
  // 0x20 bytes are needed because the sector shift ends at offset 0x1F.
  const QByteArray header = ReadHeader(fileName, 0x20);
  if (header.size() < 0x20 || std::memcmp(header.constData(), kSignature, 8) != 0) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(header.constData());
  const unsigned sectorShift = p[0x1E] | (p[0x1F] << 8);  // little-endian
  // The shift is a power of two: 12 means sectors of 4096 bytes.
  return sectorShift == 12;
}

// On every result but crr_Ok, out is left empty. A path that leads to a storage gives
// crr_NotAStream, while an empty or unknown name gives crr_NoSuchStream.
CompoundReadResult ReadCompoundStreamResult(const QString& fileName, const QString& streamName, QByteArray& out) {
  out.clear();
  if (!IsStorageFile(fileName)) return CompoundReadResult::crr_NotOpened;
  TStgManager manager;
  if (!manager.OpenRoot(fileName)) return CompoundReadResult::crr_NotOpened;
  if (!manager.OpenStream(streamName)) {
    // Does the whole path lead to a storage?
    TStgObject* storage = manager.RootStorage();
    bool isStorage = !streamName.isEmpty();
    // A failed OpenStream leaves the manager's current storage alone, so this walk starts at the
    // root and follows the same ChangeStorage rules. Unlike OpenStream it also has to enter the
    // last part of the path.
    for (const QString& part : streamName.split(QLatin1Char('\\'))) {
      if (!manager.ChangeStorage(part, storage)) {
        isStorage = false;
        break;
      }
    }
    if (streamName == kRootPath) isStorage = true;
    return isStorage ? CompoundReadResult::crr_NotAStream : CompoundReadResult::crr_NoSuchStream;
  }
  const bool ok = manager.CurrentStream()->ReadWhole(out);
  manager.CloseStream();
  manager.CloseRoot();
  if (!ok) out.clear();
  return ok ? CompoundReadResult::crr_Ok : CompoundReadResult::crr_ReadFailed;
}

bool ReadCompoundStream(const QString& fileName, const QString& streamName, QByteArray& out) {
  return ReadCompoundStreamResult(fileName, streamName, out) == CompoundReadResult::crr_Ok;
}

// ---- TStrmObject -----------------------------------------------------------------

TStrmObject::TStrmObject(TStgObject* owner, const QString& name, int childIndex)
    : Owner_(owner), Name_(name), Path_(ChildPath(owner->PathName(), name)), ChildIndex_(childIndex) {
  // Unbuffered makes each read go straight to readData, so no second copy of the data is kept in
  // the device.
  QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

TStrmObject::~TStrmObject() {
  QIODevice::close();
  if (Input_) g_object_unref(Input_);
}

// Opens the input on first use and remembers a failure too, so a stream that cannot be opened is
// tried once and gives null from then on. Enumerate fills both fields itself for the streams it
// creates.
GsfInput* TStrmObject::Intrface() const {
  if (!OpenTried_) {
    OpenTried_ = true;
    Input_ = gsf_infile_child_by_index(Owner_->Intrface(), ChildIndex_);
  }
  return Input_;
}

qint64 TStrmObject::StrmSize() const {
  GsfInput* in = Intrface();
  return in ? static_cast<qint64>(gsf_input_size(in)) : 0;
}

qint64 TStrmObject::Read(char* buffer, qint64 count) {
  if (count < 1) return 0;
  return read(buffer, count);
}

// A count below 1 succeeds with 0, as in Read; any real write is refused with -1.
qint64 TStrmObject::Write(const char* /*buffer*/, qint64 count) {
  if (count < 1) return 0;
  return -1;
}

// Origin 1 counts from the current position, 2 from the end, and any other value from the start.
// In a stream of 100 bytes, Seek(-10, 2) gives 90. The end itself is a valid target; a target
// outside the stream returns -1 and leaves the position unchanged.
qint64 TStrmObject::Seek(qint64 offset, int origin) {
  qint64 target = offset;
  if (origin == 1)
    target = pos() + offset;
  else if (origin == 2)
    target = StrmSize() + offset;
  if (target < 0 || target > StrmSize()) return -1;
  return seek(target) ? target : -1;
}

bool TStrmObject::SetSize(qint64 /*size*/) { return false; }

// Returns the 1-based byte position of the text's UTF-8 form, so a match at the very start gives 1
// and 0 means not found. The whole stream is loaded for the search and the position ends at 0;
// callers that need the old position must restore it.
int TStrmObject::SearchPos(const QString& text) {
  seek(0);
  QByteArray whole;
  ReadWhole(whole);
  seek(0);
  const qsizetype at = whole.indexOf(text.toUtf8());
  return at < 0 ? 0 : static_cast<int>(at + 1);
}

bool TStrmObject::ReadWhole(QByteArray& out) {
  out.clear();
  GsfInput* in = Intrface();
  if (!in) return false;
  const qint64 size = StrmSize();
  // A stream lives inside its file: a larger size is a corrupt header, not a
  // reason to allocate.
  const TStgObject* root = Owner_->Root();
  // Only the root gets its FileSize_ from OpenRoot, hence the climb to it. A negative FileSize_
  // would switch the comparison off.
  if (size < 0 || (root->FileSize_ >= 0 && size > root->FileSize_)) return false;
  if (!seek(0)) return false;
  out.resize(size);
  qint64 done = 0;
  // A read may return fewer bytes than asked for, so the loop goes on until all have arrived. An
  // end or error before that empties out, so that a partial stream is never returned.
  while (done < size) {
    const qint64 got = read(out.data() + done, size - done);
    if (got <= 0) {
      out.clear();
      return false;
    }
    done += got;
  }
  return true;
}

bool TStrmObject::seek(qint64 pos) {
  if (pos < 0 || pos > StrmSize()) return false;
  return QIODevice::seek(pos);
}

qint64 TStrmObject::readData(char* data, qint64 maxSize) {
  GsfInput* in = Intrface();
  if (!in) return -1;
  const qint64 size = StrmSize();
  const qint64 at = pos();
  if (at >= size || maxSize <= 0) return 0;
  // gsf_input_read delivers the full count or fails, so the request is cut to what is left: at
  // position 90 of 100, a request for 50 reads 10.
  const qint64 n = std::min(maxSize, size - at);
  // libgsf keeps its own cursor apart from QIODevice's position; it is moved only when the two
  // differ.
  if (gsf_input_tell(in) != at && gsf_input_seek(in, at, G_SEEK_SET)) return -1;  // seek: TRUE is failure
  if (!gsf_input_read(in, static_cast<size_t>(n), reinterpret_cast<guint8*>(data))) return -1;
  return n;
}

qint64 TStrmObject::writeData(const char* /*data*/, qint64 /*maxSize*/) { return -1; }

// ---- TStgObject ------------------------------------------------------------------

TStgObject::TStgObject(TStgObject* owner, const QString& name, GsfInfile* infile)
    : Owner_(owner),
      Name_(owner ? name : kRootPath),
      Path_(owner ? ChildPath(owner->PathName(), name) : kRootPath),
      Infile_(infile) {}

TStgObject::~TStgObject() {
  // Members would be destroyed only after this body, so the children are cleared by hand to
  // release their inputs before the storage's own reference goes.
  Streams_.clear();
  Storages_.clear();
  if (Infile_) g_object_unref(Infile_);
}

TStgObject* TStgObject::Root() {
  TStgObject* s = this;
  while (s->Owner_) s = s->Owner_;
  return s;
}

// Builds the subtree below this storage depth first. One unreadable child or too deep a nesting
// returns false, and OpenRoot then discards the whole tree.
bool TStgObject::Enumerate(int depth) {
  if (depth > kMaxStorageDepth) return false;
  const int n = gsf_infile_num_children(Infile_);
  for (int i = 0; i < n; ++i) {
    const char* rawName = gsf_infile_name_by_index(Infile_, i);
    const QString name = QString::fromUtf8(rawName ? rawName : "");
    // The call returns a new reference, which passes to the storage or stream object made below
    // and is released by its destructor.
    GsfInput* child = gsf_infile_child_by_index(Infile_, i);
    if (!child) return false;
    // Streams of a compound file can also come back as infiles, so the type alone does not decide.
    // A negative child count marks a stream; zero is an empty storage.
    const bool isStorage = GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0;
    if (isStorage) {
      std::unique_ptr<TStgObject> sub(new TStgObject(this, name, GSF_INFILE(child)));
      if (!sub->Enumerate(depth + 1)) return false;
      Storages_.push_back(std::move(sub));
    } else {
      // The index counts storages and streams together, as libgsf does, so it can differ from the
      // stream's place in Streams_. With a storage first and a stream second, the stream has index
      // 1 here but is entry 0 of Streams_.
      std::unique_ptr<TStrmObject> stream(new TStrmObject(this, name, i));
      stream->Input_ = child;  // keep the reference already taken
      stream->OpenTried_ = true;
      Streams_.push_back(std::move(stream));
    }
  }
  return true;
}

QStringList TStgObject::StorageNames() const {
  QStringList out;
  for (const auto& s : Storages_) out.append(s->StgName());
  return out;
}

QStringList TStgObject::StreamNames() const {
  QStringList out;
  for (const auto& s : Streams_) out.append(s->StrmName());
  return out;
}

// Gives the first match, ignoring the case of A to Z, or -1.
int TStgObject::StgIndexOf(const QString& name) const {
  for (size_t i = 0; i < Storages_.size(); ++i)
    if (SameNameIgnoringCase(Storages_[i]->StgName(), name)) return static_cast<int>(i);
  return -1;
}

int TStgObject::StrmIndexOf(const QString& name) const {
  for (size_t i = 0; i < Streams_.size(); ++i)
    if (SameNameIgnoringCase(Streams_[i]->StrmName(), name)) return static_cast<int>(i);
  return -1;
}

// Null for an index out of range, so a failed StgIndexOf can be passed in directly.
TStgObject* TStgObject::GetStgObjs(int i) const {
  return (i >= 0 && i < StorageCount()) ? Storages_[static_cast<size_t>(i)].get() : nullptr;
}

TStrmObject* TStgObject::GetStrmObjs(int i) const {
  return (i >= 0 && i < StreamCount()) ? Streams_[static_cast<size_t>(i)].get() : nullptr;
}

TStrmObject* TStgObject::CreateStream(const QString& /*name*/) { return nullptr; }
TStgObject* TStgObject::CreateStorage(const QString& /*name*/) { return nullptr; }

// ---- TStgManager -----------------------------------------------------------------

TStgManager::TStgManager() { EnsureGsf(); }

TStgManager::~TStgManager() {
  // Free without raising events: the owner is going away.
  CurrentStream_ = nullptr;
  CurrentStorage_ = nullptr;
  // Destroys every storage and stream, so the two current pointers into the tree are cleared
  // before it.
  Root_.reset();
  if (Source_) g_object_unref(Source_);
}

void TStgManager::Raise(const NameEvent& event, const QString& name) const {
  if (EventsEnabled_ && event) event(name);
}

QString TStgManager::CurrentStorageName() const { return CurrentStorage_ ? CurrentStorage_->PathName() : QString(); }
QString TStgManager::CurrentStreamName() const { return CurrentStream_ ? CurrentStream_->PathName() : QString(); }
qint64 TStgManager::CurrentStreamSize() const { return CurrentStream_ ? CurrentStream_->StrmSize() : 0; }

// Whatever was open is closed first, so a failed open leaves the manager with nothing open rather
// than with the previous file. OnOpenRoot is raised last, when a handler can already use the new
// tree.
bool TStgManager::OpenRoot(const QString& fileName) {
  if (Root_ || Source_) CloseRoot();
  FileName_.clear();
  CurrentStorage_ = nullptr;
  CurrentStream_ = nullptr;

  const QFileInfo fi(fileName);
  if (!fi.isFile()) return false;  // never created here
  if (!UseEx_ && IsExtendedStorageFile(fileName)) {
    ShowErrorMessage(QStringLiteral("Can not use extended storage file by this OS or options."));
    return false;
  }

  GError* error = nullptr;
  const QByteArray native = QFile::encodeName(fileName);
  GsfInput* source = gsf_input_stdio_new(native.constData(), &error);
  if (!source) {
    if (error) g_error_free(error);
    return false;
  }
  // The infile does not take over the caller's reference to source. Each failure path below
  // therefore releases source itself, and on success the reference is kept in Source_ until the
  // file is closed.
  GsfInfile* infile = gsf_infile_msole_new(source, &error);
  if (!infile) {
    if (error) g_error_free(error);
    g_object_unref(source);
    return false;
  }
  std::unique_ptr<TStgObject> root(new TStgObject(nullptr, QString(), infile));
  root->FileSize_ = static_cast<qint64>(gsf_input_size(source));
  if (!root->Enumerate(0)) {
    root.reset();
    g_object_unref(source);
    return false;
  }
  Source_ = source;
  Root_ = std::move(root);
  FileName_ = fileName;
  CurrentStorage_ = Root_.get();
  Raise(OnOpenRoot, FileName_);
  return true;
}

void TStgManager::CloseRoot() {
  // Copied because FileName_ is cleared before the event is raised; the handler gets the old name
  // while the manager is already closed.
  const QString old = FileName_;
  const bool wasOpen = Root_ != nullptr;
  CurrentStream_ = nullptr;
  CurrentStorage_ = nullptr;
  Root_.reset();
  if (Source_) {
    g_object_unref(Source_);
    Source_ = nullptr;
  }
  FileName_.clear();
  if (wasOpen) Raise(OnCloseRoot, old);
}

// Moves storage by one path part: an empty part goes to the root, ".." to the owner, anything else
// to the child of that name. On failure storage keeps its value and error, if given, receives the
// reason.
bool TStgManager::ChangeStorage(const QString& name, TStgObject*& storage, QString* error) const {
  if (!storage) {
    if (error) *error = QStringLiteral("No storage.");
    return false;
  }
  if (name.isEmpty()) {
    storage = storage->Root();
    return true;
  }
  if (name == QLatin1String("..")) {
    if (!storage->Owner()) {
      if (error) *error = QStringLiteral("Root has no parent storage.");
      return false;
    }
    storage = storage->Owner();
    return true;
  }
  const int i = storage->StgIndexOf(name);
  if (i < 0) {
    if (error) *error = QStringLiteral("Storage \"%1\" does not exist.").arg(name);
    return false;
  }
  storage = storage->GetStgObjs(i);
  return true;
}

// A leading backslash makes the path absolute: "\A\B" splits into "", "A" and "B", the empty part
// jumps to the root, A is entered and B is looked up as the stream. Without it the walk starts at
// the current storage. It works on a local pointer, so a failed call leaves the current storage
// and stream as they were.
bool TStgManager::OpenStream(const QString& path) {
  if (path.isEmpty() || path == QLatin1String("..") || path == kRootPath || !Root_) return false;
  const QStringList parts = path.split(QLatin1Char('\\'));
  TStgObject* storage = CurrentStorage_ ? CurrentStorage_ : Root_.get();
  for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
    const QString& part = parts.at(i);
    if (!part.isEmpty() && part != QLatin1String("..") && storage->StrmIndexOf(part) >= 0)
      return false;  // "Same stream name exists."
    if (!ChangeStorage(part, storage)) return false;
  }
  const QString& last = parts.constLast();
  // An empty last part comes from a trailing backslash and names no stream.
  if (last.isEmpty() || last == QLatin1String("..") || storage->StgIndexOf(last) >= 0) return false;
  const int k = storage->StrmIndexOf(last);
  if (k < 0) return false;  // a read-only load never creates it
  TStrmObject* stream = storage->GetStrmObjs(k);
  CurrentStream_ = stream;
  CurrentStorage_ = storage;
  stream->seek(0);
  Raise(OnOpenStream, stream->PathName());
  return true;
}

// Rewinds the stream and clears the pointer before the event, so a handler sees no current stream.
// The object itself stays in the tree and can be opened again.
void TStgManager::CloseStream() {
  if (!CurrentStream_) return;
  TStrmObject* s = CurrentStream_;
  s->seek(0);
  CurrentStream_ = nullptr;
  Raise(OnCloseStream, s->PathName());
}

// Raises no event, unlike CloseStream. The file stays open, and the next OpenStream starts from
// the root.
void TStgManager::ClearCurrent() {
  if (CurrentStream_) CurrentStream_->seek(0);
  CurrentStream_ = nullptr;
  CurrentStorage_ = nullptr;
}

// Appends the full paths of matching storages at any depth below base, parents before their
// children. Base's own name is not tested, and names must match exactly, case included, unlike in
// StgIndexOf.
void TStgManager::FindStorage(TStgObject* base, const QString& name, QStringList& list) const {
  if (!base) return;
  for (int i = 0; i < base->StorageCount(); ++i) {
    TStgObject* s = base->GetStgObjs(i);
    if (s->StgName() == name) list.append(s->PathName());
    FindStorage(s, name, list);
  }
}

void TStgManager::FindStream(TStgObject* base, const QString& name, QStringList& list) const {
  if (!base) return;
  for (int i = 0; i < base->StreamCount(); ++i) {
    TStrmObject* s = base->GetStrmObjs(i);
    if (s->StrmName() == name) list.append(s->PathName());
  }
  // Streams directly in base are listed before those of its storages.
  for (int i = 0; i < base->StorageCount(); ++i) FindStream(base->GetStgObjs(i), name, list);
}

void TStgManager::Grep(TStgObject* base, const QString& text, QStringList& list) const {
  if (!base) return;
  for (int i = 0; i < base->StreamCount(); ++i) {
    TStrmObject* s = base->GetStrmObjs(i);
    // SearchPos leaves the stream at 0, so the position is saved and put back; a search does not
    // disturb a stream that is being read.
    const qint64 keep = s->pos();
    if (s->SearchPos(text) > 0) list.append(s->PathName());
    s->seek(keep);
  }
  for (int i = 0; i < base->StorageCount(); ++i) Grep(base->GetStgObjs(i), text, list);
}

// Storages and streams share one set of names within a storage, so both lists are checked.
bool TStgManager::ElementNameExists(const QString& name, const TStgObject* storage) {
  return storage && (storage->StgIndexOf(name) >= 0 || storage->StrmIndexOf(name) >= 0);
}

bool TStgManager::IsInSubtree(const TStgObject* a, const TStgObject* b) {
  if (!a || !b) return false;
  // Paths do not include the file, so two open files can both hold "\A"; comparing the root
  // objects tells them apart.
  const TStgObject* ra = a;
  while (ra->Owner()) ra = ra->Owner();
  const TStgObject* rb = b;
  while (rb->Owner()) rb = rb->Owner();
  return ra == rb && b->PathName().startsWith(a->PathName());
}

bool TStgManager::IsInSubtree(const TStgObject* a, const TStrmObject* b) {
  if (!a || !b) return false;
  return IsInSubtree(a, b->Owner()) && b->PathName().startsWith(a->PathName());
}
