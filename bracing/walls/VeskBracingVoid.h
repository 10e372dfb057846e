#pragma once
// A bracing panel or an opening placed on a wall's elevation: a rectangle
// along the wall (X from the J end) and up it, made from a library type,
// tied down by a fastener of a group, its library names kept for relinking
// and the names the library lacks recorded as missing data.
#include <climits>
#include <cstdint>
#include <memory>

#include <QStringList>

#include "VeskBracingConstants.h"
#include "VeskBracingVoidLabel.h"  // the label link's setter needs the whole class
#include "VeskFieldTable.h"
#include "VeskObjectLink.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"
#include "VoidDataSet.h"

class VeskBracingCommonDataCollectionClass;
class VeskBracingCommonVoidClass;
class VeskBracingFastenerClass;
class VeskBracingFastenerGroupClass;
class VeskBracingWallDataClass;
class VeskSystemDataClass;
class TVeskPaintBox;
class VeskCADDataClass;
class VeskBracingVoidLabelClass;

#define VESK_FIELDS_VeskBracingVoid(X)                           \
  X(double, TieDownForce, 0.0, "", Never)                        \
  X(double, LoadedForce, 0.0, "", Never)                         \
  X(std::int32_t, Length, 0, "Length", Always)                   \
  X(std::int32_t, Height, 0, "Height", Always)                   \
  X(std::int32_t, PositionX, 0, "PositionX", Always)             \
  X(std::int32_t, PositionY, 0, "PositionY", Always)             \
  X(str80, FastenerGroupName, {}, "FastenerGroupName", Always)   \
  X(str80, FastenerName, {}, "FastenerName", Always)             \
  X(str80, VoidLabelName, {}, "VoidLabelName", Always)           \
  X(str80, CommonVoidName, {}, "CommonVoidName", Always)         \
  X(bool, Locked, false, "Locked", Always)
VESK_RECORD(VeskBracingVoidSaveDataType, VESK_FIELDS_VeskBracingVoid)

inline std::int32_t VeskSaturatedSum(std::int64_t a, std::int64_t b) {
  const std::int64_t sum = a + b;
  return std::int32_t(sum < INT32_MIN ? INT32_MIN : sum > INT32_MAX ? INT32_MAX : sum);
}

// What a replacement of library names replaces.
struct ReplaceVoidDataRecord {
  bool ReplaceVoid = false;
  bool ReplaceFastenerGroup = false;
  bool ReplaceFastener = false;
};

class VeskBracingVoidClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingVoidClass)
 public:
  explicit VeskBracingVoidClass(VeskObjectClass* parent);

  // ---- placement, mm ----
  std::int32_t length() const { return voidData.Length; }
  void setLength(std::int32_t value);
  std::int32_t height() const { return voidData.Height; }
  void setHeight(std::int32_t value);
  std::int32_t positionX() const { return voidData.PositionX; }
  // A negative value is ignored.
  void setPositionX(std::int32_t value);
  std::int32_t positionY() const { return voidData.PositionY; }
  // Held 20 below the wall's top line at both ends; a negative value is
  // ignored.
  void setPositionY(std::int32_t value);
  bool locked() const { return voidData.Locked; }
  void setLocked(bool value);
  double tieDownForce() const { return voidData.TieDownForce; }
  void setTieDownForce(double value) { voidData.TieDownForce = value; }
  double loadedForce() const { return voidData.LoadedForce; }
  void setLoadedForce(double value) { voidData.LoadedForce = value; }

  // Sums held within 32 bits: sizes read from a file may be any integers.
  std::int32_t left() const { return voidData.PositionX; }
  std::int32_t right() const { return VeskSaturatedSum(voidData.PositionX, voidData.Length); }
  std::int32_t bottom() const { return voidData.PositionY; }
  std::int32_t top() const { return VeskSaturatedSum(voidData.PositionY, voidData.Height); }

  // ---- library ----
  VeskBracingCommonVoidClass* commonVoid() const { return p_CommonVoid.get(); }
  void setCommonVoid(VeskBracingCommonVoidClass* value);
  VeskBracingFastenerGroupClass* fastenerGroup() const { return p_FastenerGroup.get(); }
  // Also picks the group's first fastener.
  void setFastenerGroup(VeskBracingFastenerGroupClass* value);
  VeskBracingFastenerClass* fastener() const { return p_Fastener.get(); }
  void setFastener(VeskBracingFastenerClass* value);
  QString commonVoidName() const { return voidData.CommonVoidName.ToString(); }
  QString fastenerGroupName() const { return voidData.FastenerGroupName.ToString(); }
  QString fastenerName() const { return voidData.FastenerName.ToString(); }
  QString voidLabelName() const { return voidData.VoidLabelName.ToString(); }
  // The shared label that stands for the void on the plan; none until the
  // model's label lists link it.
  VeskBracingVoidLabelClass* voidLabel() const { return p_VoidLabel.get(); }
  void setVoidLabel(VeskBracingVoidLabelClass* value) { p_VoidLabel = value; }

  // bvt_DiagonalLeft without a library type.
  BracingVoidTypeSet bracingVoidType() const;
  bool isBracing() const { return bracingVoidType() < bvt_Door; }
  QString typeString() const;
  TColor color() const override;
  // The type's limits; 6000, 400, 100, 3000, 400, 100 without one.
  std::int32_t lengthMaximum() const;
  std::int32_t lengthMinimum() const;
  std::int32_t lengthIncrement() const;
  std::int32_t heightMaximum() const;
  std::int32_t heightMinimum() const;
  std::int32_t heightIncrement() const;
  bool hasCavity() const;
  bool leftCavity() const;
  // The clear part of a door beside its cavity; the whole void otherwise.
  std::int32_t openingLength() const;
  std::int32_t openingPositionX() const;

  // ---- outline on a sloping or stepped wall ----
  // Offsets from PositionY of the outline's bottom and top at d.
  std::int32_t BottomHeightOnDistance(std::int32_t d) const;
  std::int32_t TopHeightOnDistance(std::int32_t d) const;
  std::int32_t startBottomHeight() const { return BottomHeightOnDistance(left()); }
  std::int32_t endBottomHeight() const { return BottomHeightOnDistance(right()); }
  std::int32_t startTopHeight() const { return TopHeightOnDistance(left()); }
  std::int32_t endTopHeight() const { return TopHeightOnDistance(right()); }
  // Appends the void's hole outline to a leaf's face: a door with a cavity
  // only its clear part (views/).
  void UpdateFacePoints1(VeskFaceClass& face) const;
  // Runs from the wall's bottom line to its top line (panels that say so).
  virtual bool spansWallHeight() const { return false; }

  // ---- checks ----
  // True when the void keeps within its type's limits; the reasons go to
  // errors when given.
  bool Validate(QStringList* errors) const;
  // "Bracing number 2" or "Opening number 1": what a message names the
  // element by, as the wall's checks do.
  QString ElementText() const;
  // Their outlines (a diagonal's brace strips) cross.
  bool VoidOverlapping(const VeskBracingVoidClass& other) const;
  // kN: the fastener's capacity in the wall's joint group; 0 without one.
  double fastenerForce() const;
  bool isValidFastener() const { return fastenerForce() >= voidData.TieDownForce; }
  std::int32_t labelNumber() const override;

  // ---- drawing in the wall's elevation (bracing/drawing/) ----
  // mm: 20 for a panel, the wall's thickness for an opening (20 without).
  std::int32_t GetVoidThickness() const;
  // The elevation faces: a panel's brace strips or sheet, an opening's frame
  // members (a cavity door's three around the cavity first).
  bool UpdateDrawingPoints() override;
  // Each face extruded across the thickness, in metres.
  bool UpdateFacePoints() override;
  // Faces (solid in front, hatched behind), tie-down marks at a panel's
  // tied ends, the door and window symbols, the selection outline, the
  // click polygon and the number box.
  void DrawTo(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
              VeskObjectClass* selectedObject);
  using VeskSelectableObjectClass::DrawTo;

  // ---- missing library names ----
  VoidDataSetClass* missingData() const { return p_MissingData.get(); }
  bool hasMissingVoidData() const { return p_MissingData->IsSetFor(vds_CommonVoid); }
  bool hasMissingFastenerData() const { return p_MissingData->IsSetFor(vds_Fastener); }
  void UpdateCurrentDataSet(VoidDataSetClass& set) const;
  // Relinks this void when its missing names are those of `missingSet`.
  void UpdateMissingVoidData(const VoidDataSetClass& currentSet, const VoidDataSetClass& missingSet,
                             VDSTypeSet kind, const VoidDataSetClass& newSet);
  bool HasSameMissingData(const VeskBracingVoidClass& other, VDSTypeSet kind) const;
  bool HasSameDataForReplacement(const VoidDataSetClass& set, VDSTypeSet kind,
                                 const ReplaceVoidDataRecord& record) const;
  void ReplaceVoidData(const VoidDataSetClass& set, const VoidDataSetClass& newSet, VDSTypeSet kind,
                       const ReplaceVoidDataRecord& record);

  // A void newly placed from its linked type: name and sizes of the type.
  virtual void SetInitialData();
  // The relinking of the stored names; FixUpFastener alone after the
  // fastener library changed.
  void FixUp() override;
  void FixUpFastener();
  void StoreSaveData() override;
  void SetModified() override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // "<prefix><n>WallVoidClass": sizes (default 1) and the old group and
  // fastener indices as names.
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  VeskBracingWallDataClass* wall() const;
  VeskBracingVoidSaveDataType voidData;

 protected:
  // The library type of the name: a panel or an opening type.
  virtual VeskBracingCommonVoidClass* FindLibraryType(const VeskBracingCommonDataCollectionClass& library,
                                                      const QString& name) const;
  // The name recorded for a missing fastener name left empty.
  virtual QString DefaultMissingName() const { return QString(); }
  const VeskBracingCommonDataCollectionClass* library() const;

 private:
  // Modified, to redraw and to calculate.
  void MarkChanged();
  VeskObjectLink<VeskBracingCommonVoidClass> p_CommonVoid;
  VeskObjectLink<VeskBracingFastenerGroupClass> p_FastenerGroup;
  VeskObjectLink<VeskBracingFastenerClass> p_Fastener;
  VeskObjectLink<VeskBracingVoidLabelClass> p_VoidLabel;
  std::unique_ptr<VoidDataSetClass> p_MissingData;
};
