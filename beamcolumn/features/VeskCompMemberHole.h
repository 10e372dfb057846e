#pragma once
// A hole through a beam/column member: through the web seen in elevation
// (along Z), down through the depth (along Y) or a duct along the member
// (along X). It hangs on a member node like every element; its element
// sizes are the hole's depth (the diameter of a round one), width and
// length. It answers where it lies, the limits a valid hole keeps, the
// first rule it breaks, and what it cuts from the section the calculation
// checks at a point inside it. Every hole owns one reinforcement.
#include <cstdint>
#include <memory>
#include <vector>
#include <span>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCompMemberElement.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskFixedText.h"
#include "VeskMaterialTypes.h"  // ElementShapeTypeSet

class QObject;
class SpanMaterialDataClass;
class VeskCompHoleReinforcementClass;
class VeskCompMaterialDataClass;
class VeskSystemDataClass;

enum HoleTypeSet : std::uint8_t { ht_AlongX, ht_AlongY, ht_AlongZ };
std::span<const char* const> VeskEnumNames(HoleTypeSet);
// "Along X", "Along Y", "Along Z".
QString HoleTypeDisplayName(HoleTypeSet type);
std::span<const char* const> VeskEnumNames(ElementShapeTypeSet);
enum HoleSourceTypeSet : std::uint8_t { hst_User, hst_Fastener };
std::span<const char* const> VeskEnumNames(HoleSourceTypeSet);

#pragma pack(push, 4)
struct VeskCompMemberHoleSaveDataType {
  std::int32_t recordSize = 0;
  bool ToApply = true;  // takes part in the calculation
  HoleTypeSet HoleType = ht_AlongZ;
  ElementShapeTypeSet ShapeType = est_Rectangle;
  HoleSourceTypeSet SourceType = hst_User;
  // Below 1 a fraction, else mm: along Y and Z the centre along the member,
  // along X the centre across the width.
  double PositionX = 0.1;
  // The centre above the section's bottom (along X and Z) or across its
  // width (along Y).
  double PositionY = 0.5;
  VeskFixedText<8> HoleLabel{};
  double Location = 0;  // start of a hole along X
  std::int32_t Segments = 4;  // check points along a hole along X
  double HRatio = 0;  // the drawing scales last applied; snapshots only
  double VRatio = 0;
  bool ApplyTaper = false;  // a round duct from its depth to its width
  bool RoundCorner = false;
  double CorneRradius = 0;
};
#pragma pack(pop)

class VeskCompMemberHoleClass : public VeskCompMemberElementClass, public IVeskCompMemberHole {
  VESK_CLASS(VeskCompMemberHoleClass)
 public:
  explicit VeskCompMemberHoleClass(VeskObjectClass* parent);
  ~VeskCompMemberHoleClass() override;
  // A 10 by 10 by 10 hole: what the member adds.
  static std::unique_ptr<VeskCompMemberHoleClass> CreateMemberHole(VeskObjectClass* parent);

  // ---- data ----
  // Writers store a changed value (reals by more than 1e-6), mark the hole
  // modified and, except the label, to be calculated; shapes also redraw.
  bool toApply() const { return holeData.ToApply; }
  void setToApply(bool value);
  HoleTypeSet holeType() const { return holeData.HoleType; }
  void setHoleType(HoleTypeSet value);
  ElementShapeTypeSet shapeType() const { return holeData.ShapeType; }
  void setShapeType(ElementShapeTypeSet value);
  HoleSourceTypeSet sourceType() const { return holeData.SourceType; }
  void setSourceType(HoleSourceTypeSet value);
  double positionX() const { return holeData.PositionX; }
  void setPositionX(double value);
  double positionY() const { return holeData.PositionY; }
  void setPositionY(double value);
  double location() const { return holeData.Location; }
  void setLocation(double value);
  // At most 8 characters.
  QString holeLabel() const { return holeData.HoleLabel.ToString(); }
  void setHoleLabel(const QString& value);
  std::int32_t segments() const { return holeData.Segments; }
  void setSegments(std::int32_t value);
  bool applyTaper() const { return holeData.ApplyTaper; }
  void setApplyTaper(bool value);
  bool roundCorner() const { return holeData.RoundCorner; }
  void setRoundCorner(bool value);
  double cornerRadius() const { return holeData.CorneRradius; }
  void setCornerRadius(double value);
  double HRatio() const { return holeData.HRatio; }
  double VRatio() const { return holeData.VRatio; }
  VeskCompHoleReinforcementClass* reinforcement() const { return p_Reinforcement.get(); }

  // A square's, and an untapered circle's, width is its depth.
  double width() const override;
  bool isCircle() const { return holeData.ShapeType == est_Circle; }

