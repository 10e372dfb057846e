#pragma once
// The reader of every slab file: the model ".3BDK", the common library and
// the member-model groups. It refuses a file newer than the program and
// takes the base reader's renames of old names; the base reader's fix-ups
// after an object is read do not apply to slab files.
#include <memory>

#include "VeskReadBaseModel.h"

class VeskProgressClass;

class ZudoVevezoReadModelClass : public VeskReadBaseModelClass {
 public:
  using VeskReadBaseModelClass::VeskReadBaseModelClass;
  void AfterReadObject(VeskObjectClass* object) override;
};

// The root object of a slab file of the class expected, or none when the
// file is not there. A file too new, damaged or of another kind is reported
// with the file error of its kind (newerKind, otherKind) and raises.
std::unique_ptr<VeskObjectClass> ReadDidudiFileRoot(const QString& file, const VeskClassInfo& expected,
                                                    VeskProgressClass* progress, VeskObjectClass* parent,
                                                    int newerKind, int otherKind);
