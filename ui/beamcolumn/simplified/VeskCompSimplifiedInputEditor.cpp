/*
 * Leads the user through five steps for the current mark, each with a button and a pass or fail
 * image, next to the results, the cross-section and the diagrams. The geometry, material and loads
 * dialogs end in ShowCurrentMember, which calculates the mark and refreshes the viewers;
 * RefreshSteps then repeats the checks for the images, and UpdateStepActions enables the commands.
 * CrossSectionMaterial picks the section to draw, CrossSection2D chooses the flat or the 3D panel,
 * and UpdateCrossSectionView fills it. The drawing switches live in the settings objects, so a
 * toggle changes those first and refreshes the views afterwards.
 */
#include "VeskCompSimplifiedInputEditor.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "VeskColor.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "CompCrossSectionPreview.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskCompSystemData.h"
#include "VeskInputCheck.h"
#include "VeskOpenGLViewer.h"
#include "VeskOrientationOpenGL.h"
#include "VeskSystemData.h"

namespace {
// The pass and fail pictures of the calculation-state list.
constexpr int kPassImage = 1;
constexpr int kFailImage = 2;
constexpr int kCrossSectionWidth = 210;

// Without settings the widget's own base colour stands in, so the views can be drawn before any
// settings are given.
QColor BackgroundOf(const VeskSystemDataClass* s, const QWidget& w) {
  return s ? TColorToQColor(s->systemData.BackgroundColour) : w.palette().color(QPalette::Base);
}
}  // namespace

