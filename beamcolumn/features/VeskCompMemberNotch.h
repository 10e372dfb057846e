#pragma once
// A notch cut into the top or bottom edge of a timber beam, rafter or stud:
// a birdsmouth seat over a support, or a round, square or tapered cut at a
// place along the member. The member owns its notches in a list; a span's
// timber data owns the single notch of older files.
#include <cstdint>
#include <span>

#include "VeskCompMemberInterfaces.h"
#include "VeskFieldTable.h"
#include "VeskGeometryTypes.h"  // HAlignementTypeSet
#include "VeskObject.h"
#include "VeskPlane.h"          // VeskEnumNames(HAlignementTypeSet)
#include "SteelData.h"          // LoadAxisTypeSet

class SpanMaterialDataClass;
class TVeskPaintBox;
struct TVeskDrawSettings;

enum NotchTypeSet : std::uint8_t { nt_Birdsmouth, nt_Circle, nt_Rectangle, nt_Taper };
std::span<const char* const> VeskEnumNames(NotchTypeSet);
// "Birdsmouth", "Round", "Square", "Taper": the kind as messages name it.
QString NotchTypeDisplayName(NotchTypeSet type);
// "B", "C", "R", "T" of generated labels; "n" for a kind outside the four.
QString NotchTypeLabelLetter(NotchTypeSet type);

// How a birdsmouth's size is given: a fraction of the section depth, a
// depth or a length (mm).
enum NotchDefinitionTypeSet : std::uint8_t { ndt_Ratio, ndt_Depth, ndt_Length };
std::span<const char* const> VeskEnumNames(NotchDefinitionTypeSet);

#define VESK_FIELDS_VeskCompMemberNotch(X)                                         \
  X(bool, ToApply, true, "ToApply", IfChanged)                                     \
  X(NotchTypeSet, NotchType, nt_Birdsmouth, "NotchType", IfChanged)                \
  X(NotchDefinitionTypeSet, DefinitionType, ndt_Ratio, "DefinitionType", IfChanged) \
  X(HAlignementTypeSet, HAlignement, ha_Center, "HAlignement", IfChanged)          \
  X(double, Ratio, 0.0, "Ratio", IfChanged)                                        \
  X(double, Depth, 0.0, "Depth", IfChanged)                                        \
  X(double, Diameter, 0.0, "Diameter", IfChanged)                                  \
  X(double, Inside, 0.0, "Inside", IfChanged)                                      \
  X(double, UserLength, 0.0, "UserLength", IfChanged)                              \
  X(str60, LocationStr, str60(), "LocationStr", IfChanged)                         \
  X(VeskFixedText<8>, NotchLabel, VeskFixedText<8>(), "NotchLabel", IfChanged)     \
  X(std::int32_t, SupportNumber, 1, "SupportNumber", IfChanged)                    \
  X(bool, LocationAlong, true, "LocationAlong", IfChanged)                         \
  X(bool, OtherSide, false, "OtherSide", IfChanged)                                \
  X(bool, ApplyOnTop, false, "ApplyOnTop", IfChanged)                              \
  X(std::int32_t, Segments, 2, "Segments", IfChanged)                              \
  X(double, Ex, 0.94, "Ex", IfChanged)                                             \
  X(double, Fbx, 0.6, "Fbx", IfChanged)                                            \
  X(double, Fcx, 1.0, "Fcx", IfChanged)                                            \
  X(double, Ftx, 1.0, "Ftx", IfChanged)                                            \
  X(bool, ApplyFbx, true, "ApplyFbx", IfChanged)                                   \
  X(bool, ApplyFcx, true, "ApplyFcx", IfChanged)                                   \
  X(bool, ApplyFtx, true, "ApplyFtx", IfChanged)                                   \
  X(bool, IsWallStud, false, "IsWallStud", IfChanged)
VESK_RECORD(VeskCompMemberNotchSaveDataType, VESK_FIELDS_VeskCompMemberNotch)

class VeskCompMemberNotchClass : public VeskObjectClass, public IVeskCompMemberNotch {
  VESK_CLASS(VeskCompMemberNotchClass)
 public:
  explicit VeskCompMemberNotchClass(VeskObjectClass* parent);

