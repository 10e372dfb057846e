/*
 * Places two weld frames side by side in one editor and keeps them on the same member, undo
 * controller and job. The pair's edit type decides which weld each frame edits, how the groups are
 * titled and which of them show. The member and the callback need to be in place before
 * InitialiseData, which hands the callback and edit types to both frames before initialising them.
 */
#include "ZoziRuvururWeldsDataEditor.h"

#include <QVBoxLayout>

#include "ZoziRuvururMember.h"
#include "ZoziRuvururWeldDataEditor.h"

TFrameZoziRuvururWeldsDataEditor::TFrameZoziRuvururWeldsDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QVBoxLayout(this);
  gbFlangeWeld = new QGroupBox(QStringLiteral(" Flange weld "), this);
  gbWebWeld = new QGroupBox(QStringLiteral(" Web weld "), this);
  FrameZoziRuvururFlangeWeldDataEditor = new TFrameZoziRuvururWeldDataEditor(gbFlangeWeld);
  FrameZoziRuvururWebWeldDataEditor = new TFrameZoziRuvururWeldDataEditor(gbWebWeld);
  (new QVBoxLayout(gbFlangeWeld))->addWidget(FrameZoziRuvururFlangeWeldDataEditor);
  (new QVBoxLayout(gbWebWeld))->addWidget(FrameZoziRuvururWebWeldDataEditor);
  layout->addWidget(gbFlangeWeld);
  layout->addWidget(gbWebWeld);
  layout->addStretch();
}

void TFrameZoziRuvururWeldsDataEditor::setVeskMember(ZoziRuvururMemberClass* member) {
  // The member is also kept here, because UpdateControlsDisplay needs its current joint.
  p_Member = member;
  FrameZoziRuvururFlangeWeldDataEditor->setVeskMember(member);
  FrameZoziRuvururWebWeldDataEditor->setVeskMember(member);
}

void TFrameZoziRuvururWeldsDataEditor::setUndoController(TController* undo, int limit) {
  FrameZoziRuvururFlangeWeldDataEditor->setUndoController(undo, limit);
  FrameZoziRuvururWebWeldDataEditor->setUndoController(undo, limit);
}

void TFrameZoziRuvururWeldsDataEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings) {
  JointElementTypeSet first{}, second{};
  // When PairTypes returns false, both frames keep the edit type they had.
  const bool pair = TConnectWeldDataEdits::PairTypes(p_EditType, first, second);
  for (TFrameZoziRuvururWeldDataEditor* frame :
       {FrameZoziRuvururFlangeWeldDataEditor, FrameZoziRuvururWebWeldDataEditor}) {
    // The callback is handed over at this point, so one assigned to this frame later reaches the
    // two frames only at the next InitialiseData.
    frame->edits().onValidateAndRefresh = onValidateAndRefresh;
    if (pair) frame->setEditType(frame == FrameZoziRuvururFlangeWeldDataEditor ? first : second);
    frame->InitialiseData(job, model, settings);
  }
  // The base comes last, when both frames already have their job, model and settings.
  TFrameVeskBaseEmptyEditor::InitialiseData(job, model, settings);
}

void TFrameZoziRuvururWeldsDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  FrameZoziRuvururFlangeWeldDataEditor->RefreshData();
  FrameZoziRuvururWebWeldDataEditor->RefreshData();
  // Without a member there is no joint to judge by, so the titles and visibility stay as they are.
  if (p_Member) UpdateControlsDisplay();
}

void TFrameZoziRuvururWeldsDataEditor::SetControlsDisplay() {
  FrameZoziRuvururFlangeWeldDataEditor->SetControlsDisplay();
  FrameZoziRuvururWebWeldDataEditor->SetControlsDisplay();
}

void TFrameZoziRuvururWeldsDataEditor::UpdateControlsDisplay() {
  // For a cleat the same two frames stand for the column and rafter welds, so only the titles
  // change.
  const bool cleat = p_EditType == jet_CleatWeld;
  gbFlangeWeld->setTitle(cleat ? QStringLiteral(" Column weld ") : QStringLiteral(" Flange weld "));
  gbWebWeld->setTitle(cleat ? QStringLiteral(" Rafter weld ") : QStringLiteral(" Web weld "));
  // isHidden() tells whether the group itself was hidden. isVisible() would be false for both
  // whenever a parent is not on screen, for instance on a tab page that is not open.
  bool first = !gbFlangeWeld->isHidden(), second = !gbWebWeld->isHidden();
  // first and second go in with the present state and come back with the wanted one. A false
  // result leaves both groups as they are.
  if (!TConnectWeldDataEdits::PairGroupsShown(p_Member ? p_Member->currentConnectJoint() : nullptr, p_EditType, first,
                                              second))
    return;
  gbFlangeWeld->setVisible(first);
  gbWebWeld->setVisible(second);
}
