/*
 * Turns the current mark into a named default model, or changes an existing one, keeping the
 * model's entry in step with its file and picture. setVeskModel fetches the collection and the
 * mark, and InitialiseControls fills the form from them, so the edit mode and the model must be
 * set before it runs. OK goes through spelling, ValidateModelName, then EditModel or SaveNewModel,
 * and saves the collection last. An agreed replacement travels from ValidateModelName to
 * SaveNewModel in p_Replaced. File steps are virtual operations that answer false and leave the
 * reason in problem, which Report shows.
 */
#include "VeskMemberModelEditor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonModelCollection.h"
#include "VeskDefaultModelFiles.h"
#include "VeskEditControls.h"
#include "VeskMember.h"
#include "VeskMemberBitmapViewer.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelGroupEditor.h"
#include "VeskMemberModelsBitmapsEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {
// The member model's stored lengths: a longer typed name would make a file
// the stored, cut name no longer finds.
constexpr int kNameLength = 80;
// The notes field has no limit of its own, so the text is cut when it is saved: of 1200 typed
// characters the first 1000 are kept.
constexpr int kNoteLength = 1000;

// Searches one group and, by recursion, its subgroups, depth first. skip is compared by address,
// so the model being edited does not clash with itself, while a second model of the same name is
// still found.
VeskMemberModelClass* OtherModelNamed(const VeskMemberModelGroupClass* group, const QString& name,
                                      const VeskMemberModelClass* skip) {
  // Models and groups are numbered from 1 to the count inclusive, not from 0.
  for (int i = 1; i <= group->numberOfMemberModels(); ++i) {
    VeskMemberModelClass* model = group->GetMemberModel(i);
    if (model != skip && VeskSameText(model->name(), name)) return model;
  }
  // Subgroups are searched after the group's own models, so with a match on both levels the one
  // nearer the top is returned.
  for (int i = 1; i <= group->numberOfMemberModelGroups(); ++i)
    if (VeskMemberModelClass* model = OtherModelNamed(group->GetMemberModelGroup(i), name, skip)) return model;
  return nullptr;
}

// Another model of the name, ignoring case, anywhere in the collection.
VeskMemberModelClass* OtherModelNamed(const VeskCommonModelCollectionClass* collection, const QString& name,
                                      const VeskMemberModelClass* skip) {
  // Without a collection no name can clash; ValidateModelName then accepts whatever passes its
  // other checks.
  if (!collection) return nullptr;
  for (int i = 1; i <= collection->numberOfModelGroups(); ++i)
    if (VeskMemberModelClass* model = OtherModelNamed(collection->GetModelGroup(i), name, skip)) return model;
  return nullptr;
}
}  // namespace

