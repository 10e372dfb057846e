/*
 * Drives the entries of the wind window from tables and turns each accepted entry into an undo
 * step on the current mark. The find functions look up a row by its control name; the row supplies
 * range, decimals, edit kind and getter, and the commit functions do the rest. Every commit first
 * requires a mark that exists and is not locked, and leaves the undo list alone when nothing
 * changes. The remaining functions derive from the mark which controls are enabled or visible, and
 * which page or bay selection applies.
 */
#include "ViviDaviEntryRules.h"

#include <algorithm>
#include <cmath>

#include "VeskInputEditorCore.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviEditBooleanCommand.h"
#include "ViviDaviEditDoubleCommand.h"
#include "ViviDaviEditIntegerCommand.h"
#include "ViviDaviEditObjectCommand.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviWallData.h"
#include "WindEditCommandTarget.h"

namespace wind_entries {

namespace {

using M = const ViviDaviMemberClass&;
// The result is dereferenced unchecked, so the mark must have roof data for the wall asked for.
const ViviDaviWallDataClass& Wall(M m, WallTypeSet w) { return *m.roofData()->WallData(w); }

// The three setters for all walls serve the wall A rows of the table: a value entered for wall A
// is written to B, C and D as well. The rows of the other walls change their own wall only.
void SetAllPitches(ViviDaviMemberClass& m, double v) {
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) m.roofData()->WallData(w)->setPitch(v);
}
void SetAllCantilevers(ViviDaviMemberClass& m, double v) {
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) m.roofData()->WallData(w)->setCantilever(v);
}
void SetAllOverhangs(ViviDaviMemberClass& m, double v) {
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) m.roofData()->WallData(w)->setOverhang(v);
}
// The free roof's counterpart, used by the side A row; its four cantilevers are separate
// properties, not wall objects.
void SetAllFreeRoofCantilevers(ViviDaviMemberClass& m, double v) {
  ViviDaviFreeRoofDataClass& f = *m.freeRoofData();
  f.setCantileverA(v);
  f.setCantileverB(v);
  f.setCantileverC(v);
  f.setCantileverD(v);
}

// Null when there is no wind model, no current member, or a current member of another class, so
// callers need the one null test that MarkEditable makes.
ViviDaviMemberClass* CurrentWindMember(IVeskJobModel* model) {
  ViviDaviModelClass* wind = wind_edit_command::WindModelOf(model);
  return wind ? dynamic_cast<ViviDaviMemberClass*>(wind->currentMember()) : nullptr;
}

// A limit of zero or less means none was given, and 6 steps are used instead.
int UndoLimitOr(int limit) { return limit > 0 ? limit : 6; }

}  // namespace

