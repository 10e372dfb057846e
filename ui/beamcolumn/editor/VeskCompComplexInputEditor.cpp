/*
 * Lays out the detailed beam and column screen and keeps its frames in step with the current mark.
 * The constructor builds the widgets, InitialiseData gives the frames the job, model and settings
 * and wires their callbacks, and edits then come back through CalculateMember or
 * ShowCurrentMember. ShowCurrentMember is the full refresh; RefreshLoadsSummary and
 * RefreshDrawings are the lighter roads that touch just the picture and its display switches. The
 * results viewer and the two frame editors are made on demand, so their pointers stay null until
 * the page is needed. Pages are found again by their exact tab caption.
 */
#include "VeskCompComplexInputEditor.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "CompCopyPasteActions.h"
#include "VeskAddictSpellRichEdit.h"
#include "CompFramingPlan.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompDraftMemberEditor.h"
#include "VeskCompFrameMemberEditor.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberPrintingPropertiesEditor.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompMemberSpanMaterialEditor.h"
#include "VeskCompModel.h"
#include "VeskCompLoadAreaEquationField.h"
#include "VeskCompVariablesEditor.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"
#include "VeskOpenGLViewer.h"

TFrameVeskCompComplexInputEditor::TFrameVeskCompComplexInputEditor(QWidget* parent)
    : TFrameVeskCompInputEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompComplexInputEditor"));
  PanelLeft->setMinimumWidth(200);
  PanelLeft->setMaximumWidth(380);
  lbMarkName = new QLabel(QStringLiteral("No mark"), PanelLeft);
  lbMarkName->setObjectName(QStringLiteral("lbMarkName"));
  QFont bold = lbMarkName->font();
  bold.setBold(true);
  lbMarkName->setFont(bold);
  // The three inserts into this layout build on one another: name at 0, notice at 1, and later the
  // printing properties at 1 as well, which pushes the notice to 2. The final order is name,
  // schedule and description, notice.
  static_cast<QVBoxLayout*>(PanelLeft->layout())->insertWidget(0, lbMarkName);
  static_cast<QVBoxLayout*>(PanelLeft->layout())->insertWidget(1, lbHeadingNotice);
  printingProperties = new TFrameVeskCompMemberPrintingPropertiesEditor(PanelLeft);
  printingProperties->alignComponents = true;
  printingProperties->cbSchedule->setContextMenuPolicy(Qt::CustomContextMenu);
  // The point arrives in the box's own coordinates, so it has to be mapped to the screen before
  // the menu can open under the mouse.
  connect(printingProperties->cbSchedule, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmSchedule->popup(printingProperties->cbSchedule->mapToGlobal(p)); });
  printingProperties->cbDescription->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(printingProperties->cbDescription, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmDescription->popup(printingProperties->cbDescription->mapToGlobal(p)); });
  connect(printingProperties, &TFrameVeskCompMemberPrintingPropertiesEditor::onScheduleChange, this, [this] {
    // The list shows each mark in its schedule's colour and order.
    SortMembers();
    RefreshMarkList();
    DoOnActivateMDTime();
  });
  connect(printingProperties, &TFrameVeskCompMemberPrintingPropertiesEditor::onDescriptionChange, this, [this] {
    RefreshFloatingMarkViewerData();
    DoOnActivateMDTime();
  });
  static_cast<QVBoxLayout*>(PanelLeft->layout())->insertWidget(1, printingProperties);
  // The mark list and the span material frame side by side.
  {
    auto* left = static_cast<QVBoxLayout*>(PanelLeft->layout());
    // The position is read before the lists are taken out: afterwards indexOf would give -1, and
    // insertWidget would put the new row at the end instead of in the lists' old place.
    const int at = left->indexOf(lvAvaliableMarks);
    auto* row = new QWidget(PanelLeft);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* marks = new QVBoxLayout;
    for (QWidget* list : {static_cast<QWidget*>(lvAvaliableMarks), static_cast<QWidget*>(tvAvaliableMarks)}) {
      left->removeWidget(list);
      marks->addWidget(list);
    }
    rowLayout->addLayout(marks, 1);
    PanelSpanMaterial = new QWidget(row);
    PanelSpanMaterial->setObjectName(QStringLiteral("PanelSpanMaterial"));
    PanelSpanMaterial->setFixedWidth(218);
    auto* slot = new QVBoxLayout(PanelSpanMaterial);
    slot->setContentsMargins(0, 0, 0, 0);
    materialEditor = new TFrameVeskCompMemberSpanMaterialEditor(PanelSpanMaterial);
    materialEditor->setMinimumHeight(490);
    slot->addWidget(materialEditor);
    // Needs the panel's vertical layout to exist already, because the notes are appended to it
    // below the material frame.
    BuildNotesPanel(PanelSpanMaterial);
    rowLayout->addWidget(PanelSpanMaterial);
    left->insertWidget(at, row, 1);
    // A change of material can alter what the mark list shows, so the list is refreshed before the
    // whole screen follows.
    materialEditor->onRefreshMember = [this](TFrameVeskCompMemberSpanMaterialEditor*) {
      RefreshMarkList();
      ShowCurrentMember(0);
    };
    materialEditor->onValidateAndRefresh = [this](TFrameVeskCompMemberSpanMaterialEditor*) {
      ValidateMaterialAndCalculate();
    };
    // Its section dialogs open over this screen.
    materialEditor->sectionDialogs.editor = this;
  }

  auto* right = new QVBoxLayout(PanelRight);
  right->setContentsMargins(0, 0, 0, 0);
  spanGeometryEditor = new TFrameVeskCompMemberSpanGeometryEditor(PanelRight);
  spanGeometryEditor->inputEditor = this;
  spanGeometryEditor->onCalculate = [this] {
    // Set before the calculation starts, so that the setting is already in force while
    // CalculateMember() runs. Without settings the calculation still goes ahead.
    if (settings()) settings()->systemData.AutoPopUpEditor = true;
    CalculateMember();
  };
  // Copying the span data over leaves the mark itself current, so just the materials and the load
  // picture are brought up to date here, not the whole screen.
  spanGeometryEditor->onApplySameSpan = [this] {
    RefreshMaterialsData();
    RefreshLoadsSummary();
  };
  spanGeometryEditor->onRefreshMember = [this] { ShowCurrentMember(0); };
  spanGeometryEditor->onCreateProgress = [this] { DoCreateProgress(); };
  spanGeometryEditor->onFreeProgress = [this] { DoFreeProgress(); };
  right->addWidget(spanGeometryEditor);
  auto* split = new QSplitter(Qt::Vertical, PanelRight);
  right->addWidget(split, 1);
  pcMain = new QTabWidget(split);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  // Leaves the span geometry frame and the diagrams their least height in
  // an 860-pixel window; the results scroll in their own view.
  pcMain->setMinimumHeight(260);
  // The member frames of the dialog and editor subsystems: their places
  // wait, disabled, for them.
  const struct {
    const char* caption;
    const char* hint;
  } pageSlots[] = {
      {"Dimension &Variables ", "Dimension variables list (Variable can be used in loading equations)"},
      {"Load Variables", "Assign values to loading variables"},
      {"Imported &Frame ", ""},
      {"Draft Frame", ""},
  };
  for (const auto& slot : pageSlots) {
    auto* page = new QWidget(pcMain);
    const int index = pcMain->addTab(page, QString::fromUtf8(slot.caption));
    pcMain->setTabToolTip(index, QString::fromUtf8(slot.hint));
    // RefreshFramePages() opens these tabs once it knows the current mark and whether the job has
    // a framing plan.
    pcMain->setTabEnabled(index, false);
  }
  // The false pass fills page 0 with the dimension variables, the true pass page 1 with the load
  // variables.
  for (const bool isLoad : {false, true}) {
    QWidget* page = pcMain->widget(isLoad ? 1 : 0);
    auto* frame = new TFrameVeskCompVariablesEditor(page, isLoad);
    (new QVBoxLayout(page))->addWidget(frame);
    page->layout()->setContentsMargins(0, 0, 0, 0);
    (isLoad ? loadVariablesEditor : dimensionVariablesEditor) = frame;
  }
  // Goes under the dimension variables. Page 0 has a layout to add it to because the loop above
  // has just made one.
  loadAreaEquation = new TFrameVeskCompLoadAreaEquationField(pcMain->widget(0));
  pcMain->widget(0)->layout()->addWidget(loadAreaEquation);
  loadEditor = new TFrameVeskCompLoadEditor(pcMain);
  loadEditor->inputEditor = this;
  pcMain->addTab(loadEditor, QStringLiteral("&Loads "));
  auto* results = new QWidget(pcMain);
  // The page stays empty for now, but it needs its layout already: ResultsViewer() adds the viewer
  // to page->layout() without testing it.
  new QVBoxLayout(results);
  results->layout()->setContentsMargins(0, 0, 0, 0);
  pcMain->addTab(results, QStringLiteral("&Results "));
  pcMain->setCurrentWidget(loadEditor);
  drawingFrame = new TFrameVeskCompMemberDrawingEditor(split);
  drawingFrame->setObjectName(QStringLiteral("FrameMemberDrawing"));
  drawingFrame->setEditorOptions(mde_EnableDoubleClick | mde_EnableSelection | mde_ViewCrossSection);
  drawingFrame->onDblClickPicture = [this] { OpenCompMemberPicture(*this); };
  // The drawing frame and the copy and paste commands must both exist before BuildDrawingMenus(),
  // which fills the menus of the one with the actions of the other.
  copyPaste = new VeskCompCopyPasteActions(*this);
  BuildDrawingMenus();
  // Extra height is shared 3 to 2 between the pages and the picture: of 100 more pixels about 60
  // go to the pages, as far as the minimum heights allow.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  // Connected after the tabs were added and the loads page was chosen, so those changes don't run
  // the handler on a half-built screen. Later page changes make the results viewer if needed, show
  // the variables editor of the chosen page and bring the frame pages up to date.
  connect(pcMain, &QTabWidget::currentChanged, this, [this, results] {
    if (pcMain->currentWidget() == results) ResultsViewer();
    for (TFrameVeskCompVariablesEditor* v : {dimensionVariablesEditor, loadVariablesEditor})
      if (pcMain->currentWidget() == v->parentWidget()) v->ShowFrame();
    RefreshFramePages();
  });
}

