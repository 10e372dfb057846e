/*
 * Lets the user copy materials of one family at a time from another folder's libraries into the
 * job's collection. The radio buttons choose the family, and Destination() and Source() wrap the
 * two collections for it, so grids, copies and edits follow the choice. The source is loaded for
 * the material code in the combo box and dropped when that code changes. Copies change the
 * destination in memory and mark its library modified; OK then saves the modified, writable
 * families.
 */
#include "VeskImportMaterialData.h"

#include <QGroupBox>

#include "LoadMaterialCollectionRecord.h"
#include "VeskEditorsCommand.h"
#include "VeskExceptions.h"
#include "VeskMaterial.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialKinds.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskRename.h"
#include "SteelMaterial.h"
#include "ConcreteMaterial.h"
#include "VeskConcreteMaterialEditor.h"
#include "TimberMaterial.h"
#include "VeskSavingInProgress.h"
#include "VeskSelectMaterialDataToImport.h"
#include "VeskSteelMaterialEditor.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialEditor.h"

namespace {
QString CodeName(MaterialCodeTypeSet code) {
  return code == mct_NewZealand ? QStringLiteral("New Zealand code") : QStringLiteral("Australian code");
}
// Families other than steel and concrete read as timber, the same fallback materialType uses.
QString FamilyWord(SpanMaterialTypeSet family) {
  switch (family) {
    case smt_Steel: return QStringLiteral("steel");
    case smt_Concrete: return QStringLiteral("concrete");
    default: return QStringLiteral("timber");
  }
}
// The frame's hooks hand in const items while the library calls here need a mutable one; an item
// that is no material gives null, as does a null item.
VeskMaterialClass* MaterialOf(const VeskObjectClass* item) {
  return dynamic_cast<VeskMaterialClass*>(const_cast<VeskObjectClass*>(item));
}
}  // namespace

TFormVeskImportMaterialData::TFormVeskImportMaterialData(QWidget* parent)
    : TFormVeskImportLibraryBase(QStringLiteral("Material name"), parent, {QStringLiteral("Material type")}) {
  setWindowTitle(QStringLiteral("Import material"));
  lbDestination->setText(QStringLiteral("Destination material list"));
  lbSource->setText(QStringLiteral("Source material list"));
  ebMaterialCode = new QLineEdit(PanelMain);
  ebMaterialCode->setReadOnly(true);
  ebMaterialCode->setToolTip(QStringLiteral("Material code type"));
  LeftLayout->insertWidget(1, ebMaterialCode);
  cbMaterialCode = new QComboBox(PanelMain);
  cbMaterialCode->setToolTip(QStringLiteral("Material code type"));
  // The enum value is stored with each entry and sourceMaterialCode reads it back from there, so
  // the order of the entries does not matter.
  cbMaterialCode->addItem(CodeName(mct_Australia), int(mct_Australia));
  cbMaterialCode->addItem(CodeName(mct_NewZealand), int(mct_NewZealand));
  btnEditDestination = new QPushButton(QStringLiteral("Edit"), PanelMain);
  DestinationButtons->insertWidget(0, btnEditDestination);
  btnEditSource = new QPushButton(QStringLiteral("Edit"), PanelMain);
  SourceButtons->insertWidget(1, btnEditSource);
  RightLayout->insertWidget(1, cbMaterialCode);

  auto* families = new QGroupBox(PanelMain);
  auto* familiesLayout = new QVBoxLayout(families);
  rbTimber = new QRadioButton(QStringLiteral("Timber"), families);
  rbSteel = new QRadioButton(QStringLiteral("Steel"), families);
  rbConcrete = new QRadioButton(QStringLiteral("Concrete"), families);
  for (QRadioButton* rb : {rbTimber, rbSteel, rbConcrete}) familiesLayout->addWidget(rb);
  // Checked before the toggled signals are connected, so FamilyChanged does not run during
  // construction.
  rbTimber->setChecked(true);
  btnCopyToNew = new QPushButton(QStringLiteral("Copy to new"), PanelMain);
  btnCopyToExisting = new QPushButton(QStringLiteral("Copy to existing"), PanelMain);
  btnCopyAll = new QPushButton(QStringLiteral("Copy all selected"), PanelMain);
  btnCopyAll->setToolTip(QStringLiteral("Copy all selected materials"));
  MiddleLayout->addWidget(families);
  MiddleLayout->addWidget(btnCopyToNew);
  MiddleLayout->addWidget(btnCopyToExisting);
  MiddleLayout->addWidget(btnCopyAll);
  MiddleLayout->addStretch();
  setFixedSize(749 + 40, 446 + 60);

  for (QRadioButton* rb : {rbTimber, rbSteel, rbConcrete})
    connect(rb, &QRadioButton::toggled, this, [this](bool on) {
      // A change of family toggles two buttons, one off and one on; acting on the "on" alone fills
      // the grids once.
      if (on) FamilyChanged();
    });
  connect(cbMaterialCode, &QComboBox::currentIndexChanged, this, [this] {
    // The source was read for the other code: it goes until the folder is
    // opened again.
    if (p_Filling) return;
    p_Source.reset();
    FillSourceGrid();
    UpdateActions();
  });
  connect(btnCopyToNew, &QPushButton::clicked, this, [this] { CopyToNew(); });
  connect(btnCopyToExisting, &QPushButton::clicked, this, [this] { CopyToExisting(); });
  connect(btnCopyAll, &QPushButton::clicked, this, [this] { ActionCopyAllExecute(); });
  connect(btnEditDestination, &QPushButton::clicked, this, [this] { EditMaterial(false); });
  connect(btnEditSource, &QPushButton::clicked, this, [this] { EditMaterial(true); });
}

