#pragma once
// The reader of every wind XML file (the model file, the common library,
// the member-model groups). On top of the base model reader it brings files
// of older versions into the current classes: the 1989 and 2002 element
// names of files before 3002 and their wrapper elements, and the change of
// the end walls in 3039.
#include <vector>

#include "VeskReadBaseModel.h"

class ViviDaviReadModelClass : public VeskReadBaseModelClass {
 public:
  using VeskReadBaseModelClass::VeskReadBaseModelClass;

  std::int32_t fileVersion() const { return FileVersion(); }
  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void AfterReadObject(VeskObjectClass* object) override;

 protected:
  std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName, VeskObjectClass* parent) override;

 private:
  // One entry per open element: whether it made no object of its own (its
  // children are read into the enclosing object).
  std::vector<bool> p_Wrapper;
};
