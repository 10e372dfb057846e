#pragma once
// One of the three material libraries of the job's holder, by family, seen
// through one set of calls: the timber library and the steel and concrete
// libraries differ in their classes, not in what the library dialogs ask of
// them.
#include <QString>

#include "VeskCommonTypes.h"

class VeskBaseModelClass;
class VeskMaterialClass;
class VeskMaterialCollectionClass;
class VeskObjectClass;
class VeskTreatmentClass;

class VeskLibraryOfFamily {
 public:
  VeskLibraryOfFamily(VeskMaterialCollectionClass* holder, SpanMaterialTypeSet family);

  VeskMaterialCollectionClass* holder() const { return p_Holder; }
  SpanMaterialTypeSet family() const { return p_Family; }
  // None without a holder.
  VeskBaseModelClass* library() const;
  bool exists() const { return library() != nullptr; }

  // The save kind of the library (3 timber, 4 steel, 5 concrete).
  int saveKind() const;
  // The snapshot kinds of the editors' undo command for this family.
  int materialsUndoKind() const;
  int treatmentsUndoKind() const;
  int currentMaterialUndoKind() const;
  int currentMaterialTreatmentsUndoKind() const;

  // A library whose file could not be read is shown, never written.
  bool readOnly() const;
  QString loadFailureFile() const;
  QString loadFailureReason() const;

  bool justModified() const;
  void setJustModified(bool value);
  bool modified() const;

  int numberOfMaterials() const;
  VeskMaterialClass* GetMaterial(int i) const;  // 1-based
  VeskMaterialClass* GetMaterialByName(const QString& name) const;
  bool MaterialNameAlreadyExists(const QString& name, const VeskMaterialClass* except) const;
  VeskMaterialClass* CreateAndAddMaterial();
  VeskMaterialClass* currentMaterial() const;
  void setCurrentMaterial(VeskMaterialClass* material);
  void SortMaterials(int index);

  int numberOfTreatments() const;
  VeskTreatmentClass* GetTreatment(int i) const;  // 1-based
  bool TreatmentNameAlreadyExists(const QString& name, const VeskTreatmentClass* except) const;
  QString GetNextTreatmentName(const QString& name) const;
  VeskTreatmentClass* CreateAndAddTreatment();
  void RemoveTreatment(VeskTreatmentClass* treatment);
  void SortTreatments(int index);
  void UpdateMaterialsTreatmentList();

 private:
  VeskMaterialCollectionClass* p_Holder;
  SpanMaterialTypeSet p_Family;
};

// The family of a library material (by its class); timber for none.
SpanMaterialTypeSet FamilyOfMaterial(const VeskMaterialClass* material);
