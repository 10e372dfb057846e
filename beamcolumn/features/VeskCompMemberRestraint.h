#pragma once
// A placed lateral restraint: one point of a member where its top and
// bottom edges are restrained, and why. The member keeps four lists (X, Y,
// X column, Y column); most restraints come from the layout of the span
// rules, some are placed by the user. Its size is always the member's
// batten; it draws as a batten symbol on each restrained edge.
#include <cstdint>
#include <memory>
#include <span>

#include "VeskCompMemberElement.h"
#include "VeskSectionElement.h"

class VeskSolidLineClass;

enum MemberRestraintTypeSet : std::uint8_t { mrt_Full, mrt_Partial, mrt_Lateral, mrt_Unrestrained };
std::span<const char* const> VeskEnumNames(MemberRestraintTypeSet);

enum MemberRestraintSourceTypeSet : std::uint8_t {
  mrst_PointLoad,
  mrst_PointLoadTop,
  mrst_PointLoadBottom,
  mrst_UserDefined,
  mrst_UserDefinedTop,
  mrst_UserDefinedBottom,
};
std::span<const char* const> VeskEnumNames(MemberRestraintSourceTypeSet);

// A set of sources: bit n for the enumerator of value n.
struct MemberRestraintSourceSet {
  std::uint8_t bits = 0;
  bool contains(MemberRestraintSourceTypeSet s) const { return bits & (1u << s); }
  void include(MemberRestraintSourceTypeSet s) { bits = std::uint8_t(bits | (1u << s)); }
  bool empty() const { return bits == 0; }
  bool operator==(const MemberRestraintSourceSet&) const = default;
};
// The members' names in enumeration order, each followed by one blank.
QString SourceSetText(MemberRestraintSourceSet set);
// Parts split at blanks; names that are no enumerator add nothing.
MemberRestraintSourceSet SourceSetFromText(const QString& text);

#pragma pack(push, 4)
struct VeskCompMemberRestraintSaveDataType {
  std::int32_t recordSize = 0;
  MemberRestraintTypeSet TopType = mrt_Unrestrained;  // Y-axis drawing: the back edge
  MemberRestraintTypeSet BottomType = mrt_Unrestrained;  // Y-axis drawing: the front edge
  MemberRestraintSourceSet SourceType;
  bool UniqueLocation = false;  // placed by the user; the layout keeps it
  double DistanceOld = 0;       // snapshots only
};
struct RestraintElementSaveDataType {
  std::int32_t recordSize = 0;
  bool HasMember = false;  // the body shows the restraining member's section
};
#pragma pack(pop)

// The 3D body of one side of a restraint: the batten section, extruded.
class RestraintElementClass : public VeskSelectableElementClass {
  VESK_CLASS(RestraintElementClass)
 public:
  explicit RestraintElementClass(VeskObjectClass* parent);
  bool hasMember() const { return bodyData.HasMember; }
  bool UpdateDrawingPoints() override;
  RestraintElementSaveDataType bodyData;
};

class RestraintTopElementClass : public RestraintElementClass {
  VESK_CLASS(RestraintTopElementClass)
 public:
  using RestraintElementClass::RestraintElementClass;
};

class RestraintBottomElementClass : public RestraintElementClass {
  VESK_CLASS(RestraintBottomElementClass)
 public:
  using RestraintElementClass::RestraintElementClass;
};

class VeskCompMemberRestraintClass : public VeskCompMemberElementClass {
  VESK_CLASS(VeskCompMemberRestraintClass)
 public:
  explicit VeskCompMemberRestraintClass(VeskObjectClass* parent);
  ~VeskCompMemberRestraintClass() override;

  MemberRestraintTypeSet topType() const { return restraintData.TopType; }
  void setTopType(MemberRestraintTypeSet value);
  MemberRestraintTypeSet bottomType() const { return restraintData.BottomType; }
  void setBottomType(MemberRestraintTypeSet value);
  MemberRestraintSourceSet sourceType() const { return restraintData.SourceType; }
  void setSourceType(MemberRestraintSourceSet value) { restraintData.SourceType = value; }
  bool uniqueLocation() const { return restraintData.UniqueLocation; }
  void setUniqueLocation(bool value) { restraintData.UniqueLocation = value; }
  double distanceOld() const { return restraintData.DistanceOld; }
  void setDistanceOld(double value) { restraintData.DistanceOld = value; }
  bool atPointLoad() const;

  // The member's batten; the stored sizes only outside a member.
  double depth() const override;
  double width() const override;

