/*
 * Shows one frame model in an OpenGL view and lets the user pick its spans and nodes, with the
 * selection kept in the frame model itself. The host supplies the frameModel callback, which is
 * asked again for each operation, so the model may change between calls. ShowFrameModel builds the
 * scene, while picks and selection commands set flags, rebuild the 3D data and end in Changed,
 * which updates the actions before it tells the host. Show options write straight into the
 * settings and redraw through a short timer. InitialiseControls must have received the settings
 * before those options work.
 */
#include "VeskFrameModelPicker.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "FrameModelScene.h"
#include "VeskCompFrameModel.h"
#include "VeskCompSystemData.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLViewer.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskSettingsScales.h"
#include "VeskSystemData.h"

namespace {

TVeskFrameMemberSpanViewerOpener& SpanViewerOpener() {
  static TVeskFrameMemberSpanViewerOpener opener;
  return opener;
}

}  // namespace

void SetVeskFrameMemberSpanViewerOpener(TVeskFrameMemberSpanViewerOpener opener) {
  SpanViewerOpener() = std::move(opener);
}

bool HasVeskFrameMemberSpanViewerOpener() { return bool(SpanViewerOpener()); }

TFrameVeskFrameModelPicker::TFrameVeskFrameModelPicker(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("FrameVeskFrameModelPicker"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(this);
  FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
  FrameOpenGLViewer->setCameraMoveType(mNone);
  // A child of the viewer and in no layout, so that it floats over the view; PlaceScaleSettings
  // therefore has to position it by hand.
  FrameScaleSettings = new TFrameScaleSettings(FrameOpenGLViewer);
  FrameScaleSettings->setObjectName(QStringLiteral("FrameScaleSettings"));
  FrameOpenGLViewer->installEventFilter(this);
  layout->addWidget(FrameOpenGLViewer);

  pmView = new QMenu(this);
  pmView->setObjectName(QStringLiteral("pmView"));
  const auto show = [this](const char* caption) {
    QAction* a = pmView->addAction(QLatin1String(caption));
    connect(a, &QAction::triggered, this, [this, a] { ToggleShowOption(a); });
    return a;
  };
  ActionShowNodeNumbers = show("Show Node Numbers");
  ActionShowMemberNumbers = show("Show Member Numbers");
  ActionShowMemberMarks = show("Show Member Marks");
  pmView->addSeparator();
  ActionShowNodes = show("Show Nodes");
  ActionShowMemberSolid = show("Show Member Solid");
  pmView->addSeparator();
  ActionShowBackground = show("Show Background");
  pmView->addSeparator();
  ActionSpanProperties = pmView->addAction(QStringLiteral("Member span properties"), this, [this] {
    if (onSpanProperties) onSpanProperties();
  });
  pmView->addSeparator();
  ActionSelectNodesWithComp = pmView->addAction(QStringLiteral("Select nodes with Comp members"), this,
                                                [this] { SelectNodesWithCompMembers(); });
  // Refreshed as the menu opens, since the selection or the span viewer opener may have changed
  // without passing through Changed.
  connect(pmView, &QMenu::aboutToShow, this, [this] { Changed(); });

  // Each start begins the 10 ms again, so toggles in quick succession end in one redraw, made from
  // the event loop after the menu action has returned.
  tmRedraw = new QTimer(this);
  tmRedraw->setSingleShot(true);
  tmRedraw->setInterval(10);
  connect(tmRedraw, &QTimer::timeout, this, [this] {
    FrameOpenGLViewer->RefreshBackgroundColour();
    Rebuild3D(false);
  });
  FrameOpenGLViewer->openGLControl().OnSelect = [this](Qt::KeyboardModifiers modifiers, int name) {
    PickObject(name, modifiers);
  };
}

// The view lets go of the scene before the scene goes.
TFrameVeskFrameModelPicker::~TFrameVeskFrameModelPicker() {
  // The scene and the scale settings are members and are destroyed before the viewer, which goes
  // later as a child widget. The pointers and callbacks that lead back here are cut first, or the
  // viewer could reach freed objects while it is being deleted.
  FrameOpenGLViewer->removeEventFilter(this);
  FrameOpenGLViewer->openGLControl().OnSelect = nullptr;
  FrameOpenGLViewer->setDrawingObject(nullptr);
  FrameScaleSettings->onChange = nullptr;
  FrameScaleSettings->setVeskSystemData(nullptr);
}

void TFrameVeskFrameModelPicker::setVeskSystemData(VeskSystemDataClass* settings) {
  p_Settings = settings;
  FrameOpenGLViewer->setVeskSystemData(settings);
}

void TFrameVeskFrameModelPicker::InitialiseControls(VeskSystemDataClass* settings) {
  setVeskSystemData(settings);
  // On a repeated call this frees the earlier scales object, so the frame must get the new pointer
  // in the very next step.
  p_ScaleSettings = settings ? std::make_unique<VeskSettingsScales>(settings) : nullptr;
  FrameScaleSettings->setVeskSystemData(p_ScaleSettings.get());
  FrameScaleSettings->setListedScales(ScaleBit(sct_NodeSize) | ScaleBit(sct_LabelSize) | ScaleBit(sct_LineDiameter));
  FrameScaleSettings->setControlScale(sct_NodeSize);
  FrameScaleSettings->onChange = [this](TFrameScaleSettings*) { Rebuild3D(true); };
  FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) |
                                          OpenGLModeBit(mt_InOut) | OpenGLModeBit(mt_Reset) |
                                          OpenGLModeBit(mt_SelectWindow));
  FrameOpenGLViewer->SetOpenGLPopUpMenu(pmView);
  CaptionShowOptions();
}

