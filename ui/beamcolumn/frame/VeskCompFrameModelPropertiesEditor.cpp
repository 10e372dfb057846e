/*
 * Edits one frame model's creep factor, description, image file and print choices in place: an
 * entry is written to the model when its field is left and a tick at once, with no separate apply
 * step. The caller sets frameModel before InitialiseControls, which first records an undo command
 * and then fills the controls. The table p_Boxes ties the check boxes to model settings and drives
 * the connecting, the filling and the write-back. ApplyEnabling runs after the fill and after a
 * tick, since some boxes depend on others.
 */
#include "VeskCompFrameModelPropertiesEditor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cfloat>

#include "VeskCompEditorsCommand.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskModel.h"
#include "VeskTextUtils.h"

namespace {

// Used for the first fill and again on leaving the field, so both show the factor in the same
// form.
QString CreepText(double value) { return FormatFloatDecimals(2, 0, value, 0); }

}  // namespace

// The same rule colours the entry while typing and judges it on leaving. The lower bound 1 is
// itself allowed, as the message says, and DBL_MAX means that in practice there is no upper one.
TVeskNumberRule TFormVeskCompFrameModelPropertiesEditor::CreepRule() {
  TVeskNumberRule rule;
  rule.low = 1;
  rule.high = DBL_MAX;
  rule.message = QStringLiteral("The creep factor must be a value greater than or equal to 1");
  return rule;
}

// The parent must already have a layout, as layout() would otherwise return null here; the
// constructor sets one on each column before adding its first box.
QCheckBox* TFormVeskCompFrameModelPropertiesEditor::AddBox(QWidget* parent, const char* caption, const char* name) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  parent->layout()->addWidget(box);
  return box;
}

