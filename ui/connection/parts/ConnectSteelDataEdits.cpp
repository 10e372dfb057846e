/*
 * Chooses the steel of a column, rafter, cleat or haunch, with p_Kind deciding which data object
 * and which undo kinds are used. The lists narrow in steps: the library gives the materials, the
 * chosen material its sizes and the chosen size its grades. Choices and haunch entries are
 * recorded as commands and then raise the validate event. Around the library editor the calls go
 * BeforeSteelEditor, AfterSteelEditor, EndSteelEditor: the first stores names and settings, the
 * second relinks the data and records the editor's choice, and the last restores the settings.
 */
#include "ConnectSteelDataEdits.h"

#include <algorithm>

#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskInputCheck.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "ZoziRuvururEditBooleanCommand.h"
#include "ZoziRuvururEditIntegerCommand.h"
#include "ZoziRuvururEditStringCommand.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

// The library's checks of a steel size and of a steel grade.
constexpr int kInvalidSteelSize = 23;
constexpr int kInvalidSteelGrade = 24;

}  // namespace

// The cleat shares 1 with the rafter, and both haunches fall to 2.
int TConnectSteelDataEdits::steelDataKind() const {
  switch (p_Kind) {
    case Kind::Column:
      return 0;
    case Kind::Rafter:
    case Kind::Cleat:
      return 1;
    default:
      return 2;
  }
}

SteelDataClass* TConnectSteelDataEdits::steelData() const {
  ZoziRuvururMemberClass* member = veskMember();
  if (!member) return nullptr;
  // The column's steel belongs to the member, so it is found even when there is no current joint;
  // the other kinds need one.
  if (p_Kind == Kind::Column) return member->columnSteelDataToApply();
  ZoziRuvururJointClass* joint = currentJoint();
  if (!joint) return nullptr;
  switch (p_Kind) {
    case Kind::Rafter:
      return joint->rafterSteelDataToApply();
    case Kind::Cleat:
      return joint->cleatSteelData();
    default:
      // Only the two haunch kinds get here, so haunch() does not return null for a wrong kind.
      return haunch();
  }
}

HaunchSteelDataClass* TConnectSteelDataEdits::haunch() const {
  ZoziRuvururJointClass* joint = currentJoint();
  if (!joint) return nullptr;
  if (p_Kind == Kind::RafterHaunch) return joint->rafterHaunchSteelData();
  if (p_Kind == Kind::ColumnHaunch) return joint->columnHaunchSteelData();
  return nullptr;
}

// The lists only serve as a membership test in Materials, so their order does not affect the order
// shown. They are built once and returned by reference.
const std::vector<SteelType>& TConnectSteelDataEdits::Families() const {
  static const std::vector<SteelType> members = {UB, UC, CH, CHS, RHS, SHS, IT, MSF, TFB};
  static const std::vector<SteelType> cleats = {EA, UA, MSF};
  static const std::vector<SteelType> haunches = {UB, UC, MSF, TFB};
  if (p_Kind == Kind::Cleat) return cleats;
  if (p_Kind == Kind::ColumnHaunch || p_Kind == Kind::RafterHaunch) return haunches;
  return members;
}

// The steel applied to a column or rafter may be another object than its own. Comparing the two
// pointers blocks the choice in that case, because a change through steelData() would land on that
// other object.
bool TConnectSteelDataEdits::CanEditSteelData() const {
  ZoziRuvururMemberClass* member = veskMember();
  ZoziRuvururJointClass* joint = currentJoint();
  switch (p_Kind) {
    case Kind::Column:
      return member && member->columnSteelDataToApply() == member->columnSteelData();
    case Kind::Rafter:
      return joint && joint->rafterSteelDataToApply() == joint->rafterSteelData();
    case Kind::Cleat:
      return joint != nullptr;
    default:
      // True even without a joint; listsEnabled also asks for steelData(), which is null then.
      return true;
  }
}

bool TConnectSteelDataEdits::listsEnabled() const { return editable() && steelData() && CanEditSteelData(); }

