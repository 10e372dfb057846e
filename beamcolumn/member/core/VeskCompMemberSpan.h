#pragma once
#include <QRect>
// A span of a beam/column member: the stretch between two member nodes with
// its material, crossing data, haunches, copes and restraint rules. The
// member owns one list per axis; a span reaches its member only through
// the member's interfaces.
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "VeskCompMemberInterfaces.h"
#include "LongitudinalBarGroupTypes.h"  // BarSubgroupTypeSet
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskFixedText.h"
#include "VeskGeometryTypes.h"
#include "VeskSpan.h"

class VeskCompMaterialDataClass;
class CrossingDataClass;
class VeskCompHaunchOneClass;
class VeskCompHaunchTwoClass;
class VeskCompCopeClass;
struct VeskCommonMaterialSetSaveDataType;
class SpanXRestraintDataClass;
class SpanYRestraintDataClass;
class SpanRestraintDataClass;
class SpanColumnRestraintDataClass;
class VeskCompMemberClass;
class VeskSystemDataClass;
class VeskCompSystemDataClass;
struct TBeamDetails;
class VeskPlaneClass;
class TVeskPaintBox;
struct SpanScheduleDataRecord;
class VeskCompHaunchClass;
class MaterialDataSetClass;
struct ReplaceMaterialDataRecord;
class CheckPointMaterialClass;
class SpanMaterialDataClass;
class SteelWebClass;
class SolidTimberClass;
class TimberIBeamWebClass;
class TimberZoriredWebClass;
class TimberWebbedBeamBlockingElementClass;
class TimberCrossLamGlueGapClass;

enum SpanAlignementTypeSet : std::uint8_t { sat_TotToTop, sat_CenterToCenter, sat_BottomToBottom };
std::span<const char* const> VeskEnumNames(SpanAlignementTypeSet);

#pragma pack(push, 4)
struct VeskCompMemberSpanSaveDataType {
  std::int32_t recordSize = 0;
  SpanAlignementTypeSet SpanAlignementType = sat_CenterToCenter;
  double Theta1 = 0;
  double Theta2 = 0;
  std::int32_t PageIndex = 0;
  bool Draw3DLocally = false;
  double BottomEdge = 0;
  str80 VariableName{};
  bool DrawSingle = true;
};
#pragma pack(pop)