// Made on demand: a screen that opens on the loads needs none of it.
TFrameVeskCompMemberResultsViewer* TFrameVeskCompComplexInputEditor::ResultsViewer() {
  // Later calls return the same viewer, so callers may ask for it freely. Code that merely wants
  // to refresh it tests p_ResultsViewer instead, which avoids making it for nothing.
  if (p_ResultsViewer) return p_ResultsViewer;
  QWidget* page = Page(QStringLiteral("&Results "));
  p_ResultsViewer = new TFrameVeskCompMemberResultsViewer(page);
  page->layout()->addWidget(p_ResultsViewer);
  connect(p_ResultsViewer, &TFrameVeskCompMemberResultsViewer::onAxisChange, this, [this] { RefreshDrawings(); });
  connect(p_ResultsViewer, &TFrameVeskCompMemberResultsViewer::onRefreshDrawing, this, [this] { RefreshDrawings(); });
  connect(p_ResultsViewer, &TFrameVeskCompMemberResultsViewer::onUpdateSelection, this, [this] {
    ShowCurrentMember(0);
    RefreshMarkList();
  });
  p_ResultsViewer->printCurrent = [this](bool toPrinter) { return PrintCurrentMark(rt_CompCalculation, toPrinter); };
  p_ResultsViewer->showVovevAveva = showVovevAveva;
  // When the screen has no settings yet, the viewer stays without data and InitialiseData()
  // supplies it later.
  if (settings()) p_ResultsViewer->InitialiseData(veskJob(), veskModel(), settings());
  // Qt doesn't show a child that is added to a parent already on view, so a viewer made while its
  // page is open has to be shown by hand.
  if (page->isVisible()) p_ResultsViewer->show();
  return p_ResultsViewer;
}

