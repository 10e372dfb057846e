#pragma once
// The reader of the connection files: the model file, its libraries and the
// bolt and weld libraries. On top of the module model reader it brings older
// connection files into the current classes: bolt patterns once stored as a
// count, the column's single crop angle, and members of one joint whose
// parts hung on the member.
#include <vector>

#include "VeskReadBaseModel.h"

class ZoziRuvururJointClass;

class ZoziRuvururReadModelClass : public VeskReadBaseModelClass {
 public:
  using VeskReadBaseModelClass::VeskReadBaseModelClass;

  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  void AfterReadObject(VeskObjectClass* object) override;

 private:
  std::int32_t Version() const { return ModelObject() ? FileVersion() : 0; }
  // An element of the one-joint layout: the joint it fills, and whether it
  // pushed a part of its own.
  struct Mapped {
    int depth;
    ZoziRuvururJointClass* joint;
    bool pushed;
  };
  std::vector<Mapped> p_Mapped;
  int p_Depth = 0;
};
