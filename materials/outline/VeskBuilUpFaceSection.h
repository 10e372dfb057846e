/*
 * Declares a section that owns its face elements in a private list, filled by
 * CreateAndAddFaceElement or, on loading, by RestoreObject, and emptied by CreateLists and
 * ClearLists.
 */
#pragma once
// A section made of face elements. A plain container: it holds and draws
// its elements; nothing computes its totals.
#include <cstdint>

#include "VeskBuilUpFaceElement.h"

#pragma pack(push, 4)
// Saved and restored as one record, so field order and packing matter. With 4-byte packing the
// doubles follow recordSize without a gap: 4 + 13 * 8 = 108 bytes.
struct VeskBuilUpFaceSectionSaveDataType {
  std::int32_t recordSize = 0;
  double ymod = 0;
  double Ixx = 0, Zxx = 0, Sxx = 0, Rxx = 0, Cx = 0;
  double Iyy = 0, Zyy = 0, Syy = 0, Ryy = 0, Cy = 0;
  double CSA = 0, Jxy = 0;
};
#pragma pack(pop)

class VeskBuilUpFaceSectionClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBuilUpFaceSectionClass)
 public:
  explicit VeskBuilUpFaceSectionClass(VeskObjectClass* parent);

  VeskBuilUpFaceElementClass* CreateAndAddFaceElement();
  int numberOfFaceElements() const { return p_Elements.count(); }
  // Positions run from 1 to numberOfFaceElements().
  VeskBuilUpFaceElementClass* GetFaceElement(int i) const { return p_Elements.GetItem(i); }  // 1-based

  TVeskRectF boundingRect() const override;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBuilUpFaceSectionSaveDataType faceSectionData;

 private:
  VeskBuilUpFaceElementListClass p_Elements;
};
