#include "VeskDrawingPlane.h"

#include <cmath>
#include <iterator>

#include "VeskDrawingPlaneSystemData.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskOpenGLInterface.h"
#include "VeskPrinterSettings.h"
#include "VeskReportSelection.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskDrawingPlaneClass, VeskCoordinateSystemClass)

std::span<const char* const> VeskEnumNames(DrawingPlaneTypeSet) {
  static const char* const names[] = {"dpt_FloorPlane", "dpt_XYPlane",     "dpt_XZPlane",
                                      "dpt_YZPlane",    "dpt_UserDefined", "dpt_UserDefinedItem"};
  return names;
}

std::span<const char* const> VeskEnumNames(RatioTypeSet) {
  static const char* const names[] = {"rt_ToFit", "rt_500", "rt_250", "rt_200", "rt_150",
                                      "rt_100",   "rt_75",  "rt_50",  "rt_25",  "rt_20"};
  return names;
}

namespace {

constexpr TColor kYellow = 0x00FFFF;
constexpr double kPlateThickness = 20;

TPoint3D Unit(const TPoint3D& p) { return NormalizePoint3D(p); }

bool IsUserDefined(DrawingPlaneTypeSet type) { return type == dpt_UserDefined || type == dpt_UserDefinedItem; }

}  // namespace

VeskDrawingPlaneClass::VeskDrawingPlaneClass(VeskObjectClass* parent)
    : VeskCoordinateSystemClass(parent),
      p_STDSelection(std::make_unique<VeskReportSTDSelectionCollectionClass>(this)),
      p_PlaneSystemData(std::make_unique<VeskDrawingPlaneSystemDataClass>(this)) {
  setDrawTransparent(true);
  csData.DrawAsCoordinateSystem = false;
}

VeskDrawingPlaneClass::~VeskDrawingPlaneClass() = default;

std::unique_ptr<VeskDrawingPlaneClass> VeskDrawingPlaneClass::CreatePlane(VeskObjectClass* parent) {
  auto plane = std::make_unique<VeskDrawingPlaneClass>(parent);
  plane->drawingPlaneData.PlanType = dpt_FloorPlane;
  plane->drawingPlaneData.RatioType = rt_ToFit;
  plane->UpdateProperties();
  return plane;
}

void VeskDrawingPlaneClass::CreatePlaneNormal() {
  if (!p_PlaneNormal) p_PlaneNormal = std::make_unique<VeskPlaneNormalClass>(this);
}

// ---------------------------------------------------------------------------
// Properties

void VeskDrawingPlaneClass::setPlanType(DrawingPlaneTypeSet value) {
  if (value == drawingPlaneData.PlanType) return;
  if (IsUserDefined(value)) CreatePlaneNormal();
  drawingPlaneData.PlanType = value;
  UpdateProperties();
  SetModified();
}

void VeskDrawingPlaneClass::setRatioType(RatioTypeSet value) {
  if (value == drawingPlaneData.RatioType) return;
  drawingPlaneData.RatioType = value;
  SetModified();
}

double VeskRatioValue(RatioTypeSet ratio) {
  static constexpr double denominators[] = {1, 500, 250, 200, 150, 100, 75, 50, 25, 20};
  const int i = int(ratio);
  return i >= 0 && i < int(std::size(denominators)) ? 1.0 / denominators[i] : 1.0;
}

double VeskDrawingPlaneClass::ratioValue() const { return VeskRatioValue(drawingPlaneData.RatioType); }

void VeskDrawingPlaneClass::setPrinterName(const QString& value) {
  if (value == printerName()) return;
  drawingPlaneData.PrinterName.Assign(value);
  SetModified();
}

void VeskDrawingPlaneClass::setPaperSize(const QString& value) {
  if (value == paperSize()) return;
  drawingPlaneData.PaperSize.Assign(value);
  SetModified();
}

void VeskDrawingPlaneClass::setPrintToLayout(bool value) {
  if (value == drawingPlaneData.PrintToLayout) return;
  drawingPlaneData.PrintToLayout = value;
  SetModified();
}

void VeskDrawingPlaneClass::setPrintLandscape(bool value) {
  if (value == drawingPlaneData.PrintLandscape) return;
  drawingPlaneData.PrintLandscape = value;
  SetModified();
}