  // Setters store a changed value (reals by more than 1e-6) and mark the
  // notch modified and to be calculated.
  bool toApply() const { return notchData.ToApply; }
  void setToApply(bool value);
  NotchTypeSet notchType() const { return notchData.NotchType; }
  void setNotchType(NotchTypeSet value);
  NotchDefinitionTypeSet definitionType() const { return notchData.DefinitionType; }
  void setDefinitionType(NotchDefinitionTypeSet value);
  HAlignementTypeSet HAlignement() const { return notchData.HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  // Of a birdsmouth: the depth as a fraction of the section depth.
  double ratio() const { return notchData.Ratio; }
  void setRatio(double value);
  double depth() const { return notchData.Depth; }
  void setDepth(double value);
  double diameter() const { return notchData.Diameter; }
  void setDiameter(double value);
  // The bottom length of a tapered notch.
  double inside() const { return notchData.Inside; }
  void setInside(double value);
  double userLength() const { return notchData.UserLength; }
  void setUserLength(double value);
  // A number or a formula over the member's design variables (mm); at most
  // 60 characters are kept.
  QString locationStr() const { return notchData.LocationStr.ToString(); }
  void setLocationStr(const QString& value);
  // At most 8 characters; empty gives a generated label.
  QString notchLabel() const { return notchData.NotchLabel.ToString(); }
  void setNotchLabel(const QString& value);
  // Of a birdsmouth: counted from 1 over the member's supports that are
  // not free.
  std::int32_t supportNumber() const { return notchData.SupportNumber; }
  void setSupportNumber(std::int32_t value);
  bool locationAlong() const { return notchData.LocationAlong; }
  void setLocationAlong(bool value);
  bool otherSide() const { return notchData.OtherSide; }
  void setOtherSide(bool value);
  bool applyOnTop() const { return notchData.ApplyOnTop; }
  void setApplyOnTop(bool value);
  std::int32_t segments() const { return notchData.Segments; }
  void setSegments(std::int32_t value);
  // Factors of a wall-stud notch on the member's modulus and strengths.
  double Ex() const { return notchData.Ex; }
  void setEx(double value);
  double Fbx() const { return notchData.Fbx; }
  void setFbx(double value);
  double Fcx() const { return notchData.Fcx; }
  void setFcx(double value);
  double Ftx() const { return notchData.Ftx; }
  void setFtx(double value);
  bool applyFbx() const { return notchData.ApplyFbx; }
  void setApplyFbx(bool value);
  bool applyFcx() const { return notchData.ApplyFcx; }
  void setApplyFcx(bool value);
  bool applyFtx() const { return notchData.ApplyFtx; }
  void setApplyFtx(bool value);
  bool isWallStud() const { return notchData.IsWallStud; }
  void setIsWallStud(bool value);

  // The wall-stud factors and their apply flags back to their defaults,
  // without notifying anyone.
  void SetDefaults();
  // The stored label, or the kind's letter and the notch's place in the
  // member's list when the stored one is blank.
  QString actualNotchLabel() const;

  // ---- geometry (mm; 0 where the member's notches cannot apply) ----
  // The member's timber depth D.
  double GetSectionDepth() const;
  // A birdsmouth may cut half the depth, the other kinds all of it.
  double depthFactor() const { return notchData.NotchType == nt_Birdsmouth ? 2 : 1; }
  double maximumDepth() const;
  double notchDepth() const;
  // Along the member edge: the seat of a birdsmouth, else the cut's length.
  double notchLength() const;
  // Its extent along the member's edge.
  double notchBase() const;
  // The vertical depth of a cut notchDepth deep square to the member.
  double notchCutDepth() const;
  // The location text evaluated (from the far end with OtherSide).
  double location() const;
  double GetLocationFromString(const QString& text) const;
  // The notch's centre along the member.
  double notchLocation() const;
  // A birdsmouth's centre moved so its seat ends on the bearing's edge.
  double actualLocation() const;
  // The stretch of member edge the cut takes: a birdsmouth's seat runs
  // notchBase along the edge, centred where it actually sits.
  double startLocation() const { return actualLocation() - notchBase() / 2; }
  double endLocation() const { return actualLocation() + notchBase() / 2; }
  bool IsNotchOnDistance(double distance) const;
  // The depth the section loses at a distance.
  double NotchDepthOnDistance(double distance) const;
  // Birdsmouth conversions between depth, length and ratio.
  double FindNotchDepthForLength(double length) const;
  double FindNotchLengthForDepth(double depth) const;
  double FindNotchLengthForRatio() const;
  double FindNotchRatioForLength() const;
  // The length of the editor's detail view.
  double GetDetailLength() const;
  TVeskRectF boundingRect() const override;

  // ---- validation and section change ----
  // The message of the first rule the notch breaks; empty when valid.
  QString GetValidationText() const;
  bool Validate(bool showError) const;
  // The working section at the distance, cut down by the notch's depth
  // there; nothing changes outside the notch.
  void UpdateSpanDataProperties(LoadAxisTypeSet axis, SpanMaterialDataClass& span, double distance) const;

  // ---- drawing ----
  // On the member elevation, in the colours of the spans it lies in.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, const VeskObjectClass* selectedObject) const;
  void DrawNotchLabel(TVeskPaintBox& pb) const;
  // The editor's detail view: a short piece of the member with the notch
  // in its middle, turned by the pitch (less 90 for a column), dimensioned.
  void Draw(TVeskPaintBox& pb, const VeskObjectClass* selectedObject, const TVeskDrawSettings& settings) const;
  void DrawDimensions(TVeskPaintBox& pb, const TVeskDrawSettings& settings) const;

  // Notches have no 3D representation.
  void ResetOpenGL() {}
  void SetToRedraw() override;

  // Copies the notch but not its wall-stud factors, flags and kind of stud.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompMemberNotchSaveDataType notchData;

 private:
  bool canApply() const;
  bool isBirdsmouth() const { return notchData.NotchType == nt_Birdsmouth; }
  // The member's pitch, degrees.
  double pitch() const;
  // The drawing outline in member coordinates and the patch behind it.
  QList<TPointF> MemberOutline(TVeskPaintBox& pb, double edge, double side, double baseY) const;
  // The detail view's cut edge, unturned.
  QList<TPointF> DetailCutEdge() const;
  double DetailAngle() const;
};

// The member's notches, 1-based; a notch's number is its place here.
class VeskCompMemberNotchListClass : public VeskOwningList<VeskCompMemberNotchClass> {};
