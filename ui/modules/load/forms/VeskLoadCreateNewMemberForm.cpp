/*
 * Creates a load mark from the dialog's choices, either blank or starting from a chosen default
 * model. setVeskModel supplies the load module, ChooseDefaultModel lets the user pick a model, and
 * CreateMark reads that model's file, adds the mark and records the whole change as one undo step.
 * The dialog's own entries are applied last, over what the default model brought.
 */
#include "VeskLoadCreateNewMemberForm.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "LoadEditCommandTarget.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskDefaultModelFiles.h"
#include "VeskEditControls.h"
#include "VeskInputEditorCore.h"
#include "VeskLoadMember.h"
#include "VeskLoadMemberModelEditorForm.h"
#include "VeskLoadMemberModelsEditorForm.h"
#include "VeskLoadModel.h"
#include "VeskLoadModelLoad.h"
#include "VeskMemberModel.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {
// Captions and buttons are matched by position, so captions needs at least as many entries as
// buttons. Each new button is stored through the given address, and the shared parent box makes
// the row exclusive.
QGroupBox* RadioGroup(QWidget* parent, const QString& title, const QStringList& captions,
                      std::initializer_list<QRadioButton**> buttons) {
  auto* group = new QGroupBox(title, parent);
  auto* row = new QHBoxLayout(group);
  int i = 0;
  for (QRadioButton** b : buttons) {
    *b = new QRadioButton(captions[i++], group);
    row->addWidget(*b);
  }
  return group;
}
}  // namespace

TFormVeskLoadCreateNewMember::TFormVeskLoadCreateNewMember(QWidget* parent) : TFormVeskCreateNewMember(parent) {
  setObjectName(QStringLiteral("FormVeskLoadCreateNewMember"));
  setMemberType(mt_Load);
  PanelModule->addWidget(RadioGroup(this, QStringLiteral(" Where does load act "),
                                    {QStringLiteral("Roof"), QStringLiteral("Wall"), QStringLiteral("Floor")},
                                    {&rbRoof, &rbWall, &rbFloor}));
  PanelModule->addWidget(RadioGroup(this, QStringLiteral(" Load type "),
                                    {QStringLiteral("U"), QStringLiteral("P"), QStringLiteral("M")}, {&rbU, &rbP, &rbM}));
  rbRoof->setChecked(true);
  rbU->setChecked(true);
  // A load mark keeps no notes: the box goes with its caption.
  rebNotes->hide();
  btnInsertNote->hide();
  for (QLabel* label : PanelMain->findChildren<QLabel*>())
    if (label->text() == QStringLiteral("Notes")) label->hide();
}

void TFormVeskLoadCreateNewMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCreateNewMember::setVeskModel(model);
  p_LoadModel = load_edit_command::LoadModelOf(model);
  setModuleModel(p_LoadModel);
}

void TFormVeskLoadCreateNewMember::InitialiseControls() {
  TFormVeskCreateNewMember::InitialiseControls();
  // A lintel or special location is none of the three: none is chosen,
  // and the mark becomes a floor mark unless the user picks one.
  for (QRadioButton* rb : {rbRoof, rbWall, rbFloor}) rb->setAutoExclusive(false);
  // Qt refuses to uncheck the checked button of an exclusive group, so Roof, checked by the
  // constructor, could not be cleared without the switch above. Exclusivity returns afterwards for
  // the user's picks.
  SetRadioButtonSilently(rbRoof, locationType == lt_Roof);
  SetRadioButtonSilently(rbWall, locationType == lt_Wall);
  SetRadioButtonSilently(rbFloor, locationType == lt_Floor);
  for (QRadioButton* rb : {rbRoof, rbWall, rbFloor}) rb->setAutoExclusive(true);
}

VeskLoadMemberClass* TFormVeskLoadCreateNewMember::lastLoadMember() const {
  return dynamic_cast<VeskLoadMemberClass*>(p_LastVeskMember);
}

bool TFormVeskLoadCreateNewMember::hasMemberModelsEditor() const {
  return p_LoadModel && p_LoadModel->commonModelCollection() && veskSystemData();
}

// Null means that no choice was made, either because the library cannot be opened or because the
// dialog was cancelled.
VeskMemberModelClass* TFormVeskLoadCreateNewMember::ChooseDefaultModel() {
  if (!hasMemberModelsEditor()) return nullptr;
  TFormVeskLoadMemberModelsEditor dialog(this);
  dialog.setEditModeType(fem_Select);
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return dialog.veskMemberModel();
}

// True with loaded still null is a valid result and means a blank start; false stops the creation.
bool TFormVeskLoadCreateNewMember::ReadDefaultModelFile(std::unique_ptr<VeskLoadModelClass>& loaded) {
  loaded.reset();
  // Without a default model the mark starts blank.
  if (!p_DefaultMemberModel) return true;
  return ReadLoadDefaultModelFile(veskModel(), veskSystemData(), p_DefaultMemberModel->name(), loaded);
}

bool TFormVeskLoadCreateNewMember::CreateMark() {
  if (!p_LoadModel) return false;
  VeskSystemDataClass* settings = veskSystemData();
  std::unique_ptr<VeskLoadModelClass> defaultModel;
  // Read before the command exists, so a file that fails to load leaves neither a mark nor an undo
  // step.
  if (!ReadDefaultModelFile(defaultModel)) return false;

  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(settings));
  // Holds the state without the new mark; the redo value below is taken once the mark is complete.
  command->SetUndoValue(veskModel());
  VeskLoadMemberClass* mark = p_LoadModel->CreateAndAddLoadMember();
  if (p_DefaultMemberModel) {
    // Members count from 1, and only the first one of the default model is used. A model without
    // members adds no properties.
    if (defaultModel && defaultModel->numberOfMembers() > 0) defaultModel->GetMember(1)->PastePropertiesTo(mark, false);
    defaultModel.reset();
    // A picture is copied only out of the default-model folder: the library
    // names it, and a name read from a file copies nothing from elsewhere.
    mark->setMemberBitmap(DefaultModelPictureForMark(LoadDefaultModelsFolderOf(veskModel(), settings)));
  }
  // These follow the paste so that the dialog overrides the default model. With no location button
  // checked the result is a floor mark.
  mark->setLocationType(rbRoof->isChecked() ? lt_Roof : rbWall->isChecked() ? lt_Wall : lt_Floor);
  mark->setLoadType(rbU->isChecked() ? QStringLiteral("U") : rbP->isChecked() ? QStringLiteral("P") : QStringLiteral("M"));
  mark->setDescription(descriptionText());
  mark->setMarkName(markNameText());
  mark->setUserNameCreated(currentUserName());
  mark->FixUp();
  command->SetRedoValue(veskModel());
  // Kept for lastLoadMember, which gives the caller the new mark.
  p_LastVeskMember = mark;
  return true;
}