void VeskDrawingPlaneClass::setSaveToCAD(bool value) {
  if (value == drawingPlaneData.SaveToCAD) return;
  drawingPlaneData.SaveToCAD = value;
  SetModified();
}

QString VeskDrawingPlaneClass::CADFileName() const {
  const QString stored = drawingPlaneData.CADFileName.ToString();
  return stored.trimmed().isEmpty() ? name() : stored;
}

void VeskDrawingPlaneClass::setCADFileName(const QString& value) {
  if (value == drawingPlaneData.CADFileName.ToString()) return;
  drawingPlaneData.CADFileName.Assign(value);
  SetModified();
}

// ---------------------------------------------------------------------------
// Geometry

void VeskDrawingPlaneClass::UpdateProperties() {
  TPoint3D a, p;
  switch (drawingPlaneData.PlanType) {
    case dpt_FloorPlane:
    case dpt_XZPlane:
      a = {1, 0, 0};
      p = {0, 0, -1};
      break;
    case dpt_XYPlane:
      a = {1, 0, 0};
      p = {0, 1, 0};
      break;
    case dpt_YZPlane:
      a = {0, 0, 1};
      p = {0, 1, 0};
      break;
    case dpt_UserDefined:
    case dpt_UserDefinedItem: {
      // A file may hold a user-defined plane without its normal.
      CreatePlaneNormal();
      const TPoint3D b = Unit(p_PlaneNormal->normalPoint());
      if (drawingPlaneData.PlanType == dpt_UserDefined) {
        TPoint3D q{0, 1, 0};
        if (Point3DLength(CrossProduct3D(q, b)) < 1e-6) q = {0, 0, -1};
        a = Unit(CrossProduct3D(q, b));
      } else {
        a = xAxisAlignment();
      }
      p = Unit(CrossProduct3D(b, a));
      break;
    }
  }
  const TPoint3D n = Unit(CrossProduct3D(a, p));
  setNormal(n);
  setYAxisAlignment(Unit(CrossProduct3D(n, a)));
}

double VeskDrawingPlaneClass::equationResidual() {
  return DotProduct3D(normal(), LocalToGlobal(TPointF{1, 1}));
}

std::unique_ptr<VeskLineClass> VeskDrawingPlaneClass::GetIntersectionLine(VeskDrawingPlaneClass& plane) {
  const TPoint3D n1 = normal();
  const TPoint3D n2 = plane.normal();
  const TPoint3D b = CrossProduct3D(n1, n2);
  const double e1 = equationResidual();
  const double e2 = plane.equationResidual();
  // n1 . P = e1, n2 . P = e2, b . P = 0, by Cramer's rule.
  using Matrix = double[3][3];
  auto det = [](const Matrix& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const Matrix m = {{n1.X, n1.Y, n1.Z}, {n2.X, n2.Y, n2.Z}, {b.X, b.Y, b.Z}};
  const double d = det(m);
  if (std::fabs(d) <= 1e-6) return nullptr;
  const double rhs[3] = {e1, e2, 0};
  double solution[3];
  for (int column = 0; column < 3; ++column) {
    Matrix c;
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 3; ++k) c[row][k] = k == column ? rhs[row] : m[row][k];
    solution[column] = det(c) / d;
  }
  const double x = solution[0], y = solution[1], z = solution[2];
  const TPoint3D point = MakePoint3D(x, y, z);
  return std::make_unique<VeskLineClass>(nullptr, point, SubtractPoint3D(point, ScalePoint3D(b, 1000)));
}

TPoint3D VeskDrawingPlaneClass::RotateNormal(double angle) {
  VeskDrawingPlaneClass working(nullptr);
  working.setPlanType(dpt_UserDefinedItem);
  const TPoint3D u = Unit(CrossProduct3D(yAxisAlignment(), normal()));
  working.planeNormal()->setNormalType(_vtUserXYZ);
  working.planeNormal()->setNormalPoint(u);
  working.setXAxisAlignment(Unit(CrossProduct3D(yAxisAlignment(), u)));
  working.FixUp();
  return Unit(working.LocalToGlobal(TPointF{float(-CosDeg(angle)), float(SinDeg(angle))}));
}

// ---------------------------------------------------------------------------
// Printing

bool VeskDrawingPlaneClass::usesDefaultPrinter() const {
  return VeskSameText(printerName(), VeskDefaultPrinterName);
}

