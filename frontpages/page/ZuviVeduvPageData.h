#pragma once
// Everything about a front page's sheet that is not an item: paper,
// orientation, margins, framing flags, grid, the item tree with its active
// layer, the selection and the page-to-screen geometry.
#include <functional>
#include <memory>
#include <vector>

#include "VeskFixedText.h"
#include "VeskGeometryTypes.h"
#include "VeskMaths.h"
#include "VeskObject.h"
#include "ZuviVeduvMatrix32.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvSceneRectangle.h"

class QTimer;
class ZEZReader;
class ZuviVeduvDeviceContextClass;
class ZuviVeduvPageImageClass;
class ZuviVeduvPageTableDataSourceClass;

#pragma pack(push, 4)
struct ZuviVeduvPageDataSaveDataType {
  std::int32_t recordSize = 0;
  bool DrawBorder = false;
  bool DrawPrintingBorder = false;
  bool ShowFieldNames = true;
  bool SnapToGrid = false;
  bool ShowPrintableArea = false;
  bool UseAsBorder = false;
  bool ApplyAsBorder = false;
  TPoint GridSize{10, 10};
  VeskFixedText<128> PrinterName{QStringLiteral("Default Printer")};
  VeskFixedText<40> PaperSize{QStringLiteral("A4")};
  std::int32_t PrinterPageWidth = 2100;   // tenths of a millimetre, portrait
  std::int32_t PrinterPageHeight = 2970;
  std::int32_t PageMarginLeft = 20;       // millimetres
  std::int32_t PageMarginRight = 5;
  std::int32_t PageMarginTop = 5;
  std::int32_t PageMarginBottom = 5;
  bool PagePortrait = true;
  bool ShowPageCount = false;
  std::int32_t NewPageWidth = 0, NewPageHeight = 0;
  std::int32_t DrawingPageWidth = 0, DrawingPageHeight = 0;
  bool EvenPage = false;
  bool Recalculate = true;
  bool PrintToScreen = true;
  bool PrintPreview = false;
  std::int32_t PageMarginLeftDPI = 0, PageMarginRightDPI = 0, PageMarginTopDPI = 0, PageMarginBottomDPI = 0;
  std::int32_t PrintableAreaLeft = 0, PrintableAreaRight = 0, PrintableAreaTop = 0, PrintableAreaBottom = 0;
  std::int32_t RowCount = 0, ColumnCount = 0, RowHeight = 0, ColumnWidth = 0;
};
#pragma pack(pop)

// Millimetres to whole points, halves to even.
int MillimetresToWholePoints(double mm);

class ZuviVeduvPageDataClass : public VeskObjectClass, public IZuviVeduvPageContext, public IZuviVeduvBorderPage {
  VESK_CLASS(ZuviVeduvPageDataClass)
 public:
  explicit ZuviVeduvPageDataClass(VeskObjectClass* parent);
  ~ZuviVeduvPageDataClass() override;

  void Reset();
  // Reads an old binary page layout; a version above 3 is refused.
  void Read(ZEZReader& reader);

  ZuviVeduvPageGroupClass* rootItem() const { return p_RootItem.get(); }
  ZuviVeduvPageLayerClass* activeLayer() const { return p_ActiveLayer; }
  QObject* owner() const { return p_Owner; }
  void Setowner(QObject* value);

  // Selection, in the order of selecting.
  void AddSelectedItem(ZuviVeduvPageItemClass* item);
  ZuviVeduvPageItemClass* RemoveSelectedItem(ZuviVeduvPageItemClass* item);
  bool IsItemSelected(const ZuviVeduvPageItemClass* item) const;
  void ClearSelectedItems();
  ZuviVeduvPageItemClass* GetSelectedItem(int i) const;
  int numberOfSelectedItems() const { return int(p_Selected.size()); }
  void DeleteSelectedItems();
  void GroupSelected();
  void UngroupSelected();
  bool HasSelectedGroup() const;