// Built once on the first call and kept for the whole run, so the row pointers handed out by
// FindWindNumberRow stay valid. A row ending in a setter changes several values at once, and its
// edit kind names the whole roof data or free roof data; a row ending in nullptr changes the one
// value its getter reads. The two must agree, because CommitWindNumber picks the type of undo
// command by that last entry.
const std::vector<WindNumberRow>& WindNumberRows() {
  // The ranges of the window's entries; the model's own checks refuse
  // nothing inside them.
  static const std::vector<WindNumberRow> rows = {
      {"ebLength", "Length", wep_Building, "Length", 100, ViviDaviBuildingDataClass::MaxLength, 0,
       uret_WindBuildingLength, true, false, [](M m) { return m.buildingData()->length(); }, nullptr},
      {"ebWidth", " Width", wep_Building, "Width", 100, 100000, 0, uret_WindBuildingWidth, true, false,
       [](M m) { return m.buildingData()->width(); }, nullptr},
      {"ebFasciaDepth", "Fascia depth", wep_Building, "Facia Depth", 0, 5000, 0, uret_WindFasciaDepth, false, false,
       [](M m) { return m.buildingData()->faciaDepth(); }, nullptr},
      {"ebElevatedHeightAB", "AB", wep_Building, "Elevated Height AB", 0, 10000, 0, uret_WindElevatedHeightAB, false,
       false, [](M m) { return m.buildingData()->elevatedHeightAB(); }, nullptr},
      {"ebElevatedHeightBC", "BC", wep_Building, "Elevated Height BC", 0, 10000, 0, uret_WindElevatedHeightBC, false,
       false, [](M m) { return m.buildingData()->elevatedHeightBC(); }, nullptr},
      {"ebElevatedHeightCD", "CD", wep_Building, "Elevated Height CD", 0, 10000, 0, uret_WindElevatedHeightCD, false,
       false, [](M m) { return m.buildingData()->elevatedHeightCD(); }, nullptr},
      {"ebElevatedHeightDA", "DA", wep_Building, "Elevated Height DA", 0, 10000, 0, uret_WindElevatedHeightDA, false,
       false, [](M m) { return m.buildingData()->elevatedHeightDA(); }, nullptr},
      {"ebPitchA", " Wall A", wep_Roof, "Pitch from wall A", 0, 60, 2, uret_WindRoofData, false, false,
       [](M m) { return Wall(m, wt_A).pitch(); }, &SetAllPitches},
      {"ebPitchB", " Wall B", wep_Roof, "Pitch from wall B", 0, 60, 2, uret_WindWallBDataPitch, false, false,
       [](M m) { return Wall(m, wt_B).pitch(); }, nullptr},
      {"ebPitchC", " Wall C", wep_Roof, "Pitch from wall C", 0, 60, 2, uret_WindWallCDataPitch, false, false,
       [](M m) { return Wall(m, wt_C).pitch(); }, nullptr},
      {"ebPitchD", " Wall D", wep_Roof, "Pitch from wall D", 0, 60, 2, uret_WindWallDDataPitch, false, false,
       [](M m) { return Wall(m, wt_D).pitch(); }, nullptr},
      {"ebCantileverA", " Wall A", wep_Roof, "Cantilever from wall A", 0, 10000, 0, uret_WindRoofData, false, false,
       [](M m) { return Wall(m, wt_A).cantilever(); }, &SetAllCantilevers},
      {"ebCantileverB", " Wall B", wep_Roof, "Cantilever from wall B", 0, 10000, 0, uret_WindWallBDataCantilever,
       false, false, [](M m) { return Wall(m, wt_B).cantilever(); }, nullptr},
      {"ebCantileverC", " Wall C", wep_Roof, "Cantilever from wall C", 0, 10000, 0, uret_WindWallCDataCantilever,
       false, false, [](M m) { return Wall(m, wt_C).cantilever(); }, nullptr},
      {"ebCantileverD", " Wall D", wep_Roof, "Cantilever from wall D", 0, 10000, 0, uret_WindWallDDataCantilever,
       false, false, [](M m) { return Wall(m, wt_D).cantilever(); }, nullptr},
      {"ebOverhangA", " Wall A", wep_Roof, "Overhang from wall A", 0, 10000, 0, uret_WindRoofData, false, false,
       [](M m) { return Wall(m, wt_A).overhang(); }, &SetAllOverhangs},
      {"ebOverhangB", " Wall B", wep_Roof, "Overhang from wall B", 0, 10000, 0, uret_WindWallBDataOverhang, false,
       false, [](M m) { return Wall(m, wt_B).overhang(); }, nullptr},
      {"ebOverhangC", " Wall C", wep_Roof, "Overhang from wall C", 0, 10000, 0, uret_WindWallCDataOverhang, false,
       false, [](M m) { return Wall(m, wt_C).overhang(); }, nullptr},
      {"ebOverhangD", " Wall D", wep_Roof, "Overhang from wall D", 0, 10000, 0, uret_WindWallDDataOverhang, false,
       false, [](M m) { return Wall(m, wt_D).overhang(); }, nullptr},
      {"ebSetbackB", " Wall B", wep_Roof, "Setback from wall B", 0, 10000, 0, uret_WindWallBDataSetBack, false, false,
       [](M m) { return Wall(m, wt_B).setBack(); }, nullptr},
      {"ebSetbackD", " Wall D", wep_Roof, "Setback from wall D", 0, 10000, 0, uret_WindWallDDataSetBack, false, false,
       [](M m) { return Wall(m, wt_D).setBack(); }, nullptr},
      {"ebCanopyHeight", "Canopy height", wep_Canopy, "Canopy Height", 100, 10000, 0, uret_WindCanopyHeight, true,
       false, [](M m) { return m.canopyData()->height(); }, nullptr},
      {"ebCanopyEavesHeight", "eaves height", wep_Canopy, "Canopy Eaves Height", 100, 10000, 0,
       uret_WindCanopyEavesHeight, false, false, [](M m) { return m.canopyData()->eavesHeight(); }, nullptr},
      {"ebCanopyWidth", "Canopy width", wep_Canopy, "Canopy Width", 100, 100000, 0, uret_WindCanopyWidth, true, false,
       [](M m) { return m.canopyData()->width(); }, nullptr},
      {"ebFreeRoofLength", "Length", wep_FreeRoof, "Length", 100, 100000, 0, uret_WindFreeRoofLength, true, true,
       [](M m) { return m.freeRoofData()->length(); }, nullptr},
      {"ebFreeRoofWidth", "Width", wep_FreeRoof, "Width", 100, 100000, 0, uret_WindFreeRoofWidth, true, true,
       [](M m) { return m.freeRoofData()->width(); }, nullptr},
      {"ebFreeRoofPitch", "Pitch", wep_FreeRoof, "Free Roof Pitch", 0, 60, 2, uret_WindFreeRoofPitch, false, true,
       [](M m) { return m.freeRoofData()->pitch(); }, nullptr},
      {"ebFreeRoofThicknes", "Thickness", wep_FreeRoof, "Free Roof Thicknes", 10, 1000, 0, uret_WindFreeRoofThicknes,
       true, false, [](M m) { return m.freeRoofData()->thicknes(); }, nullptr},
      {"ebFreeRoofCantileverA", "Side A", wep_FreeRoof, "Cantilever from side A", 0, 10000, 0, uret_WindFreeRoofData,
       false, false, [](M m) { return m.freeRoofData()->cantileverA(); }, &SetAllFreeRoofCantilevers},
      {"ebFreeRoofCantileverB", "Side B", wep_FreeRoof, "Cantilever from side B", 0, 10000, 0,
       uret_WindFreeRoofCantileverB, false, false, [](M m) { return m.freeRoofData()->cantileverB(); }, nullptr},
      {"ebFreeRoofCantileverC", "Side C", wep_FreeRoof, "Cantilever from side C", 0, 10000, 0,
       uret_WindFreeRoofCantileverC, false, false, [](M m) { return m.freeRoofData()->cantileverC(); }, nullptr},
      {"ebFreeRoofCantileverD", "Side D", wep_FreeRoof, "Cantilever from side D", 0, 10000, 0,
       uret_WindFreeRoofCantileverD, false, false, [](M m) { return m.freeRoofData()->cantileverD(); }, nullptr},
      {"ebFreeRoofHeight", "Height", wep_FreeRoofPost, "Height", 100, 10000, 0, uret_WindFreeRoofHeight, false, true,
       [](M m) { return m.freeRoofData()->height(); }, nullptr},
      {"ebFreeRoofPostDepth", "Post depth", wep_FreeRoofPost, "Post depth", 10, 1000, 0, uret_WindFreeRoofPostDepth,
       false, false, [](M m) { return m.freeRoofData()->postDepth(); }, nullptr},
      {"ebFreeRoofPostWidth", "Post width", wep_FreeRoofPost, "Post width", 10, 1000, 0, uret_WindFreeRoofPostWidth,
       false, false, [](M m) { return m.freeRoofData()->postWidth(); }, nullptr},
      {"ebFreeWallHeight", " Wall height", wep_FreeWall, "Free Wall Height", 200, 10000, 0, uret_WindFreeWallHeight,
       true, false, [](M m) { return m.freeWallData()->height(); }, nullptr},
      {"ebFreeWallLength", " Wall length", wep_FreeWall, "Free Wall Length", 1000, 100000, 0, uret_WindFreeWallLength,
       true, false, [](M m) { return m.freeWallData()->length(); }, nullptr},
      {"ebFreeWallSolidity", "Solidity", wep_FreeWall, "Free Wall Solidity", 0, 1, 2, uret_WindFreeWallSolidity, true,
       false, [](M m) { return m.freeWallData()->solidity(); }, nullptr},
      {"ebFreeWallHeightAboveGround", "ground", wep_FreeWall, "Free Wall Height Above Ground", 0, 100000, 0,
       uret_WindFreeWallHeightAboveGround, true, false, [](M m) { return m.freeWallData()->heightAboveGround(); },
       nullptr},
  };
  return rows;
}

