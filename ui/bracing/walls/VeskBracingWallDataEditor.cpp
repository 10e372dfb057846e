/*
 * Builds and runs the dialog for editing one wall, or several selected walls at once: its
 * elevation and 3D view, the grids of panels, openings and studs, and the wall's own properties.
 * Edits go straight into the live wall; the change handlers then recheck it, recalculate its
 * floors and redraw where the change calls for it. InitialiseControls therefore records the state
 * first, and done puts it back unless the dialog was accepted. The model and the settings must be
 * set before InitialiseControls runs. While the controls are being filled, p_Filling stops their
 * handlers from treating the values as user edits.
 */
#include "VeskBracingWallDataEditor.h"

#include <QEvent>
#include <QGuiApplication>

#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingFastener.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdgeEditor.h"
#include "VeskBracingFastenerEditor.h"
#include "VeskBracingFastenerLabelEditor.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingVoidDetailsEditor.h"
#include "VeskBracingVoid.h"
#include "VeskBracingVoidEditor.h"
#include "VeskBracingWallHeight.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallEditors.h"
#include "VeskBracingWallStudsGrid.h"
#include "VeskBracingWallViewOptionsEditor.h"
#include "VeskBracingWallVoidGrid.h"
#include "VeskCellGrid.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskEditControls.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

namespace {

// Null settings give a null result, so the callers below have one pointer to test instead of two.
VeskBracingSystemDataClass* BracingSettingsOf(VeskSystemDataClass* settings) {
  return settings ? settings->bracingSystemData() : nullptr;
}

QComboBox* NewCombo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  return combo;
}

// An index of -1 leaves the combo with no current item, which is how this form shows a value that
// is missing or that the selected walls do not share.
void SelectSilently(QComboBox* combo, int index) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(index);
}

// While the elevation draws: span outlines as the plane's view asks, and
// the panels' and openings' numbers by the plane's switches rather than
// the plan's; the plan's switches back after.
class ElevationViewSwitches {
 public:
  // The whole settings record is copied, but no more than three switches are changed. Without a
  // plane, or with a plane that has no view settings, the span outline is still forced on and the
  // two number switches stay as the plan has them. With null bracing settings both the constructor
  // and the destructor do nothing.
  ElevationViewSwitches(VeskBracingSystemDataClass* bracing, const VeskDrawingPlaneClass* plane)
      : p_Bracing(bracing), p_Kept(bracing ? bracing->bracingData : VeskBracingSystemDataSaveDataType{}) {
    if (!p_Bracing) return;
    p_Bracing->bracingData.ViewDraftSpanOutline = true;
    if (const VeskDrawingPlaneSystemDataClass* view = plane ? plane->planeSystemData() : nullptr) {
      p_Bracing->bracingData.ShowBracingNumbers = view->showBracingNumber();
      p_Bracing->bracingData.ShowOpeningNumbers = view->showOpeningNumber();
    }
  }
  ~ElevationViewSwitches() {
    if (!p_Bracing) return;
    // The three switches go back one by one rather than as a whole record, so any other setting
    // written during the drawing keeps its new value.
    p_Bracing->bracingData.ViewDraftSpanOutline = p_Kept.ViewDraftSpanOutline;
    p_Bracing->bracingData.ShowBracingNumbers = p_Kept.ShowBracingNumbers;
    p_Bracing->bracingData.ShowOpeningNumbers = p_Kept.ShowOpeningNumbers;
  }
  // A copy would have its own destructor and write the kept switches back a second time, possibly
  // in the middle of a drawing.
  ElevationViewSwitches(const ElevationViewSwitches&) = delete;
  ElevationViewSwitches& operator=(const ElevationViewSwitches&) = delete;

 private:
  VeskBracingSystemDataClass* p_Bracing;
  VeskBracingSystemDataSaveDataType p_Kept;
};

// The user's view of wall faces onto the wall's plane, or back.
void CopyPlaneView(VeskDrawingPlaneSystemDataClass* from, VeskDrawingPlaneSystemDataClass* to) {
  // Used in both directions: user to wall when the editor opens, wall to user when it closes.
  // Either side may be null, and then nothing is copied.
  if (from && to && from != to) from->PastePropertiesTo(to, false);
}

VeskDrawingPlaneSystemDataClass* UserPlaneView(VeskSystemDataClass* settings) {
  VeskBracingSystemDataClass* b = BracingSettingsOf(settings);
  return b ? b->drawingPlaneSystemData() : nullptr;
}

VeskDrawingPlaneSystemDataClass* WallPlaneView(const VeskBracingWallDataClass* wall) {
  return wall && wall->drawingPlane() ? wall->drawingPlane()->planeSystemData() : nullptr;
}

}  // namespace

