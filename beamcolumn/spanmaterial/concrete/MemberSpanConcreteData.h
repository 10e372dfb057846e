#pragma once
// The concrete data of one span of a beam/column member: the concrete
// choice with the minimum cover and clear spacing of its reinforcement, the
// span's second moment of area, the stress-block factor, the values handed
// to the calculation engine and the working values of the section analysis.
#include <vector>

#include "ConcreteData.h"
#include "ConcreteSectionAnalysis.h"
#include "VeskGeometryTypes.h"

class SpanMaterialDataClass;
class VeskCompReinforcementClass;

#pragma pack(push, 4)
struct MemberSpanConcreteDataSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t MinimumCover = 0;    // mm
  std::int32_t MinimumSpacing = 0;  // mm, clear between bars
  TPoint3D Origin{};
  double Angle = 0;
  bool OnLeft = false;
  double TotalArea = 0, LeftArea = 0, RightArea = 0, MomentX = 0, MomentY = 0;
  double CcTotal = 0, CcLeft = 0, CcRight = 0, MaxDistLeft = 0, MaxDistRight = 0;
  double FbRatioLeft = 0, FbRatioRight = 0, FbLeft = 0, FbRight = 0, MbLeft = 0, MbRight = 0;
  double No = 0, Dg = 0, Dq = 0, ConcCompArea = 0, ConcAxialCap = 0;
  TPoint3D CentroidXY{}, LeftCentroidXY{}, RightCentroidXY{};
  TPoint3D ACOriginLeft{}, ACOriginRight{}, ACLeftCentroidXY{}, ACRightCentroidXY{};
};
#pragma pack(pop)

class MemberSpanConcreteDataClass : public ConcreteDataClass {
  VESK_CLASS(MemberSpanConcreteDataClass)
 public:
  explicit MemberSpanConcreteDataClass(VeskObjectClass* parent);
  ~MemberSpanConcreteDataClass() override;

  // The longitudinal reinforcement of the span, owned and never none.
  VeskCompReinforcementClass* reinforcement() const { return p_Reinforcement.get(); }
  bool ValidateReinforcement(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                             bool showError);

  std::int32_t minimumCover() const { return spanConcreteData.MinimumCover; }
  void setMinimumCover(std::int32_t value);
  std::int32_t minimumSpacing() const { return spanConcreteData.MinimumSpacing; }
  void setMinimumSpacing(std::int32_t value);

  // The section's rectangle grown to take in the reinforcement's bars.
  TVeskRectF GetboundingRectR() const override;

  double gamma() const;
  // Second moment of area about x in 10⁶ mm⁴, cached until the span is
  // marked to be recalculated.
  double Ixx() const;
  double Ixx_u() const { return Ixx() * 1e6; }

  // Fills the engine's record for load axis 0 (x) or 1 (y); the caller has
  // set its NumberOf and calls only with a material linked. Units the engine
  // reads: Zexx in mm³ like Zxx (EngineZexx), DesSW in kN/m
  // (SelfWeightFromMass), SpanHandOverUnits.h.
  void UpdateSpanDataProperties(int loadAxis, SpanMaterialDataClass& span, bool limitState) const;

  // Working values of the last section analysis (read by value: the record is packed).
  double angle() const { return spanConcreteData.Angle; }
  double totalArea() const { return spanConcreteData.TotalArea; }
  double leftArea() const { return spanConcreteData.LeftArea; }
  double rightArea() const { return spanConcreteData.RightArea; }
  double ccTotal() const { return spanConcreteData.CcTotal; }
  double ccLeft() const { return spanConcreteData.CcLeft; }
  double ccRight() const { return spanConcreteData.CcRight; }
  double maxDistLeft() const { return spanConcreteData.MaxDistLeft; }
  double maxDistRight() const { return spanConcreteData.MaxDistRight; }
  double fbRatioLeft() const { return spanConcreteData.FbRatioLeft; }
  double fbRatioRight() const { return spanConcreteData.FbRatioRight; }
  double fbLeft() const { return spanConcreteData.FbLeft; }
  double fbRight() const { return spanConcreteData.FbRight; }
  double mbLeft() const { return spanConcreteData.MbLeft; }
  double mbRight() const { return spanConcreteData.MbRight; }
  double no() const { return spanConcreteData.No; }
  double dg() const { return spanConcreteData.Dg; }
  double dq() const { return spanConcreteData.Dq; }
  double momentX() const { return spanConcreteData.MomentX; }
  double momentY() const { return spanConcreteData.MomentY; }
  TPoint3D origin() const { return spanConcreteData.Origin; }

  // ---- section analysis at a position along the member (mm) ----
  void RecalculateStartingNeutralAxis(double momentX, double momentY);
  bool RecalculateNeutralAxis(bool positiveMoment, bool applyGamma, double position);
  void RecalculateProperties1(bool positiveMoment, double position);
  // The section's contours from the linked size's faces, holes marked.
  std::vector<ConcreteSectionPolygon> SectionPolygons() const;
  // The bars of the reinforcement whose bar set runs over the position:
  // all five faces of a rectangle group, the bottom and user bars of others.
  virtual std::vector<ConcreteSectionBar> SectionBars(double position) const;
  // Parts of the section either side of the last dividing line, for drawing.
  const std::vector<ConcreteSectionPolygon>& leftFaces() const { return p_LeftFaces; }
  const std::vector<ConcreteSectionPolygon>& rightFaces() const { return p_RightFaces; }

  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const override;
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings) override;
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError) override;

  void UpdateOnMaterialDataChanged() override;
  // The member's rotation of the section, 0 outside a member.
  double GetrotationAngle() const override;
  // The section, the compression part of the last analysis dotted in green,
  // then the bars.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  // The section drawing's bars, on the same scale.
  void DrawShapeToCanvas(TVeskCanvas& outCanvas, const TVeskRect& outRect, VeskCADDataClass* CADData,
                         double rotation, double scale, const TVeskRectF& rect) override;
  // The bars at the section's unit length, turned with the member, then the section.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  IVeskMaterialLibraries* materialCollection() const override;

  void SetToCalculate() override;
  void SetToRedraw() override;
  void ResetOpenGL() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  MemberSpanConcreteDataSaveDataType spanConcreteData;

 private:
  ConcreteSectionAnalysis MakeAnalysis(double position);
  void KeepAnalysis(const ConcreteSectionAnalysis& analysis);

  std::unique_ptr<VeskCompReinforcementClass> p_Reinforcement;
  std::vector<ConcreteSectionPolygon> p_LeftFaces, p_RightFaces;
  mutable double p_Ixx = 0;
  mutable bool p_IxxValid = false;
};
