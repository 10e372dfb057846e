/*
 * Builds the fixed table that describes the slab editor's inputs and turns an accepted value into
 * one undoable change. Small row builders fill in what each kind of control needs, and captureless
 * lambdas give the row its way to read and write the slab as a double, whatever type the slab
 * keeps. The table is built on first use and then shared, so callers may hold pointers into it.
 * The remaining functions take a row and a slab and answer what to show, which list item fits and
 * what to record, without touching a widget.
 */
#include "ZudoVevezoEntries.h"

#include <cmath>

#include "VeskUndoRedo.h"
#include "ZudoVevezoEditDoubleCommand.h"
#include "ZudoVevezoEditIntegerCommand.h"
#include "ZudoVevezoMember.h"

namespace {
using M = ZudoVevezoMemberClass;
using C = DidudiEntryControl;

// Rounds to nearest, halves away from zero, where a plain cast would cut off: 24.9999 becomes 25
// and not 24.
std::int32_t Whole(double v) { return std::int32_t(std::lround(v)); }

// The control name is kept as a bare pointer, so it must be a string literal or otherwise outlive
// the table.
TDidudiEntry Row(const char* control, VeskUndoRedoEditTypeSet kind, C type, const char* caption, const char* unit) {
  TDidudiEntry e;
  e.control = control;
  e.kind = kind;
  e.type = type;
  e.caption = QString::fromUtf8(caption);
  e.unit = QString::fromUtf8(unit);
  return e;
}

// The flag real settles three things together: the control type, whether the rule insists on whole
// numbers, and which undo command carries the value. The quantity is separate from the caption
// because it goes into messages, where "Lambda s" reads better than the coded "/gl/t /bs/n".
TDidudiEntry Edit(const char* control, VeskUndoRedoEditTypeSet kind, const char* caption, const char* unit,
                  const char* quantity, double low, double high, bool real, double (*get)(const M&),
                  void (*set)(M&, double)) {
  TDidudiEntry e = Row(control, kind, real ? C::RealEdit : C::WholeEdit, caption, unit);
  e.rule = TVeskNumberRule::Between(QString::fromLatin1(quantity), low, high, !real);
  e.real = real;
  e.get = get;
  e.set = set;
  return e;
}

// Leaves real at false, so a spin value travels in the integer command.
TDidudiEntry Spin(const char* control, VeskUndoRedoEditTypeSet kind, const char* caption, const char* unit, int low,
                  int high, int step, double (*get)(const M&), void (*set)(M&, double)) {
  TDidudiEntry e = Row(control, kind, C::Spin, caption, unit);
  e.rule = TVeskNumberRule::Between(QString::fromUtf8(caption), low, high, true);
  e.step = step;
  // The test is by exclusion: a new spin row lands on the bearing panel, hidden for single spans,
  // unless its kind is added here.
  e.onBearingPanel = kind != uret_DidudiNumberOf && kind != uret_DidudiEndBearing;
  e.get = get;
  e.set = set;
  return e;
}

// With byIndex the slab stores the item's position; without it the item's text is itself the
// number, so such items must parse as plain numbers.
TDidudiEntry List(const char* control, VeskUndoRedoEditTypeSet kind, const char* caption, const char* unit,
                  QStringList items, bool byIndex, bool real, double (*get)(const M&), void (*set)(M&, double)) {
  TDidudiEntry e = Row(control, kind, C::List, caption, unit);
  e.items = std::move(items);
  e.byIndex = byIndex;
  e.real = real;
  e.onBearingPanel = kind == uret_DidudiReoDiameter;
  e.get = get;
  e.set = set;
  return e;
}

// The row order is also the order in which the editor stacks the controls within each group. For
// the choice lists the item order must match the enum values, since picking "B1", item 2, stores
// ExposureTypeSet(2).
std::vector<TDidudiEntry> BuildEntries() {
  // The decking's accepted ranges; the messages name them as the designer
  // reads them.
  return {
      Edit("ebDensity", uret_DidudiDensity, "Density", "kg//m/p3/n", "Density", 1500, 2800, false,
           [](const M& m) { return double(m.density()); }, [](M& m, double v) { m.setDensity(Whole(v)); }),
      List("cbFc", uret_DidudiFc, "f/bc/n", "MPa", {"20", "25", "32", "40"}, false, false,
           [](const M& m) { return double(m.fc()); }, [](M& m, double v) { m.setFc(Whole(v)); }),
      Edit("ebFsy", uret_DidudiFsy, "f/bsy/n (reo)", "MPa", "Fsy", 200, 600, false,
           [](const M& m) { return double(m.fsy()); }, [](M& m, double v) { m.setFsy(Whole(v)); }),
      Edit("ebLambdaS", uret_DidudiLambdaS, "/gl/t /bs/n", "", "Lambda s", 0, 2, true, [](const M& m) { return m.lambdaS(); },
           [](M& m, double v) { m.setLambdaS(v); }),
      Edit("ebLambdaL", uret_DidudiLambdaL, "/gl/t /bl/n", "", "Lambda l", 0, 2, true, [](const M& m) { return m.lambdaL(); },
           [](M& m, double v) { m.setLambdaL(v); }),
      Edit("ebKcs", uret_DidudiKcs, "k/bcs/n", "", "Kcs", 0, 2, true, [](const M& m) { return m.Kcs(); },
           [](M& m, double v) { m.setKcs(v); }),
      Edit("ebDLTotal", uret_DidudiDLTotal, "Total", "mm", "Total", 150, 500, false,
           [](const M& m) { return double(m.DLTotal()); }, [](M& m, double v) { m.setDLTotal(Whole(v)); }),
      Edit("ebDLIncremental", uret_DidudiDLIncremental, "Incremental", "mm", "Incremental", 300, 800, false,
           [](const M& m) { return double(m.DLIncremental()); }, [](M& m, double v) { m.setDLIncremental(Whole(v)); }),
      Edit("ebDeadLoad", uret_DidudiDeadLoad, "Dead load", "kPa", "Dead Load", 0, 30, true,
           [](const M& m) { return m.deadLoad(); }, [](M& m, double v) { m.setDeadLoad(v); }),
      Edit("ebLiveLoad", uret_DidudiLiveLoad, "Live load", "kPa", "Live Load", 0, 30, true,
           [](const M& m) { return m.liveLoad(); }, [](M& m, double v) { m.setLiveLoad(v); }),
      List("cbExposureType", uret_DidudiExposureType, "Exposure classification", "", {"A1", "A2", "B1", "B2"}, true,
           false, [](const M& m) { return double(m.exposureType()); },
           [](M& m, double v) { m.setExposureType(ExposureTypeSet(Whole(v) & 0xFF)); }),
      List("cbCrackingType", uret_DidudiCrackingType, "Degree of cracking", "", {"Minor", "Moderate", "Strong"}, true,
           false, [](const M& m) { return double(m.crackingType()); },
           [](M& m, double v) { m.setCrackingType(CrackingTypeSet(Whole(v) & 0xFF)); }),
      Edit("ebThickness", uret_DidudiThickness, "Slab thickness", "mm", "Slab thickness", 80, 800, false,
           [](const M& m) { return double(m.thickness()); }, [](M& m, double v) { m.setThickness(Whole(v)); }),
      Edit("ebSpanLength", uret_DidudiSpanLength, "Span length", "mm", "Span length", 1000, 10000, false,
           [](const M& m) { return double(m.spanLength()); }, [](M& m, double v) { m.setSpanLength(Whole(v)); }),
      Spin("sebNumberOf", uret_DidudiNumberOf, "Number of spans", "", 1, 5, 1,
           [](const M& m) { return double(m.numberOf()); }, [](M& m, double v) { m.setNumberOf(Whole(v)); }),
      // Only the trays the decking tables hold: a slab on any other is
      // refused, so none is offered.
      List("cbTbm", uret_DidudiTbm, "T/bbm/n", "", {"0.75", "1.0"}, false, true, [](const M& m) { return m.Tbm(); },
           [](M& m, double v) { m.setTbm(v); }),
      Spin("sebEndBearing", uret_DidudiEndBearing, "End bearing length", "mm", 50, 300, 1,
           [](const M& m) { return double(m.endBearing()); }, [](M& m, double v) { m.setEndBearing(Whole(v)); }),
      Spin("sebInternalBearing", uret_DidudiInternalBearing, "Internal bearing length", "mm", 90, 300, 1,
           [](const M& m) { return double(m.internalBearing()); },
           [](M& m, double v) { m.setInternalBearing(Whole(v)); }),
      List("cbReoDiameter", uret_DidudiReoDiameter, "Top reo  Y", "",
           {"12", "16", "20", "24", "28", "32", "36", "40", "50"}, false, false,
           [](const M& m) { return double(m.reoDiameter()); }, [](M& m, double v) { m.setReoDiameter(Whole(v)); }),
      Spin("sebReoCenters", uret_DidudiReoCenters, "@", "c/c", 100, 400, 50,
           [](const M& m) { return double(m.reoCenters()); }, [](M& m, double v) { m.setReoCenters(Whole(v)); }),
      Spin("sebReoCover", uret_DidudiReoCover, "Top reo cover", "mm/p2/n", 25, 200, 5,
           [](const M& m) { return double(m.reoCover()); }, [](M& m, double v) { m.setReoCover(Whole(v)); }),
  };
}
}  // namespace