// No wall or model is known yet at this point. The callbacks wired here therefore read
// p_CurrentWallData, veskJob, veskModel and veskSystemData at the moment they run, and must go on
// doing so rather than capture values at construction.
TFormVeskBracingWallDataEditor::TFormVeskBracingWallDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingWallDataEditor"));
  helpKeyword = QStringLiteral("Wall_Detail_Editor");
  setSizeGripEnabled(true);
  setMinimumSize(1000, 618);
  // Cancel takes no focus: a field it would leave tells nothing.
  btnCancel->setFocusPolicy(Qt::NoFocus);
  auto* v = new QVBoxLayout(PanelMain);
  v->setContentsMargins(2, 2, 2, 2);
  // The elevation across the upper half, the grids below it: beside the
  // grids it had a third of the width, and its labels ran into each other.
  auto* split = new QSplitter(Qt::Vertical, PanelMain);
  pcDrawing = new QTabWidget(split);
  pcDrawing->setObjectName(QStringLiteral("pcDrawing"));
  pcGrids = new QTabWidget(split);
  pcGrids->setObjectName(QStringLiteral("pcGrids"));
  split->addWidget(pcDrawing);
  split->addWidget(pcGrids);
  FrameBracings = new TFrameVeskBracingWallVoidGrid(true, pcGrids);
  FrameOpenings = new TFrameVeskBracingWallVoidGrid(false, pcGrids);
  pcGrids->addTab(FrameBracings, QStringLiteral("Bracings"));
  pcGrids->addTab(FrameOpenings, QStringLiteral("Openings"));
  // The dimmer covers the form while the nested dialog is open and has to be released on both
  // outcomes, which is why the result is kept in a variable first. An accepted change of the stud
  // rules also refills the studs page; a cancelled one leaves it as it was.
  FrameOpenings->editOpeningStudRules = [this](VeskBracingVoidClass* opening) {
    ShowDimmer();
    const bool ok = RunBracingWallOpeningStudRulesEditor(this, p_CurrentWallData,
                                                         dynamic_cast<VeskBracingWallOpeningClass*>(opening), veskJob(),
                                                         veskModel(), veskSystemData());
    ReleaseDimmer();
    if (ok) FrameStuds->FillGrid();
    return ok;
  };
  FrameStuds = new TFrameVeskBracingWallStudsGrid(pcGrids);
  pcGrids->addTab(FrameStuds, QStringLiteral("Studs"));
  FrameStuds->onChanged = [this] { RefreshDrawings(); };
  FrameStuds->editStudRules = [this] {
    ShowDimmer();
    const bool ok = RunBracingWallStudRulesEditor(this, p_CurrentWallData, veskJob(), veskModel(), veskSystemData());
    ReleaseDimmer();
    return ok;
  };
  // Brought forward, the page shows the members as they are now.
  connect(pcGrids, &QTabWidget::currentChanged, this, [this] {
    if (pcGrids->currentWidget() != FrameStuds) return;
    FrameStuds->FillGrid();
    FrameStuds->SelectRowObject();
  });
  for (TFrameVeskBracingWallVoidGrid* frame : {FrameBracings, FrameOpenings}) {
    frame->onChanged = [this](bool recalculate) {
      // The floors are recalculated before the check and the redraw, so that both run after the
      // new forces have been written. The grid passes false for changes that do not touch the
      // results, and the calculation is then skipped.
      if (recalculate) RecalculateWallFloors();
      ValidateWall();
      RefreshDrawings();
    };
    frame->chooseType = [this, frame]() -> VeskBracingCommonVoidClass* {
      TFormVeskBracingVoidEditor types(this);
      types.editBracings = frame->bracings();
      types.selectMode = true;
      types.InitialiseData(veskJob(), veskModel(), veskSystemData());
      return types.exec() == QDialog::Accepted ? types.bracingVoid() : nullptr;
    };
    // The group and the fastener are passed in and out by reference. They preselect the entries of
    // the dialog and are overwritten after acceptance; on cancel the caller's pointers stay
    // untouched and false is returned. Without a wall the joint type falls back to ft_J2.
    frame->chooseFastener = [this](VeskBracingVoidClass* element, VeskBracingFastenerGroupClass*& group,
                                          VeskBracingFastenerClass*& fastener) {
      TFormVeskBracingFastenerEditor fasteners(this);
      fasteners.selectMode = true;
      fasteners.tieDownForce = element->tieDownForce();
      fasteners.fastenerType = p_CurrentWallData ? p_CurrentWallData->fastenerType() : ft_J2;
      fasteners.setFastenerGroup(group);
      fasteners.setFastener(fastener);
      fasteners.InitialiseData(veskJob(), veskModel(), veskSystemData());
      if (fasteners.exec() != QDialog::Accepted) return false;
      group = fasteners.fastenerGroup();
      fastener = fasteners.fastener();
      return true;
    };
    frame->editFastenerLabels = [this] {
      TFormVeskBracingFastenerLabelEditor labels(this);
      labels.InitialiseData(veskJob(), veskModel(), veskSystemData());
      return labels.exec() == QDialog::Accepted;
    };
    frame->editType = [this](VeskBracingCommonVoidClass* type) {
      TFormVeskBracingVoidDetailsEditor details(this);
      details.bracingVoid = type;
      details.editMode = true;
      details.InitialiseData(veskJob(), veskModel(), veskSystemData());
      return details.exec() == QDialog::Accepted;
    };
  }
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 1);
  // Halves from the start: by their size hints the grids took all but a
  // strip of the drawing.
  split->setSizes({1000, 1000});
  v->addWidget(split, 1);

  ts2DView = new QWidget(pcDrawing);
  auto* l2 = new QVBoxLayout(ts2DView);
  l2->setContentsMargins(0, 0, 0, 0);
  pbMain = new TVeskPaintBoxView(ts2DView);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().setMargineSize(TRect{2, 2, 2, 3});
  pbMain->setAutoFillBackground(true);
  pbMain->setStyleSheet(QStringLiteral("background: white"));
  // The wall is fitted inside the paint handler because the size of the view is reliable there.
  // Assigning QSize() to p_FittedSize elsewhere forces a new fit: it stands for -1 by -1, so a
  // view of 800 by 400 differs from it, and the lines and the scale are worked out once more on
  // the next paint.
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (!p_CurrentWallData) return;
    // Fitted again whenever the view has another size than at the last fit.
    if (box->width() != p_FittedSize.width() || box->height() != p_FittedSize.height()) {
      p_FittedSize = QSize(box->width(), box->height());
      // The wall's lines on its plane, to pick in the elevation.
      p_CurrentWallData->SetDraftLines(p_CurrentWallData->drawingPlane());
      p_CurrentWallData->SetPaintBox(*box);
    }
    // This object has to live until the end of the handler: its destructor gives the plan its own
    // switches back. As an unnamed temporary it would restore them before DrawOnEditPlane had run.
    const ElevationViewSwitches shown(BracingSettingsOf(veskSystemData()), p_CurrentWallData->drawingPlane());
    p_CurrentWallData->DrawOnEditPlane(*box, veskSystemData(), nullptr);
    box->UpdateScreen();
  };
  // The paint box reports the hit's place in its click list; the item's
  // number is the ID it registered with.
  pbMain->box().OnClicked = [this](TVeskPaintBox* box, TMouseButton button, TShiftState shift, int list, int thing,
                                   int, int) { ElevationClicked(button, shift, list, box->ClickedID(list, thing)); };
  pbMain->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState shift) {
    ElevationNothingClicked(button, shift);
  };
  pbMain->box().OnMouseDown = [this](TVeskPaintBox*, TMouseButton button, TShiftState, int x, int y) {
    ElevationMouseDown(button, x, y);
  };
  pbMain->box().OnMouseMove = [this](TVeskPaintBox*, TShiftState shift, int x, int y) { ElevationMouseMove(shift, x, y); };
  // The release is handled first for whichever button it was, and the menu opens after that, so a
  // menu that blocks does not hold up the end of a drag.
  pbMain->box().OnMouseUp = [this](TVeskPaintBox*, TMouseButton button, TShiftState, int, int) {
    ElevationMouseUp();
    if (button == mbRight) ShowElevationMenu();
  };
  l2->addWidget(pbMain);
  pcDrawing->addTab(ts2DView, QStringLiteral("2D View "));
  ts3DView = new QWidget(pcDrawing);
  auto* l3 = new QVBoxLayout(ts3DView);
  l3->setContentsMargins(0, 0, 0, 0);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(ts3DView);
  FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
  // The 3D view starts in spin mode, and the OnSelect handler below returns unless the mode is
  // mNone. A click in the fresh view therefore turns the wall and picks nothing until the user
  // switches to selecting.
  FrameOpenGLViewer->setCameraMoveType(mSpin);
  FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeTypes(OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) |
                                                          OpenGLModeBit(mt_InOut) | OpenGLModeBit(mt_Reset) |
                                                          OpenGLModeBit(mt_SelectWindow)));
  Build3DMenu();
  BuildSpan3DMenu();
  TVeskOpenGL& gl = FrameOpenGLViewer->openGLControl();
  gl.OnSelect = [this](Qt::KeyboardModifiers keys, int name) {
    // A camera mode moves the view; only the select mode picks.
    if (FrameOpenGLViewer->cameraMoveType() != mNone) return;
    Pick3D(keys & Qt::ShiftModifier ? TShiftState(ssShift) : TShiftState{}, name);
  };
  gl.OnMouseDown = [this](Qt::MouseButton button, Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    if (button == Qt::RightButton) Choose3DMenu();
  };
  pbMain->box().OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) { AreaSelected(); };
  l3->addWidget(FrameOpenGLViewer);
  pcDrawing->addTab(ts3DView, QStringLiteral("3D View "));
  tsValidationReport = new QWidget(pcDrawing);
  auto* lv = new QVBoxLayout(tsValidationReport);
  lv->setContentsMargins(0, 0, 0, 0);
  StringGridErrors = new TVeskCellGrid(tsValidationReport);
  StringGridErrors->setObjectName(QStringLiteral("StringGridErrors"));
  StringGridErrors->SetColumns(1);
  StringGridErrors->SetStretchColumn(0);
  StringGridErrors->horizontalHeader()->hide();
  // A long message wraps onto as many lines as it needs, whatever the width.
  StringGridErrors->setWordWrap(true);
  StringGridErrors->setTextElideMode(Qt::ElideNone);
  connect(StringGridErrors->horizontalHeader(), &QHeaderView::sectionResized, StringGridErrors,
          [grid = StringGridErrors] { grid->resizeRowsToContents(); });
  lv->addWidget(StringGridErrors);
  // RefreshDrawings updates the visible page alone, so a page that was hidden during an edit is
  // out of date. Redrawing on each change of tab brings it up to the wall's present state.
  connect(pcDrawing, &QTabWidget::currentChanged, this, [this] { RefreshDrawings(); });

  // ---- the wall's properties ----
  auto* props = new QGroupBox(PanelMain);
  props->setObjectName(QStringLiteral("PanelWallProperties"));
  auto* g = new QGridLayout(props);
  cbWallPlane = NewCombo(props, "cbWallPlane");
  cbWallDefinitions = NewCombo(props, "cbWallDefinitions");
  cbApplyPlaster = NewCombo(props, "cbApplyPlaster");
  cbLoadBearing = NewCombo(props, "cbLoadBearing");
  ebWallWeight = new QLineEdit(props);
  ebWallWeight->setObjectName(QStringLiteral("ebWallWeight"));
  ebRoofandFloorLoad = new QLineEdit(props);
  ebRoofandFloorLoad->setObjectName(QStringLiteral("ebRoofandFloorLoad"));
  lbWallWeightUnit = new QLabel(QStringLiteral("kPa"), props);
  lbRoofandFloorLoadUnit = new QLabel(QStringLiteral("kN/m"), props);
  chbIsSupportWall = new QCheckBox(QStringLiteral("Is support wall"), props);
  chbIsSupportWall->setObjectName(QStringLiteral("chbIsSupportWall"));
  chbTransparent = new QCheckBox(QStringLiteral("Draw transparent"), props);
  chbTransparent->setObjectName(QStringLiteral("chbTransparent"));
  g->addWidget(new QLabel(QStringLiteral("Planes"), props), 0, 0);
  g->addWidget(cbWallPlane, 0, 1);
  g->addWidget(new QLabel(QStringLiteral(" Wall definitions"), props), 1, 0);
  g->addWidget(cbWallDefinitions, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Apply plaster to"), props), 2, 0);
  g->addWidget(cbApplyPlaster, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Load bearing"), props), 0, 3);
  g->addWidget(cbLoadBearing, 0, 4);
  g->addWidget(new QLabel(QStringLiteral(" Wall weight"), props), 1, 3);
  g->addWidget(ebWallWeight, 1, 4);
  g->addWidget(lbWallWeightUnit, 1, 5);
  g->addWidget(new QLabel(QStringLiteral("Roof/floor load"), props), 2, 3);
  g->addWidget(ebRoofandFloorLoad, 2, 4);
  g->addWidget(lbRoofandFloorLoadUnit, 2, 5);
  g->addWidget(chbIsSupportWall, 3, 0, 1, 2);
  g->addWidget(chbTransparent, 3, 3, 1, 2);

  auto* fastener = new QGroupBox(QStringLiteral(" Fastener "), props);
  auto* fg = new QGridLayout(fastener);
  cbApplyFastener = NewCombo(fastener, "cbApplyFastener");
  cbFastenerGroup = NewCombo(fastener, "cbFastenerGroup");
  cbFastener = NewCombo(fastener, "cbFastener");
  cbFastenerType = NewCombo(fastener, "cbFastenerType");
  ebFastenerSpacing = new QLineEdit(fastener);
  ebFastenerSpacing->setObjectName(QStringLiteral("ebFastenerSpacing"));
  lbFastenerSpacingUnit = new QLabel(QStringLiteral("mm"), fastener);
  fg->addWidget(new QLabel(QStringLiteral("Apply"), fastener), 0, 0);
  fg->addWidget(cbApplyFastener, 0, 1);
  fg->addWidget(new QLabel(QStringLiteral("Group"), fastener), 1, 0);
  fg->addWidget(cbFastenerGroup, 1, 1);
  fg->addWidget(new QLabel(QStringLiteral("Type"), fastener), 2, 0);
  fg->addWidget(cbFastener, 2, 1);
  fg->addWidget(new QLabel(QStringLiteral("Joint type"), fastener), 0, 3);
  fg->addWidget(cbFastenerType, 0, 4);
  fg->addWidget(new QLabel(QStringLiteral("Spacing"), fastener), 1, 3);
  fg->addWidget(ebFastenerSpacing, 1, 4);
  fg->addWidget(lbFastenerSpacingUnit, 1, 5);
  g->addWidget(fastener, 0, 6, 4, 1);

  pcEdges = new QTabWidget(props);
  pcEdges->setObjectName(QStringLiteral("pcEdges"));
  // The order of these tabs is relied on elsewhere. FillWallControls hands over the edges as outer
  // top, inner top, outer bottom, inner bottom and treats an index below 2 as a top edge;
  // FillWallPlaneCombo shows or hides 0 and 2 with the outer face and 1 and 3 with the inner one.
  const char* edgeTabs[] = {"Top out", "Top in", "Bot out", "Bot in"};
  for (int i = 0; i < 4; ++i) {
    FrameEdges[size_t(i)] = new TFrameVeskBracingWallEdgeEditor(pcEdges);
    pcEdges->addTab(FrameEdges[size_t(i)], QLatin1String(edgeTabs[i]));
  }
  g->addWidget(pcEdges, 0, 7, 4, 1);
  g->setColumnStretch(7, 1);
  v->addWidget(props);

  p_FocusLabels = new TVeskFocusLabels(this, [this] {
    return veskSystemData() && veskSystemData()->systemData.ShowFocusColor;
  });
  p_FocusLabels->Add(ebFastenerSpacing, lbFastenerSpacingUnit);
  p_FocusLabels->Add(ebWallWeight, lbWallWeightUnit);
  p_FocusLabels->Add(ebRoofandFloorLoad, lbRoofandFloorLoadUnit);

  // Qt emits activated when the user picks an entry, even the one already shown, and not for
  // setCurrentIndex. Filling the combos from code therefore does not reach ComboChosen. The event
  // filter serves the editing of several walls, where entering and leaving a control matters as
  // well.
  for (QComboBox* c : {cbWallPlane, cbWallDefinitions, cbApplyPlaster, cbLoadBearing, cbApplyFastener,
                       cbFastenerGroup, cbFastener, cbFastenerType}) {
    c->installEventFilter(this);
    connect(c, &QComboBox::activated, this, [this, c](int index) { ComboChosen(c, index); });
  }
  for (QLineEdit* e : {ebWallWeight, ebRoofandFloorLoad, ebFastenerSpacing}) {
    e->installEventFilter(this);
    // Qt emits textEdited for typing but not for setText, so p_Typed tells a real entry from a
    // value the form has shown itself. EditLeft passes this flag on to the rules.
    connect(e, &QLineEdit::textEdited, this, [this, e] {
      p_Typed = true;
      ColourNumberEntry(e, WallEditNumberRule(PropertyOf(e)), veskSystemData());
    });
    connect(e, &QLineEdit::editingFinished, this, [this, e] { EditLeft(e); });
  }
  // Unlike the signals used for the combos and the edits, toggled also fires when code calls
  // setChecked. Without the p_Filling test, showing a wall could write to it.
  connect(chbIsSupportWall, &QCheckBox::toggled, this, [this](bool on) {
    if (!p_Filling && p_CurrentWallData) p_CurrentWallData->setIsSupportWall(on);
  });
  connect(chbTransparent, &QCheckBox::toggled, this, [this](bool on) {
    if (!p_Filling && p_CurrentWallData) {
      p_CurrentWallData->setTransparent(on);
      RefreshDrawings();
    }
  });
  for (TFrameVeskBracingWallEdgeEditor* frame : FrameEdges) {
    frame->onDataChanged = [this] { EdgeChanged(); };
    // openEdgePoints is an optional hook set from outside the form. When it is empty the edge
    // frame gets false, the same answer as when the hook itself returns false.
    frame->openPoints = [this](VeskBracingWallEdgeClass* edge, bool top) {
      return openEdgePoints && openEdgePoints(edge, top);
    };
  }
  // These three widgets get the filter so that ElementKey sees Delete and Ctrl with an arrow key
  // before the grid or the paint box handles the key itself.
  for (QObject* keys : {static_cast<QObject*>(FrameBracings->grid), static_cast<QObject*>(FrameOpenings->grid),
                        static_cast<QObject*>(pbMain)})
    keys->installEventFilter(this);
  resize(1200, 800);
}

TFormVeskBracingWallDataEditor::~TFormVeskBracingWallDataEditor() = default;

// Each step yields null if the one before it did, so a model of another kind leaves all three
// members null and the form opens without a wall. The current wall is read once, here; if the
// model's current wall changes later, this form stays with the wall it got.
void TFormVeskBracingWallDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  p_BracingModel = job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
  p_CommonDataCollection = p_BracingModel ? p_BracingModel->bracingLibrary() : nullptr;
  p_CurrentWallData = p_BracingModel ? p_BracingModel->currentWallData() : nullptr;
}

void TFormVeskBracingWallDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskBaseEditor::setVeskSystemData(settings);
  FrameOpenGLViewer->setVeskSystemData(settings);
}

// The order matters. The rules, the kept results and the undo snapshots are taken before
// FillWallControls, because filling is not read-only: it fits the wall's face, updates its plane,
// recalculates studs and junctions and may assign a fastener. Taken later, the snapshots would
// contain those changes and Cancel could not remove them.
void TFormVeskBracingWallDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  for (TFrameVeskBracingWallEdgeEditor* frame : FrameEdges)
    frame->InitialiseDataForOwnerRefresh(veskJob(), veskModel(), veskSystemData());
  // With no explicit selection the current wall alone is the selection, so the rules work on a
  // list in both cases. The list stays empty if there is no wall either.
  QList<VeskBracingWallDataClass*> selected = p_Selected;
  if (selected.isEmpty() && p_CurrentWallData) selected << p_CurrentWallData;
  p_Rules.Start(p_CurrentWallData, selected);
  // The one snapshot Cancel puts back: every point and span of the plan
  // and the wall with its panels and openings, as they are now.
  // The wall's restore labels its panels and openings afresh: the two
  // label lists go back after it (undone last, taken first).
  KeepResults();
  auto* jobModel = dynamic_cast<VeskObjectClass*>(veskModel());
  // Three commands have to fit on the undo stack together, hence a limit of at least 3. With a
  // user limit of 1, max gives 3; with 20 it stays 20. A smaller stack could drop one of the
  // snapshots that Cancel depends on.
  for (int kind : {urest_BracingBracingLabelCollection, urest_BracingOpeningLabelCollection, urest_BracingWallData}) {
    auto* command = undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(jobModel, kind),
                                               std::max(3, undoLimit()));
    static_cast<VeskBracingEditorsCommand*>(command)->SetUndoValue(jobModel);
  }
  p_ModelData.reset();
  if (p_BracingModel) p_ModelData = std::make_unique<VeskBracingModelSaveDataType>(p_BracingModel->bracingModelData);
  // These two switches change how the wall is drawn while the editor is open. The end of done
  // turns both off again, so a new way of closing the form has to pass through done too.
  if (p_CurrentWallData) p_CurrentWallData->setDrawSingle(true);
  if (VeskBracingSystemDataClass* b = BracingSettingsOf(veskSystemData())) b->bracingData.ShowEndCutWallSpans2D = true;
  pcDrawing->setCurrentWidget(ts2DView);
  setWindowTitle(QStringLiteral("Edit wall ") + QString::number(p_CurrentWallData ? p_CurrentWallData->number() : 0) +
                 QStringLiteral(" properties"));
  FillWallControls();
  // The wall's plane shows what the user last chose for wall faces.
  CopyPlaneView(UserPlaneView(veskSystemData()), WallPlaneView(p_CurrentWallData));
  // When several walls are edited the grids get a null wall, since their rows belong to a single
  // one. The grid tabs are hidden further down for the same reason.
  for (TFrameVeskBracingWallVoidGrid* frame : {FrameBracings, FrameOpenings})
    frame->Initialise(p_BracingModel, doMultiple() ? nullptr : p_CurrentWallData, p_CommonDataCollection,
                      veskSystemData());
  FrameStuds->Initialise(p_BracingModel, doMultiple() ? nullptr : p_CurrentWallData);
  // The framing plan draws no bracing: its openings come first.
  pcGrids->setTabVisible(pcGrids->indexOf(FrameBracings), !p_FramingPlan);
  {
    const QSignalBlocker block(pcGrids);
    pcGrids->setCurrentWidget(p_FramingPlan ? static_cast<QWidget*>(FrameOpenings) : FrameBracings);
  }
  // The grids belong to one wall; the tabs that fill them come with them.
  pcGrids->setVisible(!doMultiple() && pcGrids->count() > 0);
  // The snapshot taken next for the cancel question comes after filling, unlike the undo
  // snapshots. A wall with a fastener group but no fastener, for example, receives the group's
  // first fastener while the controls are filled. Compared with its state before that, the wall
  // would look changed and Cancel would ask although the user had touched nothing.
  ValidateWall();
  // What Cancel compares with: the wall as the editor shows it opened.
  p_OpenedWith = WallSnapshot();
  // RefreshDrawings passes this flag to the first 3D refresh and then clears it, so the view is
  // initialised once per opening and later edits do not ask for it again.
  p_Initialize3DView = true;
  p_FittedSize = QSize();
  setWindowState(windowState() | Qt::WindowMaximized);
}

