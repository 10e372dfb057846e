#pragma once
// The layouts and details entries of a plan window's Print menu, before its
// "Print options": each with "Preview" (the current floor or plane layout),
// "To Printer", "To PDF" and "To CAD" (one item a CAD format), enabled by
// what the plan holds. The bracing window lists every drawing, the
// framing-plan window the plane layouts.
#include <QHash>
#include <QMenu>

#include <functional>
#include <map>
#include <vector>

#include "BracingCadTags.h"

class TFrameVeskCommonDraftInputEditor;
class VeskBracingModelClass;

class VeskPlanPrintMenu {
 public:
  // bracing: the floor layouts and wall details too, else the plane layouts
  // only. writer writes a "To CAD" entry; its items stay disabled while
  // hasWriter says no.
  VeskPlanPrintMenu(QMenu& menuPrint, TFrameVeskCommonDraftInputEditor& editor,
                    std::function<VeskBracingModelClass*()> plan, bool bracing,
                    std::function<void(const BracingCadEntry&)> writer, std::function<bool()> hasWriter);

  // Each "To CAD" menu gets its seven formats.
  void FillCadMenus();
  // The entries' enabling from the plan as it is now.
  void Update();
  // A "To CAD" entry chosen by its tag.
  void SaveCADFileAs(int tag);
  // The entry of a CAD tag base (10 .. 80) and its "To CAD" menu.
  QMenu* printMenu(int base) const;
  QMenu* toCadMenu(int base) const;

 private:
  std::function<VeskBracingModelClass*()> p_Plan;
  std::function<void(const BracingCadEntry&)> p_Writer;
  std::function<bool()> p_HasWriter;
  QHash<int, QMenu*> p_CadMenus;
  std::map<int, std::pair<QMenu*, std::function<bool()>>> p_PrintRules;
};
