#pragma once
// The design frames of a joint without their windows: the cleat's geometry
// and flags, the rafter's and the column's. Each real entry has its range
// and message, each flag its kind; a description changed in more than its
// letter case is one snapshot of the member, so an undo of an earlier edit
// never takes it back unseen.
#include <QString>
#include <functional>

#include "ConnectPartEdits.h"

class CleatSteelDataClass;
class ColumnSteelDataClass;
class ConnectCommonSteelDataClass;
class RafterSteelDataClass;

class TConnectDesignEdits : public TConnectPartEdits {
 public:
  struct RealField {
    VeskUndoRedoEditTypeSet kind = VeskUndoRedoEditTypeSet(0);
    TVeskNumberRule rule;
    std::function<double()> get;
    std::function<void(double)> set;
    explicit operator bool() const { return bool(get); }
  };
  struct FlagField {
    VeskUndoRedoEditTypeSet kind = VeskUndoRedoEditTypeSet(0);
    std::function<bool()> get;
    std::function<void(bool)> set;
    // A change shows or hides the pages of the parts the joint needs.
    bool tabs = false;
    explicit operator bool() const { return bool(get); }
  };
  // Nothing without the part the field belongs to.
  virtual RealField RealOf(int field) const = 0;
  virtual FlagField FlagOf(int field) const = 0;
  // What an entry shows: the stored value, 0 without the part.
  double Shown(int field) const;
  bool Checked(int field) const;
  // A typed entry left: within 1e-6 of the stored value nothing; in range
  // one command and the event; out of range the message, the stored value
  // to be shown again, no command and no event.
  TVeskNumberRule::Exit LeaveEntry(int field, const QString& text);
  // A flag clicked: one command, the page update where the flag asks for
  // it, then the event.
  void SetFlag(int field, bool on);

  enum class DescriptionExit { Unchanged, Renamed, Refused };
  // The described part's description as the entry shows it.
  QString description() const;
  DescriptionExit LeaveDescription(const QString& text);

  std::function<void()> onSetTabVisible;
  std::function<void()> onRefreshDescription;

 protected:
  virtual ConnectCommonSteelDataClass* described() const = 0;
  // The rafter and column refuse an empty description and rename the
  // editor's pages; the cleat takes any text and tells nobody.
  virtual bool descriptionNamesPages() const { return false; }
  // "The value for " quantity " must be between " low " and " high ".",
  // each limit with its own number of decimals.
  static TVeskNumberRule Rule(const QString& quantity, double low, double high, int lowDecimals, int highDecimals);
};

class TConnectCleatDesignEdits : public TConnectDesignEdits {
 public:
  enum Real { CleatLength, TopOffset, CleatSetBack, CleatAngle };
  enum Flag {
    WeldToColumn,
    WeldToRafter,
    ApplyRightSide,
    LongSideOnRafter,
    ApplyLeftSide,
    WeldSideToColumn,
    WeldEndToColumn,
    WeldSideToRafter,
    WeldEndToRafter,
    FlagCount
  };
  CleatSteelDataClass* cleat() const;
  RealField RealOf(int field) const override;
  FlagField FlagOf(int field) const override;
  // The check boxes' captions after the column's and rafter's descriptions.
  QString Caption(int flag) const;
  // Setback and angle belong to a simple joint; the side and end welds to
  // a cleat welded on that side; the long side to an unequal angle.
  bool Enabled(int flag) const;
  bool setBackAndAngleEnabled() const;

 protected:
  ConnectCommonSteelDataClass* described() const override;
};

class TConnectRafterDesignEdits : public TConnectDesignEdits {
 public:
  enum Real { RafterLength, RafterDistance, RafterAngle, RafterSetBack };
  enum Flag { ApplyHaunch, CapPlateToApply, CapPlateWeldToColumn, CapPlateWeldToRafter, FlagCount };
  RafterSteelDataClass* rafter() const;
  RealField RealOf(int field) const override;
  FlagField FlagOf(int field) const override;
  QString Caption(int flag) const;
  bool Enabled(int flag) const;
  // The setback of a cleat connection only.
  bool setBackEnabled() const;

 protected:
  ConnectCommonSteelDataClass* described() const override;
  bool descriptionNamesPages() const override { return true; }
};

class TConnectColumnDesignEdits : public TConnectDesignEdits {
 public:
  enum Real { ColumnLength, TopCropAngle, BottomCropAngle };
  enum Flag { ApplyHaunch, TopCropFromLeft, BottomCropFromLeft, FlagCount };
  // The member's own column, shared by its joints; shown with a joint.
  ColumnSteelDataClass* column() const;
  RealField RealOf(int field) const override;
  FlagField FlagOf(int field) const override;
  // A crop angle is cut only where no joint of the member is an apex
  // joint at that end of the column.
  bool topCropEnabled() const;
  bool bottomCropEnabled() const;
  bool applyHaunchEnabled() const;

 protected:
  ConnectCommonSteelDataClass* described() const override;
  bool descriptionNamesPages() const override { return true; }
};
