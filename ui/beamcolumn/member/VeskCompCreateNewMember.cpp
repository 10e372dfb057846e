/*
 * Builds the beam/column pages of the new-mark form and creates the mark from what the user chose
 * there. InitialiseControls resets the pages and fills the template and frame-model lists,
 * KindClick switches between the pages, and CreateMark reads the controls when the mark is made.
 * The lists carry bare pointers to library and model objects, so they hold good only while those
 * objects exist. p_LastVeskMember has two roles: the mark to copy from before creation, and the
 * new mark after it.
 */
#include "VeskCompCreateNewMember.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>

#include "VeskCommonEditObjectCommand.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompFrameModel.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberModelsEditor.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {

// A copy box's caption names the mark it copies from.
void CaptionCopyBox(QCheckBox* box, const QString& caption, const VeskMemberClass* last) {
  // With a last mark named B12 the box reads "Copy material data from last mark (B12)". Without
  // one it is disabled and shows the plain caption.
  box->setEnabled(last != nullptr);
  box->setText(last ? caption + QStringLiteral(" (") + last->markName() + u')' : caption);
}

}  // namespace

TFormVeskCompCreateNewMember::TFormVeskCompCreateNewMember(QWidget* parent) : TFormVeskCreateNewMember(parent) {
  helpKeyword = QStringLiteral("MemberAddition");
  PanelSchedule->show();
  auto* row = new QHBoxLayout;
  PanelModule->insertLayout(0, row);
  PanelKind = new QWidget(PanelMain);
  auto* kind = new QHBoxLayout(PanelKind);
  kind->setContentsMargins(0, 0, 0, 0);
  rbComp = new QRadioButton(QStringLiteral("Comp"), PanelKind);
  rbFrame = new QRadioButton(QStringLiteral("Frame"), PanelKind);
  rbAncillary = new QRadioButton(QStringLiteral("Ancillary"), PanelKind);
  auto* kinds = new QButtonGroup(PanelKind);
  for (QRadioButton* b : {rbComp, rbFrame, rbAncillary}) {
    kinds->addButton(b);
    kind->addWidget(b);
    // clicked is sent for the user's click and not for setChecked, so InitialiseControls has to
    // set the page itself when it puts the kind back to Comp.
    connect(b, &QRadioButton::clicked, this, [this] { KindClick(); });
  }
  rbComp->setChecked(true);
  row->addWidget(PanelKind);
  PanelBeamColumn = new QWidget(PanelMain);
  auto* beamColumn = new QHBoxLayout(PanelBeamColumn);
  beamColumn->setContentsMargins(0, 0, 0, 0);
  rbBeam = new QRadioButton(QStringLiteral("Beam"), PanelBeamColumn);
  rbColumn = new QRadioButton(QStringLiteral("Column"), PanelBeamColumn);
  auto* beams = new QButtonGroup(PanelBeamColumn);
  for (QRadioButton* b : {rbBeam, rbColumn}) {
    beams->addButton(b);
    beamColumn->addWidget(b);
  }
  rbBeam->setChecked(true);
  row->addWidget(PanelBeamColumn);
  row->addStretch(1);

  pcKind = new QStackedWidget(PanelMain);
  auto* comp = new QWidget(pcKind);
  auto* compLayout = new QFormLayout(comp);
  cbTemplate = new QComboBox(comp);
  cbTemplate->setObjectName(QStringLiteral("cbTemplate"));
  compLayout->addRow(QStringLiteral("Template"), cbTemplate);
  chbAnalyseLoadsOnly = new QCheckBox(QStringLiteral("Analyse loads only"), comp);
  chbAnalyseLoadsOnly->setToolTip(QStringLiteral("Analyse the loads only, no design is carried out"));
  chbCopyMaterial = new QCheckBox(QStringLiteral("Copy material data from last mark"), comp);
  chbCopyLoadCombination = new QCheckBox(QStringLiteral("Copy load combination data from last mark"), comp);
  // Copied combinations and a template exclude each other. The list is greyed while the box is
  // ticked, and CreateMark likewise looks at the box before the template.
  connect(chbCopyLoadCombination, &QCheckBox::toggled, cbTemplate, [this](bool on) { cbTemplate->setEnabled(!on); });
  for (QCheckBox* b : {chbAnalyseLoadsOnly, chbCopyMaterial, chbCopyLoadCombination}) compLayout->addRow(b);
  pcKind->addWidget(comp);
  auto* frame = new QWidget(pcKind);
  auto* frameLayout = new QFormLayout(frame);
  chbFrameCopyMaterial = new QCheckBox(QStringLiteral("Copy material data from last mark"), frame);
  frameLayout->addRow(chbFrameCopyMaterial);
  auto* models = new QHBoxLayout;
  cbFrameModels = new QComboBox(frame);
  cbFrameModels->setObjectName(QStringLiteral("cbFrameModels"));
  btnModels = new QPushButton(QStringLiteral("Models"), frame);
  btnModels->setAutoDefault(false);
  connect(btnModels, &QPushButton::clicked, this, [this] { ModelsClick(); });
  models->addWidget(cbFrameModels, 1);
  models->addWidget(btnModels);
  frameLayout->addRow(QStringLiteral("Models"), models);
  pcKind->addWidget(frame);
  // An empty page for Ancillary, which has no choices of its own. The pages must stay in the order
  // Comp 0, Frame 1, Ancillary 2, as KindClick selects them by index.
  pcKind->addWidget(new QWidget(pcKind));
  PanelModule->insertWidget(1, pcKind);
  resize(640, 520);
}

void TFormVeskCompCreateNewMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCreateNewMember::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  // Stays null when the job or its beam/column model is not of the expected class. The methods
  // below test for that: the lists stay empty and CreateMark returns false.
  p_CompModel = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  setModuleModel(p_CompModel);
}

// Before OK this is the mark the copy boxes refer to. CreateMark puts the new mark in
// p_LastVeskMember, so after an accepted dialog the same call returns the mark just created.
VeskCompMemberClass* TFormVeskCompCreateNewMember::lastCompMember() const {
  return dynamic_cast<VeskCompMemberClass*>(p_LastVeskMember);
}

void TFormVeskCompCreateNewMember::InitialiseControls() {
  TFormVeskCreateNewMember::InitialiseControls();
  // The kind and beam/column choices are offered only for mt_Comp. With another type from the
  // caller, such as mt_CompDraft, both panels are hidden and CreateMark uses that type unchanged.
  const bool kinds = p_MemberType == mt_Comp;
  PanelKind->setVisible(kinds);
  PanelBeamColumn->setVisible(kinds);
  rbComp->setChecked(true);
  rbBeam->setChecked(true);
  pcKind->setCurrentIndex(0);
  cbTemplate->clear();
  // Item 0 means no template, so CreateMark takes one only for an index above 0. The library
  // counts from 1, which puts template 3 at item 3.
  cbTemplate->addItem(QStringLiteral("(None)"));
  if (VeskCompCommonDataCollectionClass* library = p_CompModel ? p_CompModel->compCommonDataCollection() : nullptr)
    for (int i = 1; i <= library->numberOfLCFactorsTemplates(); ++i)
      cbTemplate->addItem(library->GetLCFactorsTemplate(i)->name(),
                          QVariant::fromValue(static_cast<void*>(library->GetLCFactorsTemplate(i))));
  cbTemplate->setCurrentIndex(0);
  FillFrameModels(QString());
  const VeskMemberClass* last = p_LastVeskMember;
  CaptionCopyBox(chbCopyMaterial, QStringLiteral("Copy material data from last mark"), last);
  CaptionCopyBox(chbFrameCopyMaterial, QStringLiteral("Copy material data from last mark"), last);
  CaptionCopyBox(chbCopyLoadCombination, QStringLiteral("Copy load combination data from last mark"), last);
  UpdateActions();
}

// Lists the frame models by name, ignoring case, and stores each model's pointer in its item for
// CreateMark to read back. The list has to be filled again after the models were edited, or its
// names and pointers may no longer match the model.
void TFormVeskCompCreateNewMember::FillFrameModels(const QString& selected) {
  cbFrameModels->clear();
  if (!p_CompModel) return;
  QList<VeskCompFrameModelClass*> models;
  for (int i = 1; i <= p_CompModel->numberOfFrameModels(); ++i) models << p_CompModel->GetFrameModel(i);
  std::sort(models.begin(), models.end(), [](const VeskCompFrameModelClass* a, const VeskCompFrameModelClass* b) {
    return a->name().compare(b->name(), Qt::CaseInsensitive) < 0;
  });
  for (VeskCompFrameModelClass* m : models) cbFrameModels->addItem(m->name(), QVariant::fromValue(static_cast<void*>(m)));
  // A combo box makes the first item added to it current, so "none chosen" needs an explicit -1. A
  // name that is not found also gives -1, and CreateMark turns that into a null frame model.
  cbFrameModels->setCurrentIndex(selected.isEmpty() ? -1 : cbFrameModels->findText(selected));
}

void TFormVeskCompCreateNewMember::UpdateActions() {
  TFormVeskCreateNewMember::UpdateActions();
  // Narrows what the base class decided: a default model can be loaded only while the kind is
  // Comp. KindClick calls this method so that the action follows the kind.
  if (ActionLoadDefaultModel && rbComp) ActionLoadDefaultModel->setEnabled(ActionLoadDefaultModel->isEnabled() && rbComp->isChecked());
  if (btnModels) btnModels->setEnabled(editor && HasCompDialog(VeskCompDialogSet::FrameModelEditor));
}

bool TFormVeskCompCreateNewMember::hasMemberModelsEditor() const {
  // Choosing a default model needs the module's model, its collection of common models and the
  // settings. ChooseDefaultModel makes the same test and returns null if one of them is missing.
  return p_CompModel && p_CompModel->commonModelCollection() && veskSystemData();
}

