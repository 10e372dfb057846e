#pragma once
// The connection settings as their editor changes them, without a window:
// the bolt factors, the clearance and the rounding accuracy held in the
// editor until OK writes them (Cancel leaves the settings as they were),
// and the bolt group, bolt and length lists over the job's bolt library.
#include <QStringList>

#include "VeskNumberEntry.h"

class VeskBoltCollectionClass;
class ZoziRuvururSystemDataClass;

class TConnectSettingsEdits {
 public:
  enum Real { EndEdgeDistanceFactor, SideEdgeDistanceFactor, MinimumBoltSpacingFactor, BoltClearance, RealCount };
  static TVeskNumberRule RuleOf(int field);

  explicit TConnectSettingsEdits(const ZoziRuvururSystemDataClass* settings);
  double value(int field) const { return field >= 0 && field < RealCount ? p_Values[field] : 0.0; }
  int roundingAccuracy() const { return p_Rounding; }
  void setRoundingAccuracy(int value) { p_Rounding = value < 1 ? 1 : value > 10 ? 10 : value; }
  // A typed entry left: within 1e-6 nothing, in range held for OK,
  // refused otherwise (the held value stays).
  TVeskNumberRule::Exit Leave(int field, const QString& text);
  // OK: the held values into the settings; whether any of them changed.
  bool Store(ZoziRuvururSystemDataClass& settings) const;

 private:
  double p_Values[RealCount] = {};
  int p_Rounding = 5;
};

// The three lists of a default bolt over the library: the group of the
// stored name (none when the library lacks it, and then no bolts and no
// lengths), its bolts with the stored one, its lengths (whole millimetres)
// with the one closest to the stored length.
struct TConnectBoltChoice {
  QStringList groups, bolts, lengths;
  int group = -1, bolt = -1, length = -1;
};
TConnectBoltChoice ConnectBoltChoice(const VeskBoltCollectionClass* library, const QString& groupName,
                                     const QString& boltName, const QString& lengthName);