// ---- filling ----

void TFormVeskBracingWallDataEditor::FillWallControls() {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  // From here to the end of the method ComboChosen, EditLeft and the two check box handlers return
  // at once. A new early return in between would leave the flag set and make the form ignore the
  // user.
  p_Filling = true;
  const QSignalBlocker b1(chbIsSupportWall), b2(chbTransparent);
  chbIsSupportWall->setChecked(w && w->isSupportWall());
  chbTransparent->setChecked(w && w->transparent());
  cbApplyPlaster->clear();
  // The row number doubles as the plaster type: ComboChosen casts the index straight to
  // PlasterTypeSet. The names must therefore stay in the order of that enumeration.
  for (int i = 0; i < WallPlasterNames().size(); ++i) cbApplyPlaster->addItem(WallPlasterNames()[i], i);
  SelectSilently(cbApplyPlaster, w ? int(w->plasterType()) : -1);
  cbFastenerGroup->clear();
  int group = -1;
  // The library counts from 1 and the combo from 0. The third group is read with i = 3 and sits in
  // row 2; ComboChosen adds the 1 back when that row is chosen. Fasteners and wall definitions
  // follow the same rule.
  for (int i = 1; p_CommonDataCollection && i <= p_CommonDataCollection->numberOfFastenerGroups(); ++i) {
    VeskBracingFastenerGroupClass* fg = p_CommonDataCollection->GetFastenerGroup(i);
    cbFastenerGroup->addItem(fg->name());
    if (w && fg == w->fastenerGroup()) group = i - 1;
  }
  SelectSilently(cbFastenerGroup, group);
  FillFastenerCombo();
  if (w) ebFastenerSpacing->setText(WallEditNumberText(*w, wep_Spacing));
  // This comes before the drawing plane is updated below, because it runs FitWallFace on the wall
  // and the face is read after that.
  FillWallPlaneCombo();
  if (w) {
    w->UpdateDrawingPlane(w->wallPlaneType());
    w->RecalculateAllJunctions();
  }
  VeskBracingWallEdgeClass* edges[4] = {};
  if (w) {
    edges[0] = w->outWallHeight()->topEdge();
    edges[1] = w->inWallHeight()->topEdge();
    edges[2] = w->outWallHeight()->bottomEdge();
    edges[3] = w->inWallHeight()->bottomEdge();
  }
  for (int i = 0; i < 4; ++i) {
    TFrameVeskBracingWallEdgeEditor* frame = FrameEdges[size_t(i)];
    frame->setWallData(w);
    frame->setWallEdge(edges[i]);
    frame->setIsTopEdge(i < 2);
    frame->setDoMultiple(doMultiple());
    // The loop index is captured by value, so each frame reports its own edge number to the rules.
    // The flag tells the two ends of the edge apart; true belongs to the right height box, as the
    // blanking below shows.
    frame->onHeightSet = [this, i](bool start) { p_Rules.EdgeHeightSet(i, start); };
    // The refresh comes before the blanking. The other way round, it could write the current
    // wall's heights over boxes that should be blank.
    frame->RefreshControls();
    // A height the walls differ on shows blank until it is set.
    frame->sebRightHeight->setBlank(p_Rules.EdgeHeightBlank(i, true));
    frame->sebLeftHeight->setBlank(p_Rules.EdgeHeightBlank(i, false));
  }
  if (w) {
    ebWallWeight->setText(WallEditNumberText(*w, wep_WallWeight));
    ebRoofandFloorLoad->setText(WallEditNumberText(*w, wep_RoofFloorLoad));
  }
  EnableFastenerControls();
  cbFastenerType->clear();
  cbFastenerType->addItems(FastenerJointNames());
  SelectSilently(cbFastenerType, w ? int(w->fastenerType()) : -1);
  cbWallDefinitions->clear();
  int definition = -1;
  for (int i = 1; p_CommonDataCollection && i <= p_CommonDataCollection->numberOfWallDefinitions(); ++i) {
    VeskBracingWallDefinitionClass* d = p_CommonDataCollection->GetWallDefinition(i);
    cbWallDefinitions->addItem(d->name());
    if (w && d == w->wallDefinition()) definition = i - 1;
  }
  SelectSilently(cbWallDefinitions, definition);
  for (QComboBox* c : {cbLoadBearing, cbApplyFastener}) {
    c->clear();
    c->addItem(QStringLiteral("False"), 0);
    c->addItem(QStringLiteral("True"), 1);
  }
  SelectSilently(cbLoadBearing, w && w->loadBearing() ? 1 : 0);
  SelectSilently(cbApplyFastener, w && w->applyFastener() ? 1 : 0);
  // This has to be last: the steps above put the current wall's values into the controls, and here
  // those on which the selected walls differ are emptied again.
  BlankDifferingControls();
  p_Filling = false;
}