VeskMemberModelClass* TFormVeskCompCreateNewMember::ChooseDefaultModel() {
  if (!hasMemberModelsEditor()) return nullptr;
  return SelectCompDefaultModel(this, veskJob(), veskModel(), veskSystemData());
}

void TFormVeskCompCreateNewMember::KindClick() {
  pcKind->setCurrentIndex(rbComp->isChecked() ? 0 : rbFrame->isChecked() ? 1 : 2);
  UpdateActions();
}

void TFormVeskCompCreateNewMember::ModelsClick() {
  if (!editor || !HasCompDialog(VeskCompDialogSet::FrameModelEditor)) return;
  // A false result leaves the list and its selection as they were. Otherwise the list is rebuilt
  // and the model's current frame model is selected, or none if there is no current one.
  if (!RunCompDialog(VeskCompDialogSet::FrameModelEditor, *editor, nullptr)) return;
  VeskCompFrameModelClass* current = p_CompModel ? p_CompModel->currentFrameModel() : nullptr;
  FillFrameModels(current ? current->name() : QString());
}

bool TFormVeskCompCreateNewMember::CreateMark() {
  VeskCompModelClass* model = p_CompModel;
  if (!model) return false;
  VeskSystemDataClass* settings = veskSystemData();
  // The default model's file is read first: a file that cannot be read
  // changes nothing and the dialog stays open.
  std::unique_ptr<VeskCompModelClass> defaultModel;
  // A default model chosen earlier is ignored if the user has since switched to Frame or
  // Ancillary.
  const bool fromDefault = p_MemberType == mt_Comp && p_DefaultMemberModel && rbComp->isChecked();
  if (fromDefault && editor && !editor->ReadMemberModelFile(p_DefaultMemberModel, defaultModel)) return false;

  const int limit = UndoRedoCopiesOf(settings);
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), limit);
  command->SetUndoValue(veskModel());
  MemberTypeSet kind = p_MemberType;
  // The radio buttons decide only when the caller asked for mt_Comp. The test runs Ancillary, then
  // Comp, and what remains is a frame.
  if (kind == mt_Comp) kind = rbAncillary->isChecked() ? mt_CompAnc : rbComp->isChecked() ? mt_Comp : mt_CompFrame;
  // Fetched before p_LastVeskMember is replaced at the end; the load combination branch below
  // still needs the previous mark.
  VeskCompMemberClass* last = lastCompMember();
  VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
  if (kind == mt_Comp) {
    // Pasted before the form's own values are set, so that the name, description, notes and beam
    // or column choice of this form replace what the default model brought along.
    if (fromDefault) TFrameVeskCompInputEditor::PasteMemberModel(defaultModel.get(), *m);
    m->setIsColumn(rbColumn->isChecked());
    m->setAnalyseLoadsOnly(chbAnalyseLoadsOnly->isChecked());
  }
  m->setMarkName(markNameText());
  m->setMemberType(kind);
  m->setDescription(descriptionText());
  m->setNote(notesText());
  m->setUserNameCreated(currentUserName());
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) m->setMemberSchedule(schedule);
  if (fromDefault && editor) editor->ApplyMemberModelPicture(p_DefaultMemberModel, *m);
  // An ancillary mark skips this whole block: it gets no default load, default data, combinations
  // or FixUp.
  if (kind != mt_CompAnc) {
    // The two pages have a copy box each, and the final kind picks the one that counts. An
    // mt_CompDraft mark uses the box of the Comp page.
    m->compData.CopyMaterial = kind == mt_CompFrame ? chbFrameCopyMaterial->isChecked() : chbCopyMaterial->isChecked();
    m->CreateDefaultLoad();
    m->UpdateDefaultData(settings);
    if (kind == mt_CompFrame) {
      m->setFrameModel(cbFrameModels->currentIndex() >= 0
                           ? static_cast<VeskCompFrameModelClass*>(cbFrameModels->currentData().value<void*>())
                           : nullptr);
      m->UpdateDefaultMaterialData(true, settings);
      m->UpdateDefaultMaterialData(false, settings);
    } else if (last && chbCopyLoadCombination->isChecked()) {
      last->PasteLoadCombinationPropertiesTo(m);
      last->CopyUDLListsTo(*m);
    } else if (cbTemplate->currentIndex() > 0) {
      // Reached when the combinations are not copied and a real template is selected. The pointer
      // is the one InitialiseControls stored in the item.
      auto* chosen = static_cast<VeskCompLCFactorsCollectionTemplateClass*>(cbTemplate->currentData().value<void*>());
      if (chosen) m->LCFactorsCollection()->UpdateFromTemplateData(*chosen);
    }
    m->FixUp();
  }
  // Missing settings count as the alphabetical switch being off, and the sort is then called with
  // 0.
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  m->SortMemberUDLoads(comp && comp->compData.ShowUDLListAlphabetically ? 1 : 0);
  p_LastVeskMember = m;
  command->SetRedoValue(veskModel());
  return true;
}
