/*
 * Draws a mark's loads, cross section and optional 3D view, with the view options window and
 * full-screen form around them. DisplayLoadsSummary builds the tabs, makes the 3D copy and shows
 * the current tab through TabChosen, which ends in RefreshDrawings. From there a 3D tab goes to
 * Refresh3DView, the others to PaintMember and PaintCrossSection. RefreshControls must have run
 * with settings first, because TabChosen does nothing while p_Starting is set. The display
 * switches write straight into the system settings, which the menus, options window and pictures
 * share.
 */
#include "VeskCompMemberDrawingEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "CompCrossSectionPreview.h"
#include "ConcreteMaterialSize.h"
#include "ConcreteData.h"
#include "SteelMaterialSize.h"
#include "SteelData.h"
#include "DrawingSaveData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskCompSystemData.h"
#include "VeskDrawingToolbars.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskSelectableObject.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

// The caption names what a click will do, not the present state: "Show Background" becomes "Hide
// Background" while the background is on. A caption with neither word comes back unchanged.
QString CompSwitchCaption(const QString& caption, bool on) {
  QString text = caption;
  return on ? text.replace(QStringLiteral("Show"), QStringLiteral("Hide"), Qt::CaseInsensitive)
            : text.replace(QStringLiteral("Hide"), QStringLiteral("Show"), Qt::CaseInsensitive);
}

namespace {
using CompFlag = bool VeskCompSystemDataSaveDataType::*;
using GeneralFlag = bool VeskSystemDataSaveDataType::*;

// A display setting: of the beam/column settings or of the general ones.
struct DisplaySetting {
  const char* caption;
  // A table row sets one of these two and leaves the other null. Separator rows have neither, so
  // loops must skip them by their null caption before they call FlagOf.
  CompFlag comp;
  GeneralFlag general;
};
using C = VeskCompSystemDataSaveDataType;
using G = VeskSystemDataSaveDataType;

// Returns the address of the switch inside the settings, so callers can read and write it in
// place. It is null without settings, or for a beam/column switch when those settings are missing;
// callers test for that.
bool* FlagOf(VeskSystemDataClass* s, const DisplaySetting& d) {
  if (!s) return nullptr;
  if (d.general) return &(s->systemData.*d.general);
  VeskCompSystemDataClass* comp = s->compSystemData();
  return comp ? &(comp->compData.*d.comp) : nullptr;
}

// What the 3D tab's viewer draws: the copy of the beam/column model with
// the member and the members it carries or is held by.
class CompModelScene3D : public VeskSelectableObjectClass {
 public:
  CompModelScene3D(VeskCompModelClass* model, VeskSystemDataClass* settings)
      : VeskSelectableObjectClass(nullptr), p_Model(model), p_Settings(settings) {}
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings&) override { p_Model->BuildOpenGL(gl, p_Settings); }
  TVeskVolumeF boundingVolume() const override { return p_Model->boundingVolume(); }

 private:
  VeskCompModelClass* p_Model;  // not owned
  VeskSystemDataClass* p_Settings;
};

// The view options window's boxes.
const DisplaySetting kViewOptions[] = {
    {"Show Member Numbers", &C::ShowMemberNumbers, nullptr},
    {"Show Reaction Numbers", &C::ShowReactionNumbers, nullptr},
    {"Show Restraint Numbers", &C::ShowRestraintNumbers, nullptr},
    {"Show Global Coordinate System", nullptr, &G::ShowGlobalCSystem},
    {"Show Applied Members", &C::ShowReactions, nullptr},
    {"Show Support Numbers", &C::ShowSupportNumbers, nullptr},
    {"Show Restraints X", &C::ShowRestraintsX, nullptr},
    {"Show Restraints Y", &C::ShowRestraintsY, nullptr},
    {"Show Column Restraints X", &C::ShowColumnRestraintsX, nullptr},
    {"Show Column Restraints Y", &C::ShowColumnRestraintsY, nullptr},
    {"Show Supports X", &C::ShowSupportsX, nullptr},
    {"Show Supports Y", &C::ShowSupportsY, nullptr},
};

// The 3D menu's show entries, in menu order; a null caption is a separator.
const DisplaySetting kShow3D[] = {
    {"Show Member Numbers", &C::ShowMemberNumbers, nullptr},
    {"Show Applied Members Numbers", &C::ShowReactionNumbers, nullptr},
    {"Show Restraint Numbers", &C::ShowRestraintNumbers, nullptr},
    {"Show Support Numbers", &C::ShowSupportNumbers, nullptr},
    {nullptr, nullptr, nullptr},
    {"Show Global Coordinate System", nullptr, &G::ShowGlobalCSystem},
    {"Show Background", nullptr, &G::ShowBackground},
    {nullptr, nullptr, nullptr},
    {"Show Applied Members", &C::ShowReactions, nullptr},
    {"Show Restraints X", &C::ShowRestraintsX, nullptr},
    {"Show Restraints Y", &C::ShowRestraintsY, nullptr},
    {"Show Column Restraints X", &C::ShowColumnRestraintsX, nullptr},
    {"Show Column Restraints Y", &C::ShowColumnRestraintsY, nullptr},
    {"Show Supports X", &C::ShowSupportsX, nullptr},
    {"Show Supports Y", &C::ShowSupportsY, nullptr},
};

// The full-screen picture's load text switches.
const DisplaySetting kLoadSwitches[] = {
    {"Show Base Load Case String", &C::ShowBaseLoadCaseString, nullptr},
    {"Show Magnitude String", &C::ShowMagnitudeString, nullptr},
    {"Show Magnitude Source String", &C::ShowMagnSourceString, nullptr},
    {"Show as Combined Loads", &C::DrawCompactedLoads, nullptr},
    {"Show actual Cross Section", &C::ShowActualCrossSection, nullptr},
};