// Runs when the form is filled and again when another wall definition is chosen, because the wall
// type decides which faces are offered and which edge tabs are shown. Besides the combo it
// refreshes the model, the wall's plane, its studs and the drawing. Without a wall it stops once
// the combo has been cleared.
void TFormVeskBracingWallDataEditor::FillWallPlaneCombo() {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  cbWallPlane->clear();
  if (!w) return;
  FitWallFace(*w);
  // The face travels as item data, since the list depends on the wall type and a row number alone
  // does not identify a face. If the wall's face is not in the list, findData gives -1 and the
  // combo shows blank.
  for (WallPlaneTypeSet face : OfferedWallFaces(w->wallType())) cbWallPlane->addItem(WallFaceName(face), int(face));
  SelectSilently(cbWallPlane, cbWallPlane->findData(int(w->wallPlaneType())));
  const WallTypeSet type = w->wallType();
  pcEdges->setTabVisible(0, OuterEdgesShown(type));
  pcEdges->setTabVisible(2, OuterEdgesShown(type));
  pcEdges->setTabVisible(1, InnerEdgesShown(type));
  pcEdges->setTabVisible(3, InnerEdgesShown(type));
  if (p_BracingModel) p_BracingModel->RefreshData();
  w->UpdateDrawingPlane(w->wallPlaneType());
  w->RecalculateAllStuds();
  RefreshDrawings();
}

void TFormVeskBracingWallDataEditor::FillFastenerCombo() {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  cbFastener->clear();
  VeskBracingFastenerGroupClass* group = w ? w->fastenerGroup() : nullptr;
  int at = -1;
  for (int i = 1; group && i <= group->numberOfFasteners(); ++i) {
    cbFastener->addItem(group->GetFastener(i)->name());
    if (group->GetFastener(i) == w->fastener()) at = i - 1;
  }
  // A wall that has a group but no fastener takes the group's first one, and this is written to
  // the wall, not just displayed. A fastener that is set but does not belong to the group is left
  // alone; the index stays -1 and the combo shows blank.
  if (w && !w->fastener() && group && group->numberOfFasteners() > 0) {
    at = 0;
    w->setFastener(group->GetFastener(1));
  }
  SelectSilently(cbFastener, at);
}

void TFormVeskBracingWallDataEditor::EnableFastenerControls() {
  const bool group = p_Rules.FastenerGroupEnabled();
  cbFastenerGroup->setEnabled(group);
  cbFastenerType->setEnabled(group);
  cbFastener->setEnabled(p_Rules.FastenerEnabled());
  ebFastenerSpacing->setEnabled(p_Rules.FastenerSpacingEnabled());
  lbFastenerSpacingUnit->setEnabled(p_Rules.FastenerSpacingEnabled());
}