// The frames made here have a parent widget within this screen, and Qt deletes them with it. The
// pointers to them are therefore not deleted here.
TFrameVeskCompComplexInputEditor::~TFrameVeskCompComplexInputEditor() = default;

QWidget* TFrameVeskCompComplexInputEditor::Page(const QString& caption) const {
  // The text must match in full: "&Results " finds the page, "Results" gives null.
  for (int i = 0; i < pcMain->count(); ++i)
    if (pcMain->tabText(i) == caption) return pcMain->widget(i);
  return nullptr;
}

// Callbacks of the load, variables and drawing frames are set before those frames get their data,
// so anything they report while loading already finds a receiver. The base class runs last, when
// the frames wired here know the job, model and settings.
void TFrameVeskCompComplexInputEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings) {
  // A viewer that hasn't been made yet is passed over; ResultsViewer() gives it the same switch
  // and data when it makes it.
  if (p_ResultsViewer) {
    p_ResultsViewer->showVovevAveva = showVovevAveva;
    p_ResultsViewer->InitialiseData(job, model, settings);
  }
  spanGeometryEditor->InitialiseData(job, model, settings);
  loadEditor->showVovevAveva = showVovevAveva;
  loadEditor->onCalculate = [this] { CalculateMember(); };
  loadEditor->onAxisChange = [this] {
    // The axis is stored in the mark first, because the refresh that follows reads it back from
    // there to set the picture's load axis.
    if (VeskCompMemberClass* mark = currentCompMember()) mark->setCurrentAxis(loadEditor->loadAxis());
    ShowCurrentMember(0);
  };
  loadEditor->onMagnitudeChange = [this] { RefreshDrawings(); };
  loadEditor->onRefreshMember = [this] { ShowCurrentMember(0); };
  loadEditor->InitialiseData(job, model, settings);
  loadAreaEquation->onCalculate = [this] { CalculateMember(); };
  loadAreaEquation->InitialiseData(job, model, settings);
  for (TFrameVeskCompVariablesEditor* v : {dimensionVariablesEditor, loadVariablesEditor}) {
    v->onCalculate = [this] {
      CalculateMember();
      // Spans may be given through variables, so the span boxes are read again after the
      // calculation.
      spanGeometryEditor->RefreshControls();
    };
    v->InitialiseData(job, model, settings);
  }
  materialEditor->InitialiseDataOnly(job, model, settings);
  printingProperties->InitialiseData(job, model, settings);
  // A span chosen in the picture: the span boxes, the span's material and
  // the drawing menus follow it.
  drawingFrame->onAfterSpanChange = [this] {
    spanGeometryEditor->RefreshControls();
    materialEditor->RefreshOnAfterSpanChange();
    UpdateDrawingMenus();
  };
  drawingFrame->onShowLoadCombinations = [this] { loadEditor->OpenLoadCombinationEditor(); };
  drawingFrame->onRefreshDrawing = [this] { RefreshLoadsSummary(); };
  drawingFrame->InitialiseData(job, model, settings);
  TFrameVeskCompInputEditor::InitialiseData(job, model, settings);
}

