/*
 * Reads and edits the bolt data of the current joint for one of four places: top bolts, bottom
 * bolts, or either side of the cap plate. p_EditType picks both the BoltDataClass that boltData
 * returns and, through Side, the column of the undo-kind tables, so the two always speak of the
 * same bolts. Choices are checked, recorded as an undoable command and followed by a refresh;
 * typed numbers take the rule and accessors of their table row. BeforeLibraryEditor and
 * AfterLibraryEditor must bracket the bolt library editor, since it can free the objects the
 * joints point to.
 */
#include "ConnectBoltDataEdits.h"

#include <algorithm>
#include <array>

#include "BoltData.h"
#include "ColumnEndPlateData.h"
#include "ConnectLibraryLinks.h"
#include "VeskBolt.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGroup.h"
#include "VeskBoltLength.h"
#include "VeskModel.h"
#include "ZoziRuvururEditBooleanCommand.h"
#include "ZoziRuvururEditIntegerCommand.h"
#include "ZoziRuvururEditStringCommand.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

// The kinds of one entry or choice, by side: top bolts, bottom bolts, the
// cap plate's column side, its rafter side.
using SideKinds = std::array<VeskUndoRedoEditTypeSet, 4>;

// One typed number: its name in messages, its limits, its undo kind for each side and its
// accessors. Rows are found by using Field as an index, so the order of kBoltEntries must match
// that enum.
struct EntryRow {
  const char* quantity;
  int low, high;
  SideKinds kinds;
  std::int32_t (BoltDataClass::*get)() const;
  void (BoltDataClass::*set)(std::int32_t);
};

// The circle's entries name the top bolts on every frame: only a circular
// column end plate shows them, and it has no bottom bolts.
const EntryRow kBoltEntries[] = {
    {"Bolts Number Of", 1, 50,
     {uret_ConnectTopBoltNumberOf, uret_ConnectTopBoltNumberOf, uret_ConnectRafterCapPlateColumnBoltNumberOf,
      uret_ConnectRafterCapPlateRafterBoltNumberOf},
     &BoltDataClass::numberOf, &BoltDataClass::setNumberOf},
    {"Pitch Circle diameter", 50, 1500,
     {uret_ConnectTopBoltDiameter, uret_ConnectTopBoltDiameter, uret_ConnectTopBoltDiameter,
      uret_ConnectTopBoltDiameter},
     &BoltDataClass::pitchCircleDiameter, &BoltDataClass::setPitchCircleDiameter},
    {"Bolts Number of row", 1, 20,
     {uret_ConnectTopBoltNumberOfRow, uret_ConnectBottomBoltNumberOfRow,
      uret_ConnectRafterCapPlateColumnBoltNumberOfRow, uret_ConnectRafterCapPlateRafterBoltNumberOfRow},
     &BoltDataClass::numberOfRow, &BoltDataClass::setNumberOfRow},
    {"Bolts Number of column", 1, 20,
     {uret_ConnectTopBoltNumberOfColumn, uret_ConnectBottomBoltNumberOfColumn,
      uret_ConnectRafterCapPlateColumnBoltNumberOfColumn, uret_ConnectRafterCapPlateRafterBoltNumberOfColumn},
     &BoltDataClass::numberOfColumn, &BoltDataClass::setNumberOfColumn},
    {"Bolts top offset", 0, 500,
     {uret_ConnectTopBoltTopOffSet, uret_ConnectBottomBoltTopOffSet, uret_ConnectRafterCapPlateColumnBoltTopOffSet,
      uret_ConnectRafterCapPlateRafterBoltTopOffSet},
     &BoltDataClass::topOffSet, &BoltDataClass::setTopOffSet},
    {"Bolts side offset", 0, 500,
     {uret_ConnectTopBoltSideOffSet, uret_ConnectBottomBoltSideOffSet, uret_ConnectRafterCapPlateColumnBoltSideOffSet,
      uret_ConnectRafterCapPlateRafterBoltSideOffSet},
     &BoltDataClass::sideOffSet, &BoltDataClass::setSideOffSet},
    {"Bolts spacing", 10, 500,
     {uret_ConnectTopBoltSpacing, uret_ConnectBottomBoltSpacing, uret_ConnectRafterCapPlateColumnBoltSpacing,
      uret_ConnectRafterCapPlateRafterBoltSpacing},
     &BoltDataClass::boltSpacing, &BoltDataClass::setBoltSpacing},
};