void VeskFillPlanePrintSetup(const VeskPrinterClass* printerEntry, const QString& paperSize, bool landscape,
                             TVeskPlanePrintSetup& setup) {
  setup.Orientation = landscape ? 2 : 1;
  const VeskPaperSizeClass* paper = printerEntry ? printerEntry->GetPaperSizeByName(paperSize) : nullptr;
  if (setup.HasPaperSizeField) {
    setup.PaperSize = 0;
    setup.PaperWidth = paper ? paper->pageWidth() : 2100;
    setup.PaperLength = paper ? paper->pageHeight() : 2970;
    setup.PaperDimensionsSet = true;
  }
  setup.PrinterPageHeight = paper ? paper->pageHeight() / 10 : 297;
  setup.PrinterPageWidth = paper ? paper->pageWidth() / 10 : 210;
  setup.PrintPortrait = !landscape;
}

void VeskDrawingPlaneClass::SetPrinterPaperProperties(const VeskPrinterClass* printerEntry,
                                                      TVeskPlanePrintSetup& setup) const {
  VeskFillPlanePrintSetup(printerEntry, paperSize(), drawingPlaneData.PrintLandscape, setup);
}

bool VeskValidateLayoutPrinter(const QString& printer, const std::function<bool(const QString&)>& isPrinterValid,
                               bool defaultPrinterValid, const QString& notFound, QString& message) {
  message.clear();
  // "Default Printer" names no printer of its own.
  if (!printer.trimmed().isEmpty() && !VeskSameText(printer.trimmed(), VeskDefaultPrinterName)) {
    if (isPrinterValid && isPrinterValid(printer)) return true;
    message = notFound;
    return false;
  }
  if (defaultPrinterValid) return true;
  message = QStringLiteral(
      "Selected default printer is not found or does not support A4 paper size as required by ZURIruvoz.\r\n"
      "Please select another default printer.");
  return false;
}

namespace {
const QString& PlanePrinterNotFound() {
  static const QString text =
      QStringLiteral("Selected plane layout printer is not found.\r\nPlease select another plane layout printer.");
  return text;
}
}  // namespace

bool VeskDrawingPlaneClass::ValidatePrinterConnectionOnly(const std::function<bool(const QString&)>& isPlanPrinterValid,
                                                          bool defaultPrinterValid, QString& message) const {
  return VeskValidateLayoutPrinter(printerName(), isPlanPrinterValid, defaultPrinterValid, PlanePrinterNotFound(),
                                   message);
}

bool VeskValidateLayoutPrinter(QObject* owner, const VeskSystemDataClass& sysData, const QString& printerName,
                               const std::function<void(const QString& printerName)>& selectPrinter,
                               const std::function<bool(const QString&)>& isPrinterValid, const QString& notFound) {
  const QString printer = printerName.trimmed().isEmpty() ? QString() : printerName;
  if (selectPrinter) selectPrinter(printer);
  QString message;
  if (VeskValidateLayoutPrinter(printer, isPrinterValid, sysData.systemData.DefaultPrinterValid, notFound, message))
    return true;
  const VeskDimmerSettings dimmer{sysData.systemData.ShowDimmerForm, sysData.systemData.DimmerFormColor,
                                  sysData.systemData.DimmerAlphaBlendValue};
  MessageDialogDimmed(owner, &dimmer, message, VeskMsgDlgType::mtError, mbOK);
  return false;
}

bool VeskDrawingPlaneClass::ValidatePrinterConnectionOnly(
    QObject* owner, const VeskSystemDataClass& sysData, const std::function<void(const QString&)>& selectPrinter,
    const std::function<bool(const QString&)>& isPlanPrinterValid) const {
  return VeskValidateLayoutPrinter(owner, sysData, printerName(), selectPrinter, isPlanPrinterValid,
                                   PlanePrinterNotFound());
}

// ---------------------------------------------------------------------------
// Drawing

