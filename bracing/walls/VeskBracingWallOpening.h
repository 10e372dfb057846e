#pragma once
// A door, window or plain opening in a wall, with the rules of the framing
// around it on each face.
#include "VeskBracingVoid.h"
#include "VeskBracingWallOpeningStudRules.h"

class VeskBracingWallOpeningClass : public VeskBracingVoidClass {
  VESK_CLASS(VeskBracingWallOpeningClass)
 public:
  using VeskBracingVoidClass::VeskBracingVoidClass;

  int numberOfStudRules() const { return p_StudRules.count(); }
  VeskBracingWallOpeningStudRulesClass* GetStudRules(int i) const { return p_StudRules.GetItem(i); }  // 1-based
  VeskBracingWallOpeningStudRulesClass* FindStudRules(WallPlaneTypeSet face) const;

  // The type's sizes, its initial height again, then the rules per face.
  void SetInitialData() override;
  // The void's relinking, then a set of rules for every face without one.
  void FixUp() override;
  int GetClickListIndex() const override { return 22; }
  int GetLabelType() const override { return 2; }
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 protected:
  VeskBracingCommonVoidClass* FindLibraryType(const VeskBracingCommonDataCollectionClass& library,
                                              const QString& name) const override;
  QString DefaultMissingName() const override { return QString(); }

 private:
  VeskOwningList<VeskBracingWallOpeningStudRulesClass> p_StudRules;
};

using VeskBracingWallOpeningListClass = VeskOwningList<VeskBracingWallOpeningClass>;
