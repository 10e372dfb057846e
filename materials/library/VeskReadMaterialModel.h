#pragma once
// The reader of the timber, steel and concrete library files. On top of the
// plain reader it refuses files of a newer program and brings files of older
// versions up to date: renamed elements and attributes, changed values and
// repairs of objects once read. The root of the combined file of older
// versions is read as the library the loader asked for.
//
// Classes of other areas (the timber library, element choices) are found by
// their registered names, so a rule whose class is not registered does
// nothing.
#include "VeskReadObject.h"
#include "VeskCommonTypes.h"
#include "VeskMaterialTypes.h"

class VeskReadMaterialModelClass : public VeskReadObjectClass {
 public:
  VeskReadMaterialModelClass(VeskObjectClass* readerObject, VeskObjectClass* parent);

  // The file's root object; none while the root element starts.
  VeskObjectClass* ModelObject() const { return StackItem(1); }
  std::int32_t modelVersionNumber() const { return FModelVersionNumber; }

  void OnStartElement(const QString& elementName, const VeskXMLAttributeList& attributes) override;
  void OnEndElement(const QString& elementName) override;
  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  bool TranslatesAttributes() const override;
  void AfterReadObject(VeskObjectClass* object) override;

 protected:
  std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName,
                                                       VeskObjectClass* parent) override;

 private:
  std::int32_t FileVersion() const;

  std::int32_t FModelVersionNumber = 0;
  // The top object's version, asked for at every element and attribute: it
  // is final once the top object stands on the stack.
  mutable const VeskObjectClass* FVersionRoot = nullptr;
  mutable std::int32_t FVersionOfRoot = 0;
};

// The residual stress class the kind of steel implies (cold-formed, lightly
// welded or hot-rolled); kinds that imply none keep current.
ResidualStressTypeSet ResidualStressOfSteelType(SteelType type, ResidualStressTypeSet current);