// These tables are indexed by Side: 0 top, 1 bottom, 2 column cap plate, 3 rafter cap plate.
// Swapping two items would record an edit under the kind of other bolts.
const SideKinds kGroupKinds = {uret_ConnectTopBoltGroup, uret_ConnectBottomBoltGroup,
                               uret_ConnectRafterCapPlateColumnBoltGroup, uret_ConnectRafterCapPlateRafterBoltGroup};
const SideKinds kBoltKinds = {uret_ConnectTopBolt, uret_ConnectBottomBolt, uret_ConnectRafterCapPlateColumnBolt,
                              uret_ConnectRafterCapPlateRafterBolt};
const SideKinds kLengthKinds = {uret_ConnectTopBoltLength, uret_ConnectBottomBoltLength,
                                uret_ConnectRafterCapPlateColumnBoltLength,
                                uret_ConnectRafterCapPlateRafterBoltLength};
const SideKinds kCountKinds = {uret_ConnectTBBoltCountType, uret_ConnectBBBoltCountType,
                               uret_ConnectRafterCapPlateColumnBoltCountType,
                               uret_ConnectRafterCapPlateRafterBoltCountType};
const SideKinds kOffsetKinds = {uret_ConnectTBOffSet, uret_ConnectBBOffSet, uret_ConnectRafterCapPlateColumnBoltOffSet,
                                uret_ConnectRafterCapPlateRafterBoltOffSet};
const SideKinds kGaugeKinds = {uret_ConnectTBGauge, uret_ConnectBBGauge, uret_ConnectRafterCapPlateColumnBoltGauge,
                               uret_ConnectRafterCapPlateRafterBoltGauge};
const SideKinds kHeadKinds = {uret_ConnectTopBoltHeadOnEP, uret_ConnectBottomBoltHeadOnEP,
                              uret_ConnectRafterCapPlateColumnBoltHeadOnEP,
                              uret_ConnectRafterCapPlateRafterBoltHeadOnEP};

// Gives the position of an exact match, or -1. A stored value between two list entries is not
// rounded to a neighbour.
int IndexIn(const std::vector<int>& list, int value) {
  const auto at = std::find(list.begin(), list.end(), value);
  return at == list.end() ? -1 : int(at - list.begin());
}

// The end plate is asked for its shape only when the joint is of the simple type; the order of the
// two tests matters.
bool CircularJoint(const ZoziRuvururJointClass& joint) {
  return joint.jointType() == jt_Simple && joint.columnEndPlateData()->plateShape() == pst_Circle;
}

}  // namespace

// A type that is not one of the three named here becomes the rafter cap plate's, so p_EditType is
// a bolt type after each call. Side's default branch rests on the same rule.
void TConnectBoltDataEdits::setEditType(JointElementTypeSet type) {
  const bool bolts = type == jet_JointTopBolt || type == jet_JointBottomBolt || type == jet_ColumnCapPlateBolt;
  p_EditType = bolts ? type : jet_RafterCapPlateBolt;
}

int TConnectBoltDataEdits::Side() const {
  switch (p_EditType) {
    case jet_JointTopBolt:
      return 0;
    case jet_JointBottomBolt:
      return 1;
    case jet_ColumnCapPlateBolt:
      return 2;
    default:
      return 3;
  }
}

// Looks the data up afresh at each call, since the current joint and the edit type can change
// between calls. Null means there is no current joint or it gives no data for this place, and
// callers have to check.
BoltDataClass* TConnectBoltDataEdits::boltData() const {
  ZoziRuvururJointClass* joint = currentJoint();
  return joint ? joint->BoltDataOf(p_EditType) : nullptr;
}

// Picks the page by place and connection before shape: a cap plate's bolts or a cleat connection
// get Cleat even where the joint is circular. Without a joint it returns false and leaves page
// untouched.
bool TConnectBoltDataEdits::ChoosePage(Page& page) const {
  ZoziRuvururJointClass* joint = currentJoint();
  if (!joint) return false;
  if (p_EditType == jet_ColumnCapPlateBolt || p_EditType == jet_RafterCapPlateBolt ||
      joint->connectionType() == ct_Cleat)
    page = Page::Cleat;
  else
    page = CircularJoint(*joint) ? Page::Circ : Page::Other;
  return true;
}

