/*
 * Joins a member list and a 3D view into one editor and leaves the member-specific work to virtual
 * hooks. A choice in the list passes the heading check, then an undo command brackets the change
 * of member and spans, and ShowChosenMember updates the display. ReverseOrder uses the same
 * bracket. The owner's callbacks go through Notify, which drops them while IgnoreNotifyEvent is
 * on. A derived editor has to call AddMemberList before UpdateMarkListIcons, as the list pointer
 * is null until then.
 */
#include "CompSpanMemberEditorBase.h"

#include <QAction>
#include <QMenu>

#include "VeskCommonEditObjectCommand.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskSystemData.h"

TFrameCompSpanMemberEditorBase::TFrameCompSpanMemberEditorBase(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  p_Panel = frame_ui::BuildMemberPanel(this);
  lbMarkName = p_Panel.mark;
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(p_Panel.split);
  FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
  // Index 1 is the viewer, since the left panel entered the splitter first; it takes the extra
  // width.
  p_Panel.split->setStretchFactor(1, 1);
  p_Scales = std::make_unique<frame_ui::SystemDataScales>();
  FrameScaleSettings = new TFrameScaleSettings(FrameOpenGLViewer);
  FrameScaleSettings->setObjectName(QStringLiteral("FrameScaleSettings"));
  FrameScaleSettings->onChange = [this](TFrameScaleSettings*) { RefreshOnScaleChange(); };
  frame_ui::PinScalePanel(FrameOpenGLViewer, FrameScaleSettings);
  FrameOpenGLViewer->openGLControl().OnSelect = [this](Qt::KeyboardModifiers shift, int name) {
    PickObject(shift, name);
  };
  FrameOpenGLViewer->onDblClickPicture = [this](TFrameVeskOpenGLViewer*) { Notify(onDoubleClick); };
}

// The viewer is a child widget, deleted only after this body and the class's own members are done,
// so it lets go of its drawing object here.
TFrameCompSpanMemberEditorBase::~TFrameCompSpanMemberEditorBase() { FrameOpenGLViewer->setDrawingObject(nullptr); }

void TFrameCompSpanMemberEditorBase::AddMemberList() {
  lvAvaliableMarks = frame_ui::AddMemberList(p_Panel);
  // This signal also fires when code fills or clears the list; p_Filling keeps such changes from
  // being taken for a user's choice.
  connect(lvAvaliableMarks, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (!p_Filling) ChangeCurrentMemberFromList(frame_ui::MemberOf(item));
  });
}

VeskCompModelClass* TFrameCompSpanMemberEditorBase::compModel() const { return frame_ui::CompModelOfJob(veskModel()); }

VeskCompMemberClass* TFrameCompSpanMemberEditorBase::currentMember() const {
  VeskCompModelClass* model = compModel();
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

void TFrameCompSpanMemberEditorBase::Notify(const std::function<void()>& event) const {
  if (event && !IgnoreNotifyEvent) event();
}

void TFrameCompSpanMemberEditorBase::SortMembers() { frame_ui::SortCompMembers(compModel(), veskSystemData()); }

void TFrameCompSpanMemberEditorBase::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::setVeskSystemData(settings);
  frame_ui::SetUpFrameScales(FrameScaleSettings, *p_Scales, settings);
  FrameOpenGLViewer->setVeskSystemData(settings);
}

void TFrameCompSpanMemberEditorBase::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  if (HasDrawing()) RefreshDrawings();
}

void TFrameCompSpanMemberEditorBase::RefreshData() {
  TFrameVeskBaseEmptyEditor::RefreshData();
  if (HasDrawing()) RefreshDrawings();
}

void TFrameCompSpanMemberEditorBase::UpdateMarkListIcons() {
  VeskCompMemberClass* against = StateMember();
  for (int i = 0; i < lvAvaliableMarks->count(); ++i)
    if (VeskCompMemberClass* m = frame_ui::MemberOf(lvAvaliableMarks->item(i)))
      frame_ui::SetStateIcon(*lvAvaliableMarks->item(i), m->GetStateIndex(against, false));
}