TFormVeskImportMaterialData::~TFormVeskImportMaterialData() = default;

void TFormVeskImportMaterialData::InitialiseControls() {
  auto* model = dynamic_cast<VeskModelClass*>(veskModel());
  // Without a job model the code falls back to the Australian one.
  const MaterialCodeTypeSet code = model ? model->materialCodeType() : mct_Australia;
  ebMaterialCode->setText(CodeName(code));
  // Setting the combo box can emit currentIndexChanged; the flag keeps that handler from dropping
  // the source and filling the grid before the base class has initialised.
  p_Filling = true;
  SetSourceMaterialCode(code);
  p_Filling = false;
  TFormVeskImportLibraryBase::InitialiseControls();
}

SpanMaterialTypeSet TFormVeskImportMaterialData::materialType() const {
  if (rbSteel->isChecked()) return smt_Steel;
  if (rbConcrete->isChecked()) return smt_Concrete;
  return smt_Timber;
}

// Checking a button that was off emits toggled, so once the signals are connected the grids are
// refilled from here as after a click.
void TFormVeskImportMaterialData::SetMaterialType(SpanMaterialTypeSet family) {
  (family == smt_Steel ? rbSteel : family == smt_Concrete ? rbConcrete : rbTimber)->setChecked(true);
}

MaterialCodeTypeSet TFormVeskImportMaterialData::sourceMaterialCode() const {
  return MaterialCodeTypeSet(cbMaterialCode->currentData().toInt());
}

void TFormVeskImportMaterialData::SetSourceMaterialCode(MaterialCodeTypeSet code) {
  cbMaterialCode->setCurrentIndex(cbMaterialCode->findData(int(code)));
}

VeskLibraryOfFamily TFormVeskImportMaterialData::Destination() const {
  // Built anew on each call, so the answer follows the family chosen at that moment.
  return VeskLibraryOfFamily(materialCollection, materialType());
}

VeskLibraryOfFamily TFormVeskImportMaterialData::Source() const {
  return VeskLibraryOfFamily(p_Source.get(), materialType());
}

VeskObjectClass* TFormVeskImportMaterialData::DestinationLibrary() const { return materialCollection; }

int TFormVeskImportMaterialData::UndoKind() const { return urest_MaterialCollection; }

int TFormVeskImportMaterialData::DestinationCount() const { return Destination().numberOfMaterials(); }

VeskObjectClass* TFormVeskImportMaterialData::DestinationItemAt(int i) const { return Destination().GetMaterial(i); }

int TFormVeskImportMaterialData::SourceCount() const { return p_Source ? Source().numberOfMaterials() : 0; }

VeskObjectClass* TFormVeskImportMaterialData::SourceItemAt(int i) const {
  return p_Source ? Source().GetMaterial(i) : nullptr;
}

bool TFormVeskImportMaterialData::IsTicked(const VeskObjectClass* item) const {
  const VeskMaterialClass* material = MaterialOf(item);
  return material && material->import();
}

void TFormVeskImportMaterialData::SetTicked(VeskObjectClass* item, bool state) {
  if (VeskMaterialClass* material = MaterialOf(item)) material->setImport(state);
}

bool TFormVeskImportMaterialData::DestinationHasName(const QString& name) const {
  // Looks in the chosen family alone, so a steel and a timber material may share a name.
  return Destination().GetMaterialByName(name) != nullptr;
}