bool TConnectBoltDataEdits::gaugeEnabled() const {
  ZoziRuvururJointClass* joint = currentJoint();
  return editable() && joint && !CircularJoint(*joint);
}

// The position in this list is taken as the BoltCountTypeSet value, by countTypeIndex and
// ChooseCountType alike. The order must therefore follow the enum.
QStringList TConnectBoltDataEdits::CountTypeNames() {
  return {QStringLiteral("None"),  QStringLiteral("One"),  QStringLiteral("Two Outside"), QStringLiteral("Two Inside"),
          QStringLiteral("Three"), QStringLiteral("Four"), QStringLiteral("Five")};
}

// The steps are uneven, 5 up to 50 and 10 from there, so an index must be looked up and not
// computed: index 8 is 50, index 9 is 60.
const std::vector<int>& TConnectBoltDataEdits::Gauges() {
  static const std::vector<int> gauges = {10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70,
                                          80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180};
  return gauges;
}

const std::vector<int>& TConnectBoltDataEdits::Offsets() {
  static const std::vector<int> offsets = {0, 5, 8, 10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100};
  return offsets;
}

// A stored type outside the names gives -1, no selection, instead of an index past the list.
int TConnectBoltDataEdits::countTypeIndex() const {
  BoltDataClass* bolts = boltData();
  const int type = bolts ? int(bolts->boltCountType()) : -1;
  return type >= 0 && type < CountTypeNames().size() ? type : -1;
}

// A gauge of 55 is not in the list, so it gives -1 and the choice shows empty while the data keeps
// its 55.
int TConnectBoltDataEdits::gaugeIndex() const {
  BoltDataClass* bolts = boltData();
  return bolts ? IndexIn(Gauges(), bolts->gauge()) : -1;
}

int TConnectBoltDataEdits::offsetIndex() const {
  BoltDataClass* bolts = boltData();
  return bolts ? IndexIn(Offsets(), bolts->offSet()) : -1;
}

VeskBoltCollectionClass* TConnectBoltDataEdits::library() const {
  auto* job = dynamic_cast<VeskModelClass*>(p_JobModel);
  return job ? dynamic_cast<VeskBoltCollectionClass*>(job->boltCollection()) : nullptr;
}

// The library counts its groups from 1 and the returned list from 0. Without a library the list is
// empty.
QList<VeskBoltGroupClass*> TConnectBoltDataEdits::Groups() const {
  QList<VeskBoltGroupClass*> groups;
  if (VeskBoltCollectionClass* bolts = library())
    for (int i = 1; i <= bolts->numberOfBoltGroups(); ++i) groups << bolts->GetBoltGroup(i);
  return groups;
}

QList<VeskBoltClass*> TConnectBoltDataEdits::Bolts(bool preferredOnly) const {
  QList<VeskBoltClass*> list;
  BoltDataClass* data = boltData();
  VeskBoltGroupClass* group = data ? data->boltGroup() : nullptr;
  for (int i = 1; group && i <= group->numberOfBolts(); ++i) {
    VeskBoltClass* bolt = group->GetBolt(i);
    // The bolt in use is listed even when it is not a preferred one; otherwise the list could not
    // show the joint's present choice.
    if (!preferredOnly || bolt->preference() || bolt == data->bolt()) list << bolt;
  }
  return list;
}

QList<VeskBoltLengthClass*> TConnectBoltDataEdits::Lengths(bool preferredOnly) const {
  QList<VeskBoltLengthClass*> list;
  BoltDataClass* data = boltData();
  VeskBoltClass* bolt = data ? data->bolt() : nullptr;
  // Same rule as in Bolts: the loop does not start without a bolt, and the length in use stays
  // listed whatever its preference.
  for (int i = 1; bolt && i <= bolt->numberOfBoltLengths(); ++i) {
    VeskBoltLengthClass* length = bolt->GetBoltLength(i);
    if (!preferredOnly || length->preference() || length == data->boltLength()) list << length;
  }
  return list;
}