// Builds the left panel of steps, then the right side, then the section's menu, and connects the
// viewers last. RefreshSteps at the end touches every step image, action and panel, so all of them
// must exist by then.
TFrameVeskCompSimplifiedInputEditor::TFrameVeskCompSimplifiedInputEditor(QWidget* parent)
    : TFrameVeskCompInputEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompSimplifiedInputEditor"));
  PanelLeft->setMinimumWidth(200);
  PanelLeft->setMaximumWidth(260);
  // Relies on the base class having given PanelLeft a QVBoxLayout; the cast does not check it.
  auto* left = static_cast<QVBoxLayout*>(PanelLeft->layout());
  MarkLabel = new QLabel(QStringLiteral("Mark :"), PanelLeft);
  MarkLabel->setObjectName(QStringLiteral("MarkLabel"));
  QFont bold = MarkLabel->font();
  bold.setBold(true);
  MarkLabel->setFont(bold);
  auto* steps = new QWidget(PanelLeft);
  auto* grid = new QGridLayout(steps);
  grid->setContentsMargins(0, 0, 0, 0);
  ActionAddNewMark = new QAction(QStringLiteral("Add a new mark"), this);
  ActionAddNewMark->setObjectName(QStringLiteral("ActionAddNewMark"));
  ActionAddNewMark->setToolTip(QStringLiteral("Add a new mark to the current job"));
  connect(ActionAddNewMark, &QAction::triggered, this, [this] {
    AddNewMember();
    RefreshSteps();
  });
  auto* add = new QToolButton(steps);
  add->setDefaultAction(ActionAddNewMark);
  add->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  grid->addWidget(add, 0, 0);
  ActionEditDescription = AddStep(StepDescription, QStringLiteral("Edit description and note"),
                                  QStringLiteral("Edit the description and member type of the current mark."), [this] {
                                    // The description takes no part in the section or the results,
                                    // so an accepted dialog only needs the step images renewed and
                                    // not a new showing of the mark. DoOnActivateMDTime runs
                                    // whatever the dialog returned.
                                    if (RunCompDialog(VeskCompDialogSet::ScheduleNotes, *this, currentCompMember()))
                                      RefreshSteps();
                                    DoOnActivateMDTime();
                                  });
  ActionSetMemberGeometry =
      AddStep(StepGeometry, QStringLiteral("Set member &geometry"),
              QStringLiteral("Set the member geometry including spans, spacing, restraints etc."), [this] {
                // The dialog's answer is not looked at: the mark is shown again after a cancelled
                // dialog too.
                RunCompDialog(VeskCompDialogSet::SpanGeometry, *this, currentCompMember());
                AfterStepDialog();
              });
  ActionSelectMaterial = AddStep(StepMaterial, QStringLiteral("Select material to design"),
                                 QStringLiteral("Select a material to design"), [this] {
                                   VeskCompMemberClass* mark = currentCompMember();
                                   // The section is fetched after the dialog, which may have
                                   // changed the material, and is reset before AfterStepDialog
                                   // draws it again.
                                   if (RunCompDialog(VeskCompDialogSet::SpanMaterial, *this, mark) && mark)
                                     if (VeskCompMaterialDataClass* m = CrossSectionMaterial()) m->ResetOpenGL();
                                   AfterStepDialog();
                                   RefreshDrawings();
                                 });
  ActionSetMemberLoads = AddStep(StepLoads, QStringLiteral("Set member &loads"),
                                 QStringLiteral("Enter the loads that act  on the member"), [this] {
                                   RunCompDialog(VeskCompDialogSet::MemberLoads, *this, currentCompMember());
                                   // ShowCurrentMember refreshes the captions and panels itself
                                   // when there is a mark, so the extra refresh of AfterStepDialog
                                   // is left out here.
                                   ShowCurrentMember(0);
                                   DoOnActivateMDTime();
                                 });
  ActionCalculate = AddStep(StepCalculate, QStringLiteral("Calculate"), QStringLiteral("Calculate the current memebr"),
                            [this] {
                              CalculateMember();
                              RefreshSteps();
                            });
  // Row 0 holds the button for a new mark, so step 0 goes to row 1, step 1 to row 2 and so on.
  // Each step needs its AddStep call before this loop, which reads the button and image that call
  // stores.
  for (int s = 0; s < StepCount; ++s) {
    grid->addWidget(StepButtons[s], s + 1, 0);
    grid->addWidget(StepImages[s], s + 1, 1);
  }
  // Inserted at the positions 0, 1 and 2, which puts the mark, the steps and the notice above
  // whatever the base class placed in this layout.
  left->insertWidget(0, MarkLabel);
  left->insertWidget(1, steps);
  // What the heading gate will stop at, under the steps as under the
  // detailed screen's mark.
  left->insertWidget(2, lbHeadingNotice);

  // The right side: results on top, the cross-section and the diagrams below.
  auto* right = new QVBoxLayout(PanelRight);
  right->setContentsMargins(0, 0, 0, 0);
  auto* split = new QSplitter(Qt::Vertical, PanelRight);
  right->addWidget(split);
  PanelUpperRight = new QWidget(split);
  PanelUpperRight->setObjectName(QStringLiteral("PanelUpperRight"));
  // The same 365 is the floor of the maximum height in resizeEvent; the two numbers have to change
  // together.
  PanelUpperRight->setMinimumHeight(365);
  auto* upper = new QVBoxLayout(PanelUpperRight);
  upper->setContentsMargins(0, 0, 0, 0);
  resultsViewer = new TFrameVeskCompMemberResultsViewer(PanelUpperRight);
  upper->addWidget(resultsViewer);
  auto* lower = new QWidget(split);
  auto* lowerLayout = new QHBoxLayout(lower);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  PanelCrossSection = new QWidget(lower);
  PanelCrossSection->setObjectName(QStringLiteral("PanelCrossSection"));
  PanelCrossSection->setFixedWidth(kCrossSectionWidth);
  auto* section = new QVBoxLayout(PanelCrossSection);
  section->setContentsMargins(0, 0, 0, 0);
  section->addStretch(1);
  Panel2D = new QFrame(PanelCrossSection);
  Panel2D->setObjectName(QStringLiteral("Panel2D"));
  Panel2D->setAutoFillBackground(true);
  // Panel2D and Panel3D have the same square size, so swapping one for the other leaves the size
  // caption below in place.
  Panel2D->setFixedSize(kCrossSectionWidth, kCrossSectionWidth);
  auto* p2 = new QVBoxLayout(Panel2D);
  p2->setContentsMargins(0, 0, 0, 0);
  pbCrossSection = new TVeskCompPaintBoxView(Panel2D);
  pbCrossSection->setObjectName(QStringLiteral("pbCrossSection"));
  pbCrossSection->box().setDoubleBuffer(true);
  pbCrossSection->box().setApplyMargine(true);
  // The painter asks for the current mark and settings on each paint, so nothing has to be
  // connected again when another mark is chosen.
  pbCrossSection->box().OnPaint = [this](TVeskPaintBox*) { pbCrossSectionPaint(); };
  p2->addWidget(pbCrossSection);
  Panel3D = new QFrame(PanelCrossSection);
  Panel3D->setObjectName(QStringLiteral("Panel3D"));
  Panel3D->setAutoFillBackground(true);
  Panel3D->setFixedSize(kCrossSectionWidth, kCrossSectionWidth);
  auto* p3 = new QVBoxLayout(Panel3D);
  p3->setContentsMargins(0, 0, 0, 0);
  OpenGL3DView = new TFrameVeskOpenGLViewer(Panel3D);
  OpenGL3DView->setObjectName(QStringLiteral("OpenGL3DView"));
  OpenGL3DView->setCameraMoveType(mSpin);
  // A bare view: the panel is too narrow for the tools, the menu holds the
  // section's commands.
  OpenGL3DView->setListedOpenGLModes(0);
  for (QWidget* tools : {OpenGL3DView->PanelSavePicture(), OpenGL3DView->PanelModel(),
                         static_cast<QWidget*>(OpenGL3DView->FrameOpenGLToolBar())})
    if (tools) tools->hide();
  p3->addWidget(OpenGL3DView);
  section->addWidget(Panel2D);
  section->addWidget(Panel3D);
  section->addSpacing(4);
  LabelCrossSection = new QLabel(PanelCrossSection);
  LabelCrossSection->setObjectName(QStringLiteral("LabelCrossSection"));
  LabelCrossSection->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  section->addWidget(LabelCrossSection);
  section->addStretch(1);
  lowerLayout->addWidget(PanelCrossSection);
  drawingFrame = new TFrameVeskCompMemberDrawingEditor(lower);
  drawingFrame->setObjectName(QStringLiteral("FrameMemberDrawing"));
  drawingFrame->setEditorOptions(mde_EnableDoubleClick | mde_EnableSelection | mde_ViewCrossSection);
  drawingFrame->onDblClickPicture = [this] { OpenCompMemberPicture(*this); };
  lowerLayout->addWidget(drawingFrame, 1);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  PanelUpperRight->resize(PanelUpperRight->width(), 400);

  // The cross-section's menu, on both views.
  ppmCrossSection = new QMenu(this);
  // Adds one command to the section's menu. The object name lets the action be found by name, and
  // the lambda owns the moved function for as long as the connection lasts.
  auto item = [this](const QString& name, const QString& caption, std::function<void()> execute) {
    auto* a = ppmCrossSection->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [execute = std::move(execute)] { execute(); });
    return a;
  };
  ActionDraw2D3D = item(QStringLiteral("ActionDraw2D3D"), QStringLiteral("Draw 3D"), [this] { ToggleDraw2D(); });
  ActionDrawTransparent = item(QStringLiteral("ActionDrawTransparent"), QStringLiteral("Draw crossection transparent"),
                               [this] { ToggleTransparent(); });
  ActionShowCoordinateSystem = item(QStringLiteral("ActionShowCoordinateSystem"),
                                    QStringLiteral("Show Coordinate System"), [this] { ToggleCoordinateSystem(); });
  ActionBuildUpSteelSection =
      item(QStringLiteral("ActionBuildUpSteelSection"), QStringLiteral("Build up steel section..."), [this] {
        VeskCompMemberClass* mark = currentCompMember();
        VeskCompMemberSpanClass* span = mark ? mark->currentMemberSpan() : nullptr;
        // Tests the span's own material, whereas the enabled state of this action goes by
        // CrossSectionMaterial, which can fall back on the member's. The mark is calculated again
        // only when the dialog returns true.
        if (span && span->materialData() && span->materialData()->spanMaterialType() == smt_Steel &&
            RunCompDialog(VeskCompDialogSet::SteelSectionBuildUp, *this, mark))
          CalculateMember();
      });
  ppmCrossSection->addSeparator();
  ActionSelectCADFile =
      item(QStringLiteral("ActionSelectCADFile"), QStringLiteral("Select CAD file..."), [this] { SelectCADFile(); });
  ActionClearCADFile =
      item(QStringLiteral("ActionClearCADFile"), QStringLiteral("Clear CAD File"), [this] { ClearCADFile(); });
  ActionShowCrossSectionCAD = item(QStringLiteral("ActionShowCrossSectionCAD"),
                                   QStringLiteral("Show cross section CAD"), [this] { ToggleCrossSectionCAD(); });
  // The 3D menu request is taken on the surrounding panel; the view inside gets the same menu
  // through SetOpenGLPopUpMenu below. The actions are updated just before the menu opens, so its
  // entries fit the current mark.
  for (QWidget* view : {static_cast<QWidget*>(pbCrossSection), static_cast<QWidget*>(Panel3D)}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& p) {
      UpdateStepActions();
      ppmCrossSection->popup(view->mapToGlobal(p));
    });
  }
  OpenGL3DView->SetOpenGLPopUpMenu(ppmCrossSection);

  connect(resultsViewer, &TFrameVeskCompMemberResultsViewer::onAxisChange, this, [this] { RefreshLoadsSummary(); });
  connect(resultsViewer, &TFrameVeskCompMemberResultsViewer::onRefreshDrawing, this, [this] { RefreshLoadsSummary(); });
  // Unlike the two signals above, a changed selection shows the whole mark again before the loads
  // and the mark list are refreshed.
  connect(resultsViewer, &TFrameVeskCompMemberResultsViewer::onUpdateSelection, this, [this] {
    ShowCurrentMember(0);
    RefreshLoadsSummary();
    RefreshMarkList();
  });
  resultsViewer->printCurrent = [this](bool toPrinter) { return PrintCurrentMark(rt_CompCalculation, toPrinter); };
  // Held as a function that can be replaced, and SelectCADFile checks that it is set. Job, model
  // and settings are asked for when it is called, because InitialiseData supplies them only after
  // construction.
  chooseCADFile = [this](QString& fileName, const QString& markName) {
    return ChooseCompCADFile(this, veskJob(), jobModel(), settings(), fileName, markName);
  };
  // As long as there is no mark, this hides all the step images and disables the commands that
  // need one.
  RefreshSteps();
}

