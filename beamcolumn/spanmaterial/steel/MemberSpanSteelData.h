#pragma once
// The steel of one span of a beam/column member: the steel choice, repeated
// NumberOf times side by side or stacked, with further steel sections and
// flat plates built up around it. Hands the section to the engine and
// checks it against the member it belongs to.
#include <QStringList>

#include "MemberSpanCommonSteelData.h"
#include "MemberSpanCompositeSteelData.h"
#include "MemberSpanMSFlatSteelData.h"

struct SpanScheduleDataRecord;
class VeskBuilUpSectionClass;

class MemberSpanSteelDataClass : public MemberSpanCommonSteelDataClass {
  VESK_CLASS(MemberSpanSteelDataClass)
 public:
  explicit MemberSpanSteelDataClass(VeskObjectClass* parent);
  ~MemberSpanSteelDataClass() override;

  // ---- further sections and flats (1-based) ----
  MemberSpanCompositeSteelDataClass* CreateAndAddCompositeSteelData();
  MemberSpanMSFlatSteelDataClass* CreateAndAddMSFlatSteelData();
  void RemoveCompositeSteelData(MemberSpanCompositeSteelDataClass* piece);
  void RemoveMSFlatSteelData(MemberSpanMSFlatSteelDataClass* flat);
  MemberSpanCompositeSteelDataClass* GetCompositeSteelData(int i) const { return p_Pieces.GetItem(i); }
  MemberSpanMSFlatSteelDataClass* GetMSFlatSteelData(int i) const { return p_Flats.GetItem(i); }
  int numberOfCompositeSteelData() const { return p_Pieces.count(); }
  int numberOfMSFlatSteelData() const { return p_Flats.count(); }
  bool CompositeSteelDataNameAlreadyExists(const QString& name, const MemberSpanCompositeSteelDataClass* skip) const;
  bool MSFlatSteelDataNameAlreadyExists(const QString& name, const MemberSpanMSFlatSteelDataClass* skip) const;
  QString GetNextCompositeSteelDataName(const QString& base) const;
  QString GetNextMSFlatSteelDataName(const QString& base) const;
  bool hasMissingBuildUpData() const;
  // Replaces the data of every section piece that matches the set.
  void ReplaceMaterialBuildUpData(const MaterialDataSetClass& setToReplace, const MaterialDataSetClass& newSet,
                                  const ReplaceMaterialDataRecord& replace);

  // ---- schedules ----
  // The pieces' size texts, then the flats', each after the first on a new
  // line after "+ ".
  QString GetBuildUpSizeString(const SpanScheduleDataRecord& record) const;
  void UpdateBuildUpSizeStrings(QStringList& lines, const SpanScheduleDataRecord& record) const;

  // ---- section outline ----
  // The chosen size's outer faces, the pieces' placed and the flats' moved.
  void CopyFaceList(VeskFaceListClass& faces) const;
  // The strip of the placed section between its top (or bottom) and one
  // line cutDepth below (above) it, as a size gives its own cut outline.
  void UpdateFaceListWithCut(VeskFaceListClass& faces, double cutDepth, bool fromTop) const;
  // The elements of the whole section placed at op: each item mirrored,
  // turned and moved into place like its outline, then what a cut leaves
  // of it, the cut being one line cutDepth below the top (above the bottom)
  // of the placed section. Pieces turned by other than a multiple of 90
  // degrees cannot be made of upright rectangles and are left out.
  void UpdateBuilUpSection(const TPointF& op, bool fromTop, VeskBuilUpSectionClass& bus, double cutDepth) const;

  bool isComposite() const override { return p_Pieces.count() > 0 || p_Flats.count() > 0; }
  double leftAddition() const override;
  double bottomAddition() const override;
  double rightAddition() const override;
  double topAddition() const override;
  double GetrotationAngle() const override;
  void SetdrawNodes(bool value) override;
  void UpdateSpanDataProperties(int loadAxis, SpanMaterialDataClass& span, bool limitState) const override;
  void SetPropertiesFromRecord(const TSteelRecord& record) override;
  // The span's checks with the caller's prefix, then each section piece's
  // with "Composite Steel Data - ".
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                bool showError) override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
  bool HasSameMaterial(const SteelDataClass& other) const override;
  bool UpdateDrawingPoints() override;
  // The whole outline, then, when nodes are drawn, every node once over it.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  // The chosen size's own export in a block of its own, inserted into the
  // main block; pieces and flats are not exported.
  void DrawCrossSectionToCAD(TVeskCanvas& outCanvas, VeskCADDataClass* CADData) override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 protected:
  void CalculateBuildUpProperties() const override;

 private:
  void MarkPiecesChanged();
  // Extent of the chosen size with the placed pieces and flats.
  TVeskRectF SectionRect(const SteelMaterialSizeClass* size) const;
  // The height in section coordinates of the line a cut runs along.
  double CutLineHeight(double cutDepth, bool fromTop) const;

  MemberSpanCompositeSteelDataListClass p_Pieces;
  MemberSpanMSFlatSteelDataListClass p_Flats;
};