QString TFormVeskImportMaterialData::ExtraText(const VeskObjectClass* item, int) const {
  const VeskMaterialClass* material = MaterialOf(item);
  return material ? MaterialKindDescription(FamilyOfMaterial(material), MaterialKindOf(material)) : QString();
}

bool TFormVeskImportMaterialData::DestinationWritable() const {
  // A missing or read-only library blocks the copies but not the destination's Edit button, which
  // depends on the selection alone.
  return Destination().exists() && !Destination().readOnly();
}

bool TFormVeskImportMaterialData::LoadSource(const QString& folder) {
  // Dropped first, so a failed load leaves no source instead of the previous folder's.
  p_Source.reset();
  // The code travels in the loader's record: the job model is not switched
  // to it, so a load that raises cannot leave the job on the other code.
  LoadMaterialCollectionRecord record;
  record.UseSystemFile = true;
  record.AutoSave = false;
  record.MaterialCodeType = sourceMaterialCode();
  try {
    // No parent: nothing in the other folder's libraries reaches the job.
    p_Source = LoadMaterialCollection(nullptr, folder, record, nullptr);
  } catch (const std::exception&) {
    p_Source.reset();
    return false;
  }
  // Sorted by the order set in the system data; without system data the loader's order stays.
  if (VeskSystemDataClass* s = veskSystemData()) p_Source->SortMaterials(s->systemData.DisplayMaterialInOrder);
  return true;
}

void TFormVeskImportMaterialData::TickAllSource() {
  if (p_Source) p_Source->ResetImportFlag(rift_All, true);
}

void TFormVeskImportMaterialData::FamilyChanged() {
  FillDestinationGrid();
  FillSourceGrid();
  UpdateActions();
}

void TFormVeskImportMaterialData::UpdateActions() {
  TFormVeskImportLibraryBase::UpdateActions();
  const VeskMaterialClass* source = MaterialOf(GetSelectedSourceItem());
  const bool writable = DestinationWritable();
  btnCopyToNew->setEnabled(writable && source && source->import());
  // Needs no tick, unlike "Copy to new", but a destination material of the same name.
  btnCopyToExisting->setEnabled(writable && source && DestinationHasName(source->name()));
  btnCopyAll->setEnabled(writable && AnySourceTicked());
  btnEditDestination->setEnabled(GetSelectedDestinationItem() != nullptr);
  btnEditSource->setEnabled(HasSource() && source);
}

// With withName the target takes the source's name too; callers passing false set or keep the
// target's name themselves.
void TFormVeskImportMaterialData::Paste(VeskMaterialClass* source, VeskMaterialClass* target, bool withName) {
  source->PastePropertiesToImport(target, withName);
  // Marks the library for ActionOKExecute, which passes over families that are not modified.
  if (VeskBaseModelClass* library = Destination().library()) library->SetModified();
}

void TFormVeskImportMaterialData::CopyToNew() {
  VeskMaterialClass* source = MaterialOf(GetSelectedSourceItem());
  if (!source || !source->import() || !DestinationWritable()) return;
  const QString name =
      AskForName(this, QStringLiteral("Copy current ") + FamilyWord(materialType()) + QStringLiteral(" material"),
                 QStringLiteral("New material name"), source->name(), veskSystemData(), [this](const QString& n) {
                   const QString trimmed = n.trimmed();
                   // A blank name is refused without a message; a taken one is told.
                   if (trimmed.isEmpty()) return false;
                   if (!DestinationHasName(trimmed)) return true;
                   ShowMessageNoDimmer(QStringLiteral("The material name '") + trimmed +
                                           QStringLiteral("' already exists."),
                                       helpKeyword);
                   return false;
                 })
          .trimmed();
  if (name.isEmpty()) return;
  // Chosen before the new material is made, so that Cancel leaves nothing.
  if (!SelectItemsToImport(nullptr, name, source)) return;
  VeskMaterialClass* target = Destination().CreateAndAddMaterial();
  // The source's name is left out, since the name comes from the question above.
  Paste(source, target, false);
  target->setName(name);
  RefreshAfterCopy();
}

// True when the user accepts; otherwise the caller must paste nothing. The destination is null for
// a material that does not exist yet, which is why its name is passed on its own.
bool TFormVeskImportMaterialData::SelectItemsToImport(VeskMaterialClass* destination, const QString& destinationName,
                                                     VeskMaterialClass* source) {
  TFormVeskSelectMaterialDataToImport dialog(this);
  dialog.destMaterial = destination;
  dialog.destName = destinationName;
  dialog.sourMaterial = source;
  dialog.InitialiseData(veskJob(), nullptr, veskSystemData());
  // The dimmer is shown just while exec runs and must be released on either answer, so the result
  // is kept until after the release.
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  return ok;
}