// The name must match exactly, case included; an unknown control gives null.
const WindNumberRow* FindWindNumberRow(const QString& control) {
  for (const WindNumberRow& row : WindNumberRows())
    if (control == QLatin1String(row.control)) return &row;
  return nullptr;
}

// Built from the row at each call, so the table stays the one place where a range is set.
// CommitWindNumber takes its refusal message from this rule.
TVeskNumberRule RuleOf(const WindNumberRow& row) {
  return TVeskNumberRule::Between(QString::fromLatin1(row.label), row.low, row.high);
}

QString ImportanceLevelOfARI(int ari) {
  // Annual probabilities of exceedance for wind, ultimate limit states.
  static constexpr struct {
    int ari;
    const char* level;
  } kFiftyYears[] = {{100, "IL1"}, {500, "IL2"}, {1000, "IL3"}, {2500, "IL4"}};
  // Only an exact match counts: 500 gives "IL2, 50 years", while 250 gives an empty text, not the
  // nearest level.
  for (const auto& row : kFiftyYears)
    if (row.ari == ari) return QLatin1String(row.level) + QStringLiteral(", 50 years");
  return QString();
}

QString WindNumberText(const WindNumberRow& row, const ViviDaviMemberClass& mark) {
  const double v = row.get(mark);
  // Rounded for display only: a length of 12000.4 shows as "12000" and a pitch of 12.5 as "12.50",
  // while the mark keeps its full value. A value that is not finite shows as an empty field.
  return std::isfinite(v) ? QString::number(v, 'f', row.decimals) : QString();
}