  // Distance to the nearest handle or item of the active layer; -1 and no
  // item when there is nothing to look at.
  double FindClosestHandle(ZuviVeduvPageItemClass*& item, ZuviVeduvPageItemHandleClass*& handle,
                           const TPointF& position) const;
  double FindClosestItem(ZuviVeduvPageItemClass*& item, const TPointF& position) const;
  TPointF Snap(const TPointF& point) const;

  void TransformToPageScreen(double& x, double& y) const;
  void TransformScreenToPage(double& x, double& y) const;
  const ZuviVeduvMatrix32Class& pageToScreen() const { return *p_Transform; }
  void SetScreenDpi(double x, double y);
  TPoint screenDpi() const { return p_ScreenDpi; }

  double zoom() const { return p_Zoom; }
  void ZoomByFactor(double factor);
  void ZoomInByFactor();
  void ZoomOutByFactor();
  void ZoomRestore();
  void StartDynamicZoomIn();
  void StartDynamicZoomOut();
  void StopDynamicZoom();
  void OnTimedZoom();
  bool dynamicZoomRunning() const;

  // The sheet on screen: the transform is multiplied in, then paper,
  // margins, shadow and, when asked, the printable area are drawn.
  void UpdateDC(ZuviVeduvDeviceContextClass& dc);
  // The items as printed: field names and the printable area hidden. A
  // table grown past its box pushes what is below it, onto further sheets
  // when it passes the foot of the drawing area; sheet counts from 0.
  void PrintTo(ZuviVeduvDeviceContextClass& dc, int sheet = 0);
  // The sheets the page prints on, at least 1.
  int PrintSheetCount();
  void Invalidate();
  void ResetMargines() { pageData.Recalculate = true; }
  void ResetMode();
  void ResetMouseDown();
  void EditProperties();

  // The printing path tells where the printer's printable area starts, in
  // device pixels at the printer's resolution; cleared when printing ends.
  void SetPrinterOffset(double pixelsX, double pixelsY, double dpiX, double dpiY);
  void ClearPrinterOffset();

  // Data sources of the front model, not owned.
  void SetDataSources(const QList<ZuviVeduvPageTableDataSourceClass*>& sources);
  ZuviVeduvPageTableDataSourceClass* GetReportSource(const QString& name) const override;
  void UpdateReportSources();
  void UpdateDataSources();
  void UpdateSelectedReportItem(ZuviVeduvPageTableDataSourceClass* source);
  void ClearImages();
  void FixUpImages();
  // Why each of the page's documents (a drawing, a PDF page) gave no
  // picture when last loaded, each once, naming its file.
  QStringList PictureRefusals() const;
  // The page's picture items, in the order of its item tree.
  std::vector<ZuviVeduvPageImageClass*> Pictures() const;

  // Geometry.
  int pageWidth() const { return RoundToInt32(pageData.PrinterPageWidth / 10.0); }
  int pageHeight() const { return RoundToInt32(pageData.PrinterPageHeight / 10.0); }
  int actualPageWidth() const { return pageData.PagePortrait ? pageWidth() : pageHeight(); }
  int actualPageHeight() const { return pageData.PagePortrait ? pageHeight() : pageWidth(); }
  int pageWidthDPI() const { return MillimetresToWholePoints(actualPageWidth()); }
  int pageHeightDPI() const { return MillimetresToWholePoints(actualPageHeight()); }
  int pageMarginLeftDPI();
  int pageMarginRightDPI();
  int pageMarginTopDPI();
  int pageMarginBottomDPI();
  int drawingPageWidth() { return pageWidthDPI() - pageMarginLeftDPI() - pageMarginRightDPI(); }
  int drawingPageHeight() { return pageHeightDPI() - pageMarginTopDPI() - pageMarginBottomDPI(); }
  // Millimetres inside the plain margins.
  TRect workingArea() const;
  // The working-area rectangle's extent in millimetres from the margin corner.
  TRect userWorkingArea();
  int newPageWidth() const { return pageData.NewPageWidth; }
  int newPageHeight() const { return pageData.NewPageHeight; }
  static constexpr double handleSize() { return 6.0; }
  static constexpr double canvasBorder() { return 72.0 / 2.54; }   // 1 cm
  static constexpr double shadowWidth() { return 72.0 / 5.08; }    // 5 mm

