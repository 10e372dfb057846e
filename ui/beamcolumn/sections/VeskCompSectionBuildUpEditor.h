#pragma once
// What the steel and timber build-up dialogs share: the snapshot of the
// span's material data (Cancel puts it back, OK leaves one member step on
// the window's stack), the square drawing of the section in 2D or 3D by
// the settings' Draw2D (the 3D view made when first shown), its pop-up
// menu, the Ixx label and the delete question.
#include "VeskCellGrid.h"
#include "VeskCompSectionDataEditor.h"

class QAction;
class QMenu;
class QStackedWidget;
class TFrameVeskOpenGLViewer;
class TVeskCompPaintBoxView;
class TVeskPaintBox;
class VeskCommonMaterialDataClass;
class VeskObjectClass;

class TFormVeskCompSectionBuildUpEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSectionBuildUpEditor(QWidget* parent = nullptr);
  ~TFormVeskCompSectionBuildUpEditor() override;

  void InitialiseControls() override;
  void MenuItemDraw2D3DClick();
  // After every edit: the drawing refitted and the Ixx label.
  void Redraw();
  virtual void UpdateActions() = 0;

  QStackedWidget* PanelDrawing = nullptr;  // 2D, 3D
  TVeskCompPaintBoxView* pbCrossSection = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;
  QMenu* ppmDrawing = nullptr;
  QAction* MenuItemDraw2D3D = nullptr;
  QLabel* LabelIxx = nullptr;

 protected:
  // The data drawn; none leaves the dialog without actions.
  virtual VeskCommonMaterialDataClass* drawnData() const = 0;
  virtual QString IxxText() const = 0;
  void showEvent(QShowEvent* event) override;
  // The Yes/No question before a delete while the settings ask for it.
  bool Confirm(const QString& subject);
  // A grid of fixed columns, the stretch column and centred headings.
  TVeskCellGrid* MakeGrid(const QString& name, const QStringList& headings, const QList<int>& widths, int stretch);
  // The row's piece may be copied or deleted.
  static bool HoldsPiece(TVeskCellGrid* grid, int count);

 private:
  void ShowView();
};

// The section's extent with a margin, so that its edges and node circles
// are not cut at the box's border.
void FitBuildUpDrawing(TVeskPaintBox& box, const VeskObjectClass& section);