// Does nothing for a null or unchanged group, a viewer that may not edit, or while
// p_IgnoreNotifyEvent is set, so filling the controls leaves no undo step behind.
void TConnectBoltDataEdits::ChooseGroup(VeskBoltGroupClass* group) {
  BoltDataClass* data = boltData();
  if (!data || !group || !editable() || p_IgnoreNotifyEvent || group == data->boltGroup()) return;
  // The getter hands the command names as text, while the setter takes the library object itself.
  Record<ZoziRuvururEditStringCommand>(
      kGroupKinds[size_t(Side())], [data] { return data->boltGBLName(); },
      [data](VeskBoltGroupClass* g) { data->setBoltGroup(g); }, group);
  RaiseValidateAndRefresh();
}

void TConnectBoltDataEdits::ChooseBolt(VeskBoltClass* bolt) {
  BoltDataClass* data = boltData();
  if (!data || !bolt || !editable() || p_IgnoreNotifyEvent || bolt == data->bolt()) return;
  Record<ZoziRuvururEditStringCommand>(
      kBoltKinds[size_t(Side())], [data] { return data->boltBLName(); }, [data](VeskBoltClass* b) { data->setBolt(b); },
      bolt);
  RaiseValidateAndRefresh();
}

void TConnectBoltDataEdits::ChooseLength(VeskBoltLengthClass* length) {
  BoltDataClass* data = boltData();
  if (!data || !length || !editable() || p_IgnoreNotifyEvent || length == data->boltLength()) return;
  Record<ZoziRuvururEditStringCommand>(
      kLengthKinds[size_t(Side())], [data] { return data->boltLengthName(); },
      [data](VeskBoltLengthClass* l) { data->setBoltLength(l); }, length);
  RaiseValidateAndRefresh();
}

// Shared by gauge and offset. It does not test boltData for null, so callers have to do that
// before they come here.
void TConnectBoltDataEdits::RecordInteger(VeskUndoRedoEditTypeSet kind, std::int32_t (BoltDataClass::*get)() const,
                                          void (BoltDataClass::*set)(std::int32_t), std::int32_t value) {
  BoltDataClass* data = boltData();
  Record<ZoziRuvururEditIntegerCommand>(
      kind, [data, get] { return (data->*get)(); }, [data, set](std::int32_t v) { (data->*set)(v); }, value);
}

// Refuses an index outside the names before it is cast to the enum; the -1 of an empty selection
// ends here too.
void TConnectBoltDataEdits::ChooseCountType(int index) {
  BoltDataClass* data = boltData();
  if (!data || !editable() || p_IgnoreNotifyEvent || index < 0 || index >= CountTypeNames().size() ||
      index == int(data->boltCountType()))
    return;
  Record<ZoziRuvururEditIntegerCommand>(
      kCountKinds[size_t(Side())], [data] { return std::int32_t(data->boltCountType()); },
      [data](std::int32_t v) { data->setBoltCountType(BoltCountTypeSet(v)); }, std::int32_t(index));
  RaiseValidateAndRefresh();
}

void TConnectBoltDataEdits::ChooseGauge(int index) {
  BoltDataClass* data = boltData();
  if (!data || !editable() || p_IgnoreNotifyEvent || index < 0 || index >= int(Gauges().size()) ||
      Gauges()[size_t(index)] == data->gauge())
    return;
  // The value from the list is recorded, not its position: choosing index 9 stores a gauge of 60.
  RecordInteger(kGaugeKinds[size_t(Side())], &BoltDataClass::gauge, &BoltDataClass::setGauge, Gauges()[size_t(index)]);
  RaiseValidateAndRefresh();
}

void TConnectBoltDataEdits::ChooseOffset(int index) {
  BoltDataClass* data = boltData();
  if (!data || !editable() || p_IgnoreNotifyEvent || index < 0 || index >= int(Offsets().size()) ||
      Offsets()[size_t(index)] == data->offSet())
    return;
  RecordInteger(kOffsetKinds[size_t(Side())], &BoltDataClass::offSet, &BoltDataClass::setOffSet,
                Offsets()[size_t(index)]);
  RaiseValidateAndRefresh();
}

void TConnectBoltDataEdits::SetBoltHeadOnEP(bool on) {
  BoltDataClass* data = boltData();
  if (!data || !editable() || p_IgnoreNotifyEvent) return;
  // An unchanged tick records no undo step, yet the refresh below still runs, unlike in the Choose
  // methods, which return early.
  if (on != data->boltHeadOnEP())
    Record<ZoziRuvururEditBooleanCommand>(
        kHeadKinds[size_t(Side())], [data] { return data->boltHeadOnEP(); },
        [data](bool v) { data->setBoltHeadOnEP(v); }, on);
  RaiseValidateAndRefresh();
}

