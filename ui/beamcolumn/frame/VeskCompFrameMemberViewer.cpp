/*
 * Shows a beam or column member as a 2D drawing and, for a frame alternative, within the 3D model
 * of its frame. The dialog hands its member to both pages; the frame page works out the frame
 * member and frame model from it and owns the scene that the 3D view draws. Opening the frame tab
 * calls ShowFrame, which attaches that scene. List choices and picks then mark spans on the frame
 * model itself and redraw, after checking that the scene still belongs to the current model.
 */
#include "VeskCompFrameMemberViewer.h"

#include "VeskCompMemberDrawingEditor.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "FrameModelScene.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "FrameEditorParts.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskOpenGLViewer.h"
#include "VeskSystemData.h"


TFrameVeskCompFrameMemberViewer::TFrameVeskCompFrameMemberViewer(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompFrameMemberViewer"));
  const frame_ui::MemberPanel panel = frame_ui::BuildMemberPanel(this);
  lbMarkName = panel.mark;
  panel.column->addWidget(new QLabel(QStringLiteral("Members"), panel.left));
  lvAvaliableMarks = frame_ui::AddMemberList(panel);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(panel.split);
  panel.split->setStretchFactor(1, 1);
  // Refilling the list moves its current item too, so p_Filling keeps those signals from being
  // taken as a user's choice.
  connect(lvAvaliableMarks, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (!p_Filling) ChangeMemberFromList(frame_ui::MemberOf(item));
  });
  FrameOpenGLViewer->openGLControl().OnSelect = [this](Qt::KeyboardModifiers, int name) { PickObject(name); };
}

// p_Scene is destroyed with the members, before the QWidget base deletes its child widgets, so the
// view has to let go of the scene first.
TFrameVeskCompFrameMemberViewer::~TFrameVeskCompFrameMemberViewer() { FrameOpenGLViewer->setDrawingObject(nullptr); }

void TFrameVeskCompFrameMemberViewer::setVeskCompMember(VeskCompMemberClass* member) {
  p_Member = member;
  // A frame member is its own frame member and an alternative takes its source. A member of
  // another type gets no frame model and no scene, and RefreshControls then disables the page.
  p_FrameMember = nullptr;
  if (member && member->memberType() == mt_CompFrame) p_FrameMember = member;
  if (member && member->memberType() == mt_CompFrameAltGeo)
    p_FrameMember = dynamic_cast<VeskCompMemberClass*>(member->sourceMember());
  p_FrameModel = p_FrameMember ? dynamic_cast<VeskCompFrameModelClass*>(p_FrameMember->frameModel()) : nullptr;
  // The view must drop the old scene before the next line destroys it.
  FrameOpenGLViewer->setDrawingObject(nullptr);
  p_Scene = p_FrameModel ? std::make_unique<FrameModelScene>(p_FrameModel) : nullptr;
}

void TFrameVeskCompFrameMemberViewer::FollowFrameModel() {
  auto* fm = p_FrameMember ? dynamic_cast<VeskCompFrameModelClass*>(p_FrameMember->frameModel()) : nullptr;
  // Nothing to do when the scene shows the current model, or when there is neither. p_FrameModel
  // clears when its model is freed, so with no successor both sides are null and only the leftover
  // scene tells that a change is due.
  if (p_FrameModel == fm && (fm ? p_Scene && p_Scene->Shows(fm) : !p_Scene)) return;
  // A new scene is attached only if one was on view, so a page not yet opened stays undrawn until
  // ShowFrame.
  const bool drawn = FrameOpenGLViewer->drawingObject() != nullptr;
  FrameOpenGLViewer->setDrawingObject(nullptr);
  p_FrameModel = fm;
  p_Scene = fm ? std::make_unique<FrameModelScene>(fm) : nullptr;
  if (!drawn || !p_Scene) return;
  FrameOpenGLViewer->setDrawingObject(p_Scene.get());
  FrameOpenGLViewer->Refresh3DView(true);
}

