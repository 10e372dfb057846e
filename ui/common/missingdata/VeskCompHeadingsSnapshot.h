#pragma once
// The library of load headings as a dialog found it, put back when the
// dialog closes without OK. The headings are not the common library's
// children, so the library's own modified flag is kept here too.
#include <QByteArray>

#include <memory>

class VeskCompCommonDataCollectionClass;
class VeskCompLCFactorsCollectionClass;

class VeskCompHeadingsSnapshot {
 public:
  explicit VeskCompHeadingsSnapshot(VeskCompCommonDataCollectionClass* library);
  ~VeskCompHeadingsSnapshot();
  // The headings changed since the snapshot (compared byte for byte).
  bool changed() const;
  void Restore();
  // Marks the common library modified when the headings changed, so that
  // its file is written.
  void MarkLibraryWhenChanged();

 private:
  VeskCompLCFactorsCollectionClass* headings() const;
  VeskCompCommonDataCollectionClass* p_Library;
  std::unique_ptr<VeskCompLCFactorsCollectionClass> p_Copy;
  QByteArray p_Bytes;
  bool p_WasModified = false;
};

// A heading collection's byte image (tests compare them).
QByteArray CompHeadingsBytes(VeskCompLCFactorsCollectionClass* headings);
