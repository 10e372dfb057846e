#pragma once
// The library names a bracing panel or opening refers to that the library
// lacks (its type, fastener group and fastener); the missing-data forms
// compare and map them. Never written to files.
#include "VeskBracingConstants.h"
#include "VeskObject.h"

#pragma pack(push, 4)
struct VoidDataSetSaveDataType {
  std::int32_t recordSize = 0;
  str80 CommonVoidName{};
  str80 FastenerGroupName{};
  str80 FastenerName{};
};
#pragma pack(pop)

class VoidDataSetClass : public VeskObjectClass {
  VESK_CLASS(VoidDataSetClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Setters store the text cut to 80 and mark nothing.
  QString commonVoidName() const { return dataSet.CommonVoidName.ToString(); }
  void setCommonVoidName(const QString& value);
  QString fastenerGroupName() const { return dataSet.FastenerGroupName.ToString(); }
  void setFastenerGroupName(const QString& value);
  QString fastenerName() const { return dataSet.FastenerName.ToString(); }
  void setFastenerName(const QString& value);

  bool IsSetFor(VDSTypeSet kind) const;
  // Names equal ignoring case; never for vds_VoidLabel.
  bool IsSameAs(const VoidDataSetClass& other, VDSTypeSet kind) const;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VoidDataSetSaveDataType dataSet;
};
