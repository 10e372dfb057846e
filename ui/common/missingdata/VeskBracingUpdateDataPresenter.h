#pragma once
// The state and rules of a bracing repair frame, without widgets: the
// walls or voids listed, the shown names (missing ones marked), the
// library lists with their preselection (a fastener group, then its
// fasteners), the replace ticks, the same-data list and Update. A frame
// mirrors this state into its controls and hands the user's actions back;
// tests drive it directly.
#include <functional>
#include <vector>

#include <QStringList>

#include "VeskBracingUpdateDescriptor.h"
#include "VeskUpdateFrameState.h"

class MatchMissingClass;
class MatchMissingfastenerGroupClass;
class VeskBracingCommonDataCollectionClass;
class VeskBracingModelClass;

class VeskBracingUpdateDataPresenter : public update_frame::PresenterState<VeskBracingUpdateItem> {
 public:
  using Edit = update_frame::Edit;
  using List = update_frame::List;
  using Tick = update_frame::Tick;
  // Level 0 is the library item, or the fastener group; 1 its fastener.
  enum Level { lvItem = 0, lvFastener = 1 };

  VeskBracingUpdateDataPresenter(const VeskBracingUpdateDescriptor& descriptor, bool replaceMode);

  // The bracing model whose walls are repaired; its library is the one offered.
  void SetModel(VeskBracingModelClass* model);
  bool replaceMode() const override { return p_ReplaceMode; }
  const VeskBracingUpdateDescriptor& descriptor() const { return d; }
  int levels() const override { return d.fasteners ? 2 : 1; }

  // ---- the user's actions ----
  // The apply-to-all tick, the item list and the first item.
  void Refresh();
  void Choose(int level, int index) override;
  void SetReplaceTick(int level, bool checked) override;
  // Repairs or replaces, then lists the items again.
  void Update() override;
  // Told after each Update in update mode (the form's tab icons).
  std::function<void()> onRepaired;

  // ---- what a frame shows ----
  QString applyToAllCaption() const override { return p_ReplaceMode ? d.applyToAllReplace : d.applyToAllUpdate; }
  QString plainCaption(int level) const override { return d.editCaptions[level]; }
  const VeskBracingReplaceFlags& replaceFlags() const { return p_Same; }

 private:
  void RefreshAvailableList();
  void ShowCurrentItem() override;
  void FillLibraryList();
  void FillFastenerList();
  void UpdateControlStates();
  void UpdateReplaceCheckBoxes();
  void RefreshSameDataList() override;
  bool CheckHasMissingData() const;
  void RecordMatch(Level level);
  // The match entry of the shown item (or group) name.
  MatchMissingClass* FindMatch(bool create) const;
  MatchMissingfastenerGroupClass* FindGroupMatch(bool create) const;
  VeskBracingCommonDataCollectionClass* library() const;
  bool& Flag(VeskBracingReplaceFlags& flags, Level level) const;
  VeskBracingNames NewNames() const;
  // The shown name of a level in a names record.
  QString NameOf(const VeskBracingNames& names, Level level) const;

  const VeskBracingUpdateDescriptor& d;
  const bool p_ReplaceMode;
  VeskBracingModelClass* p_Model = nullptr;

  VeskBracingReplaceFlags p_Same{}, p_Different{}, p_Temp{};
};
