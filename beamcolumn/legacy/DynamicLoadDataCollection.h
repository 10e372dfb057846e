#pragma once
// The dynamic load records of an old binary job (folder + name + ".DLD"),
// one per mark and axis. Files of the six older generations are rewritten
// as the current generation 6 before they are read.
#include <QString>

#include "DynamicLoadData.h"
#include "VeskObjectList.h"

class QIODevice;
class ZEZReader;
class ZEZWriter;

class DynamicLoadDataCollectionClass : public VeskObjectClass {
  VESK_CLASS(DynamicLoadDataCollectionClass)
 public:
  explicit DynamicLoadDataCollectionClass(VeskObjectClass* parent);
  ~DynamicLoadDataCollectionClass() override;

  // False when the file does not exist or its header cannot be read. A
  // damaged record or a failed upgrade raises; records read before stay,
  // and the file on disk is never left half written.
  bool Load(const QString& folder, const QString& name);
  DynamicLoadDataClass* CreateAdnAddDynamicLoadData();
  DynamicLoadDataClass* GetDynamicLoadData(int i) const;  // 1-based
  int numberOfDynamicLoadData() const { return p_DynamicLoadDataList.count(); }
  void CreateLists() override;

 private:
  VeskOwningList<DynamicLoadDataClass> p_DynamicLoadDataList;
};

// Generation 6 of one record; readers of older generations name theirs.
inline constexpr int kCurrentDynamicLoadGeneration = 6;
// One record in a generation's stream layout (1 to 6); counts beyond the
// record's arrays raise EReadError.
void ReadDynamicLoadRecord(ZEZReader& reader, int generation, TDLD& record);
void WriteDynamicLoadRecord(ZEZWriter& writer, const TDLD& record);
// The oldest generation: fixed records of this many bytes.
inline constexpr int kOldestDynamicLoadRecordSize = 9888;
void ReadOldestDynamicLoadRecord(const QByteArray& bytes, TDLD& record);
// Rewrites the file as generation 6; raises with the old file kept.
void UpgradeDynamicLoadFile(const QString& fileName, int generation);