// The frame editors hold 3D views: they are made when their page is first
// shown, so a screen that never shows them needs no OpenGL.
void TFrameVeskCompComplexInputEditor::EnsureFramePage(bool draft) {
  // Does nothing when the page already has its editor, so it can be called on every refresh. The
  // new editor takes its data from what the base class holds, which means InitialiseData() must
  // have run before.
  QWidget* page = Page(draft ? QStringLiteral("Draft Frame") : QStringLiteral("Imported &Frame "));
  if (!page || (draft ? draftMemberEditor != nullptr : frameMemberEditor != nullptr)) return;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  if (draft) {
    draftMemberEditor = new TFrameVeskCompDraftMemberEditor(page);
    draftMemberEditor->inputEditor = this;
    draftMemberEditor->updateUndoRedo = true;
    draftMemberEditor->InitialiseData(veskJob(), veskModel(), settings());
    // A calculation can leave the model's members in another order, so the draft list is lined up
    // with the model afterwards.
    draftMemberEditor->onCalculate = [this] {
      CalculateMember();
      draftMemberEditor->FollowModelOrder();
    };
    draftMemberEditor->onCalculateAll = [this] { CalculateAllMarks(); };
    draftMemberEditor->onRefreshMember = [this] { ShowCurrentMember(0); };
    draftMemberEditor->onDoubleClick = [this] { OpenFrameWindow(true); };
    layout->addWidget(draftMemberEditor);
  } else {
    frameMemberEditor = new TFrameVeskCompFrameMemberEditor(page);
    frameMemberEditor->inputEditor = this;
    frameMemberEditor->updateUndoRedo = true;
    frameMemberEditor->InitialiseData(veskJob(), veskModel(), settings());
    frameMemberEditor->onCalculate = [this] { CalculateMember(); };
    frameMemberEditor->onRefreshMember = [this] { ShowCurrentMember(0); };
    frameMemberEditor->onDoubleClick = [this] { OpenFrameWindow(false); };
    layout->addWidget(frameMemberEditor);
  }
}

