#pragma once
// The automatic size search of one member, without a window: the applied
// steps of a selection setup run as an odometer over their library values
// (the first applied step changing fastest; a step that advances starts
// every applied step below it again at its first value), so every
// combination within the limits is tried once, in order. A combination is
// calculated only when the member accepts its candidates (preferred library
// values); it passes when the full calculation leaves the member passing.
// The dialogs hand it a step callback that lets pending events through and
// moves their progress bar, and set its cancel flag from their Cancel
// button; the search tests the flag after each combination.
#include <QString>

#include <functional>
#include <memory>

#include "VeskCompAutoSelectItem.h"

class IVeskJobModel;
class QObject;
class VeskCompAutoSelectClass;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskEditorsCommand;
class VeskSystemDataClass;

class VeskCompAutoSizeSearch {
 public:
  enum Outcome {
    aso_NotSearched,  // no model, invalid material, no applied step, or a step without a first value
    aso_Passed,       // the member holds the first passing combination
    aso_NonePassed,   // every combination tried, none passed
    aso_Cancelled     // stopped by the cancel flag
  };

  VeskCompAutoSizeSearch(VeskCompModelClass* model, VeskCompMemberClass* member, const VeskCompAutoSelectClass* setup,
                         VeskSystemDataClass* settings, QObject* owner = nullptr);

  // Runs the search once; the member keeps what it leaves in it.
  Outcome Run();
  void RequestCancel() { p_Cancel = true; }
  bool cancelRequested() const { return p_Cancel; }
  // Combinations visited (accepted or not) and calculations made.
  int combinationsVisited() const { return p_Visited; }
  int calculations() const { return p_Calculations; }

  // After each combination visited: let pending events through, step a
  // progress bar.
  std::function<void()> onStep;

  static constexpr int kMaxLevels = 5;

 private:
  bool Try();

  VeskCompModelClass* p_Model;
  VeskCompMemberClass* p_Member;
  const VeskCompAutoSelectClass* p_Setup;
  VeskSystemDataClass* p_Settings;
  QObject* p_Owner;
  bool p_Cancel = false;
  int p_Visited = 0;
  int p_Calculations = 0;
};

// The current member of a job model as it stands, put back whole (results
// and flags with it) by PutBack; once.
class VeskCompMemberKeep {
 public:
  explicit VeskCompMemberKeep(IVeskJobModel* jobModel);
  ~VeskCompMemberKeep();
  VeskCompMemberKeep(const VeskCompMemberKeep&) = delete;
  VeskCompMemberKeep& operator=(const VeskCompMemberKeep&) = delete;
  bool isTaken() const;
  void PutBack();

 private:
  IVeskJobModel* p_JobModel;
  std::unique_ptr<VeskEditorsCommand> p_Snapshot;
};

// The message when a search kept no size.
QString CompNoSizePassedMessage();