void TFormVeskImportMaterialData::CopyToExisting() {
  VeskMaterialClass* source = MaterialOf(GetSelectedSourceItem());
  if (!source || !DestinationWritable()) return;
  VeskMaterialClass* target = Destination().GetMaterialByName(source->name());
  if (!target || !SelectItemsToImport(target, target->name(), source)) return;
  // Pasting without the name keeps the destination's spelling: a source "PINE" copied onto "Pine"
  // leaves it "Pine".
  Paste(source, target, false);
  RefreshAfterCopy();
}

void TFormVeskImportMaterialData::ActionCopyAllExecute() {
  if (!p_Source || !DestinationWritable()) return;
  const VeskLibraryOfFamily source = Source();
  VeskLibraryOfFamily destination = Destination();
  // Materials count from 1 to numberOfMaterials() inclusive, so 3 materials are items 1, 2 and 3.
  for (int i = 1; i <= source.numberOfMaterials(); ++i) {
    VeskMaterialClass* from = source.GetMaterial(i);
    // Unlike the single copies, this run asks neither for a name nor for the items to take; the
    // tick alone decides.
    if (!from->import()) continue;
    // A clash of names, letter case aside, is overwritten and takes the
    // source's name.
    VeskMaterialClass* target = destination.GetMaterialByName(from->name());
    // A material created here carries the source's name once pasted, so a second ticked source of
    // that name finds it and is pasted over it instead of adding another.
    if (!target) target = destination.CreateAndAddMaterial();
    Paste(from, target, true);
  }
  RefreshAfterCopy();
}

void TFormVeskImportMaterialData::EditMaterial(bool source) {
  VeskMaterialCollectionClass* holder = source ? p_Source.get() : materialCollection;
  VeskMaterialClass* material = MaterialOf(source ? GetSelectedSourceItem() : GetSelectedDestinationItem());
  if (!holder || !material) return;
  // The base type is enough to hold any of the three editors, but the typed material has to be set
  // while the concrete type is known, before the move.
  std::unique_ptr<TFormVeskLibraryDialog> editor;
  if (materialType() == smt_Timber) {
    auto timber = std::make_unique<TFormVeskTimberMaterialEditor>(this);
    timber->material = dynamic_cast<TimberMaterialClass*>(material);
    timber->markDesignMethod = dmt_LimitState;
    editor = std::move(timber);
  } else if (materialType() == smt_Steel) {
    auto steel = std::make_unique<TFormVeskSteelMaterialEditor>(this);
    steel->material = dynamic_cast<SteelMaterialClass*>(material);
    editor = std::move(steel);
  } else {
    auto concrete = std::make_unique<TFormVeskConcreteMaterialEditor>(this);
    concrete->material = dynamic_cast<ConcreteMaterialClass*>(material);
    editor = std::move(concrete);
  }
  editor->materialCollection = holder;
  editor->spanMaterialType = materialType();
  // No job model: the editor saves nothing, on either list.
  editor->InitialiseData(veskJob(), nullptr, veskSystemData());
  ShowDimmer();
  // The result is not looked at: the grids are refilled after Cancel as well as after OK.
  editor->exec();
  ReleaseDimmer();
  // The editor is destroyed before the grids are filled. As a child of this dialog it takes itself
  // off the parent's list, so it is not deleted twice.
  editor.reset();
  // The editor may have replaced the library's objects (its Cancel restores
  // a snapshot): the grids take them afresh.
  FillDestinationGrid();
  FillSourceGrid();
  UpdateActions();
}

void TFormVeskImportMaterialData::ActionOKExecute() {
  if (materialCollection && veskSystemData()) {
    try {
      // Families are saved in this order: if steel raises, timber has already had its turn and
      // concrete has not, and another OK goes through all three again.
      for (SpanMaterialTypeSet family : {smt_Timber, smt_Steel, smt_Concrete}) {
        const VeskLibraryOfFamily library(materialCollection, family);
        if (library.exists() && !library.readOnly() && library.modified())
          SaveWithProgress(this, library.library(), veskSystemData(), false, library.saveKind());
      }
    } catch (const EVeskException& e) {
      const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
      ShowMessageDialog(this, &dimmer, e.message());
      // The base handler is not reached after a failed save, so the OK is not completed.
      return;
    }
  }
  TFormVeskImportLibraryBase::ActionOKExecute();
}