// The topmost owner: a module window's dialogs share its window.
QWidget* ModuleWindowOf(QWidget* w) {
  QWidget* top = w;
  while (top && top->parentWidget()) top = top->parentWidget();
  return top;
}
}  // namespace

// ---- the view options window ----

TFormVeskCompViewOptionsEditor::TFormVeskCompViewOptionsEditor(QWidget* parent) : QDialog(parent) {
  // CompViewOptionsWindowFor finds an existing window by this object name, so the two strings must
  // stay the same.
  setObjectName(QStringLiteral("FormVeskCompViewOptionsEditor"));
  setWindowTitle(QStringLiteral("View options editor"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  for (const DisplaySetting& d : kViewOptions) {
    auto* box = new QCheckBox(QLatin1String(d.caption), this);
    boxes.append(box);
    layout->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this, d](bool on) {
      // The box writes into the settings at once and then asks the frame to redraw; there is no
      // separate OK step.
      if (bool* flag = FlagOf(p_Settings, d)) *flag = on;
      if (onDataChanged) onDataChanged();
    });
  }
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  layout->addWidget(btnClose);
  connect(btnClose, &QPushButton::clicked, this, [this] {
    // Only this button reports the window as closed. When the frame hides the window for a 2D tab,
    // p_ViewOptionsOpen stays set, and the window comes back with the 3D tab.
    if (onFormHidden) onFormHidden();
    hide();
  });
}

void TFormVeskCompViewOptionsEditor::RefreshBoxes() {
  for (int i = 0; i < boxes.size(); ++i) {
    // Showing the stored values must not count as the user's change, or each box would write its
    // flag and trigger a redraw. Box i belongs to row i of kViewOptions, since the constructor
    // adds them in table order.
    const QSignalBlocker blocker(boxes[i]);
    const bool* flag = FlagOf(p_Settings, kViewOptions[i]);
    boxes[i]->setChecked(flag && *flag);
  }
}

// Finds a box by its exact caption, and returns null if there is none.
QCheckBox* TFormVeskCompViewOptionsEditor::Box(const QString& caption) const {
  for (QCheckBox* b : boxes)
    if (b->text() == caption) return b;
  return nullptr;
}

void TFormVeskCompViewOptionsEditor::showEvent(QShowEvent* event) {
  RefreshBoxes();
  QDialog::showEvent(event);
}

// Returns the one options window of the module window that holds the given widget, and makes it on
// first use. The module window is its parent and deletes it in the end, so callers must not.
TFormVeskCompViewOptionsEditor* CompViewOptionsWindowFor(QWidget* w) {
  QWidget* window = ModuleWindowOf(w);
  if (!window) return nullptr;
  auto* editor = window->findChild<TFormVeskCompViewOptionsEditor*>(QStringLiteral("FormVeskCompViewOptionsEditor"));
  return editor ? editor : new TFormVeskCompViewOptionsEditor(window);
}

// ---- the frame ----