class VeskCompMemberSpanClass : public VeskSpanClass,
                                public IVeskCompMemberSpan,
                                public IVeskCompSpanDesignVariables,
                                public IVeskCompSpanSection {
  VESK_CLASS(VeskCompMemberSpanClass)
 public:
  explicit VeskCompMemberSpanClass(VeskObjectClass* parent);
  ~VeskCompMemberSpanClass() override;

  // ---- material ----
  // The member's common material while it applies to all spans, else the
  // span's own, made on first use.
  VeskCompMaterialDataClass* materialData() const override;
  // The span's picture on its schedule page (PageIndex); never saved.
  QRect pictRect;
  VeskCompMaterialDataClass* ownMaterialData() const { return p_MaterialData.get(); }
  void CreateMaterialData();
  void PasteMaterialPropertiesTo(VeskCompMemberSpanClass* target) const;

  // The crossing data and haunches, made the first time: a span that holds
  // none reads as one with default ones (haunches that do not apply).
  CrossingDataClass* crossingData() const;
  VeskCompHaunchOneClass* haunchLeft() const;
  VeskCompHaunchTwoClass* haunchRight() const;
  // Those the span holds; none is made.
  CrossingDataClass* heldCrossingData() const { return p_CrossingData.get(); }
  VeskCompHaunchClass* heldHaunch(bool left) const;
  // Lets go of a haunch made on asking and left as made: the span holds it
  // no more, and asking again makes it afresh from the same defaults.
  void DropHaunch(bool left);
  const VeskCompHaunchClass* appliedHaunch(bool left) const;
  // The crossing data the span holds, else the default one (never saved
  // or changed through this).
  const CrossingDataClass& crossingDataInForce() const;
  // The cope pair of the current material type, made the first time.
  VeskCompCopeClass* copeLeft() const;
  VeskCompCopeClass* copeRight() const;
  // That cope when the span holds it (and when it applies); none is made.
  VeskCompCopeClass* heldCope(bool left) const;
  const VeskCompCopeClass* appliedCope(bool left) const;
  // A haunch or a cope of the material in force applies; the steel is built
  // up (asked whatever the material type).
  bool hasHaunch() const override;
  bool hasCope() const override;
  bool hasBuildUpSection() const override;

  // ---- restraint rules ----
  SpanXRestraintDataClass* spanXRestraintData() const { return p_SpanXRestraintData.get(); }
  SpanYRestraintDataClass* spanYRestraintData() const { return p_SpanYRestraintData.get(); }
  SpanColumnRestraintDataClass* columnRestraintData() const { return p_ColumnRestraintData.get(); }
  void CreateSpanYRestraintData();
  // The Y rules only when asked for Y and the member uses the X spans for both.
  SpanRestraintDataClass* GetSpanXYRestraintData(bool xSet) const;
  void PasteRestraintPropertiesTo(VeskCompMemberSpanClass* target) const;
  double GetRestraintDistance(const QString& text) const override;
  double GetWebbedBeamBlockingSpacing(const QString& text) const override;

  // ---- settings ----
  QString variableName() const { return spanData2.VariableName.ToString(); }
  void setVariableName(const QString& value);
  SpanAlignementTypeSet spanAlignementType() const { return spanData2.SpanAlignementType; }
  void setSpanAlignementType(SpanAlignementTypeSet value);

  // ---- geometry, mm ----
  double spanLength() const override { return VeskCommonSpanClass::spanLength(); }
  double baseLength() const override;
  double IOnLength() const override;
  double JOnLength() const override;
  double IOnLengthExt() const override;
  double JOnLengthExt() const override;
  bool isCantilever() const;
  bool isCantileverLeft() const;
  bool isCantileverRight() const;
  // The counts (among the supports that are not free) of this span's end
  // supports; counts above 15 are dropped.
  QSet<int> GetEndSupportSet() const;
  void FixUpCrossingData() override;

  // ---- defaults and older mark records (VeskCompMemberSpanDefaults.cpp) ----
  // Default names for the material, both haunches and (unless concrete)
  // the cope pair in force.
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);
  void UpdateDefaultRestraintsData(const VeskCompSystemDataClass* settings);
  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings);

  // ---- persistence ----
  void FixUpNodeReferences() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // A material attribute of a file before model version 3004; false for
  // other names.
  bool RestoreOldMaterialAttribute(const QString& name, const QString& value);
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  // ---- texts, weights and costs (member/display/) ----
  // The schedule record of the material in force with NumOf = numberOf.
  void GetScheduleDataRecord(int numberOf, SpanScheduleDataRecord& record) const;
  QString GetSizeString() const;
  QString GetSizeOnlyString() const;
  QString GetBuildUpSizeString() const;
  void UpdateBuildUpSizeStrings(QStringList& lines) const;
  QString GetITNote(const VeskSystemDataClass* settings) const;
  QString GetLaminationNote() const;
  QString GetReinForcementNote(const VeskSystemDataClass* settings) const;
  QString GetWeightAndCostNote(const VeskSystemDataClass* settings) const;
  // Over start offset + span length + end offset: kg, mm³, mm², currency, MJ.
  double weight() const;
  double volume() const;
  double outsideArea() const;
  double sectionArea() const;
  double materialCost() const;
  double treatmentCost() const;
  double energy() const;
  // The span's end cuts as the elevation draws them: an I-beam of one
  // material runs on through inner supports, so it is cut square there.
  void ApplyStartCuttingPlaneOnDrawing(const TVeskPaintBox& pb, VeskPlaneClass& plane) const;
  void ApplyEndCuttingPlaneOnDrawing(const TVeskPaintBox& pb, VeskPlaneClass& plane) const;
  // The section's faces from the span's material; web faces leave to the
  // element that shows the span's holes through them.
  void UpdateFaceList(VeskFaceListClass& faces) override;
  // The blocking positions of a webbed beam over the span's length.
  QString GetWebbedBeamBlockingPositions(const QString& text) const;

  // ---- 3D (member/display/VeskCompMemberSpanModel3D.cpp) ----
  // The section's faces, then the pieces that show what the faces cannot:
  // webs and timber with the span's holes, ZorIred webs, blocking, glue gaps.
  // None while the member applies one material to all spans.
  bool UpdateDrawingPoints() override;
  // Placed from the member's I node at the span's I node, turned by the
  // pitch and raised by the span's offset: the pieces, then the body.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  // Only the concrete reinforcement, placed the same way.
  void BuildOpenGLReinforcement(IVeskOpenGL& gl, const TVeskDrawSettings& settings);
  void ApplyOpenGLRotation(IVeskOpenGL& gl) override;
  void ResetOpenGL() override;
  SteelWebClass* drawSteelWeb() const;
  SolidTimberClass* drawSolidTimber() const;
  TimberIBeamWebClass* drawIBeamWeb() const;
  TimberZoriredWebClass* drawZoriredWeb() const;
  TimberWebbedBeamBlockingElementClass* drawWebbedBeamBlocking() const;
  TimberCrossLamGlueGapClass* drawCrossLamGlueGap() const;

  VeskCompMemberSpanSaveDataType spanData2;

  // ---- copes, haunches, replacement, missing data (VeskCompMemberCopeHaunch.cpp) ----
  // The section the span's copes and haunches cut or deepen.
  SpanMaterialTypeSet sectionMaterialType() const override;
  bool hasSteelSize() const override;
  double steelSizeDepth() const override;
  double steelSizeFlangeThickness() const override;
  SteelType steelSizeType() const override;
  double timberSectionDepth() const override;
  double concreteSectionDepth() const override;
  double drawnTop() const override;
  double drawnBottom() const override;
  double spanAngle() const override { return VeskSpanClass::spanAngle(); }
  // The first cope (or applied haunch) whose extent holds d, left first.
  VeskCompCopeClass* FindCopeOnDistance(double d) const;
  VeskCompHaunchClass* FindHaunchOnDistance(double d) const;
  void FixUpCopeData();
  void FixUpHaunchData();
  void PasteCopePropertiesTo(VeskCompMemberSpanClass* target) const;
  void PasteHaunchPropertiesTo(VeskCompMemberSpanClass* target) const;
  void PasteCrossingDataPropertiesTo(VeskCompMemberSpanClass* target) const;
  void SaveItUndoRedoCopes(VeskMemoryStream& stream);
  void SaveItUndoRedoHaunchs(VeskMemoryStream& stream);
  void RestoreItUndoRedoCopes(VeskMemoryStream& stream);
  void RestoreItUndoRedoHaunchs(VeskMemoryStream& stream);
  bool ValidateCopeData(QObject* owner, const VeskSystemDataClass* settings, bool showError);
  bool ValidateHaunchData(QObject* owner, const VeskSystemDataClass* settings, bool showError);
  void UpdateAlternativeCopeData();
  void UpdateAlternativeCrossingData();
  void UpdateAlternativeHaunchData();
  bool HasSameMaterialDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                           const ReplaceMaterialDataRecord& record);
  bool HasSameHaunchDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record,
                                       bool left) const;
  void ReplaceHaunchData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet, bool left,
                         const ReplaceMaterialDataRecord& record);
  bool HasSameCopeDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record,
                                     bool left) const;
  void ReplaceCopeData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet, bool left,
                       const ReplaceMaterialDataRecord& record);
  bool HasSameCrossingDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceCrossingData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                           const ReplaceMaterialDataRecord& record);
  bool HasSameFaciaDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceFaciaData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                        const ReplaceMaterialDataRecord& record);
  // Both spans lack the same library names and agree on the rest.
  bool HasSameMissingTimberData(const VeskCompMemberSpanClass& other) const;
  bool HasSameMissingSteelData(const VeskCompMemberSpanClass& other) const;
  bool HasSameMissingConcreteData(const VeskCompMemberSpanClass& other) const;
  bool HasSameMissingCrossingData(const VeskCompMemberSpanClass& other) const;
  bool HasSameMissingFaciaData(const VeskCompMemberSpanClass& other) const;
  void UpdateMissingMaterialData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing,
                                 const MaterialDataSetClass& newSet);
  void UpdateMissingMaterialBuildUpData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing,
                                        const MaterialDataSetClass& newSet);
  void UpdateMissingCrossingData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing,
                                 const MaterialDataSetClass& newSet);
  void UpdateMissingFaciaData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing,
                              const MaterialDataSetClass& newSet);
  // This span's cutting planes onto the spans of the model's current member
  // and its alternatives: all but this one, or those numbered like the
  // current member's current span.
  void UpdateAlternativeEndConditions(bool allSpans);
  void UpdateMissingHaunchData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing, bool left,
                               const MaterialDataSetClass& newSet);
  void UpdateMissingCopeData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing, bool left,
                             const MaterialDataSetClass& newSet);
  // Built-up pieces only on a steel span by a steel set; bars (steel
  // library items) only on a concrete span by a steel set.
  void ReplaceMaterialBuildUpData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                  const ReplaceMaterialDataRecord& record);
  void ReplaceReinforcementBarData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                   BarSubgroupTypeSet side, const ReplaceMaterialDataRecord& record);
  void ReplaceReinforcementGroupData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                     BarSubgroupTypeSet side, const ReplaceMaterialDataRecord& record);
  void UpdateMissingReinforcementBarData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing,
                                         BarSubgroupTypeSet side, const MaterialDataSetClass& newSet);
  void UpdateMissingReinforcementGroupData(const MaterialDataSetClass& current, const MaterialDataSetClass& missing,
                                           BarSubgroupTypeSet side, const MaterialDataSetClass& newSet);

  // ---- check-point material for the calculation (VeskCompMemberCheckPointMaterial.cpp) ----
  void UpdateCheckPointMaterial(CheckPointMaterialClass& key, double distance) const;
  void UpdateCheckPointMaterialData(LoadAxisTypeSet axis, VeskSystemDataClass* settings, double distance,
                                    SpanMaterialDataClass& record) const;
  double kAmp() const;
  double modifierFactor() const;
  TPointF primarySectionOffset() const;

 private:
  VeskCompMemberClass* member() const;
  std::unique_ptr<VeskCompMaterialDataClass> mutable p_MaterialData;
  // Absent until asked for, as the copes below.
  mutable std::unique_ptr<CrossingDataClass> p_CrossingData;
  mutable std::unique_ptr<VeskCompHaunchOneClass> p_HaunchLeft;
  mutable std::unique_ptr<VeskCompHaunchTwoClass> p_HaunchRight;
  // The material names the settings gave the span's haunches while it held
  // none: a haunch made later takes them. Shared by the spans given the same.
  std::shared_ptr<const VeskCommonMaterialSetSaveDataType> p_HaunchDefaults;
  static std::shared_ptr<const VeskCommonMaterialSetSaveDataType> SharedHaunchDefaults(
      const VeskCommonMaterialSetSaveDataType& names);
  // A haunch of that end as the span would have held it from the start.
  std::unique_ptr<VeskCompHaunchClass> NewHaunch(bool left) const;
  // A part made now is linked to the job's libraries as the span's were.
  void FixUpMadePart(VeskObjectClass& part) const;
  // Absent until asked for: an absent cope is a default one, not applied.
  mutable std::unique_ptr<VeskCompCopeClass> p_TimberCopeLeft, p_TimberCopeRight;
  mutable std::unique_ptr<VeskCompCopeClass> p_SteelCopeLeft, p_SteelCopeRight;
  mutable std::unique_ptr<VeskCompCopeClass> p_ConcreteCopeLeft, p_ConcreteCopeRight;
  std::unique_ptr<VeskCompCopeClass>& CopeSlot(SpanMaterialTypeSet type, bool left) const;
  VeskCompCopeClass* MadeCope(SpanMaterialTypeSet type, bool left) const;
  // The six slots, timber, steel and concrete, left before right.
  std::array<std::unique_ptr<VeskCompCopeClass>*, 6> CopeSlots() const;
  std::unique_ptr<SpanXRestraintDataClass> p_SpanXRestraintData;
  std::unique_ptr<SpanYRestraintDataClass> p_SpanYRestraintData;
  std::unique_ptr<SpanColumnRestraintDataClass> p_ColumnRestraintData;
  // Built and freed by the 3D rebuild only.
  struct DrawingElements;
  struct DrawingElementsDeleter {
    void operator()(DrawingElements* elements) const;
  };
  std::unique_ptr<DrawingElements, DrawingElementsDeleter> p_DrawingElements;
  // The 3D frame of the span: pushed unless it draws locally.
  bool PushSpanFrame(IVeskOpenGL& gl) const;
  void BuildPiecesOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings);
  void BuildReinforcementOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings);
};

class VeskCompMemberXSpanClass : public VeskCompMemberSpanClass {
  VESK_CLASS(VeskCompMemberXSpanClass)
 public:
  using VeskCompMemberSpanClass::VeskCompMemberSpanClass;
};

class VeskCompMemberYSpanClass : public VeskCompMemberSpanClass {
  VESK_CLASS(VeskCompMemberYSpanClass)
 public:
  using VeskCompMemberSpanClass::VeskCompMemberSpanClass;
};

using VeskCompMemberSpanListClass = VeskOwningList<VeskCompMemberSpanClass>;