TFrameVeskCompSimplifiedInputEditor::~TFrameVeskCompSimplifiedInputEditor() = default;

// Creates the action, button and image of one step and files the last two under the step's number,
// where the constructor's loop and SetStep find them. The caller keeps the returned action to
// change its caption and enabled state later.
QAction* TFrameVeskCompSimplifiedInputEditor::AddStep(Step step, const QString& caption, const QString& hint,
                                                      std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setToolTip(hint);
  connect(action, &QAction::triggered, this, [execute = std::move(execute)] { execute(); });
  auto* button = new QToolButton(PanelLeft);
  button->setDefaultAction(action);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  StepButtons[step] = button;
  auto* image = new QLabel(PanelLeft);
  image->setFixedSize(20, 20);
  image->setScaledContents(true);
  StepImages[step] = image;
  return action;
}

// The viewers get their data before the base class does, so they are ready should the base class
// show a mark while it sets itself up. The span callback is likewise in place before the drawing
// frame is initialised.
void TFrameVeskCompSimplifiedInputEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                         VeskSystemDataClass* settings) {
  resultsViewer->showVovevAveva = showVovevAveva;
  resultsViewer->InitialiseData(job, model, settings);
  OpenGL3DView->setVeskSystemData(settings);
  drawingFrame->onAfterSpanChange = [this] { RefreshViewCaptionsAndPanels(); };
  drawingFrame->InitialiseData(job, model, settings);
  TFrameVeskCompInputEditor::InitialiseData(job, model, settings);
}