// Translates a control into the property number that p_Rules works with. Zero means the rules do
// not cover the control; this holds for the face combo and for the grids and the paint box, whose
// events pass through the same filter.
int TFormVeskBracingWallDataEditor::PropertyOf(const QObject* control) const {
  if (control == cbApplyPlaster) return wep_Plaster;
  if (control == cbFastenerGroup) return wep_FastenerGroup;
  if (control == cbFastener) return wep_Fastener;
  if (control == cbWallDefinitions) return wep_Definition;
  if (control == cbFastenerType) return wep_JointType;
  if (control == ebFastenerSpacing) return wep_Spacing;
  if (control == ebWallWeight) return wep_WallWeight;
  if (control == ebRoofandFloorLoad) return wep_RoofFloorLoad;
  if (control == cbLoadBearing) return wep_LoadBearing;
  if (control == cbApplyFastener) return wep_ApplyFastener;
  return 0;
}

void TFormVeskBracingWallDataEditor::BlankDifferingControls() {
  for (QComboBox* c : {cbApplyPlaster, cbFastenerGroup, cbFastener, cbWallDefinitions, cbFastenerType, cbLoadBearing,
                       cbApplyFastener})
    if (p_Rules.Blank(PropertyOf(c))) SelectSilently(c, -1);
  for (QLineEdit* e : {ebFastenerSpacing, ebWallWeight, ebRoofandFloorLoad})
    if (p_Rules.Blank(PropertyOf(e))) e->clear();
}

// The current wall's value in its control (entering one left blank).
void TFormVeskBracingWallDataEditor::ShowWallValue(int property) {
  // Group, fastener and definition are found by name in the combos as filled; a missing value
  // gives -1, shown as blank. The combos are set silently and setText does not count as typing, so
  // showing a value here is not taken for an entry.
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!w) return;
  switch (property) {
    case wep_Plaster: SelectSilently(cbApplyPlaster, int(w->plasterType())); break;
    case wep_FastenerGroup:
      SelectSilently(cbFastenerGroup, w->fastenerGroup() ? cbFastenerGroup->findText(w->fastenerGroup()->name()) : -1);
      break;
    case wep_Fastener: SelectSilently(cbFastener, w->fastener() ? cbFastener->findText(w->fastener()->name()) : -1); break;
    case wep_Definition:
      SelectSilently(cbWallDefinitions,
                     w->wallDefinition() ? cbWallDefinitions->findText(w->wallDefinition()->name()) : -1);
      break;
    case wep_JointType: SelectSilently(cbFastenerType, int(w->fastenerType())); break;
    case wep_LoadBearing: SelectSilently(cbLoadBearing, w->loadBearing() ? 1 : 0); break;
    case wep_ApplyFastener: SelectSilently(cbApplyFastener, w->applyFastener() ? 1 : 0); break;
    case wep_Spacing: ebFastenerSpacing->setText(WallEditNumberText(*w, property)); break;
    case wep_WallWeight: ebWallWeight->setText(WallEditNumberText(*w, property)); break;
    case wep_RoofFloorLoad: ebRoofandFloorLoad->setText(WallEditNumberText(*w, property)); break;
    default: break;
  }
}

// ---- changes ----

void TFormVeskBracingWallDataEditor::ComboChosen(QComboBox* combo, int index) {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (p_Filling || !w || index < 0) return;
  const int property = PropertyOf(combo);
  // The face is a choice of view and not a property under the rules, so this branch returns before
  // the validation and the floor calculation. The studs are listed again and the elevation is
  // drawn on the new plane.
  if (combo == cbWallPlane) {
    const auto face = WallPlaneTypeSet(combo->itemData(index).toInt());
    w->setWallPlaneType(face);
    w->UpdateDrawingPlane(face);
    FrameStuds->FillGrid();
    RefreshDrawings();
    return;
  }
  bool sameFastener = false;
  if (combo == cbWallDefinitions) {
    w->setWallDefinition(p_CommonDataCollection ? p_CommonDataCollection->GetWallDefinition(index + 1) : nullptr);
    // A definition can bring another wall type, and with it other faces, edge tabs and studs, so
    // the face combo is rebuilt before the rules and the checks run.
    FillWallPlaneCombo();
  } else if (combo == cbApplyPlaster) {
    w->setPlasterType(PlasterTypeSet(index));
  } else if (combo == cbLoadBearing) {
    w->setLoadBearing(index == 1);
  } else if (combo == cbApplyFastener) {
    w->setApplyFastener(index == 1);
  } else if (combo == cbFastenerGroup) {
    w->setFastenerGroup(p_CommonDataCollection ? p_CommonDataCollection->GetFastenerGroup(index + 1) : nullptr);
    // The fastener list depends on the group that was just set, and refilling it may give the wall
    // a first fastener. That has to happen before the floors are recalculated below.
    FillFastenerCombo();
  } else if (combo == cbFastener) {
    VeskBracingFastenerClass* f = w->fastenerGroup() ? w->fastenerGroup()->GetFastener(index + 1) : nullptr;
    // The comparison has to be made before setFastener; afterwards the two would be equal every
    // time. It lets the rules tell a confirmed fastener from a new one.
    sameFastener = f == w->fastener();
    w->setFastener(f);
  } else if (combo == cbFastenerType) {
    w->setFastenerType(FastenerTypeSet(index));
    // The panels' fastener capacities are those of the joint type.
    FrameBracings->FillGrid();
  }
  // The rules are told after the wall has the new value. The enabling that follows asks the rules,
  // so it has to come after this call.
  p_Rules.Chosen(property, sameFastener);
  EnableFastenerControls();
  ValidateWall();
  // What the racking depends on: the floors' results follow at once.
  if (combo == cbWallDefinitions || combo == cbApplyPlaster || combo == cbFastenerGroup || combo == cbFastener)
    RecalculateWallFloors();
  RefreshDrawings();
}

// Enter and the loss of focus can each end the same edit. The typed flag is therefore taken and
// cleared before anything else, so a second call, perhaps caused by the message box below taking
// the focus, counts as an exit without typing and does not report the same entry twice.
void TFormVeskBracingWallDataEditor::EditLeft(QLineEdit* edit) {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (p_Filling || !w) return;
  const int property = PropertyOf(edit);
  const bool typed = p_Typed;
  p_Typed = false;
  const TVeskNumberRule::Exit exit = p_Rules.Leave(property, edit->text().trimmed(), typed);
  ShowEditErrorState(edit, false, veskSystemData());
  if (exit == TVeskNumberRule::Exit::Refused) {
    TVeskEntryTeller teller;
    teller.owner = this;
    teller.settings = veskSystemData();
    teller.helpKeyword = helpKeyword;
    // No message appears while the form is closing, since done sets ignoreValidate, or while it is
    // not visible. The refused entry is still replaced by the stored value.
    teller.silent = ignoreValidate || !isVisible();
    teller.Tell(WallEditNumberRule(property).message);
  }
  // The stored value again, or blank while the walls still differ.
  if (p_Rules.Blank(property))
    edit->clear();
  else
    ShowWallValue(property);
  if (exit == TVeskNumberRule::Exit::Accepted) ValidateWall();
}

