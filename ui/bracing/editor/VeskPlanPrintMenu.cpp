/*
 * Puts a sub-menu for each drawing of a fixed table at the top of a print menu and routes the
 * clicks to the draft editor or to a CAD writer callback. A number in tens, the base, ties a table
 * row to its enabling rule, its CAD menu and its CAD tags. The constructor builds the sub-menus
 * but leaves the CAD ones empty; FillCadMenus adds their format items, and Update then sets what
 * is enabled. Update works on items that exist already, so it has to run again after each
 * FillCadMenus.
 */
#include "VeskPlanPrintMenu.h"

#include <QAction>

#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskCADData.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskMessages.h"

namespace {

// A wall of the floor (all floors without one) has studs.
bool HasWallWithStud(const VeskBracingModelClass* m, const VeskBracingFloorDataClass* floor) {
  // Without a model there are no studs to print, so the stud entries go disabled.
  if (!m) return false;
  for (int i = 1; i <= m->numberOfWallData(); ++i) {
    const VeskBracingWallDataClass* w = m->GetWallData(i);
    if (!w->hasStud()) continue;
    if (!floor) return true;
    if (w->INode() && m->FindFloorDataOnHeight(w->INode()->point().Y) == floor) return true;
  }
  return false;
}

struct PrintEntry {
  const char* name;
  const char* caption;
  // Bases lie ten apart because the tags of a row's formats are base + 1, base + 2 and so on; more
  // than nine formats would run into the next row.
  int cadBase;
  bool preview;
  bool bracingOnly;  // floors and walls: the bracing window's
};
constexpr PrintEntry kPrintEntries[] = {
    {"ActionPrintAllFloorLayout", "All floor bracing layout", 10, false, true},
    {"ActionPrintAllFloorPanelDetails", "All floor wall panel details", 20, false, true},
    {"ActionPrintAllFloorStudDetails", "All floor wall stud details", 30, false, true},
    {"ActionPrintAllPlaneLayout", "All plane layout", 40, false, false},
    {"ActionPrintCurrentFloorLayout", "Current floor bracing layout", 50, true, true},
    {"ActionPrintCurrentFloorPanelDetails", "Current floor wall panel details", 60, false, true},
    {"ActionPrintCurrentFloorStudDetails", "Current floor wall stud details", 70, false, true},
    {"ActionPrintCurrentPlaneLayout", "Current plane layout", 80, true, false},
};

}  // namespace

VeskPlanPrintMenu::VeskPlanPrintMenu(QMenu& menuPrint, TFrameVeskCommonDraftInputEditor& editor,
                                     std::function<VeskBracingModelClass*()> plan, bool bracing,
                                     std::function<void(const BracingCadEntry&)> writer, std::function<bool()> hasWriter)
    : p_Plan(std::move(plan)), p_Writer(std::move(writer)), p_HasWriter(std::move(hasWriter)) {
  // The plan is asked for at each evaluation, so a rule sees the plan of that moment. The stored
  // rules capture this, so the menu object must stay at its address for as long as they can run.
  auto planes = [this] { return p_Plan() && p_Plan()->numberOfDrawingPlanes() > 0; };
  auto floors = [this] { return p_Plan() && p_Plan()->numberOfFloorData() > 0; };
  // Taken before the loop adds anything: inserting each sub-menu before this same action keeps the
  // table's order. In an empty menu it is null and the sub-menus are appended.
  QAction* first = menuPrint.actions().isEmpty() ? nullptr : menuPrint.actions().first();
  TFrameVeskCommonDraftInputEditor* e = &editor;
  for (const PrintEntry& entry : kPrintEntries) {
    if (entry.bracingOnly && !bracing) continue;
    auto* sub = new QMenu(QLatin1String(entry.caption), &menuPrint);
    sub->setObjectName(QLatin1String(entry.name) + QStringLiteral("Menu"));
    menuPrint.insertMenu(first, sub);
    sub->menuAction()->setObjectName(QLatin1String(entry.name));
    const int base = entry.cadBase;
    std::function<bool()> rule;
    switch (base) {
      case 30: rule = [this] { return HasWallWithStud(p_Plan(), nullptr); }; break;
      // The current floor is looked up when the rule runs, not when the menu is built; with no
      // current floor the entry is disabled.
      case 70:
        rule = [this, e] {
          const VeskBracingFloorDataClass* f = e->GetCurrentFloor();
          return f && HasWallWithStud(p_Plan(), f);
        };
        break;
      case 40:
      case 80: rule = planes; break;
      default: rule = floors; break;
    }
    p_PrintRules[base] = {sub, rule};
    // Any tag of the row would do here, since just the layout and the all-floors flag are used and
    // not the format.
    const BracingCadEntry what = DecodeBracingCadTag(base + 1);
    const QString name = QLatin1String(entry.name);
    if (entry.preview) {
      QAction* preview = sub->addAction(QStringLiteral("Preview"));
      preview->setObjectName(name + QStringLiteral("Preview"));
      QObject::connect(preview, &QAction::triggered, e, [e, what] {
        if (what.layout == BracingCadLayout::PlaneLayout)
          e->PrintPlanePreview();
        else
          e->PrintFloorPreview();
      });
    }
    QAction* toPrinter = sub->addAction(QStringLiteral("To Printer"));
    toPrinter->setObjectName(name + QStringLiteral("ToPrinter"));
    QObject::connect(toPrinter, &QAction::triggered, e, [e, what] { e->PrintDrawing(what.layout, true, what.all); });
    QAction* toPdf = sub->addAction(QStringLiteral("To PDF"));
    toPdf->setObjectName(name + QStringLiteral("ToPDF"));
    QObject::connect(toPdf, &QAction::triggered, e, [e, what] { e->PrintDrawing(what.layout, false, what.all); });
    QMenu* cad = sub->addMenu(QStringLiteral("To CAD"));
    cad->setObjectName(QStringLiteral("menuToCAD%1").arg(base));
    p_CadMenus.insert(base, cad);
  }
  // The separator divides the new entries from the older ones, so an empty menu gets none.
  if (first) menuPrint.insertSeparator(first);
}