// Builds the controls and connects them, but shows no data: the collection, the mark and the model
// are not known yet. PanelMain and btnOK come from the base form.
TFormVeskMemberModelEditor::TFormVeskMemberModelEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskMemberModelEditor"));
  setWindowTitle(QStringLiteral("Save default model"));
  helpKeyword = QStringLiteral("CC_Model_Save");
  auto* layout = new QHBoxLayout(PanelMain);
  auto* fields = new QGridLayout;
  layout->addLayout(fields, 1);
  int row = 0;
  fields->addWidget(new QLabel(QStringLiteral("Model groups"), PanelMain), row++, 0, 1, 2);
  tcbModelGroup = new QComboBox(PanelMain);
  fields->addWidget(tcbModelGroup, row, 0);
  btnModelGroup = new QPushButton(QStringLiteral("&Model groups"), PanelMain);
  fields->addWidget(btnModelGroup, row++, 1);
  fields->addWidget(new QLabel(QStringLiteral("Model name"), PanelMain), row++, 0, 1, 2);
  ebModelName = new QLineEdit(PanelMain);
  ebModelName->setMaxLength(kNameLength);
  ebModelName->setToolTip(QStringLiteral("Key in the name of the default model."));
  fields->addWidget(ebModelName, row++, 0, 1, 2);
  fields->addWidget(new QLabel(QStringLiteral("Model description"), PanelMain), row++, 0, 1, 2);
  ebModelDescription = new QLineEdit(PanelMain);
  ebModelDescription->setMaxLength(kNameLength);
  ebModelDescription->setToolTip(QStringLiteral("Key in the description of the default model."));
  fields->addWidget(ebModelDescription, row++, 0, 1, 2);
  fields->addWidget(new QLabel(QStringLiteral("Model bitmap file name"), PanelMain), row++, 0, 1, 2);
  ebLogoFileName = new QLineEdit(PanelMain);
  ebLogoFileName->setReadOnly(true);
  fields->addWidget(ebLogoFileName, row, 0);
  btnLogoFileName = new QPushButton(QStringLiteral("..."), PanelMain);
  fields->addWidget(btnLogoFileName, row++, 1);
  chbSaveBitmapToDatabaseDir = new QCheckBox(QStringLiteral("Save bitmap to database directory"), PanelMain);
  // Decides how EditModel and SaveNewModel treat the picture: checked, it is renamed or copied
  // along with the model; unchecked, the model just refers to the path in the field.
  chbSaveBitmapToDatabaseDir->setChecked(true);
  fields->addWidget(chbSaveBitmapToDatabaseDir, row++, 0, 1, 2);
  fields->addWidget(new QLabel(QStringLiteral("Model notes"), PanelMain), row++, 0, 1, 2);
  rebNotes = new QTextEdit(PanelMain);
  // Pasted text loses its formatting, so the note holds nothing that plain text cannot carry.
  rebNotes->setAcceptRichText(false);
  rebNotes->setToolTip(QStringLiteral("Key in the note of the default model."));
  fields->addWidget(rebNotes, row++, 0, 1, 2);
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  btnSpellCheck->setToolTip(QStringLiteral("Do spell check"));
  fields->addWidget(btnSpellCheck, row++, 0);
  ieView = new QLabel(PanelMain);
  ieView->setObjectName(QStringLiteral("ieView"));
  ieView->setMinimumSize(200, 200);
  ieView->setAlignment(Qt::AlignCenter);
  ieView->setFrameShape(QFrame::Box);
  layout->addWidget(ieView, 1);
  // The chosen group decides whether OK is enabled, so each change of the selection has to refresh
  // the actions.
  connect(tcbModelGroup, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
  connect(btnModelGroup, &QPushButton::clicked, this, [this] { btnModelGroupClick(); });
  connect(btnLogoFileName, &QPushButton::clicked, this, [this] {
    // The dialog opens beside the present picture when that file exists, otherwise in the default
    // model folder. A cancelled dialog returns an empty name and changes nothing.
    const QString start = QFileInfo(ebLogoFileName->text()).isFile() ? QFileInfo(ebLogoFileName->text()).absolutePath()
                                                                    : GetDefaultModelFolder();
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Model bitmap file name"), start,
                                                      QStringLiteral("Pictures (*.bmp *.png *.jpg *.jpeg *.gif)"));
    if (!file.isEmpty()) PickPicture(file);
  });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckFields(true); });
  resize(620, 460);
}

// Must run before InitialiseControls, which reads both pointers. With no module both become null:
// the group list stays empty, selectedGroup answers null and OK is disabled.
void TFormVeskMemberModelEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  p_Collection = module ? module->commonModelCollection() : nullptr;
  p_Mark = module ? module->currentMember() : nullptr;
}

// The picture is read from the path that ShowModelData puts in the field, so ShowModelBitmap has
// to come after it.
void TFormVeskMemberModelEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  FillModelGroupTree();
  ShowModelData();
  ShowModelBitmap();
  UpdateActions();
}

