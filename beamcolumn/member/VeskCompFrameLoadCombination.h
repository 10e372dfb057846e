#pragma once
// A load combination of an imported frame model: named loads, each applied
// or not.
#include <QString>

#include "VeskCompFrameLoad.h"
#include "VeskObject.h"

class VeskCompFrameLoadCombinationClass : public VeskObjectClass {
  VESK_CLASS(VeskCompFrameLoadCombinationClass)
 public:
  explicit VeskCompFrameLoadCombinationClass(VeskObjectClass* parent);

  // Appends a new load and marks the combination modified.
  VeskCompFrameLoadClass* CreateAndAddFrameLoad();
  // 1-based; none outside the list.
  VeskCompFrameLoadClass* GetFrameLoad(int i) const;
  // Exact, case-sensitive name; none when absent.
  VeskCompFrameLoadClass* GetFrameLoadByName(const QString& name) const;
  void RemoveFrameLoad(VeskCompFrameLoadClass* load);
  // Removes every load not selected, in one pass.
  void RemoveUnselectedFrameLoads();
  void ClearAllLoads() { p_Loads.Clear(); }
  int numberOfFrameLoads() const { return p_Loads.count(); }
  // Some load counts.
  bool isSet() const;
  // Some load is a result of a nonlinear analysis.
  bool hasNonlinearLoad() const;
  // name + " consists of " + the counted loads, or name + ": No loads
  // selected".
  QString combinationHeader() const;
  VeskCompFrameLoadClass* currentFrameLoad() const { return p_CurrentFrameLoad; }
  void setCurrentFrameLoad(VeskCompFrameLoadClass* value) { p_CurrentFrameLoad = value; }

  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  VeskCompFrameLoadListClass p_Loads;
  VeskCompFrameLoadClass* p_CurrentFrameLoad = nullptr;
};

// The load combinations of a frame model, 1-based.
using VeskCompFrameLoadCombinationListClass = VeskOwningList<VeskCompFrameLoadCombinationClass>;