TFrameVeskCompMemberDrawingEditor::TFrameVeskCompMemberDrawingEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompMemberDrawingEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PanelDrawings = new QWidget(this);
  PanelDrawings->setObjectName(QStringLiteral("PanelDrawings"));
  PanelDrawings->hide();
  auto* drawings = new QVBoxLayout(PanelDrawings);
  drawings->setContentsMargins(0, 0, 0, 0);
  drawings->setSpacing(2);
  auto* labels = new QHBoxLayout;
  lblAxis = new QLabel(PanelDrawings);
  QFont bold = lblAxis->font();
  bold.setBold(true);
  lblAxis->setFont(bold);
  lblDoubleClick = new QLabel(QStringLiteral("Double click onto the load diagram to zoom to full screen"), PanelDrawings);
  labels->addWidget(lblAxis);
  labels->addStretch(1);
  labels->addWidget(lblDoubleClick);
  drawings->addLayout(labels);
  PanelLoadDiagram = new QWidget(PanelDrawings);
  PanelLoadDiagram->setObjectName(QStringLiteral("PanelLoadDiagram"));
  // The picture, section, tool bar and scale box are placed by hand inside this panel. Its resize
  // events have to reach eventFilter, or they would keep their old places.
  PanelLoadDiagram->installEventFilter(this);
  drawings->addWidget(PanelLoadDiagram, 1);
  pbMember = new TVeskCompPaintBoxView(PanelLoadDiagram);
  pbMember->setObjectName(QStringLiteral("pbMember"));
  pbMember->box().setDoubleBuffer(true);
  pbMember->box().OnPaint = [this](TVeskPaintBox*) { PaintMember(); };
  pbMember->box().OnClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState, int list, int thing, int,
                                     int) {
    if (button == mbLeft) PictureClicked(list, thing);
  };
  pbMember->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState) {
    // A click beside everything is passed on as 0, 0, which PictureClicked takes as a hit on
    // nothing.
    if (button == mbLeft) PictureClicked(0, 0);
  };
  pbMember->box().OnDblClick = [this](TVeskPaintBox*) { PictureDblClick(); };
  pbMember->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pbMember, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // PictureClicked decides which menu is current. An empty menu is not opened, so a right click
    // does nothing until entries have been added to it.
    if (p_CurrentMenu && !p_CurrentMenu->isEmpty()) p_CurrentMenu->popup(pbMember->mapToGlobal(at));
  });
  pbCrossSection = new TVeskCompPaintBoxView(PanelLoadDiagram);
  pbCrossSection->setObjectName(QStringLiteral("pbCrossSection"));
  pbCrossSection->box().setDoubleBuffer(true);
  pbCrossSection->box().setApplyMargine(true);
  pbCrossSection->box().OnPaint = [this](TVeskPaintBox*) { PaintCrossSection(); };
  FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(PanelLoadDiagram);
  FramePaintBoxToolBar->setPaintBox(&pbMember->box());
  // A reset goes through ShowFrame, which clears p_Fitted, so the next paint fits the picture
  // again.
  FramePaintBoxToolBar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) { ShowFrame(); };
  pbMember->box().OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) {
    FramePaintBoxToolBar->CancelZoomSelect();
  };
  FrameScaleSettings = new TFrameScaleSettings(PanelLoadDiagram);
  // A change of scale only repaints. p_Fitted is left alone, so the user's zoom is kept.
  FrameScaleSettings->onChange = [this](TFrameScaleSettings*) { pbMember->update(); };
  p_Refresh3DTimer = new QTimer(this);
  // Starting the timer again restarts its 10 ms, so several menu changes in quick succession end
  // in one 3D refresh.
  p_Refresh3DTimer->setSingleShot(true);
  p_Refresh3DTimer->setInterval(10);
  connect(p_Refresh3DTimer, &QTimer::timeout, this, [this] {
    if (FrameOpenGLViewer) FrameOpenGLViewer->RefreshBackgroundColour();
    Refresh3DView(false);
  });
  tsLoads = new QTabBar(PanelDrawings);
  tsLoads->setObjectName(QStringLiteral("tsLoads"));
  tsLoads->setToolTip(QStringLiteral("Selct load combination to display"));
  tsLoads->setShape(QTabBar::RoundedSouth);
  // Needed for the right click on a tab, which eventFilter turns into onShowLoadCombinations.
  tsLoads->installEventFilter(this);
  drawings->addWidget(tsLoads);
  layout->addWidget(PanelDrawings);
  connect(tsLoads, &QTabBar::currentChanged, this, [this](int index) { TabChosen(index); });

  ppm2D = new QMenu(this);
  ppmSupport = new QMenu(this);
  ppmAxialSupport = new QMenu(this);
  p_CurrentMenu = ppm2D;
  ppm3D = new QMenu(this);
  for (const DisplaySetting& d : kShow3D) {
    if (!d.caption) {
      ppm3D->addSeparator();
      // Separators get no place in show3DActions. RefreshMenuCaptions skips them in the same way,
      // which keeps its count in line with this list.
      continue;
    }
    QAction* a = ppm3D->addAction(QLatin1String(d.caption));
    show3DActions.append(a);
    connect(a, &QAction::triggered, this, [this, a, d] {
      // Looked up at each click, so the entry follows the settings the frame holds then. Without
      // settings the click does nothing.
      bool* flag = FlagOf(veskSystemData(), d);
      if (!flag) return;
      *flag = !*flag;
      a->setText(CompSwitchCaption(a->text(), *flag));
      // The model's GL data is reset before the delayed refresh, so that the refresh draws with
      // the changed setting.
      if (p_Model3D) p_Model3D->ResetOpenGL();
      p_Refresh3DTimer->start();
      if (d.general == &G::ShowBackground && onRefreshDrawing) onRefreshDrawing();
    });
    if (d.general == &G::ShowBackground) {
      // The two transparency entries stand in a group of their own after the background entry.
      // Their captions are empty until RefreshMenuCaptions writes them.
      ppm3D->addSeparator();
      ActionDrawTransparent = ppm3D->addAction(QString());
      ActionDrawTransparentSM = ppm3D->addAction(QString());
      connect(ActionDrawTransparent, &QAction::triggered, this, [this] {
        if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DrawTransparent = !s->systemData.DrawTransparent;
        RefreshMenuCaptions();
        if (p_Model3D) {
          p_Model3D->ResetOpenGL();
          Refresh3DView(false);
        }
        if (onRefreshDrawing) onRefreshDrawing();
      });
      connect(ActionDrawTransparentSM, &QAction::triggered, this, [this] {
        if (VeskSystemDataClass* s = veskSystemData())
          s->systemData.DrawTransparentSM = !s->systemData.DrawTransparentSM;
        RefreshDrawings();
      });
    }
  }
  ppm3D->addSeparator();
  ActionSetViewOptions = ppm3D->addAction(QStringLiteral("Set View Options..."));
  connect(ActionSetViewOptions, &QAction::triggered, this, [this] { SetViewOptions(); });
}

// The GL view is a child widget and is deleted after the frame's own members. It has to let go of
// the scene before the scene and model are destroyed.
TFrameVeskCompMemberDrawingEditor::~TFrameVeskCompMemberDrawingEditor() { Drop3DCopy(); }

bool TFrameVeskCompMemberDrawingEditor::show3DView() const {
  const VeskSystemDataClass* s = veskSystemData();
  const VeskCompSystemDataClass* comp = s ? s->compSystemData() : nullptr;
  return comp && comp->show3DView();
}