// Adds a group and then its subgroups, each level indented by three more spaces. The list box and
// p_Groups grow together, so a row's index is also the group's index: A with a subgroup B,
// followed by C, gives rows 0, 1 and 2, with B's name after 3 spaces. Adding to one without the
// other would make selectedGroup return the wrong group.
void TFormVeskMemberModelEditor::FillGroups(VeskMemberModelGroupClass* group, int depth) {
  tcbModelGroup->addItem(QString(depth * 3, u' ') + group->name());
  p_Groups << group;
  for (int i = 1; i <= group->numberOfMemberModelGroups(); ++i) FillGroups(group->GetMemberModelGroup(i), depth + 1);
}

// Rebuilds the list from the collection and chooses the row to start with. It also runs after the
// group editor closes, when the old group pointers may no longer be valid, so p_Groups is emptied
// first.
void TFormVeskMemberModelEditor::FillModelGroupTree() {
  // clear and addItem change the current index while the list and p_Groups are half filled. The
  // signals are held back, and UpdateActions is called once at the end instead.
  const QSignalBlocker block(tcbModelGroup);
  tcbModelGroup->clear();
  p_Groups.clear();
  if (p_Collection)
    for (int i = 1; i <= p_Collection->numberOfModelGroups(); ++i) FillGroups(p_Collection->GetModelGroup(i), 0);
  // A new model starts in the first group. In edit mode the model's own group is chosen; if it has
  // none, or the group is not listed, the index is -1 and OK stays disabled until the user picks
  // one.
  int current = p_Groups.isEmpty() ? -1 : 0;
  if (p_EditMode == fem_Edit) {
    auto* group = p_MemberModel ? dynamic_cast<VeskMemberModelGroupClass*>(p_MemberModel->parent()) : nullptr;
    current = group ? p_Groups.indexOf(group) : -1;
  }
  tcbModelGroup->setCurrentIndex(current);
  UpdateActions();
}

// The range check covers the index -1 of an empty or unselected list, for which null is returned.
VeskMemberModelGroupClass* TFormVeskMemberModelEditor::selectedGroup() const {
  const int i = tcbModelGroup->currentIndex();
  return i >= 0 && i < p_Groups.size() ? p_Groups[i] : nullptr;
}

void TFormVeskMemberModelEditor::SelectGroup(VeskMemberModelGroupClass* group) {
  tcbModelGroup->setCurrentIndex(p_Groups.indexOf(group));
}

// Fills the fields from the model in edit mode, otherwise from the current mark. With neither, the
// fields keep what they hold.
void TFormVeskMemberModelEditor::ShowModelData() {
  const bool edit = p_EditMode == fem_Edit && p_MemberModel;
  setWindowTitle(edit ? QStringLiteral("Edit default model") : QStringLiteral("Save default model"));
  if (edit) {
    ebModelName->setText(p_MemberModel->name());
    ebModelDescription->setText(p_MemberModel->description());
    ebLogoFileName->setText(p_MemberModel->memberBitmap());
    SetRichEditEncodedText(p_MemberModel->note(), rebNotes);
  } else if (p_Mark) {
    ebModelName->setText(p_Mark->markName());
    ebModelDescription->setText(p_Mark->description());
    ebLogoFileName->setText(p_Mark->memberBitmap());
    SetRichEditEncodedText(p_Mark->note(), rebNotes);
  }
  ebLogoFileName->setToolTip(ebLogoFileName->text());
  // The path just loaded is the starting point, not a choice of the user, so EditModel has no
  // picture to copy until PickPicture sets these again.
  p_PictureChanged = false;
  p_PickedPicture.clear();
}