QList<SteelMaterialClass*> TConnectSteelDataEdits::Materials() const {
  QList<SteelMaterialClass*> list;
  auto* job = dynamic_cast<VeskModelClass*>(p_JobModel);
  VeskSteelMaterialCollectionClass* steel =
      job && job->materialLibraries() ? job->materialLibraries()->steelCollection() : nullptr;
  const std::vector<SteelType>& families = Families();
  // Without steel data to edit the list stays empty, even when the library has materials.
  for (int i = 1; steel && steelData() && i <= steel->numberOfMaterials(); ++i) {
    SteelMaterialClass* m = steel->GetMaterial(i);
    if (std::find(families.begin(), families.end(), m->typeOfSteel()) != families.end()) list << m;
  }
  return list;
}

QList<SteelMaterialSizeClass*> TConnectSteelDataEdits::Sizes(bool preferredOnly) const {
  QList<SteelMaterialSizeClass*> list;
  SteelDataClass* data = steelData();
  SteelMaterialClass* material = data ? data->material() : nullptr;
  for (int i = 1; material && i <= material->numberOfSizes(); ++i) {
    SteelMaterialSizeClass* size = material->GetSize(i);
    // The size in use is listed although it is not preferred, so that the control can still show
    // it. With sizes A preferred, B in use and C neither, the preferred list holds A and B.
    if (!preferredOnly || size->preference() || size == data->materialSize()) list << size;
  }
  return list;
}

QList<SteelMaterialGradeClass*> TConnectSteelDataEdits::Grades() const {
  QList<SteelMaterialGradeClass*> list;
  SteelDataClass* data = steelData();
  SteelMaterialSizeClass* size = data ? data->materialSize() : nullptr;
  // Empty grade slots are skipped, so a position in this list is not the grade's number in the
  // size.
  for (int i = 1; size && i <= size->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* grade = size->GetGrade(i); grade && grade->isSet()) list << grade;
  return list;
}

// The undo kinds for material, size and grade, picked by p_Kind so that a command names the part
// it changed.
TConnectSteelDataEdits::Kinds TConnectSteelDataEdits::kinds() const {
  switch (p_Kind) {
    case Kind::Column:
      return {uret_ConnectColumnSteelMaterial, uret_ConnectColumnSteelMaterialSize,
              uret_ConnectColumnSteelMaterialGrade};
    case Kind::Rafter:
      return {uret_ConnectRafterSteelMaterial, uret_ConnectRafterSteelMaterialSize,
              uret_ConnectRafterSteelMaterialGrade};
    case Kind::Cleat:
      return {uret_ConnectCleatSteelMaterial, uret_ConnectCleatSteelMaterialSize, uret_ConnectCleatSteelMaterialGrade};
    case Kind::RafterHaunch:
      return {uret_ConnectRafterHaunchSteelMaterial, uret_ConnectRafterHaunchSteelMaterialSize,
              uret_ConnectRafterHaunchSteelMaterialGrade};
    default:
      return {uret_ConnectColumnHaunchSteelMaterial, uret_ConnectColumnHaunchSteelMaterialSize,
              uret_ConnectColumnHaunchSteelMaterialGrade};
  }
}

void TConnectSteelDataEdits::ChooseMaterial(SteelMaterialClass* material) {
  SteelDataClass* data = steelData();
  // Choosing the material already in use stops here, so refilling or reselecting makes no undo
  // step. listsEnabled covers the locked member and the steel that is not the part's own.
  if (!data || !material || !listsEnabled() || p_IgnoreNotifyEvent || material == data->material()) return;
  // The names of all three are the values: one undo brings back the size
  // and grade the old material had.
  Record<ZoziRuvururEditStringCommand>(
      kinds().material, [data] { return data->materialMSGName(); },
      [data](SteelMaterialClass* m) { data->setMaterial(m); }, material);
  RaiseValidateAndRefresh();
}

void TConnectSteelDataEdits::ChooseSize(SteelMaterialSizeClass* size) {
  SteelDataClass* data = steelData();
  if (!data || !size || !listsEnabled() || p_IgnoreNotifyEvent || size == data->materialSize()) return;
  // The setter takes the size itself, while the undo and redo values are the names read before and
  // after it. The command therefore keeps no pointer to a library item that the editor might free.
  Record<ZoziRuvururEditStringCommand>(
      kinds().size, [data] { return data->materialSGName(); },
      [data](SteelMaterialSizeClass* s) { data->setMaterialSize(s); }, size);
  RaiseValidateAndRefresh();
}

