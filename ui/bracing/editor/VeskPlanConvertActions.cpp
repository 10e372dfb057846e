/*
 * Decides which conversions the current selection allows and carries out the chosen one on the
 * plan. PlanConvertContextOf takes a snapshot of the selection, and PlanConversionEnabled answers
 * from that snapshot alone. Convert doesn't consult it: it runs Check against the model, passes on
 * any text, and then edits inside the record hook. The model, the settings and the hooks are
 * shared by these steps and have to be set first; without a model or a record hook nothing is
 * converted.
 */
#include "VeskPlanConvertActions.h"

#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskSystemData.h"

// Without a model the counts stay 0 and the floor flags stay false, so PlanConversionEnabled
// answers false for every conversion, whatever the page and plane are.
PlanConvertContext PlanConvertContextOf(const VeskBracingModelClass* model, const VeskDrawingPlaneClass* plane,
                                        bool page2D, bool currentDraftLine) {
  PlanConvertContext c;
  c.page2D = page2D;
  c.floorPlane = plane && plane->planType() == dpt_FloorPlane;
  c.currentDraftLine = currentDraftLine;
  if (!model) return c;
  c.selectedConstructionLines = model->numberOfSelectedConstructionSpans();
  // Model items are numbered from 1, and each flag adds 0 or 1: three spans flagged true, false,
  // true give 2.
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i) c.selectedSpans += model->GetDraftSpan(i)->selected();
  c.selectedWalls = model->numberOfSelectedWallData();
  c.selectedDraftLines = model->numberOfSelectedLines();
  c.constructionLinesOnFloors = model->canConvertConstSpanToWall();
  c.spansOnFloors = model->canConvertDraftSpanToWall();
  return c;
}

// Conversions into walls depend on the page. In 2D the shown plane decides: two selected
// construction lines on a plane that isn't a floor plane give 2 > 0 but no floorPlane, so the
// entry is disabled. In 3D the model's own floor test decides and the count isn't looked at.
bool PlanConversionEnabled(PlanConversion conversion, const PlanConvertContext& c) {
  switch (conversion) {
    case PlanConversion::ConstructionLineToDraftSpan: return c.selectedConstructionLines > 0;
    case PlanConversion::ConstructionLineToWall:
      return c.page2D ? c.selectedConstructionLines > 0 && c.floorPlane : c.constructionLinesOnFloors;
    case PlanConversion::DraftSpanToConstructionLine: return c.selectedSpans > 0;
    case PlanConversion::DraftSpanToWall: return c.page2D ? c.selectedSpans > 0 && c.floorPlane : c.spansOnFloors;
    case PlanConversion::WallToDraftSpan:
    case PlanConversion::WallToConstructionLine: return c.selectedWalls > 0;
    case PlanConversion::DraftLineToDraftSpan:
    case PlanConversion::DraftLineToConstructionLine: return c.selectedDraftLines > 0 && c.currentDraftLine;
  }
  return false;
}

// Without a message hook the text is dropped and the conversion carries on as if it had been
// shown.
void VeskPlanConvertActions::Tell(const QString& text) const {
  if (p_Hooks.message) p_Hooks.message(text);
}

bool VeskPlanConvertActions::SpansUsedByMarks() const { return p_Model && p_Model->SelectedDraftSpansUsedByComp(); }

// The caller has to read both results. Empty text with refused false means go ahead, text with
// refused false is a warning, and refused true stops the conversion. A missing model refuses with
// empty text, so nothing is shown for it.
QString VeskPlanConvertActions::Check(PlanConversion conversion, bool& refused) const {
  refused = false;
  if (!p_Model) {
    refused = true;
    return QString();
  }
  // This count only picks the singular or plural wording; the decisions below come from the
  // model's own tests.
  int spans = 0;
  for (int i = 1; i <= p_Model->numberOfDraftSpans(); ++i) spans += p_Model->GetDraftSpan(i)->selected();
  // Built before the switch because both wall conversions end their warning with it. Without
  // settings or bracing data the text names 0 mm.
  const QString minimum = QStringLiteral("cannot be converted to wall.\r\nMinimum wall length allowed is %1 mm.")
                              .arg(p_Settings && p_Settings->bracingSystemData()
                                       ? p_Settings->bracingSystemData()->bracingData.MinimumItemLength
                                       : 0);
  switch (conversion) {
    case PlanConversion::ConstructionLineToWall:
      if (p_Model->CanConvertConstructionSpanToWall(p_Settings)) return QString();
      return (p_Model->numberOfSelectedConstructionSpans() == 1 ? QStringLiteral("Selected construction line ")
                                                                 : QStringLiteral("Some of selected construction lines ")) +
             minimum;
    case PlanConversion::DraftSpanToWall:
      // Use by a mark is tested before length, so a span that is both used and too short gets the
      // refusal, never the milder length warning.
      if (SpansUsedByMarks()) {
        refused = true;
        return (spans == 1 ? QStringLiteral("Selected Span is ") : QStringLiteral("Some of selected spans are ")) +
               QStringLiteral("used by Comp member(s) and can not be converted.");
      }
      if (p_Model->CanConvertDraftSpansToWall(p_Settings)) return QString();
      return (spans == 1 ? QStringLiteral("Selected Span ") : QStringLiteral("Some of selected spans ")) + minimum;
    case PlanConversion::DraftSpanToConstructionLine:
      if (!SpansUsedByMarks()) return QString();
      refused = true;
      return spans == 1 ? QStringLiteral("Selected span is used by VESKcomp and can not be converted.")
                        : QStringLiteral("Some of the selected spans are used by VESKcomp and can not be converted.");
    // The conversions from walls and draft lines, and from a construction line to a span, have no
    // condition here, so they go ahead without text.
    default: return QString();
  }
}

