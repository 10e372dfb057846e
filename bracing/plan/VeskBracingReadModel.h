#pragma once
// The reader of every bracing file: the library and the model file. It
// refuses a file newer than the program, reads the element and attribute
// names of older files under those that replaced them, and refuses a
// kind (stud, face, void, fastener, pipe) it does not know: the file is
// damaged, and reading on would put a default in its place unseen.
#include <memory>

#include "VeskReadBaseModel.h"

class VeskBracingReadModelClass : public VeskReadBaseModelClass {
 public:
  // Floors stopped holding their own walls in this version.
  static constexpr std::int32_t OwnWallsFloorVersion = 3023;
  // Panel and opening types took their library names in this version.
  static constexpr std::int32_t CommonVoidNamesVersion = 3044;
  // Wall points became wall nodes in this version.
  static constexpr std::int32_t WallNodesVersion = 3045;
  // Stud descriptions became stud default data in this version.
  static constexpr std::int32_t StudDefaultDataVersion = 3051;
  // The one jamb became a left and a right jamb in this version.
  static constexpr std::int32_t TwoJambsVersion = 3057;
  // CAD output lost its one file format's names after this version.
  static constexpr std::int32_t LastDXFNamesVersion = 3059;

  using VeskReadBaseModelClass::VeskReadBaseModelClass;

  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override;
  void AfterReadObject(VeskObjectClass* object) override;

 protected:
  std::unique_ptr<VeskObjectClass> CreateElementObject(const QString& elementName,
                                                       VeskObjectClass* parent) override;
};