void TFrameVeskCompFrameMemberViewer::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  FollowFrameModel();
  if (p_FrameModel) {
    p_FrameModel->SetSpansSelected(false);
    p_FrameModel->SetNodesSelected(false);
  }
  const bool shown = p_FrameMember && p_FrameModel;
  setEnabled(shown);
  FrameOpenGLViewer->setVisible(shown);
  if (!p_FrameMember) {
    p_Filling = true;
    lvAvaliableMarks->clear();
    p_Filling = false;
    lbMarkName->setText(QStringLiteral("No member"));
    return;
  }
  FillMemberList(p_Member);
}

// Lists the alternatives whose source is the frame member. A null argument falls back to the first
// of them, or to the frame member itself when there are none, and the result becomes p_Member.
void TFrameVeskCompFrameMemberViewer::FillMemberList(VeskCompMemberClass* member) {
  p_Filling = true;
  lvAvaliableMarks->clear();
  VeskCompMemberClass* first = nullptr;
  const auto* model = p_FrameMember ? p_FrameMember->GetParent<VeskCommonBaseModelClass>() : nullptr;
  if (model)
    for (const auto& m : model->memberList()) {
      if (m->memberType() != mt_CompFrameAltGeo || m->sourceMember() != p_FrameMember) continue;
      auto* cm = static_cast<VeskCompMemberClass*>(m.get());
      if (!first) first = cm;
      QListWidgetItem* item = frame_ui::AddMemberItem(lvAvaliableMarks, cm);
      item->setData(frame_ui::StateRole, cm->GetStateIndex(nullptr, false));
    }
  if (!member) member = first ? first : p_FrameMember;
  p_Member = member;
  frame_ui::SelectMemberItem(lvAvaliableMarks, member);
  p_Filling = false;
  lbMarkName->setText(member ? member->markName() : QStringLiteral("No member"));
}

void TFrameVeskCompFrameMemberViewer::ChangeMemberFromList(VeskCompMemberClass* chosen) {
  if (!chosen || chosen == p_Member) return;
  p_Member = chosen;
  FollowFrameModel();
  if (p_FrameModel) {
    p_FrameModel->SelectMemberSpans(chosen->markName());
    p_FrameModel->ResetOpenGL();
  }
  lbMarkName->setText(chosen->markName());
  FrameOpenGLViewer->Refresh3DView(false);
}

void TFrameVeskCompFrameMemberViewer::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  FollowFrameModel();
  if (!p_FrameModel) return;
  // RefreshControls clears the span selection, so the member's spans are marked again on each
  // opening.
  if (p_Member) p_FrameModel->SelectMemberSpans(p_Member->markName());
  FrameOpenGLViewer->setVeskSystemData(veskSystemData());
  FrameOpenGLViewer->setDrawingObject(p_Scene.get());
  FrameOpenGLViewer->show();
  FrameOpenGLViewer->Refresh3DView(true);
}

void TFrameVeskCompFrameMemberViewer::PickObject(int selectionName) {
  FollowFrameModel();
  if (!p_FrameMember || !p_FrameModel) return;
  // A click made while the camera is in a move mode is no pick and leaves the selection alone.
  if (FrameOpenGLViewer->openGLControl().Camera().MoveMode() != mNone) return;
  VeskCompFrameMemberSpanClass* span = p_Scene ? p_Scene->SpanOfPick(selectionName) : nullptr;
  p_FrameModel->SetSpansSelected(false);
  // A pick that hits no span clears the nodes as well; a hit on a span leaves the node selection
  // as it was.
  if (!span) p_FrameModel->SetNodesSelected(false);
  if (span) span->setSelected(true);
  p_FrameModel->ResetOpenGL();
  FrameOpenGLViewer->Refresh3DView(false);
}

// ---- the member viewer ----