QMenu* VeskPlanPrintMenu::toCadMenu(int base) const { return p_CadMenus.value(base); }

QMenu* VeskPlanPrintMenu::printMenu(int base) const {
  const auto it = p_PrintRules.find(base);
  // Null for a base whose row was left out, such as 10 in a window built without bracing.
  return it == p_PrintRules.end() ? nullptr : it->second.first;
}

void VeskPlanPrintMenu::FillCadMenus() {
  for (auto it = p_CadMenus.cbegin(); it != p_CadMenus.cend(); ++it) {
    QMenu* cad = it.value();
    // Clearing first lets the menus be filled again without doubling their items.
    cad->clear();
    const auto& captions = BracingCadCaptions();
    for (int i = 0; i < int(captions.size()); ++i) {
      // The third format (i = 2) of base 40 gets tag 43, which DecodeBracingCadTag turns back into
      // layout and format.
      const int tag = it.key() + i + 1;
      QAction* a = cad->addAction(captions[i]);
      a->setObjectName(QStringLiteral("SaveCADFileAs%1").arg(tag));
      a->setData(tag);
      QObject::connect(a, &QAction::triggered, cad, [this, tag] { SaveCADFileAs(tag); });
    }
  }
}

void VeskPlanPrintMenu::Update() {
  // The entries follow their rule: their actions are the sub-menus'.
  for (const auto& [base, entry] : p_PrintRules) entry.first->menuAction()->setEnabled(entry.second());
  // Asked once for the whole pass, so the items of all the CAD menus agree.
  const bool writer = p_HasWriter && p_HasWriter();
  for (auto it = p_CadMenus.cbegin(); it != p_CadMenus.cend(); ++it) {
    it.value()->setToolTipsVisible(true);
    for (QAction* a : it.value()->actions()) {
      const CADExportTypeSet format = DecodeBracingCadTag(a->data().toInt()).format;
      a->setEnabled(writer && CADExportAvailable(format));
      // A format that cannot be written stays listed with its reason.
      a->setToolTip(CADExportUnavailableReason(format));
    }
  }
}

void VeskPlanPrintMenu::SaveCADFileAs(int tag) {
  const BracingCadEntry entry = DecodeBracingCadTag(tag);
  // The checks are repeated here because the method can be called directly with a tag, and the
  // writer may have gone since the last Update.
  if (!p_HasWriter || !p_HasWriter() || !p_Writer) return;
  if (!CADExportAvailable(entry.format)) {
    ShowInformationMessage(CADFileFilterCaption(entry.format) + QStringLiteral(": format not available"));
    return;
  }
  p_Writer(entry);
}