WindCommit CommitWindNumber(IVeskJobModel* model, const WindNumberRow& row, const QString& text, int undoLimit,
                            QString& message) {
  // Cleared first, so a message is left only when the result is Refused.
  message.clear();
  ViviDaviMemberClass* mark = CurrentWindMember(model);
  // A missing or locked mark counts as unchanged and gives no message.
  if (!MarkEditable(mark)) return WindCommit::Unchanged;
  const TVeskNumberRule rule = RuleOf(row);
  // Read before any command runs, since it serves both as the value the text is compared with and
  // as the undo value.
  const double stored = row.get(*mark);
  double value = 0;
  switch (rule.Leave(text, stored, value)) {
    case TVeskNumberRule::Exit::Unchanged:
      return WindCommit::Unchanged;
    case TVeskNumberRule::Exit::Refused:
      message = rule.message;
      return WindCommit::Refused;
    case TVeskNumberRule::Exit::Accepted:
      break;
  }
  // Only an accepted value gets this far, so a refused or unchanged entry adds no undo step.
  TController& undo = VeskModuleUndoController();
  // One entry changes several values here, so the command keeps the state before and after instead
  // of a single number. The order matters: undo state, change, redo state. A pitch of 5 for wall A
  // sets all four walls, and one undo brings back their four earlier pitches.
  if (row.setAll) {
    // The controller takes over the command and returns a pointer to it, through which its values
    // are filled in afterwards.
    auto* command = undo.DoCommand(std::make_unique<ViviDaviEditObjectCommand>(model, row.kind), UndoLimitOr(undoLimit));
    command->SetUndoValue(model);
    row.setAll(*mark, value);
    command->SetRedoValue(model);
    return WindCommit::Committed;
  }
  auto* command = undo.DoCommand(std::make_unique<ViviDaviEditDoubleCommand>(model, row.kind), UndoLimitOr(undoLimit));
  command->SetUndoValue(stored);
  command->SetRedoValue(value);
  // The command's own setter stores it, as undo and redo will.
  command->Execute(model);
  // Read back from the mark, so that redo repeats what the mark really holds, even if the setter
  // adjusted the value.
  command->SetRedoValue(row.get(*mark));
  return WindCommit::Committed;
}