  // Which side the member is drawing in 3D, and the colour side in 2D.
  bool drawingTop() const { return p_SideTop; }
  void setDrawingTop(bool top) { p_SideTop = top; }
  RestraintTopElementClass* topElement() const { return p_Top.get(); }
  RestraintBottomElementClass* bottomElement() const { return p_Bottom.get(); }

  void SetToRedraw() override;
  bool UpdateDrawingPoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void DrawFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings) override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompMemberRestraintSaveDataType restraintData;

 protected:
  // The drawn edges at the restraint: b the lower (front), d the upper
  // (back), scaled as the member is drawn; e the symbol height. False when
  // there is nothing to draw.
  bool SymbolHeights(TVeskPaintBox& pb, double& b, double& d, double& e) const;
  // A copy of the outline face scaled to height e, turned and moved to the node.
  void PlaceSymbolFace(VeskFaceClass& face, double e, VeskFaceClass& copy) const;
  // Fills (unless for PDF) and outlines a placed symbol face.
  void DrawSymbolFace(TVeskPaintBox& pb, const TVeskDrawSettings& settings, const VeskFaceClass& copy,
                      TColor faceColor);
  // Moves a face across the member axis by the distance.
  void MoveAcross(VeskFaceClass& face, double by) const;

 private:
  std::unique_ptr<RestraintTopElementClass> p_Top;
  std::unique_ptr<RestraintBottomElementClass> p_Bottom;
  bool p_SideTop = true;
};

class VeskCompMemberXRestraintClass : public VeskCompMemberRestraintClass {
  VESK_CLASS(VeskCompMemberXRestraintClass)
 public:
  using VeskCompMemberRestraintClass::VeskCompMemberRestraintClass;
  int GetClickListIndex() const override { return 4; }
};

class VeskCompMemberYRestraintClass : public VeskCompMemberRestraintClass {
  VESK_CLASS(VeskCompMemberYRestraintClass)
 public:
  using VeskCompMemberRestraintClass::VeskCompMemberRestraintClass;
  int GetClickListIndex() const override { return 5; }
};

// A restraint of a column axis, with an arrow line in 3D.
class VeskCompMemberColumnRestraintClass : public VeskCompMemberRestraintClass {
  VESK_CLASS(VeskCompMemberColumnRestraintClass)
 public:
  explicit VeskCompMemberColumnRestraintClass(VeskObjectClass* parent);
  ~VeskCompMemberColumnRestraintClass() override;

  VeskSolidLineClass* arrowLine() const { return p_Arrow.get(); }

  void SetToRedraw() override;
  bool UpdateDrawingPoints() override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 protected:
  // The axis colour of the X and Y forms.
  virtual TColor AxisColor(const VeskCompSystemDataClass& settings) const;
  // What the X and Y forms share: the two arrowhead faces and their drawing
  // (centred or from both sides).
  bool UpdateAxisDrawingPoints();
  void DrawAxisFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings, bool centred);

 private:
  std::unique_ptr<VeskSolidLineClass> p_Arrow;
};

// The X and Y forms: two arrowheads in their axis colour; X points at the
// member from both sides, Y is centred on it.
class VeskCompMemberXColumnRestraintClass : public VeskCompMemberColumnRestraintClass {
  VESK_CLASS(VeskCompMemberXColumnRestraintClass)
 public:
  using VeskCompMemberColumnRestraintClass::VeskCompMemberColumnRestraintClass;
  int GetClickListIndex() const override { return 6; }
  TColor GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const override {
    return AxisColor(compSettings());
  }
  bool UpdateDrawingPoints() override { return UpdateAxisDrawingPoints(); }
  void DrawFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings) override { DrawAxisFaces(pb, settings, false); }

 protected:
  TColor AxisColor(const VeskCompSystemDataClass& settings) const override;
};

class VeskCompMemberYColumnRestraintClass : public VeskCompMemberColumnRestraintClass {
  VESK_CLASS(VeskCompMemberYColumnRestraintClass)
 public:
  using VeskCompMemberColumnRestraintClass::VeskCompMemberColumnRestraintClass;
  int GetClickListIndex() const override { return 7; }
  TColor GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const override {
    return AxisColor(compSettings());
  }
  bool UpdateDrawingPoints() override { return UpdateAxisDrawingPoints(); }
  void DrawFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings) override { DrawAxisFaces(pb, settings, true); }

 protected:
  TColor AxisColor(const VeskCompSystemDataClass& settings) const override;
};

class VeskCompMemberRestraintListClass : public VeskOwningList<VeskCompMemberRestraintClass> {};
