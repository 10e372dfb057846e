#pragma once
// Drawing planes: named views of the 3D model (a floor plan, one of three
// elevations or a plane of the user's choosing) with everything needed to
// print or export the view: scale, printer and paper, orientation, the CAD
// file, the report selection and the plan's display options. A drawing plane
// is a coordinate system whose normal and axes follow from its plan type;
// nodes and spans draw onto it through its local coordinates. In the 3D view
// it is a thin translucent yellow plate with its axes.
#include <QString>
#include <functional>
#include <memory>

#include "VeskCoordinateSystem.h"
#include "VeskFieldTable.h"

class QObject;
class VeskSystemDataClass;

class VeskDrawingPlaneSystemDataClass;
class VeskLineClass;
class VeskPrinterClass;
class VeskReportSTDSelectionCollectionClass;

enum DrawingPlaneTypeSet : std::uint8_t {
  dpt_FloorPlane,
  dpt_XYPlane,
  dpt_XZPlane,
  dpt_YZPlane,
  dpt_UserDefined,
  dpt_UserDefinedItem,
};
std::span<const char* const> VeskEnumNames(DrawingPlaneTypeSet);

// Drawing scales 1:N; rt_ToFit fits the drawing to the page.
enum RatioTypeSet : std::uint8_t { rt_ToFit, rt_500, rt_250, rt_200, rt_150, rt_100, rt_75, rt_50, rt_25, rt_20 };
std::span<const char* const> VeskEnumNames(RatioTypeSet);
// The drawing scale of a ratio (1 for to fit), as a fraction: 1/100 for rt_100.
double VeskRatioValue(RatioTypeSet ratio);

inline const QString VeskDefaultPrinterName = QStringLiteral("Default Printer");

// PrinterName and PaperSize are written only when they differ from their
// defaults ignoring case, after the rest.
#define VESK_FIELDS_VeskDrawingPlane(X)                                                       \
  X(DrawingPlaneTypeSet, PlanType, dpt_FloorPlane, "PlanType", Always)                        \
  X(RatioTypeSet, RatioType, rt_ToFit, "RatioType", Always)                                   \
  X(str128, PrinterName, str128(VeskDefaultPrinterName), "PrinterName", Never)                \
  X(str40, PaperSize, str40(QStringLiteral("A4")), "PaperSize", Never)                        \
  X(bool, PrintToLayout, true, "PrintToLayout", Always)                                       \
  X(bool, PrintLandscape, false, "PrintLandscape", Always)                                    \
  X(bool, CurrPrintToLayout, false, "CurrPrintToLayout", Never)                               \
  X(bool, SaveToCAD, true, "SaveToCAD", Always)                                               \
  X(str80, CADFileName, {}, "CADFileName", Always)
VESK_RECORD(VeskDrawingPlaneSaveDataType, VESK_FIELDS_VeskDrawingPlane)

// What printing a plane sets up: the printer's device mode and the page size
// of the print run.
struct TVeskPlanePrintSetup {
  std::int16_t Orientation = 1;        // 1 portrait, 2 landscape
  bool HasPaperSizeField = false;      // given: the device mode has a paper size
  std::int16_t PaperSize = 0;          // 0: user-defined
  std::int32_t PaperWidth = 0;         // tenths of a millimetre
  std::int32_t PaperLength = 0;
  bool PaperDimensionsSet = false;     // width and length marked present
  std::int32_t PrinterPageHeight = 0;  // millimetres
  std::int32_t PrinterPageWidth = 0;
  bool PrintPortrait = true;
};

// The print setup of a layout on the paper of that name of the printer entry
// (A4 without one): orientation, paper size in tenths of a millimetre and the
// page in millimetres. Drawing planes and bracing floors print through it.
void VeskFillPlanePrintSetup(const VeskPrinterClass* printerEntry, const QString& paperSize, bool landscape,
                             TVeskPlanePrintSetup& setup);
// Whether the layout's printer (the default printer when none is named) can
// print it; message says why not, notFound naming the printer of the layout.
bool VeskValidateLayoutPrinter(const QString& printerName, const std::function<bool(const QString&)>& isPrinterValid,
                               bool defaultPrinterValid, const QString& notFound, QString& message);
// The check as printing runs it: the printer (blank: the default printer) is
// made current through selectPrinter, and a failure is shown as an error
// message over owner before false is returned.
bool VeskValidateLayoutPrinter(QObject* owner, const VeskSystemDataClass& sysData, const QString& printerName,
                               const std::function<void(const QString& printerName)>& selectPrinter,
                               const std::function<bool(const QString&)>& isPrinterValid, const QString& notFound);