void TFrameVeskCompSimplifiedInputEditor::CloseFrame() {
  TFrameVeskCompInputEditor::CloseFrame();
  drawingFrame->CloseFrame();
}

// The current span's material comes first and the member's own is the fallback, for a mark without
// a span or a span without material. The result is null without a mark and can be null with one,
// so callers test it.
VeskCompMaterialDataClass* TFrameVeskCompSimplifiedInputEditor::CrossSectionMaterial() const {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark) return nullptr;
  if (VeskCompMemberSpanClass* span = mark->currentMemberSpan())
    if (VeskCompMaterialDataClass* m = span->materialData()) return m;
  return mark->materialData();
}

// Flat drawing wins if one reason for it holds: an ancillary mark, the Draw2D setting, or a
// section file while files are shown. With Draw2D off and files shown, a section with a file is
// flat and one without is in 3D. Lacking a material or settings the answer is also flat.
bool TFrameVeskCompSimplifiedInputEditor::CrossSection2D() const {
  const VeskCompMaterialDataClass* m = CrossSectionMaterial();
  const VeskCompMemberClass* mark = currentCompMember();
  const VeskSystemDataClass* s = settings();
  if (!m || !s) return true;
  const bool cad = compSettings() && compSettings()->compData.ShowCrossSectionCAD && m->hasCrossSectionFile();
  return (mark && mark->memberType() == mt_CompAnc) || s->systemData.Draw2D || cad;
}