TFormVeskCompFrameModelPropertiesEditor::TFormVeskCompFrameModelPropertiesEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompFrameModelPropertiesEditor"));
  setWindowTitle(QStringLiteral("Frame model properties editor"));
  helpKeyword = QStringLiteral("Frame_Properties_Editor");
  auto* layout = new QVBoxLayout(PanelMain);
  // Takes edit by reference to fill the member pointer, and returns the row so that the browse
  // button can join the image line.
  const auto labelled = [&](const char* caption, QLineEdit*& edit, const char* name) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QString::fromLatin1(caption), PanelMain));
    edit = new QLineEdit(PanelMain);
    edit->setObjectName(QString::fromLatin1(name));
    row->addWidget(edit, 1);
    layout->addLayout(row);
    return row;
  };
  labelled("Frame creep factor", ebFrameCreepFactor, "ebFrameCreepFactor");
  labelled("Description", ebDescription, "ebDescription");
  QHBoxLayout* imageRow = labelled("Image file name", ebImageFileName, "ebImageFileName");
  btnImageFileName = new QPushButton(QStringLiteral("..."), PanelMain);
  btnImageFileName->setObjectName(QStringLiteral("btnImageFileName"));
  imageRow->addWidget(btnImageFileName);

  auto* columns = new QHBoxLayout;
  auto* general = new QWidget(PanelMain);
  general->setLayout(new QVBoxLayout);
  chbShowDrawing = AddBox(general, "Print frame drawing", "chbShowDrawing");
  chbShowNodeData = AddBox(general, "Print frame node data ", "chbShowNodeData");
  chbShowMaterialData = AddBox(general, "Print frame material data", "chbShowMaterialData");
  chbShowAppliedLoads = AddBox(general, "Print frame applied loads", "chbShowAppliedLoads");
  chbShowJointLoads = AddBox(general, "Print frame joint loads", "chbShowJointLoads");
  chbMarkMaxMinResults = AddBox(general, "Mark extreme results", "chbMarkMaxMinResults");
  chbPrintToComps = AddBox(general, "Print comps", "chbPrintToComps");
  chbPrintToComps->setToolTip(QStringLiteral("Print Comps out for the current schedule"));
  chbPrintDesignedMembersOnly = AddBox(general, "Print designed members only", "chbPrintDesignedMembersOnly");
  chbPrintDesignedMembersOnly->setToolTip(QStringLiteral("Print designed members only"));
  columns->addWidget(general);
  auto* actions = new QGroupBox(QStringLiteral(" Print actions at nodes "), PanelMain);
  actions->setLayout(new QVBoxLayout);
  chbShowFrameActionsL = AddBox(actions, "Print Linear actions at nodes ", "chbShowFrameActionsL");
  chbShowFrameActionsNL = AddBox(actions, "Print Nonlinear actions at nodes ", "chbShowFrameActionsNL");
  chbShowAxialAtNode = AddBox(actions, "Print Axial", "chbShowAxialAtNode");
  chbShowShearAtNode = AddBox(actions, "Print Shear", "chbShowShearAtNode");
  chbShowMomentAtNode = AddBox(actions, "Print Moment", "chbShowMomentAtNode");
  columns->addWidget(actions);
  auto* results = new QGroupBox(QStringLiteral("Print results "), PanelMain);
  results->setLayout(new QVBoxLayout);
  chbShowNodeDeflectionL = AddBox(results, "Print Linear deflections", "chbShowNodeDeflectionL");
  chbShowNodeDeflectionNL = AddBox(results, "Print Nonlinear deflections", "chbShowNodeDeflectionNL");
  chbShowNodeReactionL = AddBox(results, "Print Linear reactions", "chbShowNodeReactionL");
  chbShowNodeReactionNL = AddBox(results, "Print Nonlinear reactions", "chbShowNodeReactionNL");
  chbShowNodeLCDeflections = AddBox(results, "Print Load Combination deflections", "chbShowNodeLCDeflections");
  chbShowNodeLCReactions = AddBox(results, "Print Load Combination reactions", "chbShowNodeLCReactions");
  chbShowNodeResultsX = AddBox(results, "Print results for X", "chbShowNodeResultsX");
  chbShowNodeResultsY = AddBox(results, "Print results for Y", "chbShowNodeResultsY");
  chbShowNodeResultsZ = AddBox(results, "Print results for Z", "chbShowNodeResultsZ");
  columns->addWidget(results);
  layout->addLayout(columns);

  // The second value is a view flag, or -1 and -2 for the two settings with their own getters and
  // setters, so no view flag may have those values. The table copies the pointers and must be
  // built after the boxes exist. A new box needs a row here to be connected, filled and saved.
  p_Boxes = {{chbShowDrawing, fvf_ShowDrawing},
             {chbShowNodeData, fvf_ShowNodeData},
             {chbShowMaterialData, fvf_ShowMaterialData},
             {chbShowAppliedLoads, fvf_ShowAppliedLoads},
             {chbShowJointLoads, fvf_ShowJointLoads},
             {chbMarkMaxMinResults, fvf_MarkMinMaxresults},
             {chbPrintToComps, -1},
             {chbPrintDesignedMembersOnly, -2},
             {chbShowFrameActionsL, fvf_ShowNodeActionsL},
             {chbShowFrameActionsNL, fvf_ShowNodeActionsNL},
             {chbShowAxialAtNode, fvf_ShowAxialAtNode},
             {chbShowShearAtNode, fvf_ShowShearAtNode},
             {chbShowMomentAtNode, fvf_ShowMomentAtNode},
             {chbShowNodeDeflectionL, fvf_ShowNodeDeflectionL},
             {chbShowNodeDeflectionNL, fvf_ShowNodeDeflectionNL},
             {chbShowNodeReactionL, fvf_ShowNodeReactionL},
             {chbShowNodeReactionNL, fvf_ShowNodeReactionNL},
             {chbShowNodeLCDeflections, fvf_ShowNodeLCDeflections},
             {chbShowNodeLCReactions, fvf_ShowNodeLCReactions},
             {chbShowNodeResultsX, fvf_ShowNodeResultsX},
             {chbShowNodeResultsY, fvf_ShowNodeResultsY},
             {chbShowNodeResultsZ, fvf_ShowNodeResultsZ}};
  for (const TFlagBox& b : p_Boxes)
    connect(b.box, &QCheckBox::toggled, this, [this, box = b.box] { chbClick(box); });
  // textEdited fires only for typing, so setting the text from code does not colour the field.
  connect(ebFrameCreepFactor, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebFrameCreepFactor, CreepRule(), veskSystemData()); });
  connect(ebFrameCreepFactor, &QLineEdit::editingFinished, this, [this] { ebFrameCreepFactorExit(); });
  connect(ebDescription, &QLineEdit::editingFinished, this, [this] { ebDescriptionExit(); });
  connect(ebImageFileName, &QLineEdit::editingFinished, this, [this] { ebImageFileNameExit(); });
  connect(btnImageFileName, &QPushButton::clicked, this, [this] {
    const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Image file name"), ebImageFileName->property("initialFolder").toString(),
                                                      QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // A cancelled dialog returns an empty name and keeps the old picture.
    if (name.isEmpty()) return;
    ebImageFileName->setText(name);
    // setText emits no editingFinished, so the model is updated by a direct call.
    ebImageFileNameExit();
  });
}

void TFormVeskCompFrameModelPropertiesEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  // A failed cast skips only the undo record; the fields are still filled and edits still reach
  // the frame model.
  if (comp && frameModel) {
    comp->setCurrentFrameModel(frameModel);
    auto* command =
        undoController().DoCommand(std::make_unique<VeskCompEditorsCommand>(job, urest_FrameModel), undoLimit());
    // Taken before the controls are filled, so the undo value comes from the job as it was before
    // the edits.
    command->SetUndoValue(job);
  }
  if (!frameModel) return;
  setWindowTitle(QStringLiteral("Multi frame model properties editor - ") + frameModel->name());
  ebFrameCreepFactor->setText(CreepText(frameModel->frameCreepFactor()));
  ebDescription->setText(frameModel->frameDescription());
  const QFileInfo source(frameModel->sourceFile());
  // The image dialog starts beside the source file, but only while that file exists; otherwise the
  // property stays as it was, unset on a first opening.
  if (!frameModel->sourceFile().isEmpty() && source.exists())
    ebImageFileName->setProperty("initialFolder", source.absolutePath() + QLatin1Char('/'));
  ebImageFileName->setText(frameModel->imageFile());
  // setChecked emits toggled when the state changes, and without this guard chbClick would write
  // the box back and rerun ApplyEnabling during the fill.
  p_Filling = true;
  for (const TFlagBox& b : p_Boxes) {
    bool on = false;
    if (b.flag == -1) on = frameModel->printToComps();
    else if (b.flag == -2) on = frameModel->printDesignedMembersOnly();
    else on = frameModel->viewFlag(FrameViewFlag(b.flag));
    b.box->setChecked(on);
  }
  p_Filling = false;
  ApplyEnabling();
}

void TFormVeskCompFrameModelPropertiesEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // A disabled field cannot take the focus, hence the test.
  if (ebFrameCreepFactor->isEnabled()) ebFrameCreepFactor->setFocus();
}

// Finds the box's row in p_Boxes and passes its new state to the matching setter. A box outside
// the table changes no setting.
void TFormVeskCompFrameModelPropertiesEditor::chbClick(QCheckBox* box) {
  if (p_Filling || !frameModel) return;
  for (const TFlagBox& b : p_Boxes) {
    if (b.box != box) continue;
    if (b.flag == -1) frameModel->setPrintToComps(box->isChecked());
    else if (b.flag == -2) frameModel->setPrintDesignedMembersOnly(box->isChecked());
    else frameModel->setViewFlag(FrameViewFlag(b.flag), box->isChecked());
  }
  ApplyEnabling();
}

// The boxes keep their ticks while disabled; only what they apply to goes.
void TFormVeskCompFrameModelPropertiesEditor::ApplyEnabling() {
  if (!frameModel) return;
  // Combinations count from 1, and the first one decides for the whole frame: if it is missing or
  // has no nonlinear load, the three nonlinear boxes are disabled.
  const VeskCompFrameLoadCombinationClass* first = frameModel->GetLoadCombination(1);
  const bool nonlinear = first && first->hasNonlinearLoad();
  for (QCheckBox* b : {chbShowFrameActionsNL, chbShowNodeDeflectionNL, chbShowNodeReactionNL}) b->setEnabled(nonlinear);
  const auto on = [this](FrameViewFlag f) { return frameModel->viewFlag(f); };
  // Linear and nonlinear actions share the axial, shear and moment boxes, so one of the two flags
  // is enough. With only fvf_ShowNodeReactionL set, actions is false and results true: those three
  // are disabled while X, Y and Z can be ticked.
  const bool actions = on(fvf_ShowNodeActionsL) || on(fvf_ShowNodeActionsNL);
  for (QCheckBox* b : {chbShowAxialAtNode, chbShowShearAtNode, chbShowMomentAtNode}) b->setEnabled(actions);
  const bool results = on(fvf_ShowNodeDeflectionL) || on(fvf_ShowNodeDeflectionNL) || on(fvf_ShowNodeReactionL) ||
                       on(fvf_ShowNodeReactionNL) || on(fvf_ShowNodeLCDeflections) || on(fvf_ShowNodeLCReactions);
  for (QCheckBox* b : {chbShowNodeResultsX, chbShowNodeResultsY, chbShowNodeResultsZ}) b->setEnabled(results);
}

void TFormVeskCompFrameModelPropertiesEditor::ebFrameCreepFactorExit() {
  if (!frameModel) return;
  const double stored = frameModel->frameCreepFactor();
  TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  // The factor is written back only when the entry is accepted. An entry of 0.5 lies below the
  // rule's lower bound of 1, so the model keeps its stored factor.
  double value = stored;
  if (LeaveNumberEntry(ebFrameCreepFactor, CreepRule(), stored, CreepText(stored), teller, value) ==
      TVeskNumberRule::Exit::Accepted)
    frameModel->setFrameCreepFactor(value);
}

void TFormVeskCompFrameModelPropertiesEditor::ebDescriptionExit() {
  // The text is taken as it stands, and an empty one clears the description.
  if (frameModel) frameModel->setFrameDescription(ebDescription->text());
}

// A picture that does not exist is accepted: the summary then prints none.
void TFormVeskCompFrameModelPropertiesEditor::ebImageFileNameExit() {
  // Spaces around the path are cut off, so an entry of blanks alone is stored as an empty name.
  if (frameModel) frameModel->setImageFile(ebImageFileName->text().trimmed());
}