  // ---- place (whole mm, halves to even) ----
  // The start along the member: PositionX (along Y, Z) or Location (along X);
  // a fraction of the member length below 1.
  double actualLocation() const;
  double actualPositionX() const;
  double actualPositionY() const;
  // Along Y the section's depth; along X cut at the member's end.
  double actualLength() const override;
  // The diameter of a round duct at a distance: linear from its depth at
  // its start to its width at its end; its depth when it does not taper.
  double DiameterOnDistance(double distance) const;
  // Ends included.
  bool IsHoleOnDistance(double distance) const;
  // What of its size the section change takes at a distance: a round
  // duct's diameter there, else the depth.
  double SectionSizeOnDistance(double distance) const;
  // Same type, shape, place across the section and sizes: two check points
  // see one section (the check point's key also compares the size there).
  bool HasSameProperties(const IVeskCompMemberHole& other) const override;

  // ---- limits (mm) ----
  double cornerRadiusMin() const { return 0; }
  double cornerRadiusMax() const;
  double depthMin() const { return isCircle() ? 2 : 10; }
  double depthMax() const;
  double widthMax() const;
  double positionXMin() const;
  double positionXMax() const;
  double positionYMin() const;
  double positionYMax() const;
  double locationMax() const;

  // ---- validation ----
  // The first rule the hole breaks; empty when valid or outside a member.
  QString ValidationText() const;
  // With showError the member's mark, the hole's name and the text.
  bool Validate(bool showError);
  // True when the reinforcement is not applied, else its own validation.
  bool ValidateReinforcement(QObject* owner, const VeskSystemDataClass* settings, const QString& text, bool showError);

  // ---- calculation ----
  // Takes the hole out of the section of a check point at the distance.
  void UpdateSpanDataProperties(LoadAxisTypeSet axis, SpanMaterialDataClass& data, double distance) const;
  // Takes every hole of the list out of the section together: their areas
  // and first moments, then the second moment about the centroid of what
  // is left. The holes lie at one point of one member.
  static void UpdateSpanDataPropertiesOfHoles(LoadAxisTypeSet axis, SpanMaterialDataClass& data, double distance,
                                              const std::vector<const VeskCompMemberHoleClass*>& holes);

  // ---- the member's spans at the hole ----
  IVeskCompMember* member() const { return FindCompAncestor<IVeskCompMember>(this); }
  // X spans containing actualLocation: the first, the last; none without.
  IVeskCompMemberSpan* firstSpanAtHole() const;
  IVeskCompMemberSpan* lastSpanAtHole() const;
  // The first X span containing the distance, else the first X span.
  IVeskCompMemberSpan* SpanForDistance(double distance) const;
  // The material the span is made of (the member's own with one material
  // for all spans); none without.
  VeskCompMaterialDataClass* MaterialAt(const IVeskCompMemberSpan* span, bool memberMaterialFirst) const;
  // Linked timber of a kind that may be cut, or linked steel UB, UC, CH,
  // ZPR, CPR or MSF.
  static bool SectionTakesHoles(const VeskCompMaterialDataClass* material);

  // ---- drawing ----
  // Scales the outline to the member drawing and lifts it to its height.
  void UpdateFacePoints(double verticalRatio, double horizontalRatio, double offset);
  using VeskCompMemberElementClass::UpdateFacePoints;
  bool UpdateDrawingPoints() override;
  // The reinforcement's plates follow the hole's sizes.
  void SetToRedraw() override;
  VeskFaceListClass& unscaledFaces() { return p_Unscaled; }
  // The settings' hole colour.
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  // The member's angle from its start node to its end node, degrees.
  double memberAngle() const;

  // ---- persistence ----
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskCompMemberHoleSaveDataType holeData;

 private:
  // Stores a changed value and marks the hole; false when it did not change.
  template <class T>
  bool StoreHoleValue(T& field, T value, bool redraw);
  // The hole's area on the section of a check point (A of the section change).
  double CutArea(const SpanMaterialDataClass& data, SpanMaterialTypeSet family, double distance) const;
  void DrawReinforcementPlates(TVeskPaintBox& pb, const TVeskDrawSettings& settings);
  void DrawLinesAlongXY(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject);

  std::unique_ptr<VeskCompHoleReinforcementClass> p_Reinforcement;
  VeskFaceListClass p_Unscaled;
};

// A hole made only for drawing (the pre-cut service holes of a product):
// never saved, never marks itself or its owner modified.
class VeskCompMemberDrawHoleClass : public VeskCompMemberHoleClass {
  VESK_CLASS(VeskCompMemberDrawHoleClass)
 public:
  explicit VeskCompMemberDrawHoleClass(VeskObjectClass* parent);
  // Moved along the member by actualPositionX, turned by the member's pitch.
  void PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskFaceClass& face) override;
};

class VeskCompMemberHoleListClass : public VeskOwningList<VeskCompMemberHoleClass> {};
class VeskCompMemberDrawHoleListClass : public VeskOwningList<VeskCompMemberDrawHoleClass> {};