void TFrameVeskCompMemberDrawingEditor::Create3DCopy() {
  // The old copy goes first, so that a mark without a 3D view, an ancillary one, or a switched-off
  // 3D setting leaves none behind.
  Drop3DCopy();
  VeskCompMemberClass* m = veskCompMember();
  if (!show3DView() || !m || m->memberType() == mt_CompAnc) return;
  // The copy hangs under the job but marks nothing modified there.
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  // Remembered so that a job whose flag was already off stays that way when it is put back below.
  const bool was = job && job->modifySelf();
  if (job) job->setModifySelf(false);
  // The GL view is made only for a frame that shows the 3D tab.
  if (!FrameOpenGLViewer) {
    FrameOpenGLViewer = new TFrameVeskOpenGLViewer(PanelLoadDiagram);
    FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
    FrameOpenGLViewer->hide();
    // Forwards to whatever onDblClickPicture holds at the time of the double click, so the owner
    // may set it after the view was made.
    FrameOpenGLViewer->onDblClickPicture = [this](TFrameVeskOpenGLViewer*) {
      if (onDblClickPicture) onDblClickPicture();
    };
    FrameOpenGLViewer->SetOpenGLPopUpMenu(ppm3D);
    // Select, spin, in/out, reset and select window.
    FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeTypes(103));
    // The new view has no place in the panel yet; this gives it the size of the picture area.
    LayOutLoadDiagram();
  }
  FrameOpenGLViewer->setVeskSystemData(veskSystemData());
  p_Model3D = std::make_unique<VeskCompModelClass>(job);
  p_Model3D->setModifySelf(false);
  if (job) job->setModifySelf(was);
  p_Scene3D = std::make_unique<CompModelScene3D>(p_Model3D.get(), veskSystemData());
  // An empty name differs from that of a named mark, so the first Refresh3DView after a new copy
  // starts the view afresh.
  p_Model3DMark.clear();
}

void TFrameVeskCompMemberDrawingEditor::Drop3DCopy() {
  // The view points to the scene and the scene to the model, so they are released in that order.
  if (FrameOpenGLViewer) FrameOpenGLViewer->setDrawingObject(nullptr);
  p_Scene3D.reset();
  p_Model3D.reset();
  p_Model3DMark.clear();
}

void TFrameVeskCompMemberDrawingEditor::Refresh3DView(bool initialise) {
  VeskCompMemberClass* m = veskCompMember();
  // Nothing is drawn while the view is hidden, so TabChosen shows it before it refreshes. isHidden
  // is false for a view that is merely waiting for its window to appear, so it can be prepared in
  // advance.
  if (!p_Model3D || !m || !FrameOpenGLViewer || FrameOpenGLViewer->isHidden()) return;
  // Another mark: the view starts afresh.
  if (!VeskSameText(p_Model3DMark, m->markName())) initialise = true;
  // The copy is brought up to date on each refresh, so changes made to the real mark since the
  // last one show up here.
  p_Model3D->Update3DDrawingData(m, veskSystemData());
  // The copies place their spans and supports before they are built.
  for (int i = 1; i <= p_Model3D->numberOfCompMembers(); ++i) p_Model3D->GetCompMember(i)->UpdateDrawingPoints();
  p_Model3DMark = m->markName();
  FrameOpenGLViewer->setVeskSystemData(veskSystemData());
  FrameOpenGLViewer->setDrawingObject(p_Scene3D.get());
  FrameOpenGLViewer->Refresh3DView(initialise);
}

VeskCompMemberClass* TFrameVeskCompMemberDrawingEditor::veskCompMember() const {
  // A mark set on the frame comes first, as in the full-screen form. Otherwise the frame follows
  // the model's current mark, which may change between two calls.
  if (p_Member) return p_Member;
  VeskCompModelClass* model = compModel();
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

VeskCompModelClass* TFrameVeskCompMemberDrawingEditor::compModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

void TFrameVeskCompMemberDrawingEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  s->systemData.UseMinimumScale = false;
  RefreshMenuCaptions();
  if (FrameOpenGLViewer) FrameOpenGLViewer->setVeskSystemData(s);
  pbCrossSection->setVisible(p_Options & mde_ViewCrossSection);
  lblDoubleClick->setVisible(p_Options & mde_EnableDoubleClick);
  // p_ScaleSettings keeps the object alive while the scale box works with its bare pointer.
  p_ScaleSettings = CompViewerScaleSettingsOf(*s);
  FrameScaleSettings->setVeskSystemData(p_ScaleSettings.get());
  // 15: the span, load and arrow depths and the arrow width.
  FrameScaleSettings->setListedScales(ListedScaleTypes(15));
  FrameScaleSettings->setControlScale(sct_SpanDepth);
  // From here on TabChosen acts on tab changes; until then the controls are not set up for it.
  // Without settings the method returns earlier and the flag stays as it was.
  p_Starting = false;
}

void TFrameVeskCompMemberDrawingEditor::RefreshMenuCaptions() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // Counts actions, not table rows: "Show Global Coordinate System" is row 5 of kShow3D but action
  // 4, because of the separator before it.
  int k = 0;
  for (const DisplaySetting& d : kShow3D) {
    if (!d.caption) continue;
    const bool* flag = FlagOf(s, d);
    show3DActions[k++]->setText(CompSwitchCaption(QLatin1String(d.caption), flag && *flag));
  }
  ActionDrawTransparent->setText(s->systemData.DrawTransparent ? QStringLiteral("Draw crossection solid")
                                                               : QStringLiteral("Draw crossection transparent"));
  ActionDrawTransparentSM->setText(s->systemData.DrawTransparentSM
                                       ? QStringLiteral("Draw supported members solid")
                                       : QStringLiteral("Draw supported members transparent"));
  ActionDrawTransparentSM->setEnabled(veskCompMember() != nullptr);
}

