/*
 * Declares the object that holds one plate size and yield stress shared by three stiffeners, with
 * a flag for each that says whether it is applied. The settings lie in a single record made from a
 * field list, and the accessors work on that record directly. The weld and the three joint
 * elements are owned through unique_ptr. The element types are only forward declared here, so code
 * that creates or deletes them needs their full definitions.
 */
#pragma once
// The column web stiffeners of a joint: at the top and bottom flange levels
// and across the web panel, with their welds.
#include <memory>

#include "ConnectionPartValue.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "WeldData.h"

class IVeskOpenGL;
class JointElementClass;
class JointTopStiffenerElementClass;
class JointBottomStiffenerElementClass;
class JointDiagonalStiffenerElementClass;
class QObject;
class ZoziRuvururSystemDataClass;
struct VeskDimmerSettings;

// Written every time, in this order.
#define VESK_FIELDS_StiffenerData(X)                                 \
  X(std::int32_t, PlateDepth, 50, "PlateDepth", Always)              \
  X(std::int32_t, PlateThickness, 10, "PlateThickness", Always)      \
  X(std::int32_t, PlateYieldStress, 250, "PlateYieldStress", Always) \
  X(bool, KeepTopHorizontal, false, "KeepTopHorizontal", Always)     \
  X(bool, KeepBottomHorizontal, false, "KeepBottomHorizontal", Always) \
  X(bool, ApplyTopWeb, true, "ApplyTopWeb", Always)                  \
  X(bool, ApplyDiagonalWeb, true, "ApplyDiagonalWeb", Always)        \
  X(bool, ApplyBottomWeb, true, "ApplyBottomWeb", Always)
// The field list yields both the record and StiffenerDataSaveDataTypeFields(), through which the
// XML attributes are written and read, so a field and its attribute name are kept in one place.
VESK_RECORD(StiffenerDataSaveDataType, VESK_FIELDS_StiffenerData)

class StiffenerDataClass : public VeskObjectClass {
  VESK_CLASS(StiffenerDataClass)
 public:
  explicit StiffenerDataClass(VeskObjectClass* parent);
  // Defined out of line: deleting the elements through unique_ptr needs their complete types,
  // which this header does not have.
  ~StiffenerDataClass() override;

  std::int32_t plateDepth() const { return stiffenerData.PlateDepth; }
  // The setters all go through the same macro; assigning to the public stiffenerData instead
  // bypasses it.
  void setPlateDepth(std::int32_t v) { ZURI_PART_SET(stiffenerData.PlateDepth, v); }
  std::int32_t plateThickness() const { return stiffenerData.PlateThickness; }
  void setPlateThickness(std::int32_t v) { ZURI_PART_SET(stiffenerData.PlateThickness, v); }
  std::int32_t plateYieldStress() const { return stiffenerData.PlateYieldStress; }
  void setPlateYieldStress(std::int32_t v) { ZURI_PART_SET(stiffenerData.PlateYieldStress, v); }
  bool keepTopHorizontal() const { return stiffenerData.KeepTopHorizontal; }
  void setKeepTopHorizontal(bool v) { ZURI_PART_SET(stiffenerData.KeepTopHorizontal, v); }
  bool keepBottomHorizontal() const { return stiffenerData.KeepBottomHorizontal; }
  void setKeepBottomHorizontal(bool v) { ZURI_PART_SET(stiffenerData.KeepBottomHorizontal, v); }
  bool applyTopWeb() const { return stiffenerData.ApplyTopWeb; }
  void setApplyTopWeb(bool v) { ZURI_PART_SET(stiffenerData.ApplyTopWeb, v); }
  bool applyDiagonalWeb() const { return stiffenerData.ApplyDiagonalWeb; }
  void setApplyDiagonalWeb(bool v) { ZURI_PART_SET(stiffenerData.ApplyDiagonalWeb, v); }
  bool applyBottomWeb() const { return stiffenerData.ApplyBottomWeb; }
  void setApplyBottomWeb(bool v) { ZURI_PART_SET(stiffenerData.ApplyBottomWeb, v); }
  // True when at least one of the three is applied, so the diagonal alone is enough; the weld's
  // own apply flag plays no part.
  bool applyAny() const {
    return stiffenerData.ApplyTopWeb || stiffenerData.ApplyDiagonalWeb || stiffenerData.ApplyBottomWeb;
  }

  // Owned by this object. The pointer holds until CreateLists or RestoreObject replaces the weld,
  // so fetch it again after a restore.
  WeldDataClass* weldData() const { return p_Weld.get(); }
  // The stiffener welds' check.
  bool Validate(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix, bool showError) const;
  // Only the weld takes a default here; plate depth, thickness and yield stress stay as they are.
  void UpdateDefaultMaterialData(const ZoziRuvururSystemDataClass* systemData);

  void ResetOpenGL();
  void DoAfterRestoreItUndoRedo() {}
  // The applied stiffeners either side of the web (one side of a channel);
  // under a cap plate on top, one top stiffener across the column.
  void BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData);
  void SetToRedraw() override;
  JointTopStiffenerElementClass* topElement();
  JointBottomStiffenerElementClass* bottomElement();
  JointDiagonalStiffenerElementClass* diagonalElement();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  StiffenerDataSaveDataType stiffenerData;

 private:
  // The constructor makes the weld, while the three element pointers below start out null.
  std::unique_ptr<WeldDataClass> p_Weld;
  std::unique_ptr<JointTopStiffenerElementClass> p_Top;
  std::unique_ptr<JointBottomStiffenerElementClass> p_Bottom;
  std::unique_ptr<JointDiagonalStiffenerElementClass> p_Diagonal;
};
