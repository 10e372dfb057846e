/*
 * Holds the decisions behind the stud rules editors without touching a widget. The enable
 * functions start from a struct with all flags off and turn on what the rules permit, so null
 * rules disable everything. The snapshot streams the rules of each face on construction and reads
 * them back in Restore.
 */
#include "VeskStudRuleRules.h"

#include "VeskBracingNoggingRules.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallOpeningStudRules.h"
#include "VeskBracingWallStudRules.h"
#include "VeskWallEditRules.h"

TVeskNumberRule StudSpacingRule() { return TVeskNumberRule::Between(QStringLiteral("Spacing"), 20, 10000, true); }

TVeskNumberRule LintelDistanceRule() {
  return TVeskNumberRule::Between(QStringLiteral("Lintel distance"), 0, 1800, true);
}

QList<WallPlaneTypeSet> StudRulesCopyFaces(WallTypeSet wallType, WallPlaneTypeSet own) {
  QList<WallPlaneTypeSet> faces = OfferedWallFaces(wallType);
  faces.removeAll(own);
  return faces;
}

// With apply on and applyGeneral off, only the "Apply general" box and the junctions are usable;
// turning applyGeneral on adds the rest, the number spin only without fillIn.
WallStudRuleEnables WallStudEnables(const VeskBracingWallStudRulesClass* rules) {
  WallStudRuleEnables e;
  if (!rules || !rules->apply()) return e;
  e.applyGeneral = e.junctions = true;
  e.general = e.nogging = rules->applyGeneral();
  e.numberOf = e.general && !rules->fillIn();
  return e;
}

OpeningStudRuleEnables OpeningStudEnables(const VeskBracingWallOpeningStudRulesClass* rules) {
  OpeningStudRuleEnables e;
  if (!rules || !rules->apply()) return e;
  e.general = true;
  e.numberOf = !rules->fillIn();
  e.lintel = rules->applyLintel();
  e.topNogging = rules->applyTopJack();
  e.bottomNogging = rules->applyBottomJack();
  return e;
}

NoggingRuleEnables NoggingEnables(const VeskBracingNoggingRulesClass* rules, bool editState) {
  NoggingRuleEnables e;
  if (!rules || !editState) return e;
  e.apply = true;
  e.alignWith = e.add = rules->apply();
  // Aligned rules take their rows from elsewhere, so the rows lock. A wall's own rules ignore
  // alignWith, because NoggingAlignShown is false for them.
  e.rows = rules->apply() && !(NoggingAlignShown(rules) && rules->alignWith());
  return e;
}

bool NoggingAlignShown(const VeskBracingNoggingRulesClass* rules) {
  return rules && !dynamic_cast<const VeskBracingWallNoggingRulesClass*>(rules);
}

VeskBracingNoggingRowClass* AddNoggingRow(VeskBracingNoggingRulesClass* rules) {
  if (!rules) return nullptr;
  // Asked before the new row exists, so that row cannot influence its own proposed height.
  const std::int32_t distance = rules->NextNoggingRowDistance();
  VeskBracingNoggingRowClass* row = rules->CreateAndAddNoggingRow();
  if (row) row->setDistance(distance);
  return row;
}

bool CopyOpeningStudRule(VeskBracingWallOpeningClass& opening, WallPlaneTypeSet from, WallPlaneTypeSet to) {
  VeskBracingWallOpeningStudRulesClass* a = opening.FindStudRules(from);
  VeskBracingWallOpeningStudRulesClass* b = opening.FindStudRules(to);
  // Copying a face onto itself also counts as nothing done.
  if (!a || !b || a == b) return false;
  a->PastePropertiesTo(b, true);
  return true;
}

VeskStudRulesSnapshot::VeskStudRulesSnapshot(VeskBracingWallDataClass* wall) {
  if (!wall) return;
  // Stud rules are numbered from 1.
  for (int i = 1; i <= wall->numberOfStudRules(); ++i) Take(wall->GetStudRules(i));
}

VeskStudRulesSnapshot::VeskStudRulesSnapshot(VeskBracingWallOpeningClass* opening) {
  if (!opening) return;
  for (int i = 1; i <= opening->numberOfStudRules(); ++i) Take(opening->GetStudRules(i));
}

void VeskStudRulesSnapshot::Take(VeskObjectClass* rules) {
  if (!rules) return;
  auto stream = std::make_unique<VeskMemoryStream>();
  rules->SaveIt(*stream);
  // Only the pointer is kept, so the rules must outlive the snapshot.
  p_Taken.emplace_back(rules, std::move(stream));
}

void VeskStudRulesSnapshot::Restore() {
  for (auto& [rules, stream] : p_Taken) rules->RestoreItUndoRedo(*stream);
}