void TFrameVeskCompMemberDrawingEditor::DisplayLoadsSummary(bool show) {
  tsLoads->setVisible(show);
  PanelDrawings->setVisible(show);
  if (!show) return;
  // The order matters: the tabs decide what can be shown, and the 3D copy must exist before
  // TabChosen, since Refresh3DView returns at once without one.
  BuildTabs();
  lblAxis->setText(p_LoadAxis == lat_YAxis ? QStringLiteral("Loads about the Y-Axis")
                                           : QStringLiteral("Loads about the X-Axis"));
  Create3DCopy();
  // A refresh shows the tab; only a tab the user chooses makes its
  // combination the mark's (a refresh after a dialog's Cancel must leave
  // the mark as the dialog put it back).
  TabChosen(tsLoads->currentIndex(), false);
}

void TFrameVeskCompMemberDrawingEditor::BuildTabs() {
  // Removing and adding tabs changes the current one. Unblocked, that would reach TabChosen and
  // could write a passing tab's combination into the mark.
  const QSignalBlocker blocker(tsLoads);
  const QString kept = tsLoads->currentIndex() >= 0 ? tsLoads->tabText(tsLoads->currentIndex()) : QString();
  while (tsLoads->count() > 0) tsLoads->removeTab(0);
  VeskCompMemberClass* m = veskCompMember();
  p_Tabs = m ? CompMemberDrawingTabs(m, p_LoadAxis, show3DView() && m->memberType() != mt_CompAnc)
             : QList<CompDrawingTab>{};
  // Starts at the first tab as the fallback. If the mark's combination is on tab 1 and the caption
  // shown before is on tab 3, tab 1 is selected, since current stops the caption test from
  // replacing it.
  int select = 0;
  bool current = false;
  for (int i = 0; i < p_Tabs.size(); ++i) {
    tsLoads->addTab(p_Tabs[i].caption);
    // The mark's current combination first, else the tab shown before.
    if (m && p_Tabs[i].combination > 0 && p_Tabs[i].combination == m->compData.currentLCIndex) {
      select = i;
      current = true;
    } else if (!current && p_Tabs[i].caption == kept) {
      select = i;
    }
  }
  // Signals are still blocked, so this only moves the bar; the caller has to run TabChosen to show
  // the tab.
  if (!p_Tabs.isEmpty()) tsLoads->setCurrentIndex(select);
  // The layout measured the bar while it had no tabs.
  tsLoads->setFixedHeight(tsLoads->sizeHint().height());
  PanelDrawings->setVisible(m && !p_Tabs.isEmpty());
}

void TFrameVeskCompMemberDrawingEditor::setCurrentTabIndex(int index) {
  // An index outside the bar is ignored, so -1 can be used for "keep the tab that is shown".
  if (index < 0 || index >= tsLoads->count()) return;
  // The bar sends currentChanged only if the index changes, so choosing the tab already shown has
  // to call TabChosen directly.
  if (index == tsLoads->currentIndex())
    TabChosen(index);
  else
    tsLoads->setCurrentIndex(index);
}

// Shows the tab's picture and swaps the controls that belong to the 2D and 3D views. With byUser
// false the mark is left as it is. An index without a tab is ignored, as happens with an empty
// bar, which reports -1.
void TFrameVeskCompMemberDrawingEditor::TabChosen(int index, bool byUser) {
  if (p_Starting || index < 0 || index >= p_Tabs.size()) return;
  const CompDrawingTab& tab = p_Tabs[index];
  VeskCompMemberClass* m = veskCompMember();
  if (!tab.is3D) {
    if (p_ViewOptionsOpen)
      if (TFormVeskCompViewOptionsEditor* options = CompViewOptionsWindowFor(this)) options->hide();
    // A tab with combination 0 stands for no single combination and leaves the mark's choice
    // alone.
    if (byUser && m && tab.combination > 0) m->compData.currentLCIndex = tab.combination;
  } else if (p_ViewOptionsOpen) {
    if (TFormVeskCompViewOptionsEditor* options = CompViewOptionsWindowFor(this)) options->show();
  }
  // The visibility is settled before RefreshDrawings at the end, because a hidden 3D view would
  // not be refreshed.
  if (FrameOpenGLViewer) FrameOpenGLViewer->setVisible(tab.is3D);
  pbMember->setVisible(!tab.is3D);
  FramePaintBoxToolBar->setVisible(!tab.is3D);
  FrameScaleSettings->setVisible(!tab.is3D);
  pbCrossSection->setVisible(!tab.is3D && (p_Options & mde_ViewCrossSection));
  if (onTabIndexChange) onTabIndexChange();
  RefreshDrawings();
}

void TFrameVeskCompMemberDrawingEditor::RefreshDrawings() {
  if (p_Tabs.isEmpty()) return;
  RefreshMenuCaptions();
  const int t = tsLoads->currentIndex();
  if (t >= 0 && t < p_Tabs.size() && p_Tabs[t].is3D) {
    Refresh3DView(false);
    return;
  }
  // Makes the next PaintMember fit the picture again, so a refresh also gives up the user's zoom.
  // A 3D tab has returned before this point.
  p_Fitted = false;
  pbMember->update();
  pbCrossSection->update();
}

void TFrameVeskCompMemberDrawingEditor::RefreshBackgroundColour() {
  if (FrameOpenGLViewer) FrameOpenGLViewer->RefreshBackgroundColour();
  RefreshDrawings();
}

void TFrameVeskCompMemberDrawingEditor::DoOnFontChanged() {
  if (FrameOpenGLViewer) FrameOpenGLViewer->DoOnFontChanged();
  RefreshDrawings();
}

void TFrameVeskCompMemberDrawingEditor::ShowFrame() {
  // The parts are placed first and the fit is dropped after, as the old fit belonged to the old
  // size.
  LayOutLoadDiagram();
  p_Fitted = false;
  pbMember->update();
}

