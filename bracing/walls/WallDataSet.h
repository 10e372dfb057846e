#pragma once
// The library names a wall refers to that the library lacks (its wall
// definition, fastener group and fastener), or a set of names handed to a
// matching or replacement. Kept in memory and in snapshots, never in files.
#include "VeskBracingConstants.h"
#include "VeskObject.h"

#pragma pack(push, 4)
struct WallDataSetSaveDataType {
  std::int32_t recordSize = 0;
  str80 FastenerGroupName{};
  str80 FastenerName{};
  str80 WallDefinitionName{};
};
#pragma pack(pop)

class WallDataSetClass : public VeskObjectClass {
  VESK_CLASS(WallDataSetClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Setters store the text cut to 80 and mark nothing.
  QString fastenerGroupName() const { return dataSet.FastenerGroupName.ToString(); }
  void setFastenerGroupName(const QString& value);
  QString fastenerName() const { return dataSet.FastenerName.ToString(); }
  void setFastenerName(const QString& value);
  QString wallDefinitionName() const { return dataSet.WallDefinitionName.ToString(); }
  void setWallDefinitionName(const QString& value);

  bool IsSetFor(WDSTypeSet kind) const;
  // Names equal ignoring case, two empty names alike.
  bool IsSameAs(const WallDataSetClass& other, WDSTypeSet kind) const;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  WallDataSetSaveDataType dataSet;
};