// The editor keys its maps by the addresses of these rows and keeps pointers to their rules, so
// the vector must stay unchanged after it is built.
const std::vector<TDidudiEntry>& DidudiEntries() {
  static const std::vector<TDidudiEntry> entries = BuildEntries();
  return entries;
}

// Returns a pointer into the shared table, or null for a kind that has no row.
const TDidudiEntry* DidudiEntryOf(VeskUndoRedoEditTypeSet kind) {
  for (const TDidudiEntry& e : DidudiEntries())
    if (e.kind == kind) return &e;
  return nullptr;
}

// The order matters: the undo value is set before the slab changes, and the redo value is read
// back from the slab afterwards, so that redo restores what was really stored. A whole entry given
// 24.6 stores 25 through its setter and records 25, not 24.6.
void RecordDidudiEntry(TController& controller, int limit, IVeskJobModel* jobModel, ZudoVevezoMemberClass& slab,
                       const TDidudiEntry& entry, double undoValue, double value) {
  if (entry.real) {
    auto* command = controller.DoCommand(std::make_unique<ZudoVevezoEditDoubleCommand>(jobModel, entry.kind), limit);
    command->SetUndoValue(undoValue);
    entry.set(slab, value);
    command->SetRedoValue(entry.get(slab));
    return;
  }
  auto* command = controller.DoCommand(std::make_unique<ZudoVevezoEditIntegerCommand>(jobModel, entry.kind), limit);
  command->SetUndoValue(Whole(undoValue));
  entry.set(slab, value);
  command->SetRedoValue(Whole(entry.get(slab)));
}

