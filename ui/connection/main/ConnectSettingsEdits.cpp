/*
 * Holds the connection settings while they are edited and lists the choices for a default bolt.
 * The constructor copies the four numbers and the rounding accuracy out of the record, Leave
 * changes one copy at a time and Store writes them back, so the record stays untouched until Store
 * runs. The two field switches and RuleOf share the numbering of the Real enum, so a new number
 * needs a case in each of the three. ConnectBoltChoice keeps no state and only reads the library.
 */
#include "ConnectSettingsEdits.h"

#include <cmath>

#include "VeskBoltCollection.h"
#include "ZoziRuvururSystemData.h"

namespace {
// The record is packed: its fields are read and written by name only.
double StoredValue(const ZoziRuvururSystemDataSaveDataType& d, int field) {
  switch (field) {
    case TConnectSettingsEdits::EndEdgeDistanceFactor: return d.EndEdgeDistanceFactor;
    case TConnectSettingsEdits::SideEdgeDistanceFactor: return d.SideEdgeDistanceFactor;
    case TConnectSettingsEdits::MinimumBoltSpacingFactor: return d.MinimumBoltSpacingFactor;
    case TConnectSettingsEdits::BoltClearance: return d.BoltClearance;
    default: return 0;
  }
}
void StoreValue(ZoziRuvururSystemDataSaveDataType& d, int field, double v) {
  switch (field) {
    case TConnectSettingsEdits::EndEdgeDistanceFactor: d.EndEdgeDistanceFactor = v; return;
    case TConnectSettingsEdits::SideEdgeDistanceFactor: d.SideEdgeDistanceFactor = v; return;
    case TConnectSettingsEdits::MinimumBoltSpacingFactor: d.MinimumBoltSpacingFactor = v; return;
    case TConnectSettingsEdits::BoltClearance: d.BoltClearance = v; return;
    default: return;
  }
}
}  // namespace

TVeskNumberRule TConnectSettingsEdits::RuleOf(int field) {
  switch (field) {
    case EndEdgeDistanceFactor:
      return TVeskNumberRule::Between(QStringLiteral("End edge distance factor"), 0.5, 10);
    case SideEdgeDistanceFactor:
      return TVeskNumberRule::Between(QStringLiteral("Side edge distance factor"), 0.5, 10);
    case MinimumBoltSpacingFactor:
      return TVeskNumberRule::Between(QStringLiteral("Minimum bolt spacing factor"), 0.5, 10);
    case BoltClearance:
      return TVeskNumberRule::Between(QStringLiteral("Bolt clearance"), 0, 5);
    default:
      return {};
  }
}

TConnectSettingsEdits::TConnectSettingsEdits(const ZoziRuvururSystemDataClass* settings) {
  // Without settings the held numbers stay 0 and the rounding stays 5, the defaults of the class.
  if (!settings) return;
  for (int f = 0; f < RealCount; ++f) p_Values[f] = StoredValue(settings->connectData, f);
  p_Rounding = settings->connectData.RoundingAccuracy;
}

TVeskNumberRule::Exit TConnectSettingsEdits::Leave(int field, const QString& text) {
  if (field < 0 || field >= RealCount) return TVeskNumberRule::Exit::Unchanged;
  // v starts as the held value and is taken over on Accepted only, so refused text never reaches
  // Store.
  double v = p_Values[field];
  const TVeskNumberRule::Exit exit = RuleOf(field).Leave(text, p_Values[field], v);
  if (exit == TVeskNumberRule::Exit::Accepted) p_Values[field] = v;
  return exit;
}

bool TConnectSettingsEdits::Store(ZoziRuvururSystemDataClass& settings) const {
  // Compared before the next line overwrites the stored accuracy.
  bool changed = settings.connectData.RoundingAccuracy != p_Rounding;
  settings.connectData.RoundingAccuracy = p_Rounding;
  for (int f = 0; f < RealCount; ++f) {
    // The tolerance decides only what is reported: a difference of 0.0000005 is still written
    // below but does not count as a change.
    if (std::fabs(StoredValue(settings.connectData, f) - p_Values[f]) > 1e-6) changed = true;
    StoreValue(settings.connectData, f, p_Values[f]);
  }
  return changed;
}

TConnectBoltChoice ConnectBoltChoice(const VeskBoltCollectionClass* library, const QString& groupName,
                                     const QString& boltName, const QString& lengthName) {
  TConnectBoltChoice c;
  if (!library) return c;
  const VeskBoltGroupClass* group = nullptr;
  for (int i = 1; i <= library->numberOfBoltGroups(); ++i) {
    const VeskBoltGroupClass* g = library->GetBoltGroup(i);
    c.groups << g->name();
    if (g->name() == groupName) {
      // The library counts from 1 and the lists from 0, so the third group gives index 2. The loop
      // runs on after a match because it also fills the list; of two groups with one name the last
      // is chosen.
      c.group = i - 1;
      group = g;
    }
  }
  if (!group) return c;
  const VeskBoltClass* bolt = nullptr;
  for (int i = 1; i <= group->numberOfBolts(); ++i) {
    const VeskBoltClass* b = group->GetBolt(i);
    c.bolts << b->name();
    if (b->name() == boltName) {
      c.bolt = i - 1;
      bolt = b;
    }
  }
  if (!bolt) return c;
  const VeskBoltLengthClass* closest = bolt->GetClosestLength(lengthName);
  for (int i = 1; i <= bolt->numberOfBoltLengths(); ++i) {
    const VeskBoltLengthClass* l = bolt->GetBoltLength(i);
    c.lengths << QString::number(l->size());
    // Matched by pointer, not by name, since the stored length need not be in the list.
    if (l == closest) c.length = i - 1;
  }
  return c;
}