namespace {
// Pairs texts and values by position. There must be at least as many values as texts, because the
// value iterator is not checked against its end.
std::vector<WindChoice> Items(std::initializer_list<const char*> texts, std::initializer_list<int> values) {
  std::vector<WindChoice> items;
  auto v = values.begin();
  for (const char* t : texts) items.push_back({QString::fromLatin1(t), *v++});
  return items;
}
}  // namespace

// The number beside each text is what the mark stores, not the position in the list. The two
// differ in places: the third area ratio, "2", is stored as 3, and wall C, the second entry of its
// list, as 2. IndexOfValue turns a stored value into a position. Like the number rows, the lists
// are built once and pointers to them stay valid.
const std::vector<WindChoiceList>& WindChoiceLists() {
  static const std::vector<WindChoiceList> lists = {
      {"cbBuildingType", "Building type", uret_WindBuildingType,
       Items({"Enclosed", "Canopy", "Free roof", "Free wall", "Pole"}, {0, 1, 2, 3, 4}),
       [](M m) { return int(m.buildingType()); }},
      {"cbRegion2002", "Region", uret_WindRegionType,
       Items({"A1", "A2", "A3", "A4", "A5", "A6", "A7", "B", "C", "D", "W"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       [](M m) { return int(m.regionType()); }},
      // The roof is no place for the one opening this list names.
      {"cbOpeningPosition2002", " Where is opening", uret_WindOpeningPositionType,
       Items({"Side A", "Side B", "Side C", "Side D"}, {0, 1, 2, 3}), [](M m) { return int(m.openingPositionType()); }},
      {"cbAreaRatio2002", "Area ratio", uret_WindAreaRatioType,
       Items({"0.5 or less", "1", "2", "3", "6 or more"}, {0, 1, 3, 4, 5}),
       [](M m) { return int(m.areaRatioType()); }},
      {"cbRoofTypeB", " Wall B", uret_WindRoofBType, Items({"Hip", "Gable", "Skillion", "D/Gable"}, {0, 1, 2, 3}),
       [](M m) { return int(m.roofData()->roofBType()); }},
      {"cbRoofTypeD", " Wall D", uret_WindRoofDType, Items({"Hip", "Gable", "Skillion", "D/Gable"}, {0, 1, 2, 3}),
       [](M m) { return int(m.roofData()->roofDType()); }},
      {"cbFromWall", "From wall", uret_WindFromWall, Items({"A", "C"}, {0, 2}),
       [](M m) { return int(m.roofData()->fromWall()); }},
      {"cbFreeRoofType", "Roof type", uret_WindRoofType, Items({"Pitched", "Troughed", "Monoslope"}, {0, 1, 2}),
       [](M m) { return int(m.freeRoofData()->roofType()); }},
      {"cbFreeRoofCladding", "Cladding profile", uret_WindCladding, Items({"Corrugated", "Ribs", "Smooth"}, {0, 1, 2}),
       [](M m) { return int(m.freeRoofData()->cladding()); }},
  };
  return lists;
}

const WindChoiceList* FindWindChoiceList(const QString& control) {
  for (const WindChoiceList& list : WindChoiceLists())
    if (control == QLatin1String(list.control)) return &list;
  return nullptr;
}

// The same number means different things by building type: 1 is "One wall permeable only" for an
// enclosed building and "Wall one Side" for a canopy. A value can be read only together with its
// type. Enclosed choices start at 1, canopy choices at 0, and the other types have none.
std::vector<WindChoice> DominantOpeningChoices(BuildingTypeSet type) {
  if (type == bt_Enclosed)
    return Items({"One wall permeable only", "2 or 3 walls equally permable", "All walls equally permable/opened",
                  "Dominant openings on one wall", "Building effectively sealed"},
                 {1, 2, 3, 4, 5});
  if (type == bt_Canopy) return Items({"Free or Open under", "Wall one Side", "Walls Two Sides"}, {0, 1, 2});
  return {};
}

// Empty for exactly those types that have no choices in DominantOpeningChoices.
QString DominantOpeningCaption(BuildingTypeSet type) {
  if (type == bt_Enclosed) return QStringLiteral("Dominant Opening");
  if (type == bt_Canopy) return QStringLiteral("Attachment Options");
  return QString();
}

// The first position holding the value, or -1 when none does. In the area ratio list 3 is found at
// position 2, while 2 is not found at all.
int IndexOfValue(const std::vector<WindChoice>& items, int value) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].value == value) return int(i);
  return -1;
}