// Decides which tabs are open and refreshes a frame editor if its page is on view. A frame mark
// opens the imported frame page, a framing plan in the model opens the draft page whatever the
// mark is, and the variables pages need just some mark.
void TFrameVeskCompComplexInputEditor::RefreshFramePages() {
  const VeskCompMemberClass* mark = currentCompMember();
  const bool frame = mark && (mark->memberType() == mt_CompFrame || mark->memberType() == mt_CompFrameAltGeo);
  const bool plan = CompFramingPlanOf(veskModel()) != nullptr;
  QWidget* framePage = Page(QStringLiteral("Imported &Frame "));
  QWidget* draftPage = Page(QStringLiteral("Draft Frame"));
  pcMain->setTabEnabled(pcMain->indexOf(framePage), frame);
  pcMain->setTabEnabled(pcMain->indexOf(draftPage), plan);
  for (TFrameVeskCompVariablesEditor* v : {dimensionVariablesEditor, loadVariablesEditor})
    pcMain->setTabEnabled(pcMain->indexOf(v->parentWidget()), mark != nullptr);
  // With the loads page on view, a frame mark merely gets its tab enabled and no 3D view is made.
  // The editor is made and filled when the user turns to the page, through the handler of
  // currentChanged.
  if (frame && pcMain->currentWidget() == framePage) {
    EnsureFramePage(false);
    frameMemberEditor->RefreshControls();
  }
  if (plan && pcMain->currentWidget() == draftPage) {
    EnsureFramePage(true);
    draftMemberEditor->RefreshMemberList();
  }
}