// Shows the mark in two passes: the base class first, with messages held back, then the material
// test and calculation that may speak. Results, section and steps are refreshed after the second
// pass so that they show its outcome.
void TFrameVeskCompSimplifiedInputEditor::ShowCurrentMember(int flag) {
  {
    // Showing calculates the mark, and the materials' test below calculates
    // it once more: its messages and dialogs come from that second one, not
    // twice.
    VeskSystemDataClass* s = settings();
    // Holds both flags off for the length of the inner block and restores them in the destructor,
    // however the block is left. messages and popUp read s in their initialisers, so s has to stay
    // declared first. Without a mark it gets null and changes nothing, as no second pass follows
    // then.
    struct Quiet {
      VeskSystemDataClass* s;
      bool messages = s && s->systemData.ShowValidationError;
      bool popUp = s && s->systemData.AutoPopUpEditor;
      Quiet(VeskSystemDataClass* settings) : s(settings) {
        if (s) s->systemData.ShowValidationError = s->systemData.AutoPopUpEditor = false;
      }
      ~Quiet() {
        if (!s) return;
        s->systemData.ShowValidationError = messages;
        s->systemData.AutoPopUpEditor = popUp;
      }
    } quiet(currentCompMember() ? s : nullptr);
    TFrameVeskCompInputEditor::ShowCurrentMember(flag);
  }
  resultsViewer->RefreshControls();
  VeskCompMemberClass* mark = currentCompMember();
  if (mark) {
    MarkLabel->setText(QStringLiteral("Mark : ") + mark->markName());
    // Runs outside the block above, with the user's message settings back in force. The results
    // are refreshed once more afterwards because this call can change them.
    ValidateMaterialAndCalculate();
    resultsViewer->RefreshControls();
    RefreshViewCaptionsAndPanels();
    UpdateCrossSectionView();
    RefreshSteps();
  } else {
    MarkLabel->setText(QStringLiteral("Mark :"));
    RefreshLoadsSummary();
    RefreshSteps();
  }
  VeskCompMemberSpanClass* span = mark ? mark->currentMemberSpan() : nullptr;
  LabelCrossSection->setText(span ? span->GetSizeOnlyString() : QString());
  RefreshDrawings();
  // The question for a first mark comes at most once each time initialModel is set: the flag is
  // cleared by the first showing, whether or not a mark was there.
  if (!mark && initialModel) AskForFirstMark();
  initialModel = false;
}

// A hidden step counts as not passed, whatever the caller hands in. The image's property repeats
// the stored answer, so the state can be read from the widget as well as from StepPassed.
void TFrameVeskCompSimplifiedInputEditor::SetStep(Step step, bool shown, bool passed) {
  p_StepPassed[step] = shown && passed;
  QLabel* image = StepImages[step];
  image->setVisible(shown);
  image->setProperty("passed", shown && passed);
  image->setPixmap(CompCalculationStateIcon(passed ? kPassImage : kFailImage).pixmap(20, 20));
}

// Asks isHidden and not isVisible: a label in a window that is not on screen yet is not visible,
// although its step is meant to be shown.
bool TFrameVeskCompSimplifiedInputEditor::StepShown(Step step) const { return !StepImages[step]->isHidden(); }

bool TFrameVeskCompSimplifiedInputEditor::StepPassed(Step step) const { return p_StepPassed[step]; }

// Repeats the input checks for the current mark and turns the answers into images and captions.
// The support check runs once for a mark that applies the same span to all, and a second time with
// its third argument false for one that does not. An ancillary mark skips both, so its span
// strings alone decide the geometry.
void TFrameVeskCompSimplifiedInputEditor::RefreshSteps() {
  VeskCompMemberClass* mark = currentCompMember();
  const VeskSystemDataClass* s = settings();
  // Ancillary marks have two steps only, description and geometry; material, loads and calculation
  // are hidden for them below.
  const bool ancillary = mark && mark->memberType() == mt_CompAnc;
  // The checks record their codes; the screen only reads the answers.
  const VeskInputCheckSet errors = InputErrorCodes;
  const VeskInputCheckSet warnings = InputValidationCodes;
  // Trimmed first, so a description of blanks alone does not pass.
  const bool described = mark && !mark->description().trimmed().isEmpty();
  // A cantilever without its fixed end, or supports the calculation
  // refuses, keep the geometry from passing.
  const bool geometry = mark && ValidateSpanStrings(this, *mark, s, false, false, true) &&
                        (ancillary || (mark->ValidateMemberSupportData(nullptr, s, true, false, QString()) &&
                                       (mark->applySameSpan() ||
                                        mark->ValidateMemberSupportData(nullptr, s, false, false, QString()))));
  const bool material = mark && !ancillary && ValidateCompMemberMaterials(this, *mark, s, false, true);
  const bool loads = mark && !ancillary && ValidateCompLoadCombinations(this, *mark, s, false, false);
  // A passed calculation is not enough by itself. If the loads no longer pass their check, this
  // step shows the fail image even while the mark's status still says pass.
  const bool calculated = geometry && material && loads && mark->calculationStatus() == cst_CalculationPass;
  // The checks above may leave codes of their own behind. RefreshLoadsSummary shows the loads only
  // while InputErrorCodes is empty, so without putting the sets back, looking at the steps could
  // change the diagrams.
  InputErrorCodes = errors;
  InputValidationCodes = warnings;
  SetStep(StepDescription, mark, described);
  SetStep(StepGeometry, mark, geometry);
  SetStep(StepMaterial, mark && !ancillary, material);
  SetStep(StepLoads, mark && !ancillary, loads);
  SetStep(StepCalculate, mark && !ancillary, calculated);
  ActionSetMemberGeometry->setText(geometry ? QStringLiteral("Edit member &geometry")
                                            : QStringLiteral("Set member &geometry"));
  ActionSetMemberLoads->setText(loads ? QStringLiteral("Edit member &loads") : QStringLiteral("Set member &loads"));
  UpdateStepActions();
}