bool CommitWindInteger(IVeskJobModel* model, VeskUndoRedoEditTypeSet kind, int oldValue, int newValue,
                       int undoLimit) {
  // The old value comes from the caller and is not read from the mark, so it must be the one the
  // mark holds: it decides whether anything changed, and undo puts it back.
  if (!MarkEditable(CurrentWindMember(model)) || oldValue == newValue) return false;
  auto* command = VeskModuleUndoController().DoCommand(std::make_unique<ViviDaviEditIntegerCommand>(model, kind),
                                                       UndoLimitOr(undoLimit));
  command->SetUndoValue(oldValue);
  command->SetRedoValue(newValue);
  // Nothing has been stored until now; running the command writes the new value by the same route
  // as redo.
  command->Execute(model);
  return true;
}

// Reads the flag that an edit kind stands for. CommitWindFlag compares against it, so a new flag
// needs its case here; a kind without one reads as false.
bool WindFlag(const ViviDaviMemberClass& mark, VeskUndoRedoEditTypeSet kind) {
  switch (kind) {
    case uret_WindElevated: return mark.buildingData()->elevated();
    case uret_WindFreeBlockedUnder: return mark.freeRoofData()->blockedUnder();
    case uret_WindFreeRoofSinglePost: return mark.freeRoofData()->singlePost();
    default: return false;
  }
}

bool CommitWindFlag(IVeskJobModel* model, VeskUndoRedoEditTypeSet kind, bool newValue, int undoLimit) {
  ViviDaviMemberClass* mark = CurrentWindMember(model);
  // The editable test must come first, because WindFlag takes a reference and the mark may be
  // null.
  if (!MarkEditable(mark) || WindFlag(*mark, kind) == newValue) return false;
  auto* command = VeskModuleUndoController().DoCommand(std::make_unique<ViviDaviEditBooleanCommand>(model, kind),
                                                       UndoLimitOr(undoLimit));
  // A flag that differs from the new value can only have been its opposite, so the old value need
  // not be passed in.
  command->SetUndoValue(!newValue);
  command->SetRedoValue(newValue);
  command->Execute(model);
  return true;
}

// Accepts null, so the enabling functions can be asked while no mark is current.
bool MarkEditable(const ViviDaviMemberClass* mark) { return mark && !mark->locked(); }

bool ElevatedHeightsEnabled(const ViviDaviMemberClass* mark) {
  return MarkEditable(mark) && mark->buildingData()->elevated();
}

