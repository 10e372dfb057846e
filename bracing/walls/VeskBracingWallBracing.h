#pragma once
// A bracing panel: a length of wall lined or braced to resist racking. Its
// rating per metre comes from its library panel type.
#include "VeskBracingVoid.h"

#define VESK_FIELDS_VeskBracingWallBracing(X)                         \
  X(VeskWordBool, FrontPosition, true, "FrontPosition", Always)       \
  X(bool, FullHeight, false, "FullHeight", Always)                    \
  X(bool, InsideWall, false, "InsideWall", Always)
VESK_RECORD(VeskBracingWallBracingSaveDataType, VESK_FIELDS_VeskBracingWallBracing)

class VeskBracingCommonWallBracingClass;

// The tie-down at each end of a panel against its fastener's capacity in
// the wall's joint group (AS 1684.2 Section 8). A capacity not entered (0,
// as the library's unrated tie-down holds it) or not a number is not known:
// the check is not made, and never adopted.
enum class TieDownVerdict { NoFastener, NotChecked, Adequate, NotAdequate };
TieDownVerdict TieDownVerdictOf(bool hasFastener, double demand, double capacity);
// "J2" .. "JD6": the joint group as the fasteners editor heads its column.
QString JointGroupName(FastenerTypeSet type);

// The wall height (mm) the bracing capacities of AS 1684.2 are given for.
constexpr double kBracingRatedHeight = 2700;
// 2700 / height above the rated height, else 1.
double BracingHeightMultiplier(double heightMm);

class VeskBracingWallBracingClass : public VeskBracingVoidClass {
  VESK_CLASS(VeskBracingWallBracingClass)
 public:
  using VeskBracingVoidClass::VeskBracingVoidClass;

  bool frontPosition() const { return bool(bracingData.FrontPosition); }
  void setFrontPosition(bool value);
  bool fullHeight() const { return bracingData.FullHeight; }
  void setFullHeight(bool value);
  bool insideWall() const { return bracingData.InsideWall; }
  void setInsideWall(bool value);
  bool spansWallHeight() const override { return fullHeight(); }

  VeskBracingCommonWallBracingClass* commonWallBracing() const;
  bool axialCapacity() const;
  std::int32_t fastenerSpacing() const;
  // The height the panel spans: the larger of its two end heights when it
  // runs the wall's height, else its Height.
  std::int32_t spannedHeight() const;
  // kN per metre of panel length; 0 without a type and for a panel that
  // does not run the wall's height. A per-metre type's capacity is taken
  // for a wall 2700 mm high and scaled by 2700 / height above it (AS 1684.2
  // Section 8); an axial type's is along the diagonal over the height
  // spanned, which already measures the height.
  double bracingCapacity() const;
  // kN: bracingCapacity x Length / 1000.
  double rating() const;
  // Its tie-down force against its fastener's capacity.
  TieDownVerdict tieDownVerdict() const { return TieDownVerdictOf(fastener() != nullptr, tieDownForce(), fastenerForce()); }

  // The type's sizes and side, full height, and the default fastener of
  // the floor at node I's level once floors exist.
  void SetInitialData() override;
  int GetClickListIndex() const override { return 21; }
  int GetLabelType() const override { return 1; }
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingWallBracingSaveDataType bracingData;

 protected:
  VeskBracingCommonVoidClass* FindLibraryType(const VeskBracingCommonDataCollectionClass& library,
                                              const QString& name) const override;
  QString DefaultMissingName() const override { return QStringLiteral("not defined"); }
};

using VeskBracingWallBracingListClass = VeskOwningList<VeskBracingWallBracingClass>;
