#pragma once
// The steel section of a member of a joint (column, rafter, haunch, cleat):
// the steel choice of the library with a description and the member's
// flange and web welds.
#include <memory>

#include "ConnectionPartTypes.h"
#include "SteelData.h"
#include "WeldData.h"


#pragma pack(push, 4)
struct ConnectCommonSteelDataSaveDataType {
  std::int32_t recordSize = 0;
  str25 Description{};
};
#pragma pack(pop)

// The material libraries of the job an object of the connection model sits
// in (the job model holds them); none outside a job.
IVeskMaterialLibraries* ConnectJobMaterialCollection(const VeskObjectClass* object);

class ConnectCommonSteelDataClass : public SteelDataClass {
  VESK_CLASS(ConnectCommonSteelDataClass)
 public:
  explicit ConnectCommonSteelDataClass(VeskObjectClass* parent);

  QString description() const;
  void setDescription(const QString& value) { SetText(commonData.Description, value); }
  virtual QString GetDefaultDescription() const { return QString(); }

  FlangeWeldDataClass* flangeWeldData() const { return p_FlangeWeld.get(); }
  WebWeldDataClass* webWeldData() const { return p_WebWeld.get(); }

  bool HasSameMissingWeldData(const ConnectCommonSteelDataClass* other, JointElementTypeSet elementType) const;
  bool HasSameWeldDataForReplacement(const WeldDataSetClass* set, bool replaceWeld,
                                     JointElementTypeSet elementType) const;
  // The steel default, then both welds'.
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings) override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // The job's material libraries, found as the beam/column module finds
  // them: neither the job model nor the connection model is a library.
  IVeskMaterialLibraries* materialCollection() const override;

  ConnectCommonSteelDataSaveDataType commonData;

 protected:
  // The first library material of one of the kinds; none without one.
  SteelMaterialClass* FirstMaterialOfKind(std::initializer_list<SteelType> kinds) const;
  // The default section of a role of the settings' default materials.
  template <class Role>
  static void DefaultNamesOf(const Role* role, DefaultMaterialDataRecord& names) {
    names = DefaultMaterialDataRecord{};
    if (!role) return;
    names.MaterialName.Assign(role->materialName());
    names.CodeName.Assign(role->materialSizeName());
    names.GradeName.Assign(role->materialGradeName());
  }

 private:
  std::unique_ptr<FlangeWeldDataClass> p_FlangeWeld;
  std::unique_ptr<WebWeldDataClass> p_WebWeld;
};