// Sets the enabled state of the step and menu commands from the current mark, section and panels.
// It changes no data, so it can be called as often as needed, as before each opening of the menu.
void TFrameVeskCompSimplifiedInputEditor::UpdateStepActions() {
  VeskCompMemberClass* mark = currentCompMember();
  const bool ancillary = mark && mark->memberType() == mt_CompAnc;
  // Material and calculation need a current span. Geometry does not, since that is the step where
  // spans are entered.
  const bool designable = mark && !ancillary && mark->currentMemberSpan();
  ActionAddNewMark->setEnabled(hasNewMemberForm());
  ActionEditDescription->setEnabled(mark && HasCompDialog(VeskCompDialogSet::ScheduleNotes));
  ActionSetMemberGeometry->setEnabled(mark && HasCompDialog(VeskCompDialogSet::SpanGeometry));
  ActionSelectMaterial->setEnabled(designable && HasCompDialog(VeskCompDialogSet::SpanMaterial));
  ActionSetMemberLoads->setEnabled(mark && !ancillary && HasCompDialog(VeskCompDialogSet::MemberLoads));
  ActionCalculate->setEnabled(designable);

  const VeskCompMaterialDataClass* m = CrossSectionMaterial();
  const bool file = m && m->hasCrossSectionFile();
  // Switched off as soon as a section file is attached, even while the file is not being shown.
  ActionDraw2D3D->setEnabled(m && !file);
  ActionDrawTransparent->setEnabled(mark && !ancillary && m && m->spanMaterialType() == smt_Concrete);
  // Reads the panel's hidden state, so the panels have to be swapped before this method runs;
  // RefreshViewCaptionsAndPanels keeps that order.
  ActionShowCoordinateSystem->setEnabled(!Panel3D->isHidden() && mark && mark->currentMemberSpan());
  ActionBuildUpSteelSection->setEnabled(m && m->spanMaterialType() == smt_Steel &&
                                        HasCompDialog(VeskCompDialogSet::SteelSectionBuildUp));
  ActionSelectCADFile->setEnabled(m != nullptr);
  ActionClearCADFile->setEnabled(file);
  ActionShowCrossSectionCAD->setEnabled(m != nullptr);
}

void TFrameVeskCompSimplifiedInputEditor::AfterStepDialog() {
  ShowCurrentMember(0);
  RefreshViewCaptionsAndPanels();
  DoOnActivateMDTime();
}

void TFrameVeskCompSimplifiedInputEditor::RefreshViewCaptionsAndPanels() {
  const VeskSystemDataClass* s = settings();
  const bool draw2D = s && s->systemData.Draw2D;
  const bool cad = compSettings() && compSettings()->compData.ShowCrossSectionCAD;
  // The captions name what a click will do and not the present state: while Draw2D is on, the
  // entry reads "Draw 3D".
  ActionDraw2D3D->setText(draw2D ? QStringLiteral("Draw 3D") : QStringLiteral("Draw 2D"));
  ActionShowCrossSectionCAD->setText(cad ? QStringLiteral("Hide cross section CAD")
                                         : QStringLiteral("Show cross section CAD"));
  ActionDrawTransparent->setText(s && s->systemData.DrawTransparent ? QStringLiteral("Draw crossection solid")
                                                                    : QStringLiteral("Draw crossection transparent"));
  ActionShowCoordinateSystem->setText(s && s->systemData.ShowCoordinateSystem
                                          ? QStringLiteral("Hide Coordinate System")
                                          : QStringLiteral("Show Coordinate System"));
  // With a section, exactly one of the two panels is made visible here. Without one, the choice is
  // left to UpdateCrossSectionView, reached through RefreshDrawings.
  if (CrossSectionMaterial()) {
    const bool twoD = CrossSection2D();
    Panel2D->setVisible(twoD);
    Panel3D->setVisible(!twoD);
  } else {
    RefreshDrawings();
  }
  UpdateStepActions();
}

