/*
 * Shows a steel build-up as a drawing with clickable outline nodes and moves one piece by a red
 * and blue pair of them. A left click on a node sets p_Selected, the menu turns that into p_Red or
 * p_Blue, and the translate action hands both numbers to VeskCompBuildUpRules. The marks are held
 * here as 1-based node numbers, 0 for none, and are written onto the nodes again at each paint.
 * InitialiseControls() notes where the pieces stand and done() uses that to undo a cancelled edit,
 * so steelData has to be set before the controls are initialised.
 */
#include "VeskCompSteelSectionBuildUpNodeEditor.h"

#include <QAction>
#include <QMenu>
#include <QShowEvent>
#include <QVBoxLayout>

#include "MemberSpanCompositeSteelData.h"
#include "MemberSpanMSFlatSteelData.h"
#include "MemberSpanSteelData.h"
#include "VeskColor.h"
#include "VeskCompBuildUpRules.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompSteelSectionBuildUpEditor.h"
#include "VeskDrawingToolbars.h"
#include "VeskMaterialNode.h"
#include "VeskOrientationOpenGL.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {
// The node list's click list.
constexpr int kNodeClickList = 40;
}

TFormVeskCompSteelSectionBuildUpNodeEditor::TFormVeskCompSteelSectionBuildUpNodeEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompSteelSectionBuildUpNodeEditor"));
  setWindowTitle(QStringLiteral("Steel section build up node editor"));
  helpKeyword = QStringLiteral("Section_alignment");
  setMinimumSize(750, 398);
  auto* main = new QVBoxLayout(PanelMain);
  ToolBar = new TFrameVeskPaintBoxToolBar(PanelMain);
  main->addWidget(ToolBar);
  pbMain = new TVeskCompPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().setApplyMargine(true);
  main->addWidget(pbMain, 1);
  ToolBar->setPaintBox(&pbMain->box());
  ToolBar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) { Refit(); };
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (steelData && veskSystemData()) {
      // The order matters: refreshing may rebuild the node list, so the marks go on afterwards and
      // before the drawing reads them.
      steelData->RefreshData();
      MarkNodes();
      steelData->DrawTo(*box, VeskDrawSettingsFrom(veskSystemData()), nullptr, nullptr);
    }
    box->UpdateScreen();
  };
  pbMain->box().OnClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState, int list, int thing, int, int) {
    // Clicks on other lists and with other buttons fall through, so a right click opens the menu
    // without changing the selection.
    if (button == mbLeft && list == kNodeClickList) pbMainClicked(thing);
  };
  pbMain->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState) {
    if (button == mbLeft) pbMainNothingClicked();
  };
  ppmMain = new QMenu(this);
  ActionSetRedNode = ppmMain->addAction(QStringLiteral("Set red node"));
  ActionSetBlueNode = ppmMain->addAction(QStringLiteral("Set blue node"));
  ppmMain->addSeparator();
  ActionTranslateRedToBlue = ppmMain->addAction(QStringLiteral("Translate red to blue"));
  connect(ActionSetRedNode, &QAction::triggered, this, [this] { ActionSetRedNodeExecute(); });
  connect(ActionSetBlueNode, &QAction::triggered, this, [this] { ActionSetBlueNodeExecute(); });
  connect(ActionTranslateRedToBlue, &QAction::triggered, this, [this] { ActionTranslateRedToBlueExecute(); });
  // The actions are brought up to date just before the menu opens, so it shows what the present
  // marks allow.
  connect(ppmMain, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
  pbMain->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pbMain, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmMain->popup(pbMain->mapToGlobal(p)); });
}

TFormVeskCompSteelSectionBuildUpNodeEditor::~TFormVeskCompSteelSectionBuildUpNodeEditor() = default;