void TFrameVeskCompMemberDrawingEditor::CloseFrame() {
  if (p_ViewOptionsOpen)
    if (TFormVeskCompViewOptionsEditor* options = CompViewOptionsWindowFor(this)) options->hide();
  // Cleared after hiding, so that a later tab change does not bring the window back.
  // SetViewOptions sets it again.
  p_ViewOptionsOpen = false;
  Drop3DCopy();
}

void TFrameVeskCompMemberDrawingEditor::SetViewOptions() {
  TFormVeskCompViewOptionsEditor* options = CompViewOptionsWindowFor(this);
  if (!options) return;
  // The window is shared by the frames of one module window, so the settings and callbacks are set
  // on each opening. The frame that opened it last gets the changes.
  options->setVeskSystemData(veskSystemData());
  options->onDataChanged = [this] { RefreshDrawings(); };
  options->onFormHidden = [this] { p_ViewOptionsOpen = false; };
  // Aligns the window's right edge with the frame's: a right edge at x 1000 and a window 220 wide
  // put it at 780. adjustSize comes first because the move uses its width.
  const QPoint topRight = mapToGlobal(QPoint(width(), 0));
  options->adjustSize();
  options->move(topRight.x() - options->width(), topRight.y());
  options->show();
  // show() sends no show event to a window that is already visible, so the boxes are refreshed
  // here as well.
  options->RefreshBoxes();
  p_ViewOptionsOpen = true;
}

// Turns a click on the picture into a selection in the mark. The list number says what was hit (3
// a span, 8 a support, 9 an axial support, others nothing), and number says which one. Without
// mde_EnableSelection clicks change nothing.
void TFrameVeskCompMemberDrawingEditor::PictureClicked(int listIndex, int number) {
  if (!(p_Options & mde_EnableSelection)) return;
  VeskCompMemberClass* m = veskCompMember();
  if (!m) return;
  CompPictureHit hit = CompPictureHit::Nothing;
  if (listIndex == 3) hit = CompPictureHit::Span;
  if (listIndex == 8) hit = CompPictureHit::Support;
  if (listIndex == 9) hit = CompPictureHit::AxialSupport;
  if (hit == CompPictureHit::Span) {
    // Spans count from 1. A number out of range returns before the callback, so onBeforeSpanChange
    // is not called without a matching onAfterSpanChange.
    if (number < 1 || number > m->numberOfMemberSpans()) return;
    if (onBeforeSpanChange) onBeforeSpanChange();
  }
  const bool changed = ApplyCompPictureHit(*m, compModel(), hit, number);
  // Called for each valid span click, even if the span was current already; changed only governs
  // the menu and the repaint.
  if (hit == CompPictureHit::Span && onAfterSpanChange) onAfterSpanChange();
  if (changed) {
    p_CurrentMenu = hit == CompPictureHit::Support        ? ppmSupport
                    : hit == CompPictureHit::AxialSupport ? ppmAxialSupport
                                                          : ppm2D;
    pbMember->update();
    pbCrossSection->update();
  } else if (hit == CompPictureHit::Nothing) {
    // A click on nothing brings back the general menu even if the selection did not change.
    p_CurrentMenu = ppm2D;
  }
}

void TFrameVeskCompMemberDrawingEditor::PictureDblClick() {
  VeskSystemDataClass* s = veskSystemData();
  // Only the beam/column module opens its full-screen picture.
  if (!s || !VeskSameText(s->applicationName(), QStringLiteral("VESKcomp"))) return;
  if (onDblClickPicture) onDblClickPicture();
}

void TFrameVeskCompMemberDrawingEditor::PaintMember() {
  TVeskPaintBox& box = pbMember->box();
  VeskSystemDataClass* s = veskSystemData();
  // While the settings are switched to printing, the screen picture is left as it is, neither
  // cleared nor drawn.
  if (s && s->systemData.PrintToPrinter) return;
  box.Clear(true);
  VeskCompMemberClass* m = veskCompMember();
  if (m && s && m->numberOfMemberSpans() > 0) {
    // The fit is made once and then kept, so that repaints do not undo the zoom set with the tool
    // bar. Code that needs a new fit clears p_Fitted and asks for an update.
    if (!p_Fitted) {
      m->SetPaintBox(box, s);
      p_Fitted = true;
    }
    s->systemData.UseMinimumScale = false;
    // The loads of the tab shown, whichever combination the mark holds.
    const int t = tsLoads->currentIndex();
    const int combination = t >= 0 && t < p_Tabs.size() ? p_Tabs[t].combination : 0;
    // The mark's own combination is put back when this block ends, so painting leaves the mark
    // unchanged. With combination 0 the field is given the value it already has.
    const QScopedValueRollback shown(m->compData.currentLCIndex,
                                     combination > 0 ? decltype(m->compData.currentLCIndex)(combination)
                                                     : m->compData.currentLCIndex);
    m->DrawElevation(box, s, m->currentMemberSpan(), nullptr);
  }
  box.UpdateScreen();
}

