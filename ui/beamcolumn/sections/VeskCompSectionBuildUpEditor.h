#pragma once
// What the steel and timber build-up dialogs share: the snapshot of the
// span's material data (Cancel puts it back, OK leaves one member step on
// the window's stack), the square drawing of the section in 2D or 3D by
// the settings' Draw2D (the 3D view made when first shown), its pop-up
// menu, the Ixx label and the delete question.
#include "VeskCellGrid.h"
#include "VeskCompBuildUpRules.h"
#include "VeskCompSectionDataEditor.h"
#include "VeskStream.h"

class QAction;
class QGridLayout;
class QPushButton;
class QMenu;
class QStackedWidget;
class TFrameVeskOpenGLViewer;
class TVeskCompPaintBoxView;
class TVeskPaintBox;
class VeskCommonMaterialDataClass;
class VeskCompMaterialDataClass;
class VeskObjectClass;
class VeskSystemDataClass;

class TFormVeskCompSectionBuildUpEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSectionBuildUpEditor(QWidget* parent = nullptr);
  ~TFormVeskCompSectionBuildUpEditor() override;

  // Set with the data, before InitialiseData, for a section that is no
  // mark's (a framing plan's library material): the dialog then takes and
  // puts back that section itself, and leaves the current mark and the
  // module window's stack alone.
  bool dataOfNoMark = false;

  void InitialiseControls() override;
  void done(int result) override;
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
  // A push button that is never the default one.
  QPushButton* Button(const QString& caption);
  // Top to bottom: the upper caption, grid and buttons; "Non-standard
  // Rectangular Sections", the lower grid and buttons with the drawing
  // beside them; the Ixx label. Returns the layout for what a dialog adds.
  QGridLayout* LayOut(const QString& upperCaption, TVeskCellGrid* upper, const QList<QPushButton*>& upperButtons,
                      TVeskCellGrid* lower, const QList<QPushButton*>& lowerButtons);
  // The row's piece may be copied or deleted.
  static bool HoldsPiece(TVeskCellGrid* grid, int count);

  // A flat (or timber rectangle) row: its typed cells and what follows.
  template <class Piece>
  static void ShowFlatRow(TVeskCellGrid* g, int row, const Piece& piece) {
    using BR = VeskCompBuildUpRules;
    for (int c = BR::FlatName; c <= BR::FlatE; ++c) g->SetTextCell(row, c, BR::FlatCellText(piece, c));
    for (int c : {int(BR::FlatCSA), int(BR::FlatIxx)}) g->SetReadOnlyCell(row, c, BR::FlatCellText(piece, c));
  }
  template <class Data, class Piece>
  TVeskCellVerdict TypeFlat(Data* data, Piece* piece, TVeskCellGrid* g, const TVeskCellEdit& e) {
    if (!data || !piece) return TVeskCellVerdict::Refuse();
    const QString refused = VeskCompBuildUpRules::SetFlatCell(*data, *piece, e.Column, e.Text);
    if (!refused.isEmpty()) return TVeskCellVerdict::Refuse(refused.trimmed());
    ShowFlatRow(g, e.Row, *piece);
    Redraw();
    return TVeskCellVerdict::Accept();
  }
  // A section piece's place (X, Y and the rotation) or flip; false for the
  // piece's library columns.
  template <class Piece>
  static bool PlacePiece(Piece& piece, const TVeskCellEdit& e, int xColumn, int flipColumn, int rotationColumn,
                         TVeskCellVerdict& verdict) {
    using P = VeskCompBuildUpRules::Placement;
    verdict = TVeskCellVerdict::Accept();
    if (e.Column == flipColumn) {
      piece.setFlip(e.Checked);
      return true;
    }
    if (e.Column != xColumn && e.Column != xColumn + 1 && e.Column != rotationColumn) return false;
    const P what = e.Column == xColumn ? P::X : e.Column == xColumn + 1 ? P::Y : P::Rotation;
    if (const QString refused = VeskCompBuildUpRules::SetPlacement(piece, what, e.Text); !refused.isEmpty())
      verdict = TVeskCellVerdict::Refuse(refused);
    return true;
  }

 private:
  void ShowView();
  VeskMemoryStream p_NoMarkOpening;  // the section as opened, for dataOfNoMark
};

// The section's extent with a margin, so that its edges and node circles
// are not cut at the box's border.
void FitBuildUpDrawing(TVeskPaintBox& box, const VeskObjectClass& section);

// The steel or timber build-up dialog over owner on a material that is no
// mark's: true on OK, which leaves the section built up; Cancel puts it
// back. A material of neither kind opens nothing.
bool RunCompSectionBuildUpEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                     VeskSystemDataClass* settings, VeskCompMaterialDataClass* material);
