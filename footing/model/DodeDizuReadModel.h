#pragma once
// The reader of every footing XML file (the model file, the common library,
// the member-model groups). On top of the base model reader it brings older
// files into the current classes: renamed elements and attributes, loads and
// duration factors that hung on the footing before load sets, soils and rows
// stored elsewhere, and an added gravity load that was a footing field.
#include "VeskReadBaseModel.h"

class DodeDizuReadModelClass : public VeskReadBaseModelClass {
 public:
  using VeskReadBaseModelClass::VeskReadBaseModelClass;

  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  void AfterReadObject(VeskObjectClass* object) override;

 protected:
  std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName, VeskObjectClass* parent) override;

 private:
  std::int32_t Version() const { return ModelObject() ? FileVersion() : 0; }
  // An old footing's added gravity load, from its start to its end.
  double p_AddGravityLoad = 0;
};