void TFrameVeskCompMemberDrawingEditor::PaintCrossSection() {
  VeskCompMemberClass* m = veskCompMember();
  VeskCompMemberSpanClass* span = m ? m->currentMemberSpan() : nullptr;
  VeskSystemDataClass* s = veskSystemData();
  VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  const VeskCompSystemDataClass* comp = s ? s->compSystemData() : nullptr;
  // A drawing file stands for the section when asked; so does a plain or
  // special section, which has no outline of its own.
  const SteelMaterialSizeClass* steel =
      material && material->spanMaterialType() == smt_Steel && material->steelData()
          ? material->steelData()->materialSize()
          : nullptr;
  const ConcreteMaterialSizeClass* concrete =
      material && material->spanMaterialType() == smt_Concrete && material->concreteData()
          ? material->concreteData()->materialSize()
          : nullptr;
  const bool special = (steel && steel->typeOfSteel() == SP) || (concrete && concrete->typeOfConcrete() == ct_SP);
  if (!material || !m || !s || m->memberType() == mt_CompAnc || special ||
      (comp && comp->compData.ShowCrossSectionCAD && material->hasCrossSectionFile())) {
    // The paint box takes the material's bounding rectangle as its world before the section is
    // drawn into it.
    if (material) pbCrossSection->box().setWorldRect(material->boundingRect());
    PaintCompCrossSection(pbCrossSection->box(), material, m, s, comp);
    return;
  }
  // The outline as the picture's axis sees it: turned a quarter for Y.
  TVeskPaintBox& box = pbCrossSection->box();
  box.Clear(true);
  if (VeskMaterialDataClass* d = material->currentData()) {
    const int w = box.width(), h = box.height();
    // Five per cent of the longer side, but at least 2 pixels. A box of 60 by 40 gets a margin of
    // 3, and the section is drawn from 3, 3 to 57, 37.
    const int margin = std::max(2, int(std::lround(0.05 * std::max(w, h))));
    TVeskRect r;
    r.Create(margin, margin, w - margin, h - margin);
    d->DrawCrossSection(box.canvas(), r, p_LoadAxis == lat_YAxis ? -90 : 0, false, nullptr);
  }
  box.UpdateScreen();
}

void TFrameVeskCompMemberDrawingEditor::LayOutLoadDiagram() {
  const QSize area = PanelLoadDiagram->size();
  pbMember->setGeometry(0, 0, area.width(), area.height());
  // Both pictures take the whole panel, since TabChosen shows one and hides the other.
  if (FrameOpenGLViewer) FrameOpenGLViewer->setGeometry(0, 0, area.width(), area.height());
  // A square a fifth of the smaller side, the tool bar to its right, both
  // under the picture's heading line.
  const int side = std::max(40, std::min(area.width(), area.height()) / 5);
  const int top = pbMember->fontMetrics().height() + 4;
  pbCrossSection->setGeometry(2, top, side, side);
  // isHidden and not isVisible: this also runs before the window is shown, when a section that
  // will appear is not visible yet.
  const int toolsLeft = pbCrossSection->isHidden() ? 4 : side + 6;
  FramePaintBoxToolBar->adjustSize();
  FramePaintBoxToolBar->move(toolsLeft, top);
  FrameScaleSettings->adjustSize();
  // Sits at the right edge, but in a panel narrower than the box it starts at 0 so that its left
  // part stays in view.
  FrameScaleSettings->move(std::max(0, area.width() - FrameScaleSettings->width() - 2), 2);
}

void TFrameVeskCompMemberDrawingEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  ShowFrame();
}

bool TFrameVeskCompMemberDrawingEditor::eventFilter(QObject* watched, QEvent* event) {
  // Catches resizes of the panel that leave the frame's own size unchanged, for example when a
  // label above it changes height.
  if (watched == PanelLoadDiagram && event->type() == QEvent::Resize) ShowFrame();
  if (watched == tsLoads && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && onShowLoadCombinations)
    onShowLoadCombinations();
  // The event is passed on in either case, so the panel and the tab bar still get their normal
  // handling.
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

// ---- the full-screen picture ----

TFormVeskCompMemberDrawingEditor::TFormVeskCompMemberDrawingEditor(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberDrawingEditor"));
  setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  auto* axes = new QGroupBox(QStringLiteral(" &Axes "), this);
  gbAxes = axes;
  auto* axesLayout = new QHBoxLayout(axes);
  rbXAxis = new QRadioButton(QStringLiteral("X Axis"), axes);
  rbYAxis = new QRadioButton(QStringLiteral("Y Axis"), axes);
  axesLayout->addWidget(rbXAxis);
  axesLayout->addWidget(rbYAxis);
  connect(rbXAxis, &QRadioButton::clicked, this, [this] { AxisClick(lat_XAxis); });
  connect(rbYAxis, &QRadioButton::clicked, this, [this] { AxisClick(lat_YAxis); });
  top->addWidget(btnClose);
  top->addWidget(axes);
  top->addStretch(1);
  layout->addLayout(top);
  FrameMemberDrawing = new TFrameVeskCompMemberDrawingEditor(this);
  layout->addWidget(FrameMemberDrawing, 1);
  for (const DisplaySetting& d : kLoadSwitches) {
    // The switches go into the frame's general menu, so in this form a right click on the picture
    // offers them.
    QAction* a = FrameMemberDrawing->ppm2D->addAction(QLatin1String(d.caption));
    displaySwitches.append(a);
    connect(a, &QAction::triggered, this, [this, d] {
      if (bool* flag = FlagOf(veskSystemData(), d)) *flag = !*flag;
      RefreshSwitches();
      FrameMemberDrawing->RefreshDrawings();
    });
  }
}

void TFormVeskCompMemberDrawingEditor::setDrawingSaveData(const DrawingSaveDataClass& entry) {
  // Saved entries count from 1 and tabs from 0: entry 3 opens tab 2. Entry 0 gives -1, which
  // leaves the frame's own choice of tab.
  p_TabIndex = entry.LCIndex - 1;
}

void TFormVeskCompMemberDrawingEditor::RefreshSwitches() {
  VeskSystemDataClass* s = veskSystemData();
  const bool compacted = s && s->compSystemData() && s->compSystemData()->compData.DrawCompactedLoads;
  const bool frame = p_Member && p_Member->memberType() == mt_CompFrameAltGeo;
  for (int i = 0; i < displaySwitches.size(); ++i) {
    const bool* flag = FlagOf(s, kLoadSwitches[i]);
    displaySwitches[i]->setText(CompSwitchCaption(QLatin1String(kLoadSwitches[i].caption), flag && *flag));
    // A frame piece's combined loads carry no strings of their own.
    displaySwitches[i]->setEnabled(!(frame && compacted && i < 3));
  }
}

void TFormVeskCompMemberDrawingEditor::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  // Showing the loads selects a first tab: the one asked for comes after.
  const int wanted = p_TabIndex;
  VeskSystemDataClass* s = veskSystemData();
  // The selection is not marked in this picture. done() switches the marking on again.
  if (s) s->systemData.DrawSelected = false;
  // No options: the small section, selection by click and the double-click hint are all off in the
  // full-screen picture.
  FrameMemberDrawing->setEditorOptions(0);
  FrameMemberDrawing->setVeskCompMember(p_Member);
  FrameMemberDrawing->setLoadAxis(p_LoadAxis);
  FrameMemberDrawing->onDblClickPicture = [this] { done(QDialog::Accepted); };
  // Set before the loads are shown, so that the caption and p_TabIndex follow the first tab as
  // well.
  FrameMemberDrawing->onTabIndexChange = [this] { UpdateCaption(); };
  // Comes before DisplayLoadsSummary, because the frame ignores its tabs until its controls have
  // been refreshed with settings.
  FrameMemberDrawing->InitialiseData(veskJob(), veskModel(), s);
  const bool otherApplied =
      p_Member && CompMemberDrawingTabs(p_Member, OtherAxis(p_LoadAxis), false).first().combination > 0;
  // The axis choice appears only if the first tab for the other axis stands for a load
  // combination, that is, if there is something to switch to.
  gbAxes->setVisible(otherApplied);
  {
    // Setting the buttons only shows the mark's current axis and must not act as a choice.
    const QSignalBlocker bx(rbXAxis), by(rbYAxis);
    (p_Member && p_Member->currentAxis() == lat_YAxis ? rbYAxis : rbXAxis)->setChecked(true);
  }
  RefreshSwitches();
  FrameMemberDrawing->DisplayLoadsSummary(true);
  // An index that does not fit the tabs, -1 included, leaves the tab that DisplayLoadsSummary
  // picked.
  FrameMemberDrawing->setCurrentTabIndex(wanted);
  UpdateCaption();
}