namespace {
// The window opens with the page's camera mode and view and hands them back.
template <class Window, class Frame>
void RunFrameWindow(TFrameVeskCompComplexInputEditor& screen, Frame* page) {
  // The window lives on the stack and exec() blocks until it is closed, so its frame can still be
  // read below but not after this function returns.
  Window window(&screen);
  window.InitialiseData(screen.veskJob(), screen.veskModel(), screen.settings());
  window.InitialiseFrame(&screen);
  // The page's editor is null as long as its page hasn't been shown. The window then opens with
  // its own camera, and nothing is handed back.
  if (page) {
    window.frame->FrameOpenGLViewer->setCameraMoveType(page->FrameOpenGLViewer->cameraMoveType());
    window.frame->SetEyePoint(&page->FrameOpenGLViewer->openGLControl());
  }
  window.frame->RefreshControls();
  window.exec();
  if (page) {
    page->FrameOpenGLViewer->setCameraMoveType(window.frame->FrameOpenGLViewer->cameraMoveType());
    page->FrameOpenGLViewer->SetEyePoint(window.frame->FrameOpenGLViewer->openGLControl());
  }
}
}  // namespace

void TFrameVeskCompComplexInputEditor::OpenFrameWindow(bool draft) {
  if (draft)
    RunFrameWindow<TFormVeskCompDraftMemberEditor>(*this, draftMemberEditor);
  else
    RunFrameWindow<TFormVeskCompFrameMemberEditor>(*this, frameMemberEditor);
  // The mark may have been changed while exec() held this screen, so the model is told to redraw
  // before the screen is shown again.
  if (VeskCompModelClass* model = compModel()) model->SetToRedraw();
  ShowCurrentMember(0);
}


// The full refresh after a change of mark or data. It is also the callback of several frames, so
// it may run while the user is typing; LoadNotes() takes care of that for the notes.
void TFrameVeskCompComplexInputEditor::ShowCurrentMember(int flag) {
  const auto head = [this] {
    const VeskCompMemberClass* mark = currentCompMember();
    lbMarkName->setText(mark ? QStringLiteral("Mark : ") + mark->markName() : QStringLiteral("No mark"));
  };
  // Headed first: a box the mark's calculation shows is read under its name.
  head();
  TFrameVeskCompInputEditor::ShowCurrentMember(flag);
  // The name is read again because the current mark or its name may be another one once the base
  // class has run.
  head();
  if (p_ResultsViewer) p_ResultsViewer->RefreshControls();
  spanGeometryEditor->RefreshControls();
  loadEditor->RefreshData();
  for (TFrameVeskCompVariablesEditor* v : {dimensionVariablesEditor, loadVariablesEditor}) v->RefreshControls();
  loadAreaEquation->RefreshControls();
  materialEditor->RefreshData();
  RefreshFramePages();
  copyPaste->Update();
  printingProperties->RefreshControls();
  // Comes without a store first: text still being typed for the same mark is left in the box, and
  // other text is replaced by the mark's note.
  LoadNotes();
  drawingFrame->RefreshControls();
  UpdateDrawingMenus();
  // Last, after the drawing frame's controls are refreshed, since it settles from the mark and the
  // input codes whether loads are drawn.
  RefreshLoadsSummary();
}

// The frame loads panel holds the combination it shows.
void TFrameVeskCompComplexInputEditor::ShowFrameModelsAnew() { loadEditor->RefreshData(); }

void TFrameVeskCompComplexInputEditor::CalculateMember() {
  // The base class goes first, so that the codes tested below are those left by this calculation.
  // One of the three is enough to move the focus to the span boxes.
  TFrameVeskCompInputEditor::CalculateMember();
  if (InputErrorCodes.ContainsAny({icc_NoSpansFirstAxis, icc_NoSpansSecondAxis, 4})) spanGeometryEditor->SetFocusTo();
}

void TFrameVeskCompComplexInputEditor::DoAfterLoadCombinationsEdited() {
  // The UD load list grid is headed by the mark's headings.
  if (loadEditor) loadEditor->SetUDLoadsGridHeaders();
}