void TConnectSteelDataEdits::ChooseGrade(SteelMaterialGradeClass* grade) {
  SteelDataClass* data = steelData();
  if (!data || !grade || !listsEnabled() || p_IgnoreNotifyEvent || grade == data->materialGrade()) return;
  // Same pattern with the narrowest value: only the grade name is kept, since material and size
  // stay as they are.
  Record<ZoziRuvururEditStringCommand>(
      kinds().grade, [data] { return data->materialGradeName(); },
      [data](SteelMaterialGradeClass* g) { data->setMaterialGrade(g); }, grade);
  RaiseValidateAndRefresh();
}

// ---- haunch entries ----

TVeskNumberRule TConnectSteelDataEdits::RuleOf(Field field) {
  // The end depth is limited to 5 to 1000 and the haunch length to 200 to 5000.
  return field == EndDepth ? TVeskNumberRule::Between(QStringLiteral("End depth"), 5, 1000, true)
                           : TVeskNumberRule::Between(QStringLiteral("Haunch length"), 200, 5000, true);
}

std::int32_t TConnectSteelDataEdits::Shown(Field field) const {
  // Column, rafter and cleat have no haunch and show 0.
  const HaunchSteelDataClass* h = haunch();
  if (!h) return 0;
  return field == EndDepth ? h->endDepth() : h->haunchLength();
}

TVeskNumberRule::Exit TConnectSteelDataEdits::LeaveEntry(Field field, const QString& text) {
  HaunchSteelDataClass* h = haunch();
  if (!h || !editable() || p_IgnoreNotifyEvent) return TVeskNumberRule::Exit::Unchanged;
  const bool rafter = p_Kind == Kind::RafterHaunch;
  const VeskUndoRedoEditTypeSet kind =
      field == EndDepth ? (rafter ? uret_ConnectRafterHaunchEndDepth : uret_ConnectColumnHaunchEndDepth)
                        : (rafter ? uret_ConnectRafterHaunchLength : uret_ConnectColumnHaunchLength);
  std::int32_t value = 0;
  // The text is judged against the value now stored. With an end depth of 300 and 350 typed, value
  // becomes 350 and the command below keeps 300 for undo.
  const TVeskNumberRule::Exit exit = Leave(RuleOf(field), text, Shown(field), value);
  if (exit != TVeskNumberRule::Exit::Accepted) return exit;
  if (field == EndDepth)
    Record<ZoziRuvururEditIntegerCommand>(
        kind, [h] { return h->endDepth(); }, [h](std::int32_t v) { h->setEndDepth(v); }, value);
  else
    Record<ZoziRuvururEditIntegerCommand>(
        kind, [h] { return h->haunchLength(); }, [h](std::int32_t v) { h->setHaunchLength(v); }, value);
  RaiseValidateAndRefresh();
  return exit;
}

void TConnectSteelDataEdits::SetApplyBottom(bool on) {
  HaunchSteelDataClass* h = haunch();
  if (!h || !editable() || p_IgnoreNotifyEvent) return;
  // Only a real change is recorded, but the event follows either way.
  if (on != h->applyBottom())
    Record<ZoziRuvururEditBooleanCommand>(
        p_Kind == Kind::RafterHaunch ? uret_ConnectApplyRafterHaunchBottom : uret_ConnectApplyColumnHaunchBottom,
        [h] { return h->applyBottom(); }, [h](bool v) { h->setApplyBottom(v); }, on);
  RaiseValidateAndRefresh();
}

// ---- the steel library editor ----

bool TConnectSteelDataEdits::propertiesEnabled() const {
  // The cast gives null for a missing job as well as for one of another class, so one test covers
  // both.
  auto* job = dynamic_cast<VeskModelClass*>(p_JobModel);
  return job && job->materialLibraries() && steelData() && editable();
}