// Each side's pitch can be edited only for a hip roof on that side, and its setback only for a
// D/Gable, so the two are never enabled together. Without a mark the defaults are returned before
// any roof data is read.
WindRoofEnabling RoofEnabling(const ViviDaviMemberClass* mark) {
  WindRoofEnabling e;
  if (!mark) return e;
  const RoofTypeSet b = mark->roofData()->roofBType(), d = mark->roofData()->roofDType();
  const bool editable = MarkEditable(mark);
  e.pitchB = editable && b == rt_Hip;
  e.pitchD = editable && d == rt_Hip;
  e.setbackB = editable && b == rt_D_Gable;
  e.setbackD = editable && d == rt_D_Gable;
  // Depends on side B alone and not on the lock, so a locked skillion roof still shows its wall.
  e.fromWallVisible = b == rt_Skillion;
  return e;
}

// At most one of the two panels applies, since each asks for a different opening type; with no
// mark, or a building that is not enclosed, neither does. The lock plays no part, as this is about
// what is shown.
WindOpeningPanels OpeningPanelsOf(const ViviDaviMemberClass* mark) {
  WindOpeningPanels p;
  if (!mark || mark->buildingType() != bt_Enclosed) return p;
  const DominantOpeningTypeSet o = mark->dominantOpeningType();
  p.permeableWalls = o == dot_OneWall || o == dot_TwoWalls;
  p.openingLists = o == dot_Dominant;
  return p;
}

// The type's own number is the page number, so the pages must stand in the order of the types. A
// stored number outside them goes to the nearest end.
int BuildingTypePage(BuildingTypeSet type) { return std::clamp(int(type), int(bt_Enclosed), int(bt_Pole)); }

bool CanSetTerrain(const ViviDaviMemberClass* mark) { return MarkEditable(mark); }
bool CanSetBays(const ViviDaviMemberClass* mark) { return MarkEditable(mark); }

bool TogglePermeableWall(IVeskJobModel* model, int wallId, int undoLimit) {
  ViviDaviMemberClass* mark = CurrentWindMember(model);
  // Walls count from 1 to 4 here, while WallData below counts from 0 to 3. The panel test refuses
  // the change when the opening type has no permeable walls to choose.
  if (!MarkEditable(mark) || wallId < 1 || wallId > 4 || !OpeningPanelsOf(mark).permeableWalls) return false;
  auto command = std::make_unique<ViviDaviEditObjectCommand>(model, uret_WindRoofData);
  // Taken before the change but not yet handed to the controller: if no wall changes, the command
  // is simply dropped and the undo list stays as it was.
  command->SetUndoValue(model);
  bool before[4];
  for (int w = 0; w < 4; ++w) before[w] = mark->roofData()->WallData(WallTypeSet(w))->permeable();
  mark->roofData()->SetWallPermeable(wallId);
  bool changed = false;
  // All four walls are compared, so a change to a wall other than the one clicked counts as well,
  // and a call that changed nothing is noticed.
  for (int w = 0; w < 4; ++w) changed |= before[w] != mark->roofData()->WallData(WallTypeSet(w))->permeable();
  if (!changed) return false;
  // The redo state has to be taken after the change and before the command is moved away, as the
  // local pointer is empty from then on.
  command->SetRedoValue(model);
  VeskModuleUndoController().DoCommand(std::move(command), UndoLimitOr(undoLimit));
  return true;
}

ViviDaviSelectRec BaySelection(int forceButton, int wall, bool alternatives, bool internals, bool racking,
                               bool vertical) {
  ViviDaviSelectRec s;
  // A wall number out of range goes to the nearest wall: -1 becomes 0 and 7 becomes 3.
  s.WallType = WallTypeSet(std::clamp(wall, 0, 3));
  // Button 0 is serviceability and 1 working stress; any other number, including -1 for no button,
  // gives strength.
  s.ForceType = forceButton == 0 ? wft_LSServiceability : forceButton == 1 ? wft_WorkingStress : wft_LSStrength;
  s.IncludeAlternatives = alternatives;
  s.IncludeInternals = internals;
  s.ShowRackingForce = racking;
  s.IsVerticalBay = vertical;
  return s;
}

}  // namespace wind_entries