void TFormVeskMemberModelEditor::ShowModelBitmap() {
  const QImage picture = ReadMemberPicture(ebLogoFileName->text(), QString());
  if (picture.isNull()) return;
  // The picture is fitted into the label without distortion: one of 400 by 200 in a label of 200
  // by 200 is drawn as 200 by 100.
  ieView->setPixmap(QPixmap::fromImage(picture).scaled(ieView->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Records the choice as well as showing it. EditModel copies p_PickedPicture when p_PictureChanged
// is set; SaveNewModel reads the path from the field, so both must be given the same file.
void TFormVeskMemberModelEditor::PickPicture(const QString& file) {
  ebLogoFileName->setText(file);
  ebLogoFileName->setToolTip(file);
  p_PickedPicture = file;
  p_PictureChanged = true;
  ShowModelBitmap();
}

// OK needs a group because a model is created in, or moved to, the selected one. Spelling on
// demand is offered while an existing model is edited; the check made on OK does not depend on
// this button.
void TFormVeskMemberModelEditor::UpdateActions() {
  btnOK->setEnabled(selectedGroup() != nullptr);
  btnSpellCheck->setEnabled(p_MemberModel != nullptr && p_EditMode == fem_Edit);
}

// Checks run from the cheapest to the one that asks the user, and the first refusal ends them. The
// callers trim the name again when they store it, so the name checked here and the name saved are
// the same.
bool TFormVeskMemberModelEditor::ValidateModelName(const QString& typed) {
  // An agreement from an earlier OK must not carry over: the user may have typed another name
  // since, and SaveNewModel would remove the wrong model.
  p_Replaced = nullptr;
  const QString name = typed.trimmed();
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  if (name.isEmpty()) {
    ShowMessageDialog(this, &dimmer, QStringLiteral("No name has been entered"), helpKeyword);
    return false;
  }
  // Every name becomes a file name, a name replacing another one too.
  if (const QString refused = ModelNameCharacterMessage(name); !refused.isEmpty()) {
    ShowMessageDialog(this, &dimmer, refused, helpKeyword);
    return false;
  }
  const bool edit = p_EditMode == fem_Edit;
  // When editing, the model itself is skipped, so keeping its name or changing just its case, as
  // from "Beam" to "beam", is no clash. For a new model nothing is skipped.
  VeskMemberModelClass* existing = OtherModelNamed(p_Collection, name, edit ? p_MemberModel : nullptr);
  if (!existing) return true;
  const QString exists = QStringLiteral("The name '%1' already exists.").arg(name);
  // An edited model may not take over another one's name: replacing is offered for new models
  // alone.
  if (edit) {
    ShowMessageDialog(this, &dimmer, exists, helpKeyword);
    return false;
  }
  if (MessageDialogDimmed(this, &dimmer, exists + QStringLiteral("\nDo you wish to overwrite existing model?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return false;
  // The replaced model is just noted here. It is removed in SaveNewModel once the new file has
  // been written, so a failed write leaves it in place.
  p_Replaced = existing;
  return true;
}

void TFormVeskMemberModelEditor::SpellCheckFields(bool explicitCheck) {
  const QStringList checked = SpellCheckTexts(
      this, {ebModelName->text(), ebModelDescription->text(), rebNotes->toPlainText()}, explicitCheck);
  // The answers are matched to the fields by position, so a list of another length is dropped and
  // the fields stay as typed.
  if (checked.size() != 3) return;
  ebModelName->setText(checked[0]);
  ebModelDescription->setText(checked[1]);
  // setPlainText resets the cursor and the undo history of the notes, so it is called just when
  // the checker changed something.
  if (checked[2] != rebNotes->toPlainText()) rebNotes->setPlainText(checked[2]);
}

void TFormVeskMemberModelEditor::Report(const QString& problem) {
  if (problem.isEmpty()) return;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, &dimmer, problem, helpKeyword);
}

// Runs the one step that can refuse the edit first: if the model file cannot be renamed, false is
// returned before the model is touched. Later picture problems are reported, but the edit still
// counts as done and the dialog closes.
bool TFormVeskMemberModelEditor::EditModel() {
  VeskMemberModelClass* model = p_MemberModel;
  const QString name = ebModelName->text().trimmed();
  const QString oldName = model->name();
  // The old name and picture are read before the setters below overwrite them; the rename and
  // delete steps need them.
  const QString oldPicture = model->memberBitmap();
  // The folder is case-sensitive: any change of the name renames the file.
  const bool renamed = name != oldName;
  QString problem;
  if (renamed && !RenameModelFile(oldName, name, problem)) {
    Report(problem);
    return false;
  }
  auto* oldGroup = dynamic_cast<VeskMemberModelGroupClass*>(model->parent());
  VeskMemberModelGroupClass* group = selectedGroup();
  // Moving is done by the old group, which holds the model. A model without a group, or one whose
  // group was not changed, stays where it is.
  if (oldGroup && group && group != oldGroup) oldGroup->MoveMemberModelTo(model, group);
  model->setName(name);
  model->setDescription(ebModelDescription->text().trimmed());
  model->setMemberBitmap(ebLogoFileName->text());
  model->setNote(GetRichEditText(rebNotes).left(kNoteLength));
  // Checked: a renamed model has its picture renamed first, then a newly picked file is copied
  // under the new name. Unchecked: if the path differs from the former one, the former picture is
  // handed to DeleteModelFile. Both come after setMemberBitmap, and the operations get the model
  // itself, so an override can still change its path.
  if (chbSaveBitmapToDatabaseDir->isChecked()) {
    if (renamed && !RenameModelBitmap(*model, oldPicture, name, problem)) Report(problem);
    // Without this the text of a failed rename would still stand in problem when the copy reports.
    problem.clear();
    if (p_PictureChanged && !CopyModelBitmap(*model, p_PickedPicture, name, problem)) Report(problem);
  } else if (ebLogoFileName->text() != oldPicture && !DeleteModelFile(oldPicture, problem)) {
    Report(problem);
  }
  return true;
}

// Writes the file, removes a replaced model, then creates and fills the new entry. A false answer
// keeps the dialog open.
bool TFormVeskMemberModelEditor::SaveNewModel() {
  const QString name = ebModelName->text().trimmed();
  VeskMemberModelGroupClass* group = selectedGroup();
  if (!group) return false;
  QString problem;
  // The file first: a model whose file could not be written is no model.
  if (!SaveMemberAsModelFile(name, problem)) {
    Report(problem);
    return false;
  }
  if (p_Replaced) {
    const QString replacedName = p_Replaced->name();
    // When the names differ in case, as with "Beam" replaced by "beam", the old file is a separate
    // one and has to go. When they are equal, the file just written has that very name and
    // deleting it would lose the new model.
    if (replacedName != name && !DeleteReplacedModelFile(replacedName, name, problem)) Report(problem);
    if (auto* owner = dynamic_cast<VeskMemberModelGroupClass*>(p_Replaced->parent())) owner->RemoveMemberModel(p_Replaced);
    // The model no longer belongs to its group, so the pointer must not be used again.
    p_Replaced = nullptr;
    // The group tree still holds the same groups; the chosen one is kept.
  }
  VeskMemberModelClass* model = CreateMemberModel();
  if (!model) return false;
  model->setName(name);
  model->setDescription(ebModelDescription->text().trimmed());
  model->setMemberBitmap(ebLogoFileName->text());
  model->setNote(GetRichEditText(rebNotes).left(kNoteLength));
  // Called after the form's values are set, so an override sees the name, description, picture and
  // note already in the model.
  UpdateModelFromMember(*model);
  problem.clear();
  // The field is the source here, not p_PickedPicture: for a new model the picture usually comes
  // from the mark without having been picked.
  if (chbSaveBitmapToDatabaseDir->isChecked() && !CopyModelBitmap(*model, ebLogoFileName->text(), name, problem))
    Report(problem);
  return true;
}

// Nothing is closed or saved until the spelling, the name and the edit or creation have gone
// through; a refusal at one of these returns with the dialog still open.
void TFormVeskMemberModelEditor::ActionOKExecute() {
  if (!selectedGroup()) return;
  // Spelling comes before validation because it can change the name, and the changed name is the
  // one that has to be valid and unique.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckFields(false);
  if (!ValidateModelName(ebModelName->text())) return;
  const bool done = p_EditMode == fem_Edit && p_MemberModel ? EditModel() : SaveNewModel();
  if (!done) return;
  if (p_Collection) {
    // The collection is marked as changed before it is saved, since the edits above went to the
    // model and the groups directly.
    p_Collection->SetModified();
    // A collection file that cannot be written is shown; the model and its
    // file stay, and the next save of the collection keeps them.
    if (SaveMemberModelsWithProgress(this, p_Collection, veskSystemData())) p_CollectionWritten = true;
  }
  TFormVeskBaseEditor::ActionOKExecute();
}

// Opens the group editor on the same collection and brings this form back in line with whatever it
// did. OK there has already saved the collection; Cancel makes the pointers held here invalid.
void TFormVeskMemberModelEditor::btnModelGroupClick() {
  // Taken before the editor opens: after a Cancel p_MemberModel may point to an object that is
  // gone, and the name is the way to find its successor.
  const QString remembered = p_MemberModel ? p_MemberModel->name() : QString();
  ShowDimmer();
  std::unique_ptr<TFormVeskMemberModelGroupEditor> editor = CreateModelGroupEditor();
  int result = QDialog::Rejected;
  if (editor) {
    editor->InitialiseData(veskJob(), veskModel(), veskSystemData());
    result = editor->exec();
  }
  // The editor is destroyed while the dimmer is still up, before the list here is rebuilt.
  editor.reset();
  ReleaseDimmer();
  if (result == QDialog::Accepted) {
    p_CollectionWritten = true;
    FillModelGroupTree();
    return;
  }
  // The group editor's Cancel rebuilt the collection from new objects.
  if (p_Collection && !remembered.isEmpty()) p_MemberModel = p_Collection->GetMemberModelByName(remembered);
  FillModelGroupTree();
  // Called last, when this form already points to the new objects, so the listener can safely read
  // the model from it.
  if (onModelGroupsCancel) onModelGroupsCancel();
}

// Only a module's own editor can write its mark as a model file: without one a
// new entry would name a file nobody wrote, so saving is refused.
bool TFormVeskMemberModelEditor::SaveMemberAsModelFile(const QString& name, QString& problem) {
  problem = QStringLiteral("The model \"%1\" was not saved: this module cannot write a model file.").arg(name);
  return false;
}
bool TFormVeskMemberModelEditor::CopyModelBitmap(VeskMemberModelClass&, const QString&, const QString&, QString&) {
  return true;
}
bool TFormVeskMemberModelEditor::RenameModelFile(const QString&, const QString&, QString&) { return true; }
bool TFormVeskMemberModelEditor::RenameModelBitmap(VeskMemberModelClass&, const QString&, const QString&, QString&) {
  return true;
}
bool TFormVeskMemberModelEditor::DeleteModelFile(const QString&, QString&) { return true; }
bool TFormVeskMemberModelEditor::DeleteReplacedModelFile(const QString&, const QString&, QString&) { return true; }

// The starting folder of the picture dialog when the present picture is not a file. Without system
// data it is empty.
QString TFormVeskMemberModelEditor::GetDefaultModelFolder() {
  return veskSystemData() ? veskSystemData()->dataBaseSystemPath() : QString();
}

// Creates the model in the group selected at the moment of the call, so the selection must not
// change between validation and this point.
VeskMemberModelClass* TFormVeskMemberModelEditor::CreateMemberModel() {
  VeskMemberModelGroupClass* group = selectedGroup();
  return group ? group->CreateAndAddMemberModel() : nullptr;
}

void TFormVeskMemberModelEditor::UpdateModelFromMember(VeskMemberModelClass&) {}

std::unique_ptr<TFormVeskMemberModelGroupEditor> TFormVeskMemberModelEditor::CreateModelGroupEditor() {
  return std::make_unique<TFormVeskMemberModelGroupEditor>(this);
}