void TFormVeskCompMemberDrawingEditor::AxisClick(LoadAxisTypeSet axis) {
  if (!p_Member) return;
  // The axis is stored in the mark too, not just in this form, so code that asks the mark for its
  // current axis sees the change.
  p_Member->setCurrentAxis(axis);
  p_LoadAxis = axis;
  FrameMemberDrawing->setLoadAxis(axis);
  // The other axis has its own combinations, so the tabs are built again and not merely repainted.
  FrameMemberDrawing->DisplayLoadsSummary(true);
  UpdateCaption();
}

void TFormVeskCompMemberDrawingEditor::UpdateCaption() {
  // Reads the tab back from the frame on each change. This is the value RunCompMemberDrawingEditor
  // returns once the form has closed.
  p_TabIndex = FrameMemberDrawing->currentTabIndex();
  setWindowTitle(CompMemberDrawingCaption(p_Member, p_LoadAxis, FrameMemberDrawing->tabs(), p_TabIndex));
}

// The result code is ignored, so closing with Esc also counts as accepted: there is nothing to
// cancel here. The marking of the selection is restored and the 3D copy dropped before the base
// class closes the form.
void TFormVeskCompMemberDrawingEditor::done(int) {
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DrawSelected = true;
  FrameMemberDrawing->CloseFrame();
  TFormVeskBaseEmptyEditor::done(QDialog::Accepted);
}

int RunCompMemberDrawingEditor(QWidget* owner, VeskCompMemberClass& member, LoadAxisTypeSet axis, int tab,
                               VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
  // Declared before the form, so it is still in place while the form runs and is released after
  // the form is destroyed.
  const VeskCompDetailResultsHold hold(member, settings);
  TFormVeskCompMemberDrawingEditor form(owner);
  form.setVeskCompMember(&member);
  form.setLoadAxis(axis);
  form.setCurrentTabIndex(tab);
  form.InitialiseData(job, model, settings);
  form.exec();
  // Handed back so that the caller can go on with the tab the user looked at last.
  return form.currentTabIndex();
}

void RegisterCompMemberDrawingEditor() {
  RegisterCompDialog(VeskCompDialogSet::MemberDrawing, [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass* m) {
    if (!m) return false;
    // -1 asks for no particular tab, so the form opens on the mark's current combination if that
    // has one.
    RunCompMemberDrawingEditor(&editor, *m, m->currentAxis(), -1, editor.veskJob(), editor.jobModel(),
                               editor.settings());
    return true;
  });
  CompViewerDialogs().memberDrawing = [](QWidget* owner, VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                         const DrawingSaveDataClass& entry) {
    // The job, model and settings come from the owner, so a window that is not one of these editor
    // forms opens nothing.
    auto* form = dynamic_cast<TFormVeskBaseEmptyEditor*>(owner);
    if (!form) return;
    RunCompMemberDrawingEditor(owner, member, axis, entry.LCIndex - 1, form->veskJob(), form->veskModel(),
                               form->veskSystemData());
  };
}