// Brings the panel chosen by CrossSection2D up to date in two stages: first the view gets its
// section, then the panel is shown with or without a picture. It does not hide the other panel;
// RefreshViewCaptionsAndPanels does that.
void TFrameVeskCompSimplifiedInputEditor::UpdateCrossSectionView() {
  VeskCompMaterialDataClass* m = CrossSectionMaterial();
  VeskSystemDataClass* s = settings();
  const bool twoD = CrossSection2D();
  // A missing material or missing settings count as not valid, so the branches below may use m
  // without testing it again.
  const bool valid = m && s && m->Validate(this, s, QString(), false);
  const QColor background = BackgroundOf(s, *this);
  // The flat view only needs the extent of the section here, since pbCrossSectionPaint fetches the
  // rest while painting. The 3D view is handed the section's data itself.
  if (valid && twoD) {
    pbCrossSection->box().setWorldRect(m->boundingRect());
  } else if (valid) {
    OpenGL3DView->setDrawingObject(m->currentData());
    OpenGL3DView->Refresh3DView(true);
  } else if (!(s && s->systemData.Draw2D)) {
    OpenGL3DView->setDrawingObject(nullptr);
  }
  // Panel and view are picked by the same test, so the view passed on is the one that sits inside
  // the panel.
  QFrame* panel = twoD ? Panel2D : Panel3D;
  QWidget* view = twoD ? static_cast<QWidget*>(pbCrossSection) : static_cast<QWidget*>(OpenGL3DView);
  // The 3D view draws only a section that passes its check; the 2D one a
  // drawing file too.
  const bool picture = twoD ? CompCrossSectionHasPicture(m, currentCompMember(), s, compSettings()) : valid;
  ShowCompPicturePanel(*panel, view, picture, background);
  // With no picture the panel has had its background and there is nothing to repaint.
  if (!picture) return;
  if (twoD)
    pbCrossSection->update();
  else
    OpenGL3DView->Refresh3DView(false);
}

void TFrameVeskCompSimplifiedInputEditor::pbCrossSectionPaint() {
  PaintCompCrossSection(pbCrossSection->box(), CrossSectionMaterial(), currentCompMember(), settings(), compSettings());
}

void TFrameVeskCompSimplifiedInputEditor::SelectCADFile() {
  VeskCompMaterialDataClass* m = CrossSectionMaterial();
  VeskCompMemberClass* mark = currentCompMember();
  if (!m || !mark || !chooseCADFile) return;
  // Starts as the present file, so the chooser can offer it, and is overwritten with the choice.
  // If the chooser or ApplyCrossSectionFile returns false, the method ends before the alternative
  // materials and the views are updated.
  QString file = m->crossSectionFile();
  if (!chooseCADFile(file, mark->markName()) || !ApplyCrossSectionFile(*m, file)) return;
  mark->UpdateAlternativeMaterialData();
  RefreshViewCaptionsAndPanels();
  RefreshDrawings();
}

void TFrameVeskCompSimplifiedInputEditor::ClearCADFile() {
  VeskCompMaterialDataClass* m = CrossSectionMaterial();
  VeskCompMemberClass* mark = currentCompMember();
  if (!m || !mark) return;
  // The file is removed before the alternative materials are updated, so that the update sees the
  // section without it.
  m->ClearCrossSection();
  mark->UpdateAlternativeMaterialData();
  RefreshViewCaptionsAndPanels();
  RefreshDrawings();
}

void TFrameVeskCompSimplifiedInputEditor::ToggleDraw2D() {
  VeskSystemDataClass* s = settings();
  if (!s) return;
  s->systemData.Draw2D = !s->systemData.Draw2D;
  // The section is marked for redrawing before the views are touched. The next call swaps the
  // panels, and UpdateCrossSectionView then fills the one now showing.
  if (VeskCompMaterialDataClass* m = CrossSectionMaterial()) m->SetToRedraw();
  RefreshViewCaptionsAndPanels();
  UpdateCrossSectionView();
}

void TFrameVeskCompSimplifiedInputEditor::ToggleTransparent() {
  VeskSystemDataClass* s = settings();
  if (!s) return;
  s->systemData.DrawTransparent = !s->systemData.DrawTransparent;
  // Transparency belongs to how the section is drawn, so the section is reset before the view is
  // refreshed. ToggleCoordinateSystem leaves this out, as the axes do not alter the section.
  if (VeskCompMaterialDataClass* m = CrossSectionMaterial()) m->ResetOpenGL();
  RefreshViewCaptionsAndPanels();
  OpenGL3DView->Refresh3DView(false);
}