  // Flags and values; every setter marks the page modified only on change.
  bool showFieldNames() const override { return !pageData.PrintPreview && pageData.ShowFieldNames; }
  bool showPrintableArea() const { return !pageData.PrintPreview && pageData.ShowPrintableArea; }
  bool ShowsBorderOutline() const override { return pageData.UseAsBorder && showFieldNames(); }
  ZuviVeduvPageVariableClass* rootVariable() const override;
  double rowHeight() const override;
  double columnWidth() const override;
  int rowCount() const override;
  int columnCount() const override;
  void setDrawBorder(bool v) { SetFlag(pageData.DrawBorder, v); }
  void setDrawPrintingBorder(bool v) { SetFlag(pageData.DrawPrintingBorder, v); }
  void setUseAsBorder(bool v) { SetFlag(pageData.UseAsBorder, v); }
  void setApplyAsBorder(bool v) { SetFlag(pageData.ApplyAsBorder, v); }
  void setSnapToGrid(bool v) { SetFlag(pageData.SnapToGrid, v); }
  void setShowPageCount(bool v) { SetFlag(pageData.ShowPageCount, v); }
  void setShowPrintableArea(bool v) { SetFlag(pageData.ShowPrintableArea, v); }
  void setShowFieldNames(bool v);
  void setEvenPage(bool v);
  void setPrinterPageWidth(int v);
  void setPrinterPageHeight(int v);
  void setPagePortrait(bool v);
  void setPageMarginLeft(int v) { SetMargin(pageData.PageMarginLeft, v); }
  void setPageMarginRight(int v) { SetMargin(pageData.PageMarginRight, v); }
  void setPageMarginTop(int v) { SetMargin(pageData.PageMarginTop, v); }
  void setPageMarginBottom(int v) { SetMargin(pageData.PageMarginBottom, v); }
  void setPrinterName(const QString& v);
  void setPaperSize(const QString& v);
  void setPrintPreview(bool v);
  void setPrintToScreen(bool v);
  void setPrintableArea(int left, int top, int right, int bottom);
  void setTableDefaults(int rows, int columns, int rowHeight, int columnWidth);

  // Events the edit box and the page set.
  std::function<void()> onInvalidate, onUpdateSize, onEditProperties, onResetMouseDown, onResetMode;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvPageDataSaveDataType pageData;

 private:
  class PrintView;
  QList<const ZuviVeduvSceneNodeClass*> FixedNodes() const;
  void SetFlag(bool& field, bool value);
  void SetMargin(std::int32_t& field, int value);
  template <class T>
  void SetPaper(T& field, T value);
  void UpdateMargins();
  void RebuildTransform();
  void UpdateScreenExtent();
  void RefreshItems();
  static bool IsWorkingArea(const ZuviVeduvPageItemClass* item);

  std::unique_ptr<ZuviVeduvPageGroupClass> p_RootItem;
  ZuviVeduvPageLayerClass* p_ActiveLayer = nullptr;
  QObject* p_Owner = nullptr;
  QList<ZuviVeduvPageItemClass*> p_Selected;
  QList<ZuviVeduvPageTableDataSourceClass*> p_DataSources;
  std::unique_ptr<ZuviVeduvMatrix32Class> p_Transform;
  TPoint p_ScreenDpi{96, 96};
  double p_Zoom = 1.0;
  int p_PendingZoom = 0;  // +1 in, -1 out, 0 none
  std::unique_ptr<QTimer> p_ZoomTimer;
  bool p_HasPrinterOffset = false;
  TPoint p_PrinterOffsetMM{0, 0};
};
