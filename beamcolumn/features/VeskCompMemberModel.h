#pragma once
// Beam/column member models: a template also records the span layout of the
// member it was made from, so the models dialog can offer only those that
// fit a wanted number of spans and cantilevers.
#include <cstdint>

#include "VeskMemberModel.h"

#pragma pack(push, 4)
struct VeskCompMemberModelSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t NumberOfSpans = 1;
  bool IsCantileverLeft = false;
  bool IsCantileverRight = false;
};
#pragma pack(pop)

class VeskCompMemberModelClass : public VeskMemberModelClass {
  VESK_CLASS(VeskCompMemberModelClass)
 public:
  explicit VeskCompMemberModelClass(VeskObjectClass* parent);

  // Writers mark the model modified on a change.
  std::int32_t numberOfSpans() const { return compModelData.NumberOfSpans; }
  void setNumberOfSpans(std::int32_t value);
  bool isCantileverLeft() const { return compModelData.IsCantileverLeft; }
  void setIsCantileverLeft(bool value);
  bool isCantileverRight() const { return compModelData.IsCantileverRight; }
  void setIsCantileverRight(bool value);

  // The same spans and cantilevers as wanted.
  bool CheckSelection(const VeskCompMemberModelSaveDataType& wanted) const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompMemberModelSaveDataType compModelData;
};

class VeskCompMemberModelGroupClass : public VeskMemberModelGroupClass {
  VESK_CLASS(VeskCompMemberModelGroupClass)
 public:
  using VeskMemberModelGroupClass::VeskMemberModelGroupClass;

  // A beam/column model here matches, else a beam/column sub-group at any
  // depth does; generic models never match.
  bool CheckSelection(const VeskCompMemberModelSaveDataType& wanted) const;

  VeskMemberModelClass* CreateAndAddMemberModel() override;
  VeskMemberModelGroupClass* CreateAndAddMemberModelGroup() override;
};