void TFormVeskCompSteelSectionBuildUpNodeEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Cleared first, so that a second call does not append to the positions of the first. The flats
  // go in before the section pieces, and done() reads them back in that order.
  p_Opening.clear();
  if (!steelData) return;
  for (int i = 1; i <= steelData->numberOfMSFlatSteelData(); ++i)
    p_Opening << QPointF(steelData->GetMSFlatSteelData(i)->x(), steelData->GetMSFlatSteelData(i)->y());
  for (int i = 1; i <= steelData->numberOfCompositeSteelData(); ++i)
    p_Opening << QPointF(steelData->GetCompositeSteelData(i)->x(), steelData->GetCompositeSteelData(i)->y());
  steelData->SetdrawNodes(true);
  steelData->SetToRedraw();
  if (veskSystemData()) {
    QPalette p = pbMain->palette();
    p.setColor(QPalette::Window, TColorToQColor(veskSystemData()->systemData.BackgroundColour));
    pbMain->setPalette(p);
  }
  UpdateActions();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  Refit();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  Refit();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::Refit() {
  // A zoom other than 1.0 means the user has chosen a view, and fitting again on a resize would
  // throw it away.
  if (!steelData || pbMain->box().zoomScale() != 1.0) return;
  steelData->RefreshData();
  FitBuildUpDrawing(pbMain->box(), *steelData);
  pbMain->update();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::MarkNodes() {
  for (int i = 1; i <= steelData->numberOfNodes(); ++i) {
    VeskMaterialNodeClass* n = steelData->GetNode(i);
    // With p_Red 3 and p_Blue 5, node 3 becomes nst_INode, node 5 nst_JNode and the rest nst_None.
    // Node numbers start at 1, so a mark of 0 matches nothing.
    n->setNodeState(i == p_Red ? nst_INode : i == p_Blue ? nst_JNode : nst_None);
    n->setSelected(i == p_Selected);
  }
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::pbMainClicked(int node) {
  if (!steelData || node < 1 || node > steelData->numberOfNodes()) return;
  p_Selected = node;
  UpdateActions();
  pbMain->update();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::pbMainNothingClicked() {
  p_Selected = 0;
  UpdateActions();
  pbMain->update();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::ActionSetRedNodeExecute() {
  if (!p_Selected) return;
  // A node can't carry both marks: if node 4 is blue and is now made red, p_Blue falls back to 0
  // and translating is disabled until a new blue node is set.
  if (p_Blue == p_Selected) p_Blue = 0;
  p_Red = p_Selected;
  p_Selected = 0;
  UpdateActions();
  pbMain->update();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::ActionSetBlueNodeExecute() {
  if (!p_Selected) return;
  if (p_Red == p_Selected) p_Red = 0;
  p_Blue = p_Selected;
  p_Selected = 0;
  UpdateActions();
  pbMain->update();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::ActionTranslateRedToBlueExecute() {
  if (!steelData) return;
  steelData->RefreshData();
  // A refused move returns with the marks still set, so the user can change just one of them.
  // After a move the pair has served its purpose and is cleared with the selection.
  if (!VeskCompBuildUpRules::TranslateRedToBlue(*steelData, p_Red, p_Blue)) return;
  p_Red = p_Blue = p_Selected = 0;
  UpdateActions();
  Refit();
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::UpdateActions() {
  ActionSetRedNode->setEnabled(p_Selected != 0);
  ActionSetBlueNode->setEnabled(p_Selected != 0);
  const VeskObjectClass* owner = steelData ? VeskCompBuildUpRules::NodeOwner(*steelData, p_Red) : nullptr;
  // The red node has to belong to a piece that can move. When its owner is the build-up data
  // itself, or no owner is found, the action stays disabled.
  ActionTranslateRedToBlue->setEnabled(owner && owner != steelData && p_Blue != 0);
  btnOK->setEnabled(steelData != nullptr);
}

void TFormVeskCompSteelSectionBuildUpNodeEditor::done(int result) {
  if (result != QDialog::Accepted && steelData) {
    // Every piece back where it stood.
    int k = 0;
    // k runs on through both loops, as p_Opening is one list: with two flats and one section
    // piece, entries 0 and 1 go to the flats and entry 2 to the section. The test on its size
    // stops the walk if there are more pieces than noted positions.
    for (int i = 1; i <= steelData->numberOfMSFlatSteelData() && k < p_Opening.size(); ++i, ++k) {
      steelData->GetMSFlatSteelData(i)->setX(p_Opening[k].x());
      steelData->GetMSFlatSteelData(i)->setY(p_Opening[k].y());
    }
    for (int i = 1; i <= steelData->numberOfCompositeSteelData() && k < p_Opening.size(); ++i, ++k) {
      steelData->GetCompositeSteelData(i)->setX(p_Opening[k].x());
      steelData->GetCompositeSteelData(i)->setY(p_Opening[k].y());
    }
  }
  if (steelData) {
    // Node drawing was switched on for this dialog only, so it goes off again after OK as well as
    // after Cancel.
    steelData->SetdrawNodes(false);
    steelData->SetToRedraw();
  }
  TFormVeskBaseEditor::done(result);
}
