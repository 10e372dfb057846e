#pragma once
// "Import from CAD editor": a DXF drawing shown layer by layer, its lines
// and polylines picked one by one or by an area (or by colour), and on OK
// the picked segments, in millimetres, become the plan's import buffer. A
// file that cannot be read is told with its name and reason and the drawing
// shown stays. Nothing in the plan changes before OK, nor on Cancel.
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

#include <memory>
#include <vector>

#include "VeskBaseEditor.h"
#include "VeskCADImportRules.h"

class QAction;
class QPrinter;
class VeskBracingModelClass;
class TFormVeskBracingImportFromCADCanvas;

class TFormVeskBracingImportFromCADEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingImportFromCADEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingImportFromCADEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  // The drawing shown; the settings' last CAD file when the opener gives it.
  QString fileName() const { return p_FileName; }
  void setFileName(const QString& name) { p_FileName = name; }

  // Reads the file and shows it; false, told, with the previous drawing
  // kept, for a file that cannot be read.
  bool LoadDrawing(const QString& fileName);
  bool hasDrawing() const { return p_Image != nullptr; }
  const TVeskCADDrawing* drawing() const { return p_Image ? &p_Image->drawing() : nullptr; }
  double millimetresPerUnit() const { return p_MmPerUnit; }
  const std::vector<const TVeskCADEntity*>& picked() const { return p_Picked; }
  const TCADImportView& view() const { return p_View; }
  // A click at a window point: in pick mode the entity there (added with
  // Shift), in area mode the corner of an area that a second click ends.
  void ClickAt(const QPointF& screen, bool shift);
  void PickInArea(const QRectF& world);
  void SetLayerShown(int row, bool shown);
  void FitView();
  // The shown layers to the printer the print dialog gave: fitted to the
  // page, or at 1:1 from its top left corner; false when nothing printed.
  bool PrintTo(QPrinter& printer, bool oneToOne);

  QListWidget* lbLayers = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QToolBar* tbEdit = nullptr;
  TFormVeskBracingImportFromCADCanvas* PanelDraw = nullptr;
  QAction* ActionOpen = nullptr;
  QAction* ActionPrint = nullptr;
  QAction* ActionPrint1 = nullptr;
  // The layers in a small window of their own, over the same layers.
  QAction* ActionLayers = nullptr;
  QListWidget* layersWindowList() const { return p_LayersList; }
  QAction* ActionZoomIn = nullptr;
  QAction* ActionZoomOut = nullptr;
  QAction* ActionZoomReal = nullptr;
  QAction* ActionZoomPrevious = nullptr;
  QAction* ActionZoomRestore = nullptr;
  QAction* ActionDrawAllColor = nullptr;
  QAction* ActionBlackWhite = nullptr;
  QAction* ActionWhiteBackground = nullptr;
  QAction* ActionBlackBackground = nullptr;
  QAction* ActionSelect = nullptr;
  QAction* ActionSelectInArea = nullptr;
  QAction* ActionSelectSameColorSpans = nullptr;
  QAction* ActionSelectSameColorSpansForLayer = nullptr;

  void InitialiseControls() override;
  // What the canvas draws with.
  TVeskCADRenderOptions renderOptions() const { return p_Options; }
  QColor background() const;

 protected:
  void ActionOKExecute() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillLayers();
  void ShowLayersWindow();
  // Both layer lists ticked as the layers are shown.
  void SyncLayerLists();
  void UpdateActions();
  void Tell(const QString& message);
  void SelectSameColour(bool sameLayer);
  void RunPrint(bool oneToOne);

  VeskBracingModelClass* p_Model = nullptr;
  QString p_FileName;
  std::unique_ptr<TVeskCADImage> p_Image;
  double p_MmPerUnit = 1;
  std::vector<const TVeskCADEntity*> p_Picked;
  TCADImportView p_View;
  std::vector<TCADImportView> p_Previous;
  bool p_AreaMode = false;
  bool p_AreaStarted = false;
  QPointF p_AreaCorner;
  TVeskCADRenderOptions p_Options;
  bool p_BlackBackground = false;
  QDialog* p_LayersWindow = nullptr;
  QListWidget* p_LayersList = nullptr;
  friend class TFormVeskBracingImportFromCADCanvas;
};
