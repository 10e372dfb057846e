#pragma once
// The main outline of a user-defined section, with its holes.
#include "MaterialHoleOutline.h"

class MaterialOutlineClass : public CommonOutlineClass {
  VESK_CLASS(MaterialOutlineClass)
 public:
  explicit MaterialOutlineClass(VeskObjectClass* parent);

  int numberOfHoles() const { return p_Holes.count(); }
  MaterialHoleOutlineClass* GetHole(int i) const { return p_Holes.GetItem(i); }
  MaterialHoleOutlineClass* CreateAndAddHole();
  void RemoveHole(MaterialHoleOutlineClass* hole);
  // The name, a blank and the smallest number from 1 not yet taken.
  QString GetNextHoleName(const QString& name) const;
  // Another hole than except has the name, letter case ignored.
  bool HoleNameAlreadyExists(const QString& name, const MaterialHoleOutlineClass* except) const;

  // The outline, then each hole placed in it, without axes.
  void DrawOutlineToPaintBox(TVeskPaintBox& pb, VeskObjectClass* selectedObject,
                             const TVeskDrawSettings& settings) override;
  bool Validate(QObject* owner, const VeskDimmerSettings* settings, const QString& prefix, bool showErrors) override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void SetSelectedState(bool state) override;

 private:
  MaterialHoleOutlineListClass p_Holes;
};