// Without bolt data the entry for the number of bolts shows 4 and the others 0; these are for
// display and are not stored.
std::int32_t TConnectBoltDataEdits::Shown(Field field) const {
  BoltDataClass* data = boltData();
  if (!data) return field == NumberOf ? 4 : 0;
  return (data->*kBoltEntries[field].get)();
}

// Builds the check from the field's row, so the limits stand in one place: the pitch circle
// diameter, for one, has to lie between 50 and 1500.
TVeskNumberRule TConnectBoltDataEdits::RuleOf(Field field) {
  const EntryRow& row = kBoltEntries[field];
  return TVeskNumberRule::Between(QLatin1String(row.quantity), row.low, row.high, true);
}

VeskUndoRedoEditTypeSet TConnectBoltDataEdits::KindOf(Field field) const { return kBoltEntries[field].kinds[size_t(Side())]; }

// Settles a typed number when its entry is left. With no bolt data it reports Unchanged, so the
// caller has nothing to refuse or tell.
TVeskNumberRule::Exit TConnectBoltDataEdits::LeaveEntry(Field field, const QString& text) {
  BoltDataClass* data = boltData();
  if (!data) return TVeskNumberRule::Exit::Unchanged;
  const EntryRow& row = kBoltEntries[field];
  return LeaveWhole(
      RuleOf(field), text, KindOf(field), [data, get = row.get] { return (data->*get)(); },
      [data, set = row.set](std::int32_t v) { (data->*set)(v); });
}

// Must run before the library editor opens. It keeps the names as text, because the group and bolt
// objects they come from may be gone afterwards, and it has the model store its bolt data, which
// the Cancel path then fixes up.
void TConnectBoltDataEdits::BeforeLibraryEditor() {
  BoltDataClass* data = boltData();
  p_NamesBeforeLibrary = data ? data->boltGBLName() : QString();
  p_LibraryWatch = std::make_unique<VeskLibraryItemWatch>();
  if (ZoziRuvururModelClass* model = connectModel()) model->StoreSaveBoltData();
}

void TConnectBoltDataEdits::AfterLibraryEditor(bool ok, VeskBoltGroupClass* group, VeskBoltClass* bolt) {
  ZoziRuvururModelClass* model = connectModel();
  // Moved into a local so that the watch ends with this call on both paths, and p_LibraryWatch is
  // empty again for the next editor.
  const std::unique_ptr<VeskLibraryItemWatch> watch = std::move(p_LibraryWatch);
  if (!ok) {
    // On Cancel the links are mended before the refresh callback, which reads them to fill the
    // lists again.
    if (model) model->FixUpBoltData();
    // Its Cancel put the library back as new objects: every bolt frame's
    // lists hold freed items until they are filled again.
    if (onRefreshBolts) onRefreshBolts();
    return;
  }
  // Before anything reads a link: the editor may have freed what it held.
  if (model) RelinkFreedBoltData(*model, library(), watch.get());
  // Read only after the relinking above, as the comparison on the next line follows the links in
  // this data.
  BoltDataClass* data = boltData();
  // A null bolt means only a group was taken, so it does not count as a change. The same group
  // with another bolt does.
  const bool changed = data && group && (group != data->boltGroup() || (bolt && bolt != data->bolt()));
  if (veskMember()) veskMember()->setValidateEntries(true);
  if (changed && editable()) {
    // The group and bolt taken from the editor are one undo step; its
    // undo value holds the names from before the editor.
    RecordFrom<ZoziRuvururEditStringCommand>(
        kGroupKinds[size_t(Side())], p_NamesBeforeLibrary, [data] { return data->boltGBLName(); },
        [data, bolt](VeskBoltGroupClass* g) {
          // The group is set before the bolt, because the bolt belongs to it. With a null bolt,
          // the bolt is left to what setBoltGroup does.
          data->setBoltGroup(g);
          if (bolt) data->setBolt(bolt);
        },
        group);
  }
  // Runs even when the joint kept its group and bolt, since the editor may have altered the
  // library items behind those unchanged links.
  if (model) model->UpdateOnBoltDataChanged();
  if (onRefreshBolts) onRefreshBolts();
  RaiseValidateAndRefresh();
}
