/*
 * Holds the working parts shared by the steel and timber build-up dialogs: the opening state, the
 * two-page drawing, the grid layout and the repaint after an edit. The constructor makes the
 * drawing and the Ixx label, and a derived constructor places them through LayOut.
 * InitialiseControls records the opening state, and done puts it back for a section of no mark
 * unless the result is Accepted. ShowView chooses the page and Redraw fills the current one, so a
 * change of mode calls them in that order.
 */
#include "VeskCompSectionBuildUpEditor.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QShowEvent>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

#include "VeskColor.h"
#include "VeskCommonMaterialData.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompMaterialData.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompSteelSectionBuildUpEditor.h"
#include "VeskCompTimberSectionBuildUpEditor.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskOpenGLViewer.h"
#include "VeskOrientationOpenGL.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {
constexpr int kDrawingSide = 260;
}

TFormVeskCompSectionBuildUpEditor::TFormVeskCompSectionBuildUpEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  PanelDrawing = new QStackedWidget(PanelMain);
  PanelDrawing->setObjectName(QStringLiteral("PanelDrawing"));
  PanelDrawing->setFixedSize(kDrawingSide, kDrawingSide);
  PanelDrawing->setAutoFillBackground(true);
  pbCrossSection = new TVeskCompPaintBoxView(PanelDrawing);
  pbCrossSection->setObjectName(QStringLiteral("pbCrossSection"));
  pbCrossSection->box().setDoubleBuffer(true);
  pbCrossSection->box().setApplyMargine(true);
  // Asks for drawnData() at each paint instead of keeping a pointer, so a changed data pointer is
  // followed. The function is pure virtual here, so the constructor may store this callback but
  // must not run it.
  pbCrossSection->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (VeskCommonMaterialDataClass* d = drawnData(); d && veskSystemData())
      d->DrawTo(*box, VeskDrawSettingsFrom(veskSystemData()), nullptr, nullptr);
    box->UpdateScreen();
  };
  // Added first and so page 0, the index that ShowView and Redraw take as 2D; the 3D view becomes
  // page 1.
  PanelDrawing->addWidget(pbCrossSection);
  ppmDrawing = new QMenu(this);
  MenuItemDraw2D3D = ppmDrawing->addAction(QStringLiteral("Draw 3D"));
  MenuItemDraw2D3D->setObjectName(QStringLiteral("MenuItemDraw2D3D"));
  connect(MenuItemDraw2D3D, &QAction::triggered, this, [this] { MenuItemDraw2D3DClick(); });
  pbCrossSection->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pbCrossSection, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmDrawing->popup(pbCrossSection->mapToGlobal(p)); });
  LabelIxx = new QLabel(PanelMain);
  LabelIxx->setObjectName(QStringLiteral("LabelIxx"));
}

TFormVeskCompSectionBuildUpEditor::~TFormVeskCompSectionBuildUpEditor() = default;

void TFormVeskCompSectionBuildUpEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  p_NoMarkOpening = VeskMemoryStream();
  // A mark's material goes through the snapshot, a section of no mark into the stream. With no
  // data to save the stream stays empty, which done reads as nothing to restore.
  if (!dataOfNoMark)
    TakeSnapshot(urest_MaterialData);
  else if (VeskCommonMaterialDataClass* d = drawnData())
    d->SaveIt(p_NoMarkOpening);
  QPalette p = PanelDrawing->palette();
  p.setColor(QPalette::Window, veskSystemData() ? TColorToQColor(veskSystemData()->systemData.BackgroundColour)
                                                : QColor(Qt::white));
  PanelDrawing->setPalette(p);
  ShowView();
}

void TFormVeskCompSectionBuildUpEditor::done(int result) {
  // Restoring needs a result other than Accepted, a section of no mark, data still present and a
  // non-empty stream. It runs before the base class's done, so the section is already back when
  // exec returns.
  if (VeskCommonMaterialDataClass* d = drawnData();
      result != QDialog::Accepted && dataOfNoMark && d && p_NoMarkOpening.size() > 0) {
    p_NoMarkOpening.Seek(0);
    d->RestoreItUndoRedo(p_NoMarkOpening);
    d->SetToRedraw();
  }
  p_NoMarkOpening = VeskMemoryStream();
  TFormVeskCompSectionDataEditor::done(result);
}