void TFrameCompSpanMemberEditorBase::ChangeCurrentMemberFromList(VeskCompMemberClass* chosen) {
  VeskCompModelClass* model = compModel();
  VeskCompMemberClass* c = currentMember();
  if (!model || !chosen || chosen == c) return;
  if (!CheckHeadings()) {
    // The list has already moved its highlight while the model still has the old member, so the
    // list is refilled to agree with the model.
    RefillMembers(c);
    Notify(onRefreshMember);
    return;
  }
  // The undo snapshot is taken inside this call, so it must come before the current member
  // changes. The result is null when updateUndoRedo is off.
  VeskCommonEditObjectCommand* command =
      frame_ui::PushMemberCommand(updateUndoRedo, veskModel(), veskSystemData(), uret_VeskMember);
  model->setCurrentMember(chosen);
  SelectChosenSpans(*chosen);
  // Taken after the span selection, so one undo step covers both the member and its spans.
  if (command) command->SetRedoValue(veskModel());
  lbMarkName->setText(chosen->markName());
  ShowChosenMember(*chosen);
}

void TFrameCompSpanMemberEditorBase::ReverseOrder() {
  VeskCompMemberClass* c = currentMember();
  // With fewer than two spans there is no order to reverse, and no undo step is made.
  if (!c || c->GetNumberOfMemberXYSpans(true) < 2 || !CanReverse(*c)) return;
  VeskCommonEditObjectCommand* command =
      frame_ui::PushMemberCommand(updateUndoRedo, veskModel(), veskSystemData(), uret_VeskMember);
  ReverseSpans(*c);
  if (command) command->SetRedoValue(veskModel());
  RefillMembers(c);
  Notify(onRefreshMember);
}

void TFrameCompSpanMemberEditorBase::EditRestraints() {
  VeskCompMemberClass* c = currentMember();
  if (!c || !inputEditor) return;
  // A false result means a cancel or that the editor could not run; only then is the member
  // refreshed here, while a calculation is requested either way.
  if (!frame_ui::EditMemberRestraints(inputEditor, c)) Notify(onRefreshMember);
  Notify(onCalculate);
}

QAction* TFrameCompSpanMemberEditorBase::AddShowOption(QMenu* menu, const QString& caption,
                                                       std::function<bool*()> setting) {
  QAction* action = menu->addAction(caption);
  // The setting is kept as a function and asked on each use, so the menu follows a later change of
  // the settings object.
  p_ShowOptions.push_back({action, std::move(setting)});
  connect(action, &QAction::triggered, this, [this, action] { ApplyShowOption(action); });
  return action;
}

void TFrameCompSpanMemberEditorBase::ApplyShowOption(QAction* action) {
  for (const auto& [a, setting] : p_ShowOptions) {
    // A null pointer means there are no settings: nothing is toggled, though the view is still
    // redrawn below.
    bool* on = a == action ? setting() : nullptr;
    if (!on) continue;
    *on = !*on;
    CaptionShowOptions();
  }
  // The 3D data was built under the former setting, so it is dropped before the view refreshes.
  DiscardDrawing();
  FrameOpenGLViewer->RefreshBackgroundColour();
  FrameOpenGLViewer->Refresh3DView(false);
}

// Each caption tells what a click does: "Hide ..." while the option is on.
void TFrameCompSpanMemberEditorBase::CaptionShowOptions() {
  for (const auto& [action, setting] : p_ShowOptions) {
    const bool* on = setting();
    if (!on) continue;
    // Running this twice does no harm: with the option on, "Show nodes" becomes "Hide nodes" and
    // then no longer matches. Every occurrence is replaced, so a caption with either word
    // elsewhere would change there too.
    QString caption = action->text();
    if (*on)
      caption.replace(QStringLiteral("Show"), QStringLiteral("Hide"), Qt::CaseInsensitive);
    else
      caption.replace(QStringLiteral("Hide"), QStringLiteral("Show"), Qt::CaseInsensitive);
    action->setText(caption);
  }
}
