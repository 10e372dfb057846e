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

  void ClearStudRule(WallPlaneTypeSet face);
  bool hasStudRulesApplied() const;
  // The wall-wide passes of a face (the wall's drawing plane set to it):
  // before the wall's own members the jambs, jacks, head and sill, after
  // them the lintel and the noggings. Members the rules no longer make go.
  void RecalculateStudsForPlaneBefore(WallPlaneTypeSet face);
  // The opening worked on alone: its members on one face (the wall's
  // drawing plane set to it), the current face, or all four. The wall's
  // own members stay; the lintel may run on to the nearest member.
  void RecalculateStudsForPlane(WallPlaneTypeSet face);
  void RecalculateStuds();
  void RecalculateAllStuds();
  void RecalculateStudsForPlaneAfter(WallPlaneTypeSet face);
  // mm between jacks; 0 for none (no spacing, or no width to share).
  std::int32_t JackSpacing(const VeskBracingWallOpeningStudRulesClass& rules) const;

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
  // Each set of stud rules onto the target's set of the same face.
  void PasteStudRulesPropertiesTo(VeskBracingWallOpeningClass* target) const;

 protected:
  VeskBracingCommonVoidClass* FindLibraryType(const VeskBracingCommonDataCollectionClass& library,
                                              const QString& name) const override;
  QString DefaultMissingName() const override { return QString(); }

 private:
  VeskOwningList<VeskBracingWallOpeningStudRulesClass> p_StudRules;
  // Marks this opening's members of the kinds [first, last] on the face and
  // no other framing span.
  void MarkOwnMembers(WallPlaneTypeSet face, WallStudTypeSet first, WallStudTypeSet last);
  void SweepOwnMembers(WallPlaneTypeSet face, WallStudTypeSet first, WallStudTypeSet last);
  void AddOpeningSpan(WallPlaneTypeSet face, WallStudTypeSet kind, double x1, double y1, double x2, double y2);
  void MakeFrame(const VeskBracingWallOpeningStudRulesClass& rules, WallPlaneTypeSet face);
  // single: the opening worked on alone (its own recalculation).
  void MakeLintel(const VeskBracingWallOpeningStudRulesClass& rules, WallPlaneTypeSet face, bool single);
  void MakeNoggings(const VeskBracingWallOpeningStudRulesClass& rules, WallPlaneTypeSet face, bool top, bool single);
};

using VeskBracingWallOpeningListClass = VeskOwningList<VeskBracingWallOpeningClass>;
