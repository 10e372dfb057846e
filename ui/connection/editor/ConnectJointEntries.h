#pragma once
// The joint's own entries of the input editor without widgets: the
// connection, position and support material choices of the Design page,
// the support's thickness, embedment and f'c, the additional loads with
// their switch and the rafter cap plate's values. Each change is one
// command of its own kind on the current joint; a refused entry records
// nothing and keeps the stored value.
#include <QStringList>

#include "ConnectDesignEdits.h"

class TConnectJointEntries : public TConnectDesignEdits {
 public:
  enum Real {
    AddGravityMoment,
    AddGravityForce,
    AddLateralMoment,
    AddLateralForce,
    AddAxialForce,
    TimberThicknes,
    SteelThicknes,
    Embedment,
    ConcreteFc,
    RealCount
  };
  enum Flag { ApplyAddLoads, FlagCount };
  // The cap plate's spin edits (whole millimetres).
  enum Spin {
    CapPlateWidth,
    CapPlateColumnLength,
    CapPlateRafterLength,
    CapPlateThickness,
    CapPlateColumnCutLength,
    CapPlateColumnCutDepth,
    CapPlateRafterCutLength,
    CapPlateRafterCutDepth,
    SpinCount
  };
  // The page of the support entries: none, timber, steel or concrete.
  enum class SupportPage { None, Timber, Steel, Concrete };

  RealField RealOf(int field) const override;
  FlagField FlagOf(int field) const override;
  SpinField SpinFieldOf(int field) const override;
  // The spin range of a cap plate value.
  static void SpinRange(int field, int& low, int& high, int& step);

  // The cap plate's yield stress, a whole number of MPa from 10 to 1000.
  TVeskNumberRule yieldStressRule() const;
  std::int32_t yieldStress() const;
  TVeskNumberRule::Exit LeaveYieldStress(const QString& text);

  // The three choices: one command when the item differs, then the event.
  // A cleat or an end plate chosen takes the settings' default steel for
  // the part it brings.
  bool SetConnectionType(int type, const VeskSystemDataClass* settings);
  bool SetPositionType(int position);
  bool SetSuppMaterialType(int type);

  static QStringList ConnectionTypeNames();
  static QStringList SupportMaterialNames();
  static SupportPage SupportPageOf(int suppMaterialType);
  // "Apply loads" with a joint on an unlocked member; the load entries
  // besides when the joint applies them.
  bool applyLoadsEnabled() const;
  bool loadEntriesEnabled() const;

 protected:
  ConnectCommonSteelDataClass* described() const override { return nullptr; }

 private:
  template <class Set>
  bool Choose(VeskUndoRedoEditTypeSet kind, int stored, int value, int count, Set set);
};