VeskCompFrameModelClass* TFrameVeskFrameModelPicker::shownFrameModel() const {
  return frameModel ? frameModel() : nullptr;
}

void TFrameVeskFrameModelPicker::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  PlaceScaleSettings();
}

bool TFrameVeskFrameModelPicker::eventFilter(QObject* watched, QEvent* event) {
  // The view also changes size with the dialog's splitter.
  if (watched == FrameOpenGLViewer && event->type() == QEvent::Resize) PlaceScaleSettings();
  return QFrame::eventFilter(watched, event);
}

void TFrameVeskFrameModelPicker::PlaceScaleSettings() {
  FrameScaleSettings->resize(FrameScaleSettings->sizeHint());
  const QWidget* picture = FrameOpenGLViewer->PanelSavePicture();
  // Leaves 8 pixels at the right, plus the picture panel's width if there is one: a view of 600
  // with scales of 120 and a panel of 40 gives 432. A view of 150 gives -18, which the next line
  // raises to 0.
  const int left = FrameOpenGLViewer->width() - FrameScaleSettings->width() - (picture ? picture->width() : 0) - 8;
  FrameScaleSettings->move(std::max(0, left), 6);
  FrameScaleSettings->raise();
}

void TFrameVeskFrameModelPicker::ShowFrameModel() {
  // Locked drawings leave everything as it was, the last scene and the remembered model included,
  // and Changed is not called.
  if (p_Settings && p_Settings->systemData.LockDrawings) return;
  VeskCompFrameModelClass* fm = shownFrameModel();
  if (!p_Scene || !p_Scene->Shows(fm)) {
    // The viewer must let go of the old scene before the assignment below destroys it. With no
    // frame model the scene becomes null and the view has nothing to draw.
    FrameOpenGLViewer->setDrawingObject(nullptr);
    p_Scene = fm ? std::make_unique<FrameModelScene>(fm) : nullptr;
  }
  FrameOpenGLViewer->setDrawingObject(p_Scene.get());
  FrameOpenGLViewer->DoOnShow();
  if (fm != p_LastFrameModel) {
    p_LastFrameModel = fm;
    Rebuild3D(true);
  } else {
    Rebuild3D(false);
  }
  Changed();
}

void TFrameVeskFrameModelPicker::Rebuild3D(bool fit) {
  if (VeskCompFrameModelClass* fm = shownFrameModel()) fm->ResetOpenGL();
  if (p_Scene) FrameOpenGLViewer->Refresh3DView(fit);
}

// Gives the address of the flag inside the settings, so a toggle changes them at once. Null stands
// for no settings, no Comp settings or an action that is no show option. The background flag is
// looked up first because it does not need the Comp settings.
bool* TFrameVeskFrameModelPicker::ShowSetting(QAction* action) const {
  if (!p_Settings) return nullptr;
  if (action == ActionShowBackground) return &p_Settings->systemData.ShowBackground;
  VeskCompSystemDataClass* comp = p_Settings->compSystemData();
  if (!comp) return nullptr;
  if (action == ActionShowNodeNumbers) return &comp->compData.ShowFrameNodeNumbers;
  if (action == ActionShowMemberNumbers) return &comp->compData.ShowFrameSpanNumbers;
  if (action == ActionShowMemberMarks) return &comp->compData.ShowFrameSpanMarks;
  if (action == ActionShowNodes) return &comp->compData.ShowFrameNodes;
  if (action == ActionShowMemberSolid) return &comp->compData.ShowFrameSolid;
  return nullptr;
}