void TFormVeskCompSectionBuildUpEditor::showEvent(QShowEvent* event) {
  TFormVeskCompSectionDataEditor::showEvent(event);
  if (VeskCommonMaterialDataClass* d = drawnData()) d->SetToRedraw();
  Redraw();
}

TVeskCellGrid* TFormVeskCompSectionBuildUpEditor::MakeGrid(const QString& name, const QStringList& headings,
                                                           const QList<int>& widths, int stretch) {
  auto* g = new TVeskCellGrid(PanelMain);
  g->setObjectName(name);
  g->SetColumns(int(headings.size()));
  for (int c = 0; c < headings.size(); ++c) {
    g->SetHeading(c, headings[c]);
    // The stretch column's width is skipped, so callers pass 0 as its place holder and the other
    // widths keep their column index.
    if (c != stretch && c < widths.size()) g->SetColumnWidthPx(c, widths[c]);
  }
  g->SetStretchColumn(stretch);
  // UpdateActions uses buttons that the steel dialog creates after its grids, so no current cell
  // may be set until they exist.
  connect(g, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  return g;
}

QPushButton* TFormVeskCompSectionBuildUpEditor::Button(const QString& caption) {
  auto* b = new QPushButton(caption, PanelMain);
  // Push buttons in a QDialog are auto-default, so Enter could otherwise press this one while a
  // cell value is being entered.
  b->setAutoDefault(false);
  return b;
}

QGridLayout* TFormVeskCompSectionBuildUpEditor::LayOut(const QString& upperCaption, TVeskCellGrid* upper,
                                                       const QList<QPushButton*>& upperButtons, TVeskCellGrid* lower,
                                                       const QList<QPushButton*>& lowerButtons) {
  // Becomes PanelMain's layout, and a widget takes just one, so a dialog calls this once.
  auto* main = new QGridLayout(PanelMain);
  auto buttonRow = [](const QList<QPushButton*>& buttons) {
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons) row->addWidget(b);
    row->addStretch();
    return row;
  };
  main->addWidget(new QLabel(upperCaption, PanelMain), 0, 0, 1, 2);
  upper->setMinimumSize(820, 130);
  main->addWidget(upper, 1, 0, 1, 2);
  main->addLayout(buttonRow(upperButtons), 2, 0, 1, 2);
  main->addWidget(new QLabel(QStringLiteral("Non-standard Rectangular Sections"), PanelMain), 3, 0);
  lower->setMinimumSize(560, 220);
  main->addWidget(lower, 4, 0);
  main->addLayout(buttonRow(lowerButtons), 5, 0);
  // Spans rows 3 to 5 of column 1, beside the lower caption, grid and buttons.
  main->addWidget(PanelDrawing, 3, 1, 3, 1);
  auto* ixx = new QHBoxLayout;
  ixx->addWidget(new QLabel(QStringLiteral("Composite Section Ixx : "), PanelMain));
  ixx->addWidget(LabelIxx);
  ixx->addStretch();
  main->addLayout(ixx, 6, 0, 1, 2);
  // Set on the dialog's own layout, not on main: the window keeps to its size hint and can't be
  // resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  return main;
}

bool TFormVeskCompSectionBuildUpEditor::HoldsPiece(TVeskCellGrid* g, int count) {
  const int row = g->currentRow();
  // With count 2, rows 0 and 1 pass; no current row gives -1 and fails.
  return row >= 0 && row < count && !g->IsPlaceholderRow(row);
}

bool TFormVeskCompSectionBuildUpEditor::Confirm(const QString& subject) {
  // Without settings, or with the question switched off, the delete goes ahead unasked.
  if (!veskSystemData() || !veskSystemData()->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(subject), VeskMsgDlgType::mtConfirmation,
                             mbYes | mbNo, helpKeyword) == mrYes;
}

