#pragma once
// A steel span's section built up from its library section, further
// library sections and mild-steel flats, drawn in 2D or 3D with the
// composite Ixx below. The material data is snapshot as the dialog opens:
// Cancel (the node editor's moves too) puts it back, OK checks it (the
// user may close anyway) and leaves one member step on the window's stack.
#include "VeskCellGrid.h"
#include "VeskCompSectionDataEditor.h"

class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;
class MemberSpanSteelDataClass;
class TFrameVeskOpenGLViewer;
class TVeskCompPaintBoxView;

class TFormVeskCompSteelSectionBuildUpEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSteelSectionBuildUpEditor(QWidget* parent = nullptr);
  ~TFormVeskCompSteelSectionBuildUpEditor() override;

  // Set before InitialiseData; else the current span's (or frame member's).
  MemberSpanSteelDataClass* steelData = nullptr;

  void InitialiseControls() override;
  // Section piece grid columns.
  enum SectionColumn { ColMaterial = 1, ColSize, ColGrade, ColX, ColY, ColFlip, ColRotation, SectionColumnCount };

  void ActionAddSectionExecute() { AddSection(false); }
  void ActionCopySectionExecute() { AddSection(true); }
  void ActionDeleteSectionExecute();
  void ActionAddMSFlatSteelSectionExecute() { AddFlat(false); }
  void ActionCopyMSFlatSteelSectionExecute() { AddFlat(true); }
  void ActionDeleteMSFlatSteelSectionExecute();
  void ActionEditNodeExecute();
  void MenuItemDraw2D3DClick();
  void UpdateActions();
  void Redraw();
  void FillGrids();

  TVeskCellGrid* StringGridSteelSections = nullptr;
  TVeskCellGrid* StringGridMSFlatSections = nullptr;
  QPushButton* btnAddSection = nullptr;
  QPushButton* btnCopySection = nullptr;
  QPushButton* btnDeleteSection = nullptr;
  QPushButton* btnEditNode = nullptr;
  QPushButton* btnAddFlat = nullptr;
  QPushButton* btnCopyFlat = nullptr;
  QPushButton* btnDeleteFlat = nullptr;
  QStackedWidget* PanelDrawing = nullptr;  // 2D, 3D
  TVeskCompPaintBoxView* pbCrossSection = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;  // made when first shown
  QMenu* ppmDrawing = nullptr;
  QAction* MenuItemDraw2D3D = nullptr;
  QLabel* LabelIxx = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void ActionOKExecute() override;

 private:
  void FillSectionRow(int row);
  void FillFlatRow(int row);
  void AddSection(bool copy);
  void AddFlat(bool copy);
  void ShowView();
  bool Confirm(const QString& subject);
  TVeskCellVerdict CheckSectionCell(const TVeskCellEdit& edit);
  TVeskCellVerdict CheckFlatCell(const TVeskCellEdit& edit);
};

// The section's extent with a margin, so that its edges and node circles
// are not cut at the box's border.
class TVeskPaintBox;
class VeskObjectClass;
void FitBuildUpDrawing(TVeskPaintBox& box, const VeskObjectClass& section);

bool RunCompSteelSectionBuildUpEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