void TFrameVeskCompComplexInputEditor::RefreshLoadsSummary() {
  VeskCompMemberClass* mark = currentCompMember();
  // With no mark the picture falls back to the X axis. The axis is set before the drawing is asked
  // for, so the loads shown belong to it.
  drawingFrame->setLoadAxis(mark ? mark->currentAxis() : lat_XAxis);
  // Frame marks draw on their own page; an ancillary mark has no loads; a
  // mark whose input check failed has nothing sound to draw.
  const bool drawn = mark && mark->memberType() != mt_CompFrame && mark->memberType() != mt_CompAnc &&
                     mark->numberOfMemberSpans() > 0 && InputErrorCodes.IsEmpty();
  // A frame alternative geometry isn't ruled out: with one span and no input codes it is drawn,
  // and with one code it is not. The call is made in both cases, so the drawing frame also hears
  // when there is nothing to draw.
  drawingFrame->DisplayLoadsSummary(drawn);
  RefreshDisplaySwitches();
}

// Redraws without reading the mark's data into the controls again, which is enough when just the
// axis, a load magnitude, a display switch or a span alignment has changed.
void TFrameVeskCompComplexInputEditor::RefreshDrawings() {
  VeskCompMemberClass* mark = currentCompMember();
  drawingFrame->setLoadAxis(mark ? mark->currentAxis() : lat_XAxis);
  drawingFrame->RefreshDrawings();
  RefreshDisplaySwitches();
}

void TFrameVeskCompComplexInputEditor::ShowFrame() {
  TFrameVeskCompInputEditor::ShowFrame();
  drawingFrame->ShowFrame();
}

void TFrameVeskCompComplexInputEditor::CloseFrame() {
  TFrameVeskCompInputEditor::CloseFrame();
  drawingFrame->CloseFrame();
}

void TFrameVeskCompComplexInputEditor::DoOnAxisChanged() { RefreshDrawings(); }

void TFrameVeskCompComplexInputEditor::DoAfterCalculateAll() {
  if (p_ResultsViewer) p_ResultsViewer->RefreshControls();
  materialEditor->ShowFrame();
}

void TFrameVeskCompComplexInputEditor::ShowEditorForInputCodes() {
  TFrameVeskCompInputEditor::ShowEditorForInputCodes();
  materialEditor->UpdateOnMaterialValidation();
}

void TFrameVeskCompComplexInputEditor::EnableControls() {
  TFrameVeskCompInputEditor::EnableControls();
  materialEditor->SetControlsDisplay();
  const VeskCompMemberClass* mark = currentCompMember();
  // Notes can't be typed without a mark, nor for a frame alternative geometry.
  const bool notes = mark && mark->memberType() != mt_CompFrameAltGeo;
  rebNotes->setEnabled(notes);
  lbNotes->setEnabled(notes);
}

void TFrameVeskCompComplexInputEditor::UpdateDescriptionList() {
  TFrameVeskCompInputEditor::UpdateDescriptionList();
  // The description box is filled again after the base class has updated the list it offers.
  printingProperties->RefreshControls();
}

void TFrameVeskCompComplexInputEditor::SetShowVovevAveva(bool on) {
  // The switch is kept here as well, because the results viewer may not exist yet and
  // InitialiseData() passes the value on again.
  showVovevAveva = on;
  loadEditor->showVovevAveva = on;
  if (p_ResultsViewer) p_ResultsViewer->showVovevAveva = on;
  loadEditor->RefreshData();
}

void TFrameVeskCompComplexInputEditor::RefreshOnSystemOptionsChanged() {
  TFrameVeskCompInputEditor::RefreshOnSystemOptionsChanged();
  materialEditor->RefreshOnSystemOptionsChanged();
}

void TFrameVeskCompComplexInputEditor::RefreshOnUserColorsChanged() {
  TFrameVeskCompInputEditor::RefreshOnUserColorsChanged();
  // The picture takes its background from the user's colours, so it has to fetch the new one.
  drawingFrame->RefreshBackgroundColour();
  materialEditor->RefreshOnUserColorsChanged();
}
