#pragma once
// The state and rules of a connection repair frame, without widgets: the
// joints or members listed, the shown names (missing ones marked), the
// library lists with their preselection (a bolt group, its bolts and their
// lengths; a material, its sizes and their grades; a weld), the replace
// ticks, the same-data list and Update. A frame mirrors this state into its
// controls and hands the user's actions back; tests drive it directly.
#include <functional>
#include <vector>

#include <QStringList>

#include "VeskConnectUpdateDescriptor.h"
#include "VeskUpdateFrameState.h"

class MatchMissingClass;
class VeskBoltCollectionClass;
class VeskMaterialCollectionClass;
class VeskWeldCollectionClass;

class VeskConnectUpdateDataPresenter : public update_frame::PresenterState<VeskConnectUpdateItem> {
 public:
  using Edit = update_frame::Edit;
  using List = update_frame::List;
  using Tick = update_frame::Tick;

  VeskConnectUpdateDataPresenter(const VeskConnectUpdateDescriptor& descriptor, bool replaceMode);

  // The connection model whose items are repaired and the libraries offered.
  void SetModel(ZoziRuvururModelClass* model, VeskBoltCollectionClass* bolts, VeskMaterialCollectionClass* materials,
                VeskWeldCollectionClass* welds);
  bool replaceMode() const override { return p_ReplaceMode; }
  const VeskConnectUpdateDescriptor& descriptor() const { return d; }
  int levels() const override { return d.levels(); }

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
  QString applyToAllCaption() const override { return QStringLiteral("Apply to all members with same missing data"); }
  QString plainCaption(int level) const override { return d.editCaptions[level]; }
  const VeskConnectReplaceFlags& replaceFlags() const { return p_Same; }

 private:
  void RefreshAvailableList();
  void ShowCurrentItem() override;
  // Fills the list of a level from the choice above it; the item's own
  // link first, then the remembered replacement, then the nearest name.
  void FillList(int level, bool preselect);
  void UpdateControlStates();
  void UpdateReplaceCheckBoxes();
  void RefreshSameDataList() override;
  bool CheckHasMissingData() const;
  void RecordMatch(int level);
  // The match entry of the shown first name, and the one of a lower slot under it.
  MatchMissingClass* FindTopMatch(bool create) const;
  static MatchMissingClass* FindSubMatch(MatchMissingClass* top, int level, const QString& name, bool create);
  VeskConnectNames NewNames() const;

  const VeskConnectUpdateDescriptor& d;
  const bool p_ReplaceMode;
  ZoziRuvururModelClass* p_Model = nullptr;
  VeskBoltCollectionClass* p_Bolts = nullptr;
  VeskMaterialCollectionClass* p_Materials = nullptr;
  VeskWeldCollectionClass* p_Welds = nullptr;

  VeskConnectReplaceFlags p_Same{}, p_Temp{};
};