namespace {

// Walks the list by index: a converted item leaves it (the index stays),
// one left in place (too short for a wall) is passed over.
// The number converted.
template <class Count, class Get, class Go>
int ConvertFlagged(Count count, Get get, Go convert) {
  // Takes A, B and C with A and C flagged. At index 1 A is converted and B moves into its place,
  // so the index stays and the count is 1. B isn't flagged, stays, and the index goes to 2. C is
  // converted, the list now ends at 1, and the loop stops with 2. The size is read again on each
  // pass because the list shrinks.
  int converted = 0;
  for (int i = 1; i <= count();) {
    auto* item = get(i);
    if (item->process()) convert(item);
    if (i <= count() && get(i) == item)
      ++i;
    else
      ++converted;
  }
  // A new item clears the selection: the ones left (too short for a
  // wall) stay selected in their old kind.
  for (int i = 1; i <= count(); ++i)
    if (get(i)->process()) get(i)->setSelected(true);
  return converted;
}

}  // namespace

// A warning and a refusal are both told, but only the refusal returns here. The final answer is
// the record hook's, not the number of items converted.
bool VeskPlanConvertActions::Convert(PlanConversion conversion) {
  bool refused = false;
  const QString told = Check(conversion, refused);
  if (!told.isEmpty()) Tell(told);
  if (refused || !p_Model || !p_Hooks.record) return false;
  const VeskSystemDataClass* s = p_Settings;
  // The edit works on the model the hook hands in, and takes the conversion and settings pointer
  // by value, so it doesn't depend on this object's members.
  return p_Hooks.record(uret_BracingModel, [conversion, s](VeskBracingModelClass& m) {
    int converted = 0;
    // The marks have to be set before the first conversion: the loops go by process(), because the
    // selection is lost as soon as a new item is made.
    m.SetSelectedProcess();
    // Each of these three helpers binds one list to ConvertFlagged and stores its result in
    // converted. Size and item are passed as functions so they are looked up afresh after each
    // removal.
    auto constructionLines = [&](auto go) {
      converted = ConvertFlagged([&] { return m.numberOfConstructionSpans(); }, [&](int i) { return m.GetConstructionSpan(i); }, go);
    };
    auto spans = [&](auto go) {
      converted = ConvertFlagged([&] { return m.numberOfDraftSpans(); }, [&](int i) { return m.GetDraftSpan(i); }, go);
    };
    auto walls = [&](auto go) {
      converted = ConvertFlagged([&] { return m.numberOfWallData(); }, [&](int i) { return m.GetWallData(i); }, go);
    };
    switch (conversion) {
      case PlanConversion::ConstructionLineToDraftSpan:
        constructionLines([&](VeskConstructionSpanClass* l) { m.ConvertConstructionSpanToDraftSpan(l); });
        break;
      case PlanConversion::ConstructionLineToWall:
        // Only the two conversions into walls take the settings.
        constructionLines([&](VeskConstructionSpanClass* l) { m.ConvertConstructionSpanToWall(l, s); });
        break;
      case PlanConversion::DraftSpanToConstructionLine:
        spans([&](VeskDraftSpanClass* x) { m.ConvertDraftSpanToConstructionSpan(x); });
        break;
      case PlanConversion::DraftSpanToWall: spans([&](VeskDraftSpanClass* x) { m.ConvertDraftSpanToWall(x, s); }); break;
      case PlanConversion::WallToDraftSpan: walls([&](VeskBracingWallDataClass* w) { m.ConvertWallToDraftSpan(w); }); break;
      case PlanConversion::WallToConstructionLine:
        walls([&](VeskBracingWallDataClass* w) { m.ConvertWallToConstructionSpan(w); });
        break;
      case PlanConversion::DraftLineToDraftSpan:
      case PlanConversion::DraftLineToConstructionLine: {
        // The draft lines stay: the count is taken before the loop. A
        // line onto an item that is there already changes nothing.
        const int targets = m.numberOfDraftSpans() + m.numberOfConstructionSpans();
        const int count = m.numberOfDraftLines();
        for (int i = 1; i <= count; ++i) {
          const VeskDraftLineClass* l = m.GetDraftLine(i);
          if (!l || !l->process()) continue;
          if (conversion == PlanConversion::DraftLineToDraftSpan)
            m.ConvertDraftLineToDraftSpan(l);
          else
            m.ConvertDraftLineToConstructionSpan(l);
        }
        // The growth of both lists is the result. With 4 spans and 3 construction lines before,
        // targets is 7; if three draft lines are marked and one falls on an existing item, the
        // lists end at 9 and converted is 2.
        converted = m.numberOfDraftSpans() + m.numberOfConstructionSpans() - targets;
        break;
      }
    }
    // Has to follow the loops, since ConvertFlagged still reads the marks at its end to select the
    // items left over.
    m.ReSetSelectedProcess();
    m.SetToRedraw();
    // False when nothing changed, for instance when the only selected span was too short for a
    // wall.
    return converted > 0;
  });
}
