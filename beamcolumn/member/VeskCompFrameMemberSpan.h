#pragma once
// A member span of an imported frame model: a span between two frame nodes
// with its section, the load, action and result lines of the source file
// that belong to it, the solid line it is drawn as and its local coordinate
// system. Beam/column members are designed from such spans.
#include <QString>
#include <memory>

#include "VeskCompFrameLoad.h"
#include "VeskFieldTable.h"
#include "VeskSpan.h"

class VeskSolidLineClass;
class VeskCoordinateSystemClass;
class VeskCompSystemDataClass;

#define VESK_FIELDS_VeskCompFrameMemberSpan(X)                         \
  X(double, SectionRotation, 0.0, "", Never)                           \
  X(str128, SectionSize, str128(), "SectionSize", IfChanged)           \
  X(std::int32_t, SectionNumber, 0, "SectionNumber", IfChanged)        \
  X(bool, IsDesigned, false, "IsDesigned", IfChanged)                  \
  X(bool, CalculatedOk, false, "CalculatedOk", IfChanged)
VESK_RECORD(VeskCompFrameMemberSpanSaveDataType, VESK_FIELDS_VeskCompFrameMemberSpan)

class VeskCompFrameMemberSpanClass : public VeskSpanClass, public VeskCompFrameLoadOwner {
  VESK_CLASS(VeskCompFrameMemberSpanClass)
 public:
  explicit VeskCompFrameMemberSpanClass(VeskObjectClass* parent);
  ~VeskCompFrameMemberSpanClass() override;


  double sectionRotation() const { return memberSpanData.SectionRotation; }
  // A change of more than 1e-6 marks the span modified and to calculate.
  void setSectionRotation(double value);
  QString sectionSize() const { return memberSpanData.SectionSize.ToString(); }
  void setSectionSize(const QString& value);
  std::int32_t sectionNumber() const { return memberSpanData.SectionNumber; }
  void setSectionNumber(std::int32_t value) { memberSpanData.SectionNumber = value; }
  bool isDesigned() const { return memberSpanData.IsDesigned; }
  void setIsDesigned(bool value) { memberSpanData.IsDesigned = value; }
  bool calculatedOk() const { return memberSpanData.CalculatedOk; }
  void setCalculatedOk(bool value) { memberSpanData.CalculatedOk = value; }

  VeskSolidLineClass* solidLine() const { return p_SolidLine.get(); }
  VeskCoordinateSystemClass* coordinateSystem() const { return p_CoordinateSystem.get(); }
  // Degrees: the elevation of the first node to the second.
  double CalculatePitch() const;
  // Origin at the first node, normal across the span (from (-1, 0, 0) for a
  // vertical span, else from (0, 1, 0)), local y towards the normal x span.
  void UpdateCoordinateSystem();
  // A global point in the span's local coordinates.
  TPointF GlobalToLocal22(const TPoint3D& point);

  void FixUpNodeReferences() override;
  bool UpdateDrawingPoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  // Its line, or in its place the member designed from it when that is shown.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void SetModified() override;
  void SetToRedraw() override;

  void CreateLists() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskCompFrameMemberSpanSaveDataType memberSpanData;

 private:
  const VeskCompSystemDataClass& compSettings() const;
  void RedrawLine();
  std::unique_ptr<VeskSolidLineClass> p_SolidLine;
  std::unique_ptr<VeskCoordinateSystemClass> p_CoordinateSystem;
};

using VeskCompFrameMemberSpanListClass = VeskOwningList<VeskCompFrameMemberSpanClass>;