void TFrameVeskCompSimplifiedInputEditor::ToggleCoordinateSystem() {
  VeskSystemDataClass* s = settings();
  if (!s) return;
  s->systemData.ShowCoordinateSystem = !s->systemData.ShowCoordinateSystem;
  RefreshViewCaptionsAndPanels();
  OpenGL3DView->Refresh3DView(false);
}

// This switch is kept in the composite settings and not in the general ones. It can change the
// answer of CrossSection2D, so both the panels and the view are refreshed.
void TFrameVeskCompSimplifiedInputEditor::ToggleCrossSectionCAD() {
  if (!compSettings()) return;
  compSettings()->compData.ShowCrossSectionCAD = !compSettings()->compData.ShowCrossSectionCAD;
  if (VeskCompMaterialDataClass* m = CrossSectionMaterial()) m->SetToRedraw();
  RefreshViewCaptionsAndPanels();
  UpdateCrossSectionView();
}

void TFrameVeskCompSimplifiedInputEditor::RefreshControls() {
  TFrameVeskCompInputEditor::RefreshControls();
  RefreshViewCaptionsAndPanels();
  OpenGL3DView->setCameraMoveType(mSpin);
  drawingFrame->RefreshControls();
  // Also redraws the diagrams and the cross-section, which is why no separate RefreshDrawings is
  // needed. The loads summary comes last, on the refreshed drawing.
  RefreshOnUserColorsChanged();
  RefreshLoadsSummary();
}

void TFrameVeskCompSimplifiedInputEditor::RefreshLoadsSummary() {
  VeskCompMemberClass* mark = currentCompMember();
  if (!mark) return;
  drawingFrame->setLoadAxis(mark->currentAxis());
  // The loads are displayed only with at least one span and no recorded input error: two spans and
  // one error still give false. Without a mark the method has returned and the drawing stays as it
  // was.
  drawingFrame->DisplayLoadsSummary(mark->numberOfMemberSpans() > 0 && InputErrorCodes.IsEmpty());
}

void TFrameVeskCompSimplifiedInputEditor::RefreshDrawings() {
  // The axis is set before the redraw, so the diagrams are drawn once and for the axis the mark
  // now has.
  if (VeskCompMemberClass* mark = currentCompMember()) drawingFrame->setLoadAxis(mark->currentAxis());
  drawingFrame->RefreshDrawings();
  UpdateCrossSectionView();
}

void TFrameVeskCompSimplifiedInputEditor::DoOnAxisChanged() { RefreshDrawings(); }

void TFrameVeskCompSimplifiedInputEditor::DoAfterCalculateAll() {
  resultsViewer->RefreshControls();
  // A calculation may follow a dialog the steps do not open (the base
  // plate from the Set menu): the step images show what it checked.
  RefreshSteps();
}

// The base class goes first, so that the captions, panels and steps are worked out for the mark
// that is current after the deletion.
void TFrameVeskCompSimplifiedInputEditor::DoAfterDeleteMember() {
  TFrameVeskCompInputEditor::DoAfterDeleteMember();
  RefreshViewCaptionsAndPanels();
  RefreshSteps();
}

// A library edit can change the section as well as the outcome of the material check, so the
// drawings and the steps are both renewed.
void TFrameVeskCompSimplifiedInputEditor::RefreshAfterLibraryEdit() {
  TFrameVeskCompInputEditor::RefreshAfterLibraryEdit();
  RefreshDrawings();
  RefreshViewCaptionsAndPanels();
  RefreshSteps();
}

void TFrameVeskCompSimplifiedInputEditor::RefreshOnUserColorsChanged() {
  TFrameVeskCompInputEditor::RefreshOnUserColorsChanged();
  OpenGL3DView->RefreshBackgroundColour();
  drawingFrame->RefreshBackgroundColour();
  // The panels take the colour as the cross-section view is brought up to
  // date: an empty one keeps the window's.
  if (settings()) pbCrossSection->box().setColor(settings()->systemData.BackgroundColour);
  RefreshDrawings();
}

void TFrameVeskCompSimplifiedInputEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskCompInputEditor::resizeEvent(event);
  // The results may take up to half the height but are not capped below their minimum of 365: a
  // height of 900 gives 450, while 600 would give 300 and is raised to 365.
  PanelUpperRight->setMaximumHeight(std::max(365, event->size().height() / 2));
}