void TFormVeskBracingWallDataEditor::EdgeChanged() {
  if (!p_CurrentWallData) return;
  FrameStuds->FillGrid();
  FrameStuds->SelectRowObject();
  // The edge's new height changes the wall's outline while the view keeps its size, so the paint
  // handler would not notice it. Resetting the fitted size makes the next paint rebuild the lines
  // and the scale.
  p_FittedSize = QSize();
  RecalculateWallFloors();
  RefreshDrawings();
}

// Returns true when the key was used, and eventFilter then keeps it from the widget. With nothing
// selected, with several walls or without a void grid on show the key goes on as usual.
bool TFormVeskBracingWallDataEditor::ElementKey(int key, Qt::KeyboardModifiers modifiers) {
  TFrameVeskBracingWallVoidGrid* frame = shownVoidGrid();
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!frame || !w || doMultiple()) return false;
  bool any = false;
  for (int i = 1; i <= frame->count(); ++i) any = any || frame->element(i)->selected();
  if (!any) return false;
  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  // Ctrl with an arrow moves the selected elements, while a plain arrow falls through and stays
  // available for moving within the grid. Delete is taken with or without Shift, but not together
  // with Ctrl or Alt.
  if (arrow && (modifiers & Qt::ControlModifier)) {
    w->MoveSelectedElements(key, frame->bracings() ? wdet_Bracing : wdet_Opening);
  } else if (key == Qt::Key_Delete && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
    frame->Delete();
  } else {
    return false;
  }
  frame->FillGrid();
  ValidateWall();
  RefreshDrawings();
  return true;
}

bool TFormVeskBracingWallDataEditor::eventFilter(QObject* watched, QEvent* event) {
  // The pages' and the elevation's keys reach the form first.
  if (event->type() == QEvent::KeyPress &&
      (watched == FrameBracings->grid || watched == FrameOpenings->grid || watched == pbMain)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (ElementKey(key->key(), key->modifiers())) return true;
  }
  const int property = PropertyOf(watched);
  // With several walls a control may be blank because their values differ. Entering it shows the
  // current wall's value as a starting point, and leaving a combo untouched blanks it again;
  // number fields are blanked in EditLeft.
  if (property && doMultiple()) {
    if (event->type() == QEvent::FocusIn && !p_Rules.Changed(property)) {
      ShowWallValue(property);
      if (qobject_cast<QLineEdit*>(watched)) p_Typed = false;
    } else if (event->type() == QEvent::FocusOut && qobject_cast<QComboBox*>(watched) && p_Rules.Blank(property)) {
      SelectSilently(static_cast<QComboBox*>(watched), -1);
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox*>(watched)) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Enter confirms the value a combo shows even if nothing was picked from its list, so the
      // rules are told explicitly. The key is not consumed here and still travels on to the base
      // class.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) p_Rules.Chosen(property);
    }
  } else if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched)) {
    p_Typed = false;
  }
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

// ---- views and checks ----

void TFormVeskBracingWallDataEditor::ValidateWall() {
  // The report tab exists as long as there is something to report. An index of -1 means it is not
  // in the tab bar, so repeated checks neither add it twice nor remove it twice. With several
  // walls the text is left empty and no report is shown.
  const int at = pcDrawing->indexOf(tsValidationReport);
  const QString text = doMultiple() || !p_CurrentWallData ? QString()
                                                          : WallValidationText(*p_CurrentWallData, veskSystemData());
  if (text.isEmpty()) {
    // Taken off its tab the page would still show over the drawing tabs.
    if (at >= 0) pcDrawing->removeTab(at);
    tsValidationReport->hide();
    return;
  }
  if (at < 0) {
    pcDrawing->addTab(tsValidationReport, QStringLiteral("Validation Report  "));
    const int i = pcDrawing->indexOf(tsValidationReport);
    pcDrawing->tabBar()->setTabTextColor(i, Qt::red);
  }
  // Each line of the text becomes one row, so a text with two line breaks fills three rows. Row
  // heights are worked out after all texts are in, as they depend on the wrapping.
  const QStringList lines = text.split(QLatin1Char('\n'));
  StringGridErrors->SetDataRowCount(int(lines.size()));
  for (int r = 0; r < lines.size(); ++r) {
    StringGridErrors->SetReadOnlyCell(r, 0, lines[r]);
    if (QTableWidgetItem* cell = StringGridErrors->item(r, 0)) cell->setToolTip(lines[r]);
  }
  StringGridErrors->resizeRowsToContents();
  StringGridErrors->setCurrentCell(-1, -1);
}

// The results a floor's calculation writes, as the editor opened: every
// panel's and opening's forces and each floor's own figures. (The points'
// results come back with the wall's snapshot.)
struct TFormVeskBracingWallDataEditor::KeptResults {
  // These are plain pointers into the model and own nothing. The floors and the other walls'
  // elements have to stay alive until done has run, or restoring would write through dangling
  // pointers.
  struct Element {
    VeskBracingVoidClass* element;
    double tieDown;
    double loaded;
  };
  struct Floor {
    VeskBracingFloorDataClass* floor;
    VeskBracingFloorDataSaveDataType data;
    bool calculated;
  };
  std::vector<Element> elements;
  std::vector<Floor> floors;
  // Set by the first floor calculation of this session. As long as it is false no result was
  // overwritten here, and RestoreKeptResults leaves the model alone.
  bool recalculated = false;
};

void TFormVeskBracingWallDataEditor::KeepResults() {
  p_KeptResults.reset();
  if (!p_BracingModel) return;
  p_KeptResults = std::make_unique<KeptResults>();
  // The other walls' elements: the edited wall's own come back with it.
  for (int i = 1; i <= p_BracingModel->numberOfWallData(); ++i) {
    VeskBracingWallDataClass* wall = p_BracingModel->GetWallData(i);
    if (wall == p_CurrentWallData) continue;
    for (int k = 1; k <= wall->numberOfWallBracings(); ++k) {
      VeskBracingVoidClass* e = wall->GetWallBracing(k);
      p_KeptResults->elements.push_back({e, e->tieDownForce(), e->loadedForce()});
    }
    for (int k = 1; k <= wall->numberOfWallOpenings(); ++k) {
      VeskBracingVoidClass* e = wall->GetWallOpening(k);
      p_KeptResults->elements.push_back({e, e->tieDownForce(), e->loadedForce()});
    }
  }
  for (int i = 1; i <= p_BracingModel->numberOfFloorData(); ++i) {
    VeskBracingFloorDataClass* floor = p_BracingModel->GetFloorData(i);
    // The floor's record is copied by value, so later calculations do not change the kept one. The
    // calculated state is held separately and is put back after the record.
    p_KeptResults->floors.push_back({floor, floor->floorData, floor->calculated()});
  }
}

void TFormVeskBracingWallDataEditor::RestoreKeptResults() {
  if (!p_KeptResults || !p_KeptResults->recalculated) return;
  for (const KeptResults::Element& kept : p_KeptResults->elements) {
    kept.element->setTieDownForce(kept.tieDown);
    kept.element->setLoadedForce(kept.loaded);
  }
  for (const KeptResults::Floor& kept : p_KeptResults->floors) {
    kept.floor->floorData = kept.data;
    kept.floor->setCalculated(kept.calculated);
  }
}