bool VeskDrawingPlaneClass::UpdateDrawingPoints() {
  VeskCoordinateSystemClass::UpdateDrawingPoints();
  // The axis lengths follow the volume without marking the plane modified.
  const bool modifySelfWas = modifySelf();
  setModifySelf(false);
  p_DrawingOffset = TPoint3D{};
  const TVeskVolumeF& vm = p_Volume;
  const double vLeft = vm.Left * 1000.0, vRight = vm.Right * 1000.0, vTop = vm.Top * 1000.0;
  const double vBottom = vm.Bottom * 1000.0, vFront = vm.Front * 1000.0, vBack = vm.Back * 1000.0;
  const TPoint3D o = origin();
  double a = 0, b = 0;
  auto spanOf = [](double o, double high, double low) { return std::fabs(std::max(o, high) - std::min(o, low)); };
  switch (drawingPlaneData.PlanType) {
    case dpt_FloorPlane:
    case dpt_XZPlane:
      a = spanOf(o.X, vRight, vLeft);
      b = spanOf(o.Z, vFront, vBack);
      if (vLeft < o.X) p_DrawingOffset.X = float(vLeft - o.X);
      if (vFront > o.Z) p_DrawingOffset.Z = float(vFront - o.Z);
      break;
    case dpt_XYPlane:
      a = spanOf(o.X, vRight, vLeft);
      b = spanOf(o.Y, vTop, vBottom);
      if (vLeft < o.X) p_DrawingOffset.X = float(vLeft - o.X);
      if (vBottom < o.Y) p_DrawingOffset.Y = float(vBottom - o.Y);
      break;
    case dpt_YZPlane:
      b = spanOf(o.Y, vTop, vBottom);
      a = spanOf(o.Z, vFront, vBack);
      if (vBottom < o.Y) p_DrawingOffset.Y = float(vBottom - o.Y);
      if (vBack < o.Z) p_DrawingOffset.Z = float(vBack - o.Z + a);
      break;
    case dpt_UserDefinedItem:
      b = std::fabs(vRight - vLeft);
      a = std::fabs(Point3DToSpherical(normal()).A) <= 45 ? std::fabs(vTop - vBottom) : std::fabs(vFront - vBack);
      break;
    case dpt_UserDefined:
      b = spanOf(o.Y, vTop, vBottom);
      a = spanOf(o.X, vRight, vLeft);
      break;
  }
  const double s = std::max(a, b);
  const std::int32_t axis = std::max<std::int32_t>(std::int32_t(std::lround(s)) + 200, 500);
  setLengthX(axis);
  setLengthY(axis);
  setLengthZ(std::int32_t(std::lround(0.1 * std::min(lengthX(), lengthY()))));
  VeskFaceClass* plate = CreateAndAddFace();
  for (const auto& [x, y] : {std::pair{-s, -s}, {s, -s}, {s, s}, {-s, s}, {-s, -s}})
    plate->CreateAndAddFacePoint(MakePoint3D(x, y, -kPlateThickness / 2));
  setModifySelf(modifySelfWas);
  return true;
}

bool VeskDrawingPlaneClass::UpdateFacePoints() {
  VeskCoordinateSystemClass::UpdateFacePoints();
  for (const auto& face : faceList()) {
    if (face->faceType() != fct_For3D && face->faceType() != fct_For23D) continue;
    face->ReversePointsOrder();
    if (face->dummy()) continue;
    auto* first = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    face->PastePropertiesTo(first, false);
    auto* second = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    face->PastePropertiesTo(second, false);
    first->ScalePoints(0.001);
    second->Translate(MakePoint3D(0, 0, kPlateThickness));
    second->ScalePoints(0.001);
    for (int i = 1; i < first->numberOfFacePoints(); ++i) {
      if (first->GetFacePoint(i)->dummy()) continue;
      auto* side = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      side->setFaceMaterialType(face->faceMaterialType());
      for (const VeskFacePointClass* q : {first->GetFacePoint(i + 1), first->GetFacePoint(i),
                                          second->GetFacePoint(i), second->GetFacePoint(i + 1)})
        side->CreateAndAddFacePoint(q->point());
    }
    second->ReversePointsOrder();
  }
  return true;
}

TColor VeskDrawingPlaneClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const { return kYellow; }

void VeskDrawingPlaneClass::ApplyOpenGLRotation(IVeskOpenGL& gl) {
  const SphericalType s = Point3DToSpherical(normal());
  gl.Rotate(s.B, 0, 1, 0);
  gl.Rotate(s.A, 0, 0, 1);
  gl.Rotate(90, 0, 1, 0);
}

void VeskDrawingPlaneClass::ApplyOpenGLTranslation(IVeskOpenGL& gl) {
  const TPoint3D o = origin();
  gl.Translate(o.X * 0.001, o.Y * 0.001, o.Z * 0.001);
}

void VeskDrawingPlaneClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  // The axis lengths come with the plate.
  RecalculateDrawingData();
  csData.DrawAsCoordinateSystem = true;
  VeskCoordinateSystemClass::BuildOpenGL(gl, settings);
  csData.DrawAsCoordinateSystem = false;
  VeskCoordinateSystemClass::BuildOpenGL(gl, settings);
}

// ---------------------------------------------------------------------------
// Persistence

void VeskDrawingPlaneClass::FixUp() {
  VeskCoordinateSystemClass::FixUp();
  UpdateProperties();
}

void VeskDrawingPlaneClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCoordinateSystemClass::PastePropertiesTo(target, copyName);
  auto* plane = dynamic_cast<VeskDrawingPlaneClass*>(target);
  if (!plane) return;
  if (p_PlaneNormal) {
    plane->CreatePlaneNormal();
    p_PlaneNormal->PastePropertiesTo(plane->p_PlaneNormal.get(), true);
  }
  plane->setPlanType(drawingPlaneData.PlanType);
  plane->setRatioType(drawingPlaneData.RatioType);
  plane->setPrinterName(printerName());
  plane->setPaperSize(paperSize());
  plane->setPrintToLayout(drawingPlaneData.PrintToLayout);
  plane->setPrintLandscape(drawingPlaneData.PrintLandscape);
  plane->setSaveToCAD(drawingPlaneData.SaveToCAD);
  p_STDSelection->PastePropertiesTo(plane->p_STDSelection.get(), true);
  p_PlaneSystemData->PastePropertiesTo(plane->p_PlaneSystemData.get(), true);
}

void VeskDrawingPlaneClass::SaveItObjects(VeskMemoryStream& stream) {
  if (p_PlaneNormal) p_PlaneNormal->SaveIt(stream);
  p_STDSelection->SaveIt(stream);
  p_PlaneSystemData->SaveIt(stream);
  VeskCoordinateSystemClass::SaveItObjects(stream);
}

void VeskDrawingPlaneClass::SaveIt(VeskMemoryStream& stream) {
  VeskCoordinateSystemClass::SaveIt(stream);
  WriteSaveRecord(stream, drawingPlaneData);
}

void VeskDrawingPlaneClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCoordinateSystemClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, drawingPlaneData, "VeskDrawingPlaneClass");
}

void VeskDrawingPlaneClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  child->setParent(this);
  if (child->IsA(VeskPlaneNormalClass::StaticClassInfo()))
    p_PlaneNormal.reset(static_cast<VeskPlaneNormalClass*>(child.release()));
  else if (child->IsA(VeskReportSTDSelectionCollectionClass::StaticClassInfo()))
    p_STDSelection.reset(static_cast<VeskReportSTDSelectionCollectionClass*>(child.release()));
  else if (child->IsA(VeskDrawingPlaneSystemDataClass::StaticClassInfo()))
    p_PlaneSystemData.reset(static_cast<VeskDrawingPlaneSystemDataClass*>(child.release()));
  else
    VeskCoordinateSystemClass::RestoreObject(std::move(child));
}

void VeskDrawingPlaneClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCoordinateSystemClass::SaveXMLAttributes(attributes);
  VeskDrawingPlaneSaveDataTypeFields().SaveAttributes(&drawingPlaneData, attributes);
  if (!VeskSameText(printerName(), VeskDefaultPrinterName))
    attributes.AddText(QStringLiteral("PrinterName"), printerName());
  if (!VeskSameText(paperSize(), u"A4")) attributes.AddText(QStringLiteral("PaperSize"), paperSize());
}

void VeskDrawingPlaneClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  if (p_PlaneNormal) p_PlaneNormal->SaveToXML(writer);
  p_STDSelection->SaveToXML(writer);
  p_PlaneSystemData->SaveToXML(writer);
  VeskCoordinateSystemClass::SaveXMLObjects(writer, progress);
}

void VeskDrawingPlaneClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"PrinterName"))
    drawingPlaneData.PrinterName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"PaperSize"))
    drawingPlaneData.PaperSize.Assign(DecodeXMLText(value));
  else if (!VeskDrawingPlaneSaveDataTypeFields().RestoreAttribute(&drawingPlaneData, name, value))
    VeskCoordinateSystemClass::RestoreAttribute(name, value);
}