class VeskDrawingPlaneClass : public VeskCoordinateSystemClass {
  VESK_CLASS(VeskDrawingPlaneClass)
 public:
  explicit VeskDrawingPlaneClass(VeskObjectClass* parent);
  ~VeskDrawingPlaneClass() override;
  // A floor plan, scaled to fit, with its axes set.
  static std::unique_ptr<VeskDrawingPlaneClass> CreatePlane(VeskObjectClass* parent);
  void CreatePlaneNormal();

  // ---- properties ----
  DrawingPlaneTypeSet planType() const { return drawingPlaneData.PlanType; }
  // A user-defined type gets a plane normal; the axes follow the type.
  void setPlanType(DrawingPlaneTypeSet value);
  RatioTypeSet ratioType() const { return drawingPlaneData.RatioType; }
  void setRatioType(RatioTypeSet value);
  // 1/N for a scale of 1:N, 1 to fit.
  double ratioValue() const;
  QString printerName() const { return drawingPlaneData.PrinterName.ToString(); }
  void setPrinterName(const QString& value);
  QString paperSize() const { return drawingPlaneData.PaperSize.ToString(); }
  void setPaperSize(const QString& value);
  bool printToLayout() const { return drawingPlaneData.PrintToLayout; }
  void setPrintToLayout(bool value);
  bool printLandscape() const { return drawingPlaneData.PrintLandscape; }
  void setPrintLandscape(bool value);
  bool currPrintToLayout() const { return drawingPlaneData.CurrPrintToLayout; }
  void setCurrPrintToLayout(bool value) { drawingPlaneData.CurrPrintToLayout = value; }
  bool saveToCAD() const { return drawingPlaneData.SaveToCAD; }
  void setSaveToCAD(bool value);
  // The plane's name while no CAD file name is given.
  QString CADFileName() const;
  void setCADFileName(const QString& value);
  VeskPlaneNormalClass* planeNormal() const { return p_PlaneNormal.get(); }
  VeskReportSTDSelectionCollectionClass* STDSelection() const { return p_STDSelection.get(); }
  VeskDrawingPlaneSystemDataClass* planeSystemData() const { return p_PlaneSystemData.get(); }
  // The model extent the plane must show, metres; set by the plan's owner.
  TVeskVolumeF volume() const { return p_Volume; }
  void setVolume(const TVeskVolumeF& value) { p_Volume = value; }
  // Millimetres; computed with the plate.
  TPoint3D drawingOffset() const { return p_DrawingOffset; }

  // ---- geometry ----
  // The normal and Y axis alignment of the plan type.
  void UpdateProperties();
  // Normal . (the global point of local (1, 1)).
  double equationResidual();
  // Where this plane meets another; none for parallel planes.
  std::unique_ptr<VeskLineClass> GetIntersectionLine(VeskDrawingPlaneClass& plane);
  // The unit direction at the angle in this plane, measured from -X of a
  // plane through the Y alignment.
  TPoint3D RotateNormal(double angle);

  // ---- printing ----
  bool usesDefaultPrinter() const;
  // Fills the device mode and page size from the paper of the given printer
  // entry (for the default printer, the current printer's); A4 without one.
  void SetPrinterPaperProperties(const VeskPrinterClass* printerEntry, TVeskPlanePrintSetup& setup) const;
  // Whether the plane's printer, or the default printer when none is named,
  // can print it; message says why not.
  bool ValidatePrinterConnectionOnly(const std::function<bool(const QString&)>& isPlanPrinterValid,
                                     bool defaultPrinterValid, QString& message) const;
  // The check as printing runs it: the plane's printer (blank: the default
  // printer) is made current through selectPrinter, and a failure is shown
  // as an error message over owner before false is returned.
  bool ValidatePrinterConnectionOnly(QObject* owner, const VeskSystemDataClass& sysData,
                                     const std::function<void(const QString& printerName)>& selectPrinter,
                                     const std::function<bool(const QString&)>& isPlanPrinterValid) const;

  // ---- drawing ----
  bool UpdateDrawingPoints() override;
  bool UpdateFacePoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void ApplyOpenGLRotation(IVeskOpenGL& gl) override;
  void ApplyOpenGLTranslation(IVeskOpenGL& gl) override;
  // The axes, then the plate.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  // ---- persistence ----
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskDrawingPlaneSaveDataType drawingPlaneData;

 private:
  std::unique_ptr<VeskPlaneNormalClass> p_PlaneNormal;
  std::unique_ptr<VeskReportSTDSelectionCollectionClass> p_STDSelection;
  std::unique_ptr<VeskDrawingPlaneSystemDataClass> p_PlaneSystemData;
  TVeskVolumeF p_Volume{0, 2, 0, 2, 0, -0.2f};
  TPoint3D p_DrawingOffset;
};

using VeskDrawingPlaneListClass = VeskOwningList<VeskDrawingPlaneClass>;