TFormVeskCompMemberViewer::TFormVeskCompMemberViewer(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberViewer"));
  setMinimumSize(750, 463);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  tsMember2D = new QWidget(pcMain);
  auto* page = new QVBoxLayout(tsMember2D);
  page->setContentsMargins(0, 0, 0, 0);
  FrameMemberDrawing = new TFrameVeskCompMemberDrawingEditor(tsMember2D);
  FrameMemberDrawing->setEditorOptions(mde_EnableSelection | mde_ViewCrossSection);
  page->addWidget(FrameMemberDrawing);
  pcMain->addTab(tsMember2D, QStringLiteral("2D View "));
  frameViewer = new TFrameVeskCompFrameMemberViewer(pcMain);
  pcMain->addTab(frameViewer, QStringLiteral("Frame model"));
  layout->addWidget(pcMain);
  // Connected after both pages are added, because the first addTab already emits currentChanged.
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
    if (pcMain->widget(index) == frameViewer) {
      setWindowTitle(QStringLiteral("Frame member viewer"));
      frameViewer->ShowFrame();
    } else {
      UpdateCaption(-1);
    }
  });
}

void TFormVeskCompMemberViewer::setVeskCompMember(VeskCompMemberClass* member) {
  p_Member = member;
  frameViewer->setVeskCompMember(member);
}

void TFormVeskCompMemberViewer::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  frameViewer->InitialiseData(veskJob(), veskModel(), veskSystemData());
  FrameMemberDrawing->setVeskCompMember(p_Member);
  if (p_Member) FrameMemberDrawing->setLoadAxis(p_Member->currentAxis());
  FrameMemberDrawing->onTabIndexChange = [this] { UpdateCaption(FrameMemberDrawing->currentTabIndex()); };
  // A double click on the picture closes the viewer.
  FrameMemberDrawing->onDblClickPicture = [this] { done(QDialog::Accepted); };
  FrameMemberDrawing->InitialiseData(veskJob(), veskModel(), veskSystemData());
  FrameMemberDrawing->DisplayLoadsSummary(true);
  UpdateCaption(-1);
  // Only a frame alternative gets the tab bar; with other members the dialog opens on the 2D page
  // and offers no tab for the frame.
  const bool frame = p_Member && p_Member->memberType() == mt_CompFrameAltGeo;
  pcMain->tabBar()->setVisible(frame);
  pcMain->setCurrentWidget(tsMember2D);
}

void TFormVeskCompMemberViewer::UpdateCaption(int loadTab) {
  QString text = QStringLiteral("Not applied loads for");
  if (loadTab >= 0 && p_Member) {
    text = QStringLiteral("3D view of member");
    const LoadAxisTypeSet axis = p_Member->currentAxis();
    const VeskCompLoadCaseCollectionClass* cases =
        axis == lat_XAxis ? p_Member->LCCollectionX() : p_Member->LCCollectionY();
    // loadTab counts only the combinations applied to the current axis, while i counts them all
    // from 1. With combinations 1 and 3 applied and 2 not, loadTab 1 skips 2, reaches n = 2 at i =
    // 3 and takes the heading of combination 3. A blank heading keeps the 3D view caption.
    int n = 0;
    for (int i = 1; cases && i <= cases->numberOfLoadCombinations(); ++i) {
      if (!cases->GetLoadCombination(i)->appliedAxis() || ++n != loadTab + 1) continue;
      const QString heading = p_Member->GetCombinedHeading(i, axis);
      if (!heading.trimmed().isEmpty()) text = QStringLiteral("Applied loads for ") + heading;
      break;
    }
  }
  setWindowTitle(text + QStringLiteral(" (") + (p_Member ? p_Member->markName() : QString()) + QStringLiteral(")"));
}

void TFormVeskCompMemberViewer::done(int) {
  // A viewer changes nothing: any close is OK.
  if (VeskSystemDataClass* s = veskSystemData()) {
    // Both drawing flags are turned on at each close, whatever they were before.
    s->compSystemData()->compData.DrawLoads = true;
    s->systemData.DrawSelected = true;
  }
  TFormVeskBaseEditor::done(QDialog::Accepted);
}