// For a number list the first item within 1e-6 of the stored value wins: an fc of 25 gives 1,
// while a 0.6 tray differs from 0.75 by 0.15 and from 1.0 by 0.4 and gives -1. For a choice list
// the stored value is the index, checked against the item count.
int DidudiListIndex(const TDidudiEntry& entry, const ZudoVevezoMemberClass& slab) {
  const double value = entry.get(slab);
  if (entry.byIndex) {
    const int index = Whole(value);
    return index >= 0 && index < entry.items.size() ? index : -1;
  }
  for (int i = 0; i < entry.items.size(); ++i)
    if (std::fabs(DidudiListValue(entry, i) - value) <= 1e-6) return i;
  return -1;
}

double DidudiListValue(const TDidudiEntry& entry, int index) {
  if (entry.byIndex) return index;
  return entry.items.value(index).toDouble();
}

// A stored tray of 0.6 gives "0.6 (not offered)". Controls other than lists get an empty text.
QString DidudiUnlistedText(const TDidudiEntry& entry, const ZudoVevezoMemberClass& slab) {
  if (entry.type != DidudiEntryControl::List || DidudiListIndex(entry, slab) >= 0) return QString();
  return QString::number(entry.get(slab)) + QStringLiteral(" (not offered)");
}

// Real entries show two decimals, so 0.7 reads "0.70"; a stored value with more decimals is
// rounded on screen only.
QString DidudiEntryText(const TDidudiEntry& entry, double value) {
  return entry.type == DidudiEntryControl::RealEdit ? QString::number(value, 'f', 2) : QString::number(Whole(value));
}

// Null counts as not shown, so callers can pass the current slab untested.
bool DidudiBearingShown(const ZudoVevezoMemberClass* slab) { return slab && slab->numberOf() > 1; }

bool DidudiEntriesEditable(const ZudoVevezoMemberClass* slab) { return slab && !slab->locked(); }