void TFormVeskCompSectionBuildUpEditor::ShowView() {
  // Missing settings count as 2D, so no OpenGL view is made for them.
  const bool twoD = !veskSystemData() || veskSystemData()->systemData.Draw2D;
  if (!twoD && !OpenGL3DView) {
    OpenGL3DView = new TFrameVeskOpenGLViewer(PanelDrawing);
    OpenGL3DView->setObjectName(QStringLiteral("OpenGL3DView"));
    OpenGL3DView->setCameraMoveType(mSpin);
    OpenGL3DView->setListedOpenGLModes(0);
    for (QWidget* tools : {OpenGL3DView->PanelSavePicture(), OpenGL3DView->PanelModel(),
                           static_cast<QWidget*>(OpenGL3DView->FrameOpenGLToolBar())})
      if (tools) tools->hide();
    OpenGL3DView->setVeskSystemData(veskSystemData());
    // The 3D view gets the same menu, which is the way back to 2D.
    OpenGL3DView->SetOpenGLPopUpMenu(ppmDrawing);
    PanelDrawing->addWidget(OpenGL3DView);
  }
  PanelDrawing->setCurrentIndex(twoD ? 0 : 1);
  MenuItemDraw2D3D->setText(twoD ? QStringLiteral("Draw 3D") : QStringLiteral("Draw 2D"));
}

void TFormVeskCompSectionBuildUpEditor::MenuItemDraw2D3DClick() {
  if (!veskSystemData()) return;
  // The choice stays after the dialog.
  veskSystemData()->systemData.Draw2D = !veskSystemData()->systemData.Draw2D;
  ShowView();
  Redraw();
}

void TFormVeskCompSectionBuildUpEditor::Redraw() {
  // Set before the data check, so the label is renewed even when there is nothing to draw.
  LabelIxx->setText(IxxText());
  VeskCommonMaterialDataClass* d = drawnData();
  if (!d) return;
  if (PanelDrawing->currentIndex() == 0) {
    // Refreshed before the fit, which reads the section's bounding rectangle.
    d->RefreshData();
    FitBuildUpDrawing(pbCrossSection->box(), *d);
    pbCrossSection->update();
  } else if (OpenGL3DView) {
    d->ResetOpenGL();
    OpenGL3DView->setDrawingObject(d);
    OpenGL3DView->Refresh3DView(true);
  }
}

void FitBuildUpDrawing(TVeskPaintBox& box, const VeskObjectClass& section) {
  TVeskRectF r = section.boundingRect();
  const float w = r.Right - r.Left, h = std::abs(r.Top - r.Bottom);
  // Written as a negated comparison so that NaN is turned away too; the box then keeps its former
  // world rectangle.
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
  // The sign of up follows the direction of the vertical axis, so the margin grows the rectangle
  // either way. A section 200 wide and 100 high gets m = 12: Top 100 and Bottom 0 become 112 and
  // -12, while Top 0 and Bottom 100 become -12 and 112.
  const float m = 0.06f * std::max(w, h), up = r.Top >= r.Bottom ? m : -m;
  r.Left -= m;
  r.Right += m;
  r.Top += up;
  r.Bottom -= up;
  box.setVAlignement(va_Center);
  box.setHAlignement(ha_Center);
  box.setWorldRect(r);
}

bool RunCompSectionBuildUpEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                     VeskSystemDataClass* settings, VeskCompMaterialDataClass* material) {
  if (!material) return false;
  auto run = [&](TFormVeskCompSectionBuildUpEditor& dialog) {
    dialog.dataOfNoMark = true;
    dialog.InitialiseData(job, model, settings);
    return dialog.exec() == QDialog::Accepted;
  };
  if (material->spanMaterialType() == smt_Steel && material->steelData()) {
    TFormVeskCompSteelSectionBuildUpEditor dialog(owner);
    // Set before run, or InitialiseControls would take the current target's data instead of this
    // material's.
    dialog.steelData = material->steelData();
    return run(dialog);
  }
  if (material->spanMaterialType() == smt_Timber && material->timberData()) {
    TFormVeskCompTimberSectionBuildUpEditor dialog(owner);
    dialog.timberData = material->timberData();
    return run(dialog);
  }
  return false;
}