void TFormVeskBracingWallDataEditor::RecalculateWallFloors() {
  VeskBracingWallDataClass* w = p_CurrentWallData;
  if (!p_BracingModel || !w) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor of this local object restores the cursor on each way out, including an
  // exception from the model calls outside the try block. Override cursors are stacked in Qt, so
  // each one set needs exactly one restore.
  struct Restore {
    ~Restore() { QGuiApplication::restoreOverrideCursor(); }
  } restore;
  for (int i = 1; i <= p_BracingModel->numberOfFloorData(); ++i) {
    VeskBracingFloorDataClass* floor = p_BracingModel->GetFloorData(i);
    // The loop does not stop at the first match: each floor the wall belongs to is worked out
    // again.
    if (!floor->IsWallDataOnFloor(*w)) continue;
    // Marked before the calculation and not after it, so a floor whose calculation fails half way
    // is also put back on cancel.
    if (p_KeptResults) p_KeptResults->recalculated = true;
    // Worked out again whatever it held: the wall changed since.
    floor->SetToCalculate();
    // A floor whose check raised keeps no results.
    try {
      floor->Calculate(veskSystemData());
    } catch (...) {
      // The exception ends here and the loop goes on with the next floor. Marking this floor for
      // calculation again keeps partly written results from passing as finished ones.
      floor->SetToCalculate();
    }
  }
  // The panels' grid is filled again because the calculation has just rewritten their forces.
  FrameBracings->FillGrid();
}

// Updates the drawing page in front and nothing else; with the validation report in front it does
// nothing. The 2D branch merely schedules a paint, so several calls in one handler can end in a
// single repaint, whereas the 3D branch refreshes the viewer directly.
void TFormVeskBracingWallDataEditor::RefreshDrawings() {
  if (!p_CurrentWallData) return;
  if (pcDrawing->currentWidget() == ts2DView) {
    p_CurrentWallData->SetToRedraw();
    pbMain->update();
    return;
  }
  if (pcDrawing->currentWidget() != ts3DView) return;
  FrameOpenGLViewer->setDrawingObject(p_CurrentWallData);
  FrameOpenGLViewer->DoOnShow();
  if (p_BracingModel) p_BracingModel->ResetOpenGL();
  p_CurrentWallData->SetToRedraw();
  FrameOpenGLViewer->Refresh3DView(p_Initialize3DView);
  p_Initialize3DView = false;
}

void TFormVeskBracingWallDataEditor::ActionOKExecute() {
  // Pressing Enter in a number field can trigger OK while the field still has the focus. Moving
  // the focus to the button ends that edit first, so EditLeft handles the typed number before the
  // wall is validated and the form closes.
  if (!btnOK->hasFocus()) btnOK->setFocus(Qt::OtherFocusReason);
  if (p_CurrentWallData) {
    // The text is worked out afresh instead of being read from the report tab, because that tab
    // stays away when several walls are edited. The current wall is checked here in both cases,
    // and a wall with messages closes only if the user agrees.
    const QString text = WallValidationText(*p_CurrentWallData, veskSystemData());
    if (!text.isEmpty()) {
      const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
      MessageDialogDimmed(this, &dimmer, text, VeskMsgDlgType::mtError, mbOK, helpKeyword);
      if (!CloseAnyway()) return;
    }
  }
  accept();
}

// A temporary command writes the wall into its stream, and the bytes are returned while the
// command itself is dropped and never reaches the undo stack. Two snapshots are compared byte by
// byte to find out whether anything changed. Without a model the result is empty.
QByteArray TFormVeskBracingWallDataEditor::WallSnapshot() const {
  auto* jobModel = dynamic_cast<VeskObjectClass*>(veskModel());
  if (!jobModel) return {};
  VeskBracingEditorsCommand now(jobModel, urest_BracingWallData);
  now.SetUndoValue(jobModel);
  return now.p_UndoStream.data();
}

void TFormVeskBracingWallDataEditor::reject() {
  const VeskSystemDataClass* s = veskSystemData();
  // The question is asked if the setting wants it, a snapshot was taken at opening and the wall
  // now gives other bytes. Taking the snapshot comes last in the condition, so it is skipped
  // whenever one of the cheaper tests already settles the matter. Any answer but Yes keeps the
  // form open.
  if (s && s->systemData.ConfirmToCancel && !p_OpenedWith.isEmpty() && WallSnapshot() != p_OpenedWith) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &dimmer,
                            QStringLiteral("Are you sure you wish to cancel all the changes you did on this editor?"),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  TFormVeskBaseEditor::reject();
}

void TFormVeskBracingWallDataEditor::done(int result) {
  // A field left by closing tells nothing.
  ignoreValidate = true;
  // Undoing until the stack is empty runs the snapshots in reverse: the wall first, then the
  // labels of the openings, then those of the bracings. Clear then also drops what undoing has
  // left for redo.
  if (result != QDialog::Accepted && veskModel()) {
    while (undoController().undoCount() > 0) undoController().Undo(veskModel());
    undoController().Clear();
  }
  TFormVeskBaseEditor::done(result);
  // The model's own data and the floor results go back after the undo steps, so they have the last
  // word over anything that undoing the wall has changed. Both copies are released below, whatever
  // the outcome.
  if (result != QDialog::Accepted && p_BracingModel && p_ModelData) p_BracingModel->bracingModelData = *p_ModelData;
  if (result != QDialog::Accepted) RestoreKeptResults();
  p_ModelData.reset();
  p_KeptResults.reset();
  if (p_ViewOptions) p_ViewOptions->hide();
  // The view chosen here stays the user's, whichever way the editor closed.
  CopyPlaneView(WallPlaneView(p_CurrentWallData), UserPlaneView(veskSystemData()));
  if (p_CurrentWallData) p_CurrentWallData->setDrawSingle(false);
  if (VeskBracingSystemDataClass* b = BracingSettingsOf(veskSystemData())) b->bracingData.ShowEndCutWallSpans2D = false;
}

void TFormVeskBracingWallDataEditor::ShowViewOptions() {
  if (!p_CurrentWallData) return;
  // The options window is created at the first request and kept as a child of the form; later
  // calls reuse it. Plane and settings are handed over each time, as they may differ from the last
  // call.
  if (!p_ViewOptions) {
    p_ViewOptions = new TFormVeskBracingWallViewOptionsEditor(this);
    p_ViewOptions->onDataChanged = [this] { RefreshDrawings(); };
  }
  p_ViewOptions->setDrawingPlane(p_CurrentWallData->drawingPlane());
  p_ViewOptions->setVeskSystemData(veskSystemData());
  p_ViewOptions->adjustSize();
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  // Places the window at the form's top right corner, 15 pixels in from the edge. With the form at
  // x = 100 and 1200 wide and an options window of 300, it lands at 100 + 1200 - 300 - 15 = 985.
  // adjustSize has to come before this, since the width is used here.
  p_ViewOptions->move(origin.x() + width() - p_ViewOptions->width() - 15, origin.y());
  p_ViewOptions->show();
  p_ViewOptions->RefreshData();
  p_ViewOptions->raise();
}
