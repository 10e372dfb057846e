#pragma once
// What materials and element choices need of the libraries that own them.
// The job's material collection and each library implement these; a link
// finds them by walking up its parents, so it works wherever it is placed.
#include <QString>

#include "VeskMaterialTypes.h"  // SpanMaterialTypeSet, LaminationTypeSet

class VeskObjectClass;
class VeskTreatmentClass;
class TimberMaterialClass;
class SteelMaterialClass;
class ConcreteMaterialClass;
class ConcreteMaterialGradeClass;
class SteelSupportGradeClass;
class VeskTimberLaminationClass;

// A library's list of treatments (1-based).
class IVeskTreatmentLibrary {
 public:
  virtual ~IVeskTreatmentLibrary() = default;
  virtual int numberOfTreatments() const = 0;
  virtual VeskTreatmentClass* GetTreatment(int i) const = 0;
  // The first treatment whose name equals the name ignoring case; none when
  // there is no such treatment.
  virtual VeskTreatmentClass* GetTreatmentByName(const QString& name) const;
};

// The materials of the timber library (1-based).
class IVeskTimberMaterialLibrary {
 public:
  virtual ~IVeskTimberMaterialLibrary() = default;
  virtual int numberOfMaterials() const = 0;
  virtual TimberMaterialClass* GetMaterial(int i) const = 0;
  // The first material whose name equals the name ignoring case; none when
  // there is no such material.
  virtual TimberMaterialClass* GetMaterialByName(const QString& name) const;
  // The default material of supports: the first GLB, LVL, RT or SST material
  // that is not in-grade; empty when there is none.
  QString GetFirstSupportMaterialName() const;
  // The library's lamination of the joining type; none when it has none.
  virtual VeskTimberLaminationClass* GetLaminationByType(LaminationTypeSet) const { return nullptr; }
};

// The materials of the steel library (1-based).
class IVeskSteelMaterialLibrary {
 public:
  virtual ~IVeskSteelMaterialLibrary() = default;
  virtual int numberOfMaterials() const = 0;
  virtual SteelMaterialClass* GetMaterial(int i) const = 0;
  // Ignoring case, as above.
  virtual SteelMaterialClass* GetMaterialByName(const QString& name) const;
  // The grades of steel that supports bear on (1-based); none by default.
  virtual int numberOfSupportGrades() const { return 0; }
  virtual SteelSupportGradeClass* GetSupportGrade(int /*i*/) const { return nullptr; }
};

class IVeskConcreteMaterialLibrary {
 public:
  virtual ~IVeskConcreteMaterialLibrary() = default;
  virtual int numberOfMaterials() const = 0;
  virtual ConcreteMaterialClass* GetMaterial(int i) const = 0;
  // Ignoring case, the first match.
  ConcreteMaterialClass* GetMaterialByName(const QString& name) const;
  // The grades of concrete that supports bear on (1-based); none by default.
  virtual int numberOfSupportGrades() const { return 0; }
  virtual ConcreteMaterialGradeClass* GetSupportGrade(int /*i*/) const { return nullptr; }
};

// The job's timber, steel and concrete libraries.
class IVeskMaterialLibraries {
 public:
  virtual ~IVeskMaterialLibraries() = default;
  // None while the library is not loaded.
  virtual IVeskTimberMaterialLibrary* GetTimberMaterialLibrary() const { return nullptr; }
  virtual IVeskSteelMaterialLibrary* GetSteelMaterialLibrary() const { return nullptr; }
  virtual IVeskConcreteMaterialLibrary* GetConcreteMaterialLibrary() const { return nullptr; }
  // The library of the family (any family but timber and steel: concrete);
  // none when it is not loaded.
  virtual IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet family) const = 0;
};

// An element's material choice, which knows its job's libraries.
class IVeskMaterialChoice {
 public:
  virtual ~IVeskMaterialChoice() = default;
  virtual IVeskMaterialLibraries* GetmaterialCollection() const = 0;
};

// The nearest ancestor of object (never the object itself) that implements
// the interface; none when no ancestor does.
template <class Interface>
Interface* FindAncestorImplementing(const VeskObjectClass* object);