void TFrameVeskFrameModelPicker::CaptionShowOptions() {
  for (QAction* a : {ActionShowNodeNumbers, ActionShowMemberNumbers, ActionShowMemberMarks, ActionShowNodes,
                     ActionShowMemberSolid, ActionShowBackground}) {
    const bool* on = ShowSetting(a);
    // Both words have four letters, so the swap can be repeated: "Show Nodes" and "Hide Nodes"
    // each leave " Nodes". A setting that cannot be found counts as off and reads "Show".
    const QString rest = a->text().mid(4);  // after "Show" or "Hide"
    a->setText((on && *on ? QStringLiteral("Hide") : QStringLiteral("Show")) + rest);
  }
}

void TFrameVeskFrameModelPicker::ToggleShowOption(QAction* action) {
  bool* on = ShowSetting(action);
  if (!on) return;
  *on = !*on;
  CaptionShowOptions();
  tmRedraw->start();
}

void TFrameVeskFrameModelPicker::PickObject(int selectionName, Qt::KeyboardModifiers modifiers) {
  VeskCompFrameModelClass* fm = shownFrameModel();
  if (!fm || FrameOpenGLViewer->openGLControl().Camera().MoveMode() != mNone) return;
  VeskCompFrameMemberSpanClass* span = p_Scene ? p_Scene->SpanOfPick(selectionName) : nullptr;
  VeskCompFrameNodeClass* node = nullptr;
  // Names are compared as unsigned, so without the test for above 0 a name of -1 would be searched
  // for as 4294967295. Nodes are counted from 1, and the first match ends the search.
  if (!span && selectionName > 0)
    for (int i = 1; i <= fm->numberOfNodes() && !node; ++i)
      if (fm->GetNode(i)->displayListName() == std::uint32_t(selectionName)) node = fm->GetNode(i);
  // Picking a span leaves selected nodes alone and picking a node leaves selected spans alone, so
  // both kinds can be selected together; a click on nothing clears both.
  if (span) {
    fm->SetSpansSelected(false);
    span->setSelected(true);
  } else if (node) {
    const bool adding = ctrlTogglesNodes && modifiers.testFlag(Qt::ControlModifier);
    const bool was = node->selected();
    if (!adding) fm->SetNodesSelected(false);
    // With ctrlTogglesNodes, Ctrl on a selected node gives !(true && true) and deselects it, Ctrl
    // on another node adds it, and a plain click gives !(false), so the node stays selected even
    // if it was before. Without ctrlTogglesNodes the Ctrl key has no effect.
    node->setSelected(ctrlTogglesNodes ? !(adding && was) : true);
  } else {
    fm->SetSpansSelected(false);
    fm->SetNodesSelected(false);
  }
  Rebuild3D(false);
  Changed();
}

void TFrameVeskFrameModelPicker::SelectNodesWithCompMembers() {
  VeskCompFrameModelClass* fm = shownFrameModel();
  if (!fm) return;
  fm->SelectNodesWithCompMembersForConnect();
  Rebuild3D(false);
  Changed();
}

void TFrameVeskFrameModelPicker::SelectMemberSpans(const QString& markName) {
  VeskCompFrameModelClass* fm = shownFrameModel();
  if (!fm) return;
  fm->SelectMemberSpans(markName);
  Rebuild3D(false);
  Changed();
}

void TFrameVeskFrameModelPicker::OpenSpanViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model) {
  VeskCompFrameModelClass* fm = shownFrameModel();
  // UpdateActions enables the menu action under these same three conditions, so a change to one
  // place must be made in the other too.
  if (!fm || fm->numberOfSelectedMemberSpans() != 1 || !SpanViewerOpener()) return;
  SpanViewerOpener()(owner, fm, job, model, p_Settings);
}

void TFrameVeskFrameModelPicker::UpdateActions() {
  VeskCompFrameModelClass* fm = shownFrameModel();
  ActionSelectNodesWithComp->setEnabled(fm != nullptr);
  ActionSpanProperties->setEnabled(fm && fm->numberOfSelectedMemberSpans() == 1 && SpanViewerOpener());
}

void TFrameVeskFrameModelPicker::Changed() {
  UpdateActions();
  if (onSelectionChanged) onSelectionChanged();
}