// Must run before the editor opens: the names stored here are what the links are found by
// afterwards, and the editor may rename or delete the items. The two settings are saved because
// AfterSteelEditor overwrites them.
void TConnectSteelDataEdits::BeforeSteelEditor(VeskSystemDataClass* settings) {
  p_Settings = settings;
  if (settings) {
    p_AutoPopUpEditor = settings->systemData.AutoPopUpEditor;
    p_ShowValidationError = settings->systemData.ShowValidationError;
  }
  SteelDataClass* data = steelData();
  // Kept as the undo value for AfterSteelEditor. Read after the editor, the names would come from
  // links already relinked and might no longer be those of the earlier choice.
  p_NamesBeforeEditor = data ? data->materialMSGName() : QString();
  if (ZoziRuvururModelClass* model = connectModel()) model->StoreSaveMaterialData();
  // The beam/column members use the same library.
  auto* job = dynamic_cast<VeskModelClass*>(p_JobModel);
  if (job && job->compModel()) job->compModel()->StoreSaveMaterialData();
}

// Relinks first, then marks what must be redrawn or calculated, then records the editor's choice,
// and last holds back the pop-ups. The order matters because steelData() and its size are read
// only after the links are valid again. material and size may be null, which means there is no
// such choice to take over.
void TConnectSteelDataEdits::AfterSteelEditor(bool ok, SteelMaterialClass* material, SteelMaterialSizeClass* size) {
  ZoziRuvururModelClass* model = connectModel();
  auto* job = dynamic_cast<VeskModelClass*>(p_JobModel);
  if (ok) {
    // Sizes the editor deleted are freed: the links, the beam/column
    // members' too, are found again by name before anything reads them.
    if (job && job->compModel()) job->compModel()->FixUpMaterialData(nullptr);
    if (model) {
      // Marked ahead of the relinking; the update for changed material data comes last, when the
      // links have been found again.
      model->SetMembersToValidateMaterial();
      model->FixUpMaterialData(nullptr);
      model->UpdateOnMaterialDataChanged(nullptr);
    }
    ZoziRuvururMemberClass* member = veskMember();
    if (member) member->SetToRedraw();
    SteelDataClass* data = steelData();
    if (data && member && !member->useCompForColumn()) {
      // An edited size keeps its place in the library, so the link alone does not show the change;
      // the data is told to calculate and redraw.
      if (data->materialSize() && data->materialSize()->modified()) {
        data->SetToCalculate();
        data->SetToRedraw();
      }
      // What the editor left chosen is one undo step, so that undoing an
      // earlier choice never lands on a section it did not belong to.
      if (editable() && material && (material != data->material() || (size && size != data->materialSize())))
        RecordFrom<ZoziRuvururEditStringCommand>(
            kinds().material, p_NamesBeforeEditor, [data] { return data->materialMSGName(); },
            [data, size](SteelMaterialClass* m) {
              // The material goes first because the size belongs to it. Without a size the one
              // that setMaterial leaves is kept.
              data->setMaterial(m);
              if (size) data->setMaterialSize(size);
            },
            material);
    }
  } else {
    // After a cancel the links are found again too, but nothing is validated, redrawn or recorded.
    if (job && job->compModel()) job->compModel()->FixUpMaterialData(nullptr);
    if (model) model->FixUpMaterialData(nullptr);
  }
  if (p_Settings) {
    // Kept off while the frames refresh when the library's checks failed,
    // so that no editor pops up over them.
    p_Settings->systemData.AutoPopUpEditor = false;
    // Stays on only when neither code is present: with 23 or 24 among the codes it turns false,
    // whatever it was before the editor opened.
    p_Settings->systemData.ShowValidationError =
        !InputValidationCodes.Contains(kInvalidSteelSize) && !InputValidationCodes.Contains(kInvalidSteelGrade);
  }
}

// Call it once the frames have refreshed, as it puts back the values saved by BeforeSteelEditor.
// Clearing p_Settings makes a second call do nothing, so stale values cannot overwrite later
// settings.
void TConnectSteelDataEdits::EndSteelEditor() {
  if (!p_Settings) return;
  p_Settings->systemData.AutoPopUpEditor = p_AutoPopUpEditor;
  p_Settings->systemData.ShowValidationError = p_ShowValidationError;
  p_Settings = nullptr;
}
