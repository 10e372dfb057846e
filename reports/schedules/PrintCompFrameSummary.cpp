/*
 * Turns a frame model into summary tables and draws them, with a title block, on report pages or
 * one open-ended canvas. The drawing routine asks which of three table groups have something to
 * show, has each wanted table built as plain data, and hands it to the table printer; the builders
 * draw nothing, but some measure text, so the report font must be set on the measuring canvas
 * before they run. Load combination 1 supplies the list of load cases, and the loads and results
 * held by nodes and spans are matched to it by name. The report loops at the end start a page per
 * frame and supply the callbacks for borders and page turns.
 */
#include "PrintCompFrameSummary.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "VeskCADData.h"
#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskModel.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskProgressWindow.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

// A frame picture is never allowed more than this to decode.
constexpr int kPictureAllocationLimitMB = 64;

// Skipping empty parts makes a run of blanks count as one separator, so "a  b" has b as item 2 and
// item numbers don't shift with the padding.
QStringList Items(const QString& loadString) { return loadString.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Counts from 1, as the load string layouts described below do. A number outside the list gives an
// empty string, so a short load string reads as having blank items instead of running off its end.
QString Item(const QStringList& items, int n) { return n >= 1 && n <= items.size() ? items[n - 1] : QString(); }

// The conversion accepts "nan" and "inf" as numbers, hence the finite test besides ok. Empty or
// unreadable text gives no value, and the caller decides what stands in for it.
std::optional<double> Real(const QString& text) {
  bool ok = false;
  const double v = text.toDouble(&ok);
  return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// A value that is not finite is caught before it reaches the rule and prints as "-", the mark the
// result tables also use for a missing result. Without a rule the value is still formatted.
QString Rounded(const VeskRoundingClass* rule, double value) {
  if (!std::isfinite(value)) return QStringLiteral("-");
  return rule ? rule->GetString(value) : FormatFloatDecimals(2, 2, value, 0);
}

// With the designed-members-only choice off this lets everything through. Builders count an entry
// as held before asking here, so that EmptyText can tell "none on file" from "all left out".
bool Listed(const VeskCompFrameModelClass& f, const VeskCompFrameNodeClass* n) {
  return !f.printDesignedMembersOnly() || n->isDesigned();
}
bool Listed(const VeskCompFrameModelClass& f, const VeskCompFrameMemberSpanClass* s) {
  return !f.printDesignedMembersOnly() || s->isDesigned();
}
// A load case has no design state of its own; under the same choice it is the model's LoadIsSet,
// asked by name, that decides.
bool Listed(const VeskCompFrameModelClass& f, const VeskCompFrameLoadClass* l) {
  return !f.printDesignedMembersOnly() || f.LoadIsSet(l->name());
}

// A result case headed "<load case> (Linear)" holds the linear analysis of
// that load case: its results are the load case's, not a nonlinear run's.
bool IsLinearResult(const VeskCompFrameLoadClass* l) {
  // Both tests are needed: a load case whose comment happens to read "(Linear)" is not a result
  // case. Outer blanks and letter case in the comment don't matter.
  return l->loadType() == flt_Result &&
         l->commentName().trimmed().compare(QLatin1String("(Linear)"), Qt::CaseInsensitive) == 0;
}

// The name a load case's results are filed under on a node or span: its
// own, or its linear result case's when it has none of its own.
const VeskCompFrameMemberSpanLoadClass* ResultRecord(const VeskCompFrameModelClass& f, const VeskCompFrameLoadOwner& on,
                                                     const VeskCompFrameLoadClass* l, FrameLoadTypeSet type) {
  // A record under the load's own name wins, so the linear result case is looked at only when
  // there is none.
  if (const VeskCompFrameMemberSpanLoadClass* own = on.GetLoadByNameAndType(l->name(), type)) return own;
  // Only a load case may borrow results. A result case without a record of its own ends here with
  // nullptr.
  if (l->loadType() != flt_Load) return nullptr;
  const VeskCompFrameLoadCombinationClass* first = f.GetLoadCombination(1);
  // The first linear result case with the matching base name settles the search: if this node or
  // span has no record under that name either, the answer is nullptr and later cases are not
  // tried.
  for (int j = 1; first && j <= first->numberOfFrameLoads(); ++j)
    if (const VeskCompFrameLoadClass* r = first->GetFrameLoad(j);
        IsLinearResult(r) && r->baseName().trimmed() == l->name())
      return on.GetLoadByNameAndType(r->name(), type);
  return nullptr;
}

// A linear result case whose load case is counted in the same combination:
// that load case's value already holds it.
bool CountedByItsLoadCase(const VeskCompFrameLoadCombinationClass& comb, const VeskCompFrameLoadClass* l) {
  // Without this check a combination holding both a load case worth 5 and its linear result case
  // worth 5 would add up to 10.
  if (!IsLinearResult(l)) return false;
  // The load case must itself be set. If it is present but not set, the linear result case is the
  // one that brings the value in, and it has to be counted.
  for (int j = 1; j <= comb.numberOfFrameLoads(); ++j)
    if (const VeskCompFrameLoadClass* c = comb.GetFrameLoad(j);
        c->loadType() == flt_Load && c->isSet() && c->name() == l->baseName().trimmed())
      return true;
  return false;
}

// The loads of the first combination of one kind, as listed; the
// nonlinear ones without the linear result cases.
std::vector<const VeskCompFrameLoadClass*> FirstLoads(const VeskCompFrameModelClass& f, FrameLoadTypeSet type) {
  // Columns and cells of the result tables both follow this list, so its order is the column
  // order. It stays empty when the model has no combination.
  std::vector<const VeskCompFrameLoadClass*> loads;
  const VeskCompFrameLoadCombinationClass* first = f.GetLoadCombination(1);
  for (int j = 1; first && j <= first->numberOfFrameLoads(); ++j)
    if (const VeskCompFrameLoadClass* l = first->GetFrameLoad(j);
        l->loadType() == type && !IsLinearResult(l) && Listed(f, l))
      loads.push_back(l);
  return loads;
}

// Looks only at combination 1 and does not ask Listed, so whether a model has nonlinear results
// does not depend on the designed-members-only choice.
const VeskCompFrameLoadClass* FirstNonlinear(const VeskCompFrameModelClass& f) {
  const VeskCompFrameLoadCombinationClass* first = f.GetLoadCombination(1);
  for (int j = 1; first && j <= first->numberOfFrameLoads(); ++j)
    if (const VeskCompFrameLoadClass* l = first->GetFrameLoad(j); l->loadType() == flt_Result && !IsLinearResult(l))
      return l;
  return nullptr;
}

bool HasNonlinear(const VeskCompFrameModelClass& f) { return FirstNonlinear(f) != nullptr; }

// The titles of the nonlinear tables carry this comment; it is that of the first nonlinear case
// only, even when several cases have columns.
QString FirstNonlinearComment(const VeskCompFrameModelClass& f) {
  const VeskCompFrameLoadClass* l = FirstNonlinear(f);
  return l ? l->commentName() : QString();
}

// What an empty table says: "none" only when the file holds none; else
// that the designed-members-only choice left them all out.
QString EmptyText(const VeskCompFrameModelClass& f, const char* none, int held, const char* what) {
  // The count is taken before filtering. With 12 nodes held and the choice on, the text begins
  // "None of the 12 nodes on file is at a designed member", so the caller's wording must start
  // with the plural noun and bring its own verb.
  if (held <= 0 || !f.printDesignedMembersOnly()) return QString::fromLatin1(none);
  return QStringLiteral("None of the %1 %2 (\"Print designed members only\")").arg(held).arg(QLatin1String(what));
}

// Names separated by blanks, broken into lines no wider than width.
QStringList WrapNames(TVeskCanvas& canvas, const QStringList& names, int width) {
  QStringList lines;
  QString line;
  for (const QString& n : names) {
    const QString longer = line.isEmpty() ? n : line + QLatin1Char(' ') + n;
    // A line is closed only when it already has a name on it. A single name wider than the column
    // therefore gets a line to itself, and no empty line is put before it.
    if (!line.isEmpty() && canvas.TextWidth(longer) > width) {
      lines << line;
      line = n;
    } else {
      line = longer;
    }
  }
  // An empty name list still yields one empty line. AddGroupRows makes a row per line, so without
  // it the group would vanish from the table.
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

// Groups in the order first met, each key with its names.
struct TNamedGroups {
  // QHash has no dependable order, so the order of the rows is kept here and the hashes are only
  // used for lookup.
  QStringList keys;
  QHash<QString, QStringList> names;
  // Set by the first Add of a key and not changed by later ones, so a key must contain whatever
  // makes two rows' cells differ.
  QHash<QString, QStringList> cells;
  // Each name once per group, found without walking the group's list.
  QSet<QString> seen;
  void Add(const QString& key, const QStringList& rowCells, const QString& name) {
    // The name appended at the end of Add creates the entry tested here, so a key is entered once
    // only.
    if (!names.contains(key)) {
      keys << key;
      cells.insert(key, rowCells);
    }
    // The separator keeps key and name apart: without it key "A" with name "BC" would look the
    // same as key "AB" with name "C". Callers join the parts of their keys with a different
    // character, 0x1F.
    if (seen.contains(key + QChar(0x1E) + name)) return;
    seen.insert(key + QChar(0x1E) + name);
    names[key] << name;
  }
};

// Rows of the groups, the name list wrapped into further rows under the
// same group (its other cells blank there).
void AddGroupRows(TFrameSummaryTable& t, const TNamedGroups& g, TVeskCanvas& canvas, int listWidth) {
  // Becomes one row per wrapped line: a group whose names fill three lines gives three rows, and
  // only the first shows the group's other cells.
  for (const QString& key : g.keys) {
    const QStringList cells = g.cells.value(key);
    const QStringList lines = WrapNames(canvas, g.names.value(key), listWidth);
    for (int k = 0; k < lines.size(); ++k) {
      TFrameTableRow row;
      for (const QString& c : cells) row.cells << (k == 0 ? c : QString());
      row.cells << lines[k];
      t.rows.push_back(row);
    }
  }
}

// What is left for a name list after the other columns of a table.
int ListWidth(TVeskCanvas& canvas, const TFrameSummaryTable& t, int available) {
  // Adds up the widest caption or cell of each column but the last, so the rows already in the
  // table must show what those columns will hold. The table needs at least one column, because the
  // last one is read without a check.
  int used = 0;
  const int gap = std::max(1, canvas.TextWidth(QStringLiteral("W")) / 2);
  for (size_t i = 0; i + 1 < t.columns.size(); ++i) {
    int w = std::max(canvas.TextWidth(t.columns[i].caption1), canvas.TextWidth(t.columns[i].caption2));
    for (const TFrameTableRow& r : t.rows) w = std::max(w, canvas.TextWidth(r.cells.value(int(i))));
    used += w + gap;
  }
  const TFrameTableColumn& last = t.columns.back();
  const int caption = std::max(canvas.TextWidth(last.caption1), canvas.TextWidth(last.caption2));
  // Two further gaps are held back. With 400 available, 250 used and a gap of 5, the list gets
  // 140; with 390 used nothing would be left, and the width of the column's own caption is taken
  // instead.
  return std::max(caption, available - used - 2 * gap);
}

// The groups' rows, the name list (last column) wrapped into what the other
// columns leave of the available width.
void FillGroupRows(TFrameSummaryTable& t, const TNamedGroups& g, TVeskCanvas& canvas, int available) {
  // These rows are provisional, one per group with an empty name cell. They are there only so that
  // ListWidth can measure the other columns, whose widths decide where the names wrap.
  for (const QString& key : g.keys) t.rows.push_back({g.cells.value(key) << QString()});
  const int listWidth = ListWidth(canvas, t, available);
  // The provisional rows must go before the wrapped ones are added, or each group would appear
  // twice.
  t.rows.clear();
  AddGroupRows(t, g, canvas, listWidth);
}

// The closing -1 is the heading group: a column made here stands under no group heading. Columns
// that belong to a load case are built directly, with a group number.
TFrameTableColumn Col(const char* c1, const char* c2 = "", TFrameCell kind = TFrameCell::Text, int start = -1) {
  return TFrameTableColumn{QString::fromLatin1(c1), QString::fromLatin1(c2), kind, start, -1};
}

// A factor that is not finite or lies below 1 counts as 1, so callers can multiply by the result
// unchecked and creep never makes a deflection smaller.
double Creep(const VeskCompFrameModelClass& f) {
  const double c = f.frameCreepFactor();
  return std::isfinite(c) && c >= 1 ? c : 1.0;
}

}  // namespace

QString FrameMemberLoadType(int code) {
  // The letter the design takes the load as, by the transfer's own table.
  const QString type = FrameMemberLoadLetter(code);
  // No letter means the design has no use for the code, and the table says so instead of leaving
  // the cell blank.
  if (type.isEmpty()) return QStringLiteral("Unknown");
  // A negative code acts in the frame's own axes. Of those only a force
  // along the frame's Y axis (a point load 13, a distributed load 14) is a
  // gravity load; one along X (3, 4) or Z (23, 24) is horizontal, and a
  // moment no load by gravity.
  const bool gravity = code == -13 || code == -14;
  // Code -14 gets its letter with an asterisk, while 14 (the same load not in the frame's axes)
  // and -23 (horizontal) get the bare letter. The note under the applied loads title explains the
  // asterisk to the reader.
  return gravity ? type + QLatin1Char('*') : type;
}

// The numbers returned name fixed groups, but a caller picks a section by its position in the
// list: when only groups 2 and 3 have something to show, section 1 is group 2. The tests must
// agree with those in PrintCompFrameSummary, or a section would be counted and then print no
// table.
std::vector<int> FrameSummaryGroups(const VeskCompFrameModelClass& f) {
  const auto on = [&f](FrameViewFlag v) { return f.viewFlag(v); };
  const bool nonlinear = HasNonlinear(f);
  std::vector<int> groups;
  if (on(fvf_ShowDrawing) || on(fvf_ShowNodeData) || on(fvf_ShowMaterialData) || on(fvf_ShowAppliedLoads) ||
      on(fvf_ShowJointLoads))
    groups.push_back(1);
  // Takes both a quantity and an analysis to show. A choice of nonlinear actions alone does not
  // count when the model has no nonlinear result case.
  if ((on(fvf_ShowAxialAtNode) || on(fvf_ShowShearAtNode) || on(fvf_ShowMomentAtNode)) &&
      (on(fvf_ShowNodeActionsL) || (on(fvf_ShowNodeActionsNL) && nonlinear)))
    groups.push_back(2);
  // Combination tables have a column only for combinations that are set, so their flags count for
  // nothing when none is.
  const bool anySet = f.anyLCIsSet();
  if ((on(fvf_ShowNodeResultsX) || on(fvf_ShowNodeResultsY) || on(fvf_ShowNodeResultsZ)) &&
      (on(fvf_ShowNodeDeflectionL) || (on(fvf_ShowNodeDeflectionNL) && nonlinear) || on(fvf_ShowNodeReactionL) ||
       (on(fvf_ShowNodeReactionNL) && nonlinear) || (on(fvf_ShowNodeLCDeflections) && anySet) ||
       (on(fvf_ShowNodeLCReactions) && anySet)))
    groups.push_back(3);
  return groups;
}

TFrameSummaryTable FrameSizesTable(const VeskCompFrameModelClass& f, TVeskCanvas& canvas, int available) {
  TFrameSummaryTable t;
  t.title = QStringLiteral("Member Sizes");
  t.columns = {Col("SIZE"), Col("ORIENTATION"), Col("ASSIGNED TO MEMBERS")};
  // One row per size and orientation: spans of one size turned another way
  // are another row, not listed under the first span's orientation.
  TNamedGroups g;
  // Counts the spans that have a size, including those the designed-members-only choice leaves
  // out; spans without a size are not counted.
  int held = 0;
  for (int i = 1; i <= f.numberOfMemberSpans(); ++i) {
    const VeskCompFrameMemberSpanClass* s = f.GetMemberSpan(i);
    if (s->sectionSize().trimmed().isEmpty()) continue;
    ++held;
    if (!Listed(f, s)) continue;
    const QString orientation = FormatFloatDecimals(0, 0, s->sectionRotation(), 2) + QStringLiteral("^0^");
    // The orientation goes into the key as formatted, so spans whose rotations print alike share a
    // row.
    g.Add(s->sectionSize() + QChar(0x1F) + orientation, {s->sectionSize(), orientation}, s->name());
  }
  t.emptyText = EmptyText(f, "No sizes found on file", held, "sized members on file is designed");
  FillGroupRows(t, g, canvas, available);
  return t;
}

TFrameSummaryTable FrameAppliedLoadsTable(const VeskCompFrameModelClass& f, const VeskSystemDataClass& settings,
                                          TVeskCanvas& canvas, int available) {
  TFrameSummaryTable t;
  t.title = QStringLiteral("Applied Loads");
  t.subtitle = QStringLiteral(
      "NOTE: Load Types with an * are gravity loads. All other loads are assumed to act perpendicular to the members.");
  t.reserveLines = 4;
  // Each value carries its unit: a point load is in kN, a moment in kNm.
  t.columns = {Col("LOAD", "CASE"),
               Col("", "TYPE"),
               Col("START", "MAG.", TFrameCell::Number, 3),
               Col("END", "MAG.", TFrameCell::Number, 3),
               Col("LH DIST.", "  (mm)", TFrameCell::Number, 2),
               Col("RH DIST.", "  (mm)", TFrameCell::Number, 2),
               Col("APPLY TO", "MEMBER")};
  // The letter decides both rounding rule and unit: U is a load per length, M a moment, and
  // whatever else comes is treated as a force in kN.
  const auto magnitude = [&settings](const QString& letter, double v) {
    if (letter == QLatin1String("U")) return Rounded(settings.pressureRound(), v) + QStringLiteral(" kN/m");
    if (letter == QLatin1String("M")) return Rounded(settings.momentRound(), v) + QStringLiteral(" kNm");
    return Rounded(settings.forceRound(), v) + QStringLiteral(" kN");
  };
  TNamedGroups g;
  int held = 0;
  // Load cases are the outer loop and groups keep the order first met, so the rows come out sorted
  // by load case in the order of combination 1. A span load whose name is not in that combination
  // is neither listed nor counted as held.
  const VeskCompFrameLoadCombinationClass* first = f.GetLoadCombination(1);
  for (int j = 1; first && j <= first->numberOfFrameLoads(); ++j) {
    const VeskCompFrameLoadClass* load = first->GetFrameLoad(j);
    if (load->loadType() != flt_Load) continue;
    for (int i = 1; i <= f.numberOfMemberSpans(); ++i) {
      const VeskCompFrameMemberSpanClass* s = f.GetMemberSpan(i);
      for (int k = 1; k <= s->numberOfFrameLoads(); ++k) {
        const VeskCompFrameMemberSpanLoadClass* r = s->GetFrameLoad(k);
        if (r->loadType() != flt_Load || r->name() != load->name()) continue;
        ++held;
        if (!Listed(f, s) || !Listed(f, load)) continue;
        // As the design takes it (items: line, member, code, distances
        // from the left and from the right end in m, start and end values).
        QStringList cells;
        // The end value and the distance from the right end are optional; a load without them
        // leaves those cells blank, which reads differently from a printed zero.
        if (const std::optional<FrameMemberLoadTaken> taken = FrameMemberLoadAsTaken(r->loadString())) {
          cells = {load->name(), FrameMemberLoadType(taken->code), magnitude(taken->letter, taken->startValue),
                   taken->endValue ? magnitude(taken->letter, *taken->endValue) : QString(),
                   Rounded(settings.distanceRound(), taken->startMm),
                   taken->endFromRightMm ? Rounded(settings.distanceRound(), *taken->endFromRightMm) : QString()};
        } else {
          // A kind the design passes over: the file's items as they stand.
          const QStringList it = Items(r->loadString());
          // The string has its distances (items 4 and 5) before its values (6 and 7), while the
          // table shows the values first, hence the changed order. Items missing from a short
          // string become blank cells.
          cells = {load->name(), QStringLiteral("Unknown"), Item(it, 6), Item(it, 7), Item(it, 4), Item(it, 5)};
        }
        // The key uses part of the load string, not the formatted cells, so two loads that differ
        // there keep separate rows even when rounding makes them look equal.
        g.Add(load->name() + QChar(0x1F) + FrameLoadStringPart(r->loadString(), flt_Load), cells, s->name());
      }
    }
  }
  t.emptyText = EmptyText(f, "No applied loads were found on file", held,
                          "member loads on file is of an applied load case on a designed member");
  FillGroupRows(t, g, canvas, available);
  return t;
}

TFrameSummaryTable FrameJointLoadsTable(const VeskCompFrameModelClass& f, const VeskSystemDataClass& settings,
                                        TVeskCanvas& canvas, int available) {
  TFrameSummaryTable t;
  t.title = QStringLiteral("Joint Loads");
  t.columns = {Col("LOAD CASE"), Col("TYPE", "", TFrameCell::Symbol), Col("  MAG.  ", "", TFrameCell::Text, 3),
               Col("JOINT", "", TFrameCell::Text, 3)};
  // Items 3 to 8 flag the components Fx, Fy, Fz, Mx, My, Mz; items 9 to 14
  // hold their values. Each flagged force in X or Y and each moment is a row
  // of its own, so a joint load with two components loses neither.
  struct Component {
    int flag;
    const char* positive;
    const char* negative;
    bool moment;
  };
  // The number is the item holding the component's flag, and its value sits six items further on:
  // Fx is flagged by item 3 with its value in item 9, Mz by item 8 with its value in item 14. Fz
  // has no entry, so a load flagged for Fz alone ends up in the "Unknown" row below.
  static const Component components[] = {{3, "ArrowLeft", "ArrowRight", false},
                                         {4, "ArrowDown", "ArrowUp", false},
                                         {6, "MomentLeft", "MomentRight", true},
                                         {7, "MomentLeft", "MomentRight", true},
                                         {8, "MomentLeft", "MomentRight", true}};
  TNamedGroups g;
  int held = 0;
  const VeskCompFrameLoadCombinationClass* first = f.GetLoadCombination(1);
  for (int j = 1; first && j <= first->numberOfFrameLoads(); ++j) {
    const VeskCompFrameLoadClass* load = first->GetFrameLoad(j);
    if (load->loadType() != flt_Load) continue;
    for (int i = 1; i <= f.numberOfNodes(); ++i) {
      const VeskCompFrameNodeClass* n = f.GetNode(i);
      for (int k = 1; k <= n->numberOfFrameLoads(); ++k) {
        const VeskCompFrameMemberSpanLoadClass* r = n->GetFrameLoad(k);
        if (r->loadType() != flt_JointLoad || r->name() != load->name()) continue;
        ++held;
        if (!Listed(f, n) || !Listed(f, load)) continue;
        const QStringList it = Items(r->loadString());
        bool any = false;
        for (const Component& c : components) {
          if (Item(it, c.flag) != QLatin1String("1")) continue;
          any = true;
          const double v = Real(Item(it, c.flag + 6)).value_or(0.0);
          // The sign is dropped because the symbol already shows it: a flagged moment of -2.5
          // prints as MomentRight with the magnitude of 2.5.
          const QString magnitude = c.moment ? Rounded(settings.momentRound(), std::fabs(v)) + QStringLiteral(" kNm")
                                             : Rounded(settings.forceRound(), std::fabs(v)) + QStringLiteral(" kN");
          const QString symbol = QString::fromLatin1(v >= 0 ? c.positive : c.negative);
          // Symbol and rounded magnitude are both in the key. Nodes with equal loads share a row,
          // while equal magnitudes in opposite directions stay apart.
          g.Add(load->name() + QChar(0x1F) + symbol + QChar(0x1F) + magnitude, {load->name(), symbol, magnitude},
                n->name());
        }
        // A joint load with no flagged component from the table above still gets a row, so it does
        // not drop out of the report unnoticed.
        if (!any)
          g.Add(load->name() + QChar(0x1F) + FrameLoadStringPart(r->loadString(), flt_JointLoad),
                {load->name(), QStringLiteral("Unknown"), QString()}, n->name());
      }
    }
  }
  t.emptyText = EmptyText(f, "No applied loads were found on file", held,
                          "joint loads on file is of an applied load case at a designed member");
  FillGroupRows(t, g, canvas, available);
  return t;
}

TFrameSummaryTable FrameActionsTable(const VeskCompFrameModelClass& f, const VeskSystemDataClass& settings,
                                     bool nonlinear) {
  TFrameSummaryTable t;
  t.title = nonlinear ? QStringLiteral("Member Nonlinear actions at nodes - ") + FirstNonlinearComment(f)
                      : QStringLiteral("Member Linear actions at nodes");
  t.reserveLines = 4;
  t.note = QStringLiteral("Axial and Shear values are in kN, Moment is in kNm");
  t.columns = {Col("NODE", ""), Col("MEMBER", ""), Col("MEMBER", "ANGLE", TFrameCell::Number)};
  struct Action {
    FrameViewFlag flag;
    FrameActionTypeSet fat;
    const char* caption;
    bool moment;
  };
  static const Action actions[] = {{fvf_ShowAxialAtNode, fat_Px, "AXIAL", false},
                                   {fvf_ShowShearAtNode, fat_Vy, "SHEAR", false},
                                   {fvf_ShowMomentAtNode, fat_Mz, "MOMENT", true}};
  // Linear tables take the load cases and nonlinear ones the result cases. This one list drives
  // the headings here and the cells below.
  const auto loads = FirstLoads(f, nonlinear ? flt_Result : flt_Load);
  // Exactly one heading is added per load, before its columns, so the group number stored in a
  // column is also the index of its heading. Two load cases with axial and moment shown give three
  // leading columns and four value columns.
  for (size_t g = 0; g < loads.size(); ++g) {
    t.groupHeadings << (nonlinear ? loads[g]->baseName() : loads[g]->name());
    for (const Action& a : actions)
      if (f.viewFlag(a.flag))
        t.columns.push_back(TFrameTableColumn{QString(), QString::fromLatin1(a.caption), TFrameCell::Number, -1, int(g)});
  }
  // The spans at each node in span order, gathered once.
  QHash<const VeskNodeClass*, std::vector<const VeskCompFrameMemberSpanClass*>> atNode;
  // Gathering the spans beforehand saves a walk over the whole span list for each node. Spans that
  // are not listed are dropped here, so the row loop need not ask again.
  for (int k = 1; k <= f.numberOfMemberSpans(); ++k) {
    const VeskCompFrameMemberSpanClass* s = f.GetMemberSpan(k);
    if (!Listed(f, s)) continue;
    if (s->INode()) atNode[s->INode()].push_back(s);
    // A span with the same node at both ends is entered once, or its row would be printed twice.
    if (s->JNode() && s->JNode() != s->INode()) atNode[s->JNode()].push_back(s);
  }
  for (int i = 1; i <= f.numberOfNodes(); ++i) {
    const VeskCompFrameNodeClass* n = f.GetNode(i);
    if (!Listed(f, n)) continue;
    bool firstOfNode = true;
    // A node at which no listed span ends gets no row at all.
    for (const VeskCompFrameMemberSpanClass* s : atNode.value(n)) {
      // Tells which end of the span the actions are read at; the same span shows up again with the
      // other end under its other node.
      const bool fromStart = s->INode() == n;
      TFrameTableRow row;
      row.cells << (firstOfNode ? n->name() : QString()) << s->name()
                << FormatFloatDecimals(2, 0, s->CalculatePitch(), 0);
      firstOfNode = false;
      for (const VeskCompFrameLoadClass* load : loads) {
        const VeskCompFrameMemberSpanLoadClass* r = ResultRecord(f, *s, load, flt_Action);
        // Must follow the same order and the same flag test as the loop that made the columns, or
        // values slide under the wrong captions.
        for (const Action& a : actions) {
          if (!f.viewFlag(a.flag)) continue;
          const auto v = Real(VeskCompFrameModelClass::GetMultiFrameActions(a.fat, fromStart, false, r, QString(), 1));
          // Anything that does not read as a finite number becomes "-", so a missing result can't
          // be taken for a zero action.
          row.cells << (v ? Rounded(a.moment ? settings.momentRound() : settings.forceRound(), *v) : QStringLiteral("-"));
        }
      }
      t.rows.push_back(row);
    }
  }
  t.emptyText = EmptyText(f, "No nodes found on file", f.numberOfNodes(), "nodes on file is at a designed member");
  return t;
}

TFrameSummaryTable FrameResultTable(VeskCompFrameModelClass& f, const VeskSystemDataClass& settings, int kind) {
  // Kinds 0 to 3 are linear and nonlinear deflections, then linear and nonlinear reactions; 4 and
  // 5 are the combinations' deflections and reactions. The kind also indexes the titles unchecked,
  // so it must lie between 0 and 5.
  const bool deflection = kind == 0 || kind == 1 || kind == 4;
  const bool nonlinear = kind == 1 || kind == 3;
  const bool combinations = kind >= 4;
  const QString type = f.modelTypeName();
  TFrameSummaryTable t;
  static const char* const titles[] = {"Linear Node Deflections (as determined by ",
                                       "Nonlinear Node Deflections (as determined by ",
                                       "Linear Reactions (kN)",
                                       "Nonlinear Reactions (kN)",
                                       "Load Combination Deflections (as determined by ",
                                       "Load Combination Reactions (kN)"};
  t.title = QString::fromLatin1(titles[kind]);
  // The deflection titles end in an open "as determined by", which the model type and bracket
  // complete here; the reaction titles are already whole.
  if (deflection) t.title += type + QLatin1Char(')');
  if (nonlinear) t.title += QStringLiteral(" - ") + FirstNonlinearComment(f);
  if (deflection) t.subtitle = QStringLiteral("Deflection shown is displacement of each node in mm");
  t.columns = {Col("NODE"), Col("AXIS")};
  const double creep = Creep(f);
  const VeskCompFrameLoadCombinationClass* first = f.GetLoadCombination(1);
  // The axis number 0, 1 or 2 for X, Y or Z is cast straight to an action type, so that order must
  // hold. No value comes back when the result does not read as a number.
  const auto valueOf = [&](const VeskCompFrameNodeClass* n, const VeskCompFrameLoadClass* l, int axis,
                           double multiplier) -> std::optional<double> {
    const VeskCompFrameMemberSpanLoadClass* r = ResultRecord(f, *n, l, flt_Result);
    return Real(VeskCompFrameModelClass::GetMultiFrameActions(FrameActionTypeSet(axis), deflection, false, r,
                                                              QString(), multiplier));
  };
  // A combination's value: its counted loads, a deflection factored by the
  // creep factor where the load at the same place in combination 1 applies it.
  const auto sumOf = [&](const VeskCompFrameNodeClass* n, const VeskCompFrameLoadCombinationClass* comb, int axis) {
    double s = 0;
    for (int j = 1; j <= comb->numberOfFrameLoads(); ++j) {
      const VeskCompFrameLoadClass* l = comb->GetFrameLoad(j);
      // Besides loads that are not set, this passes over a linear result case already covered by
      // its load case, which would otherwise be added twice.
      if (!l->isSet() || CountedByItsLoadCase(*comb, l)) continue;
      // The creep choice is looked up by position, not by name: the third load of any combination
      // follows the third load of combination 1, so the combinations must list their loads in the
      // same order.
      const VeskCompFrameLoadClass* at = first ? first->GetFrameLoad(j) : nullptr;
      // With a creep factor of 1.5, a load of 2 mm that applies it and one of 1 mm that does not
      // add up to 4 mm. A load without a result adds nothing, so a sum is always a number and
      // never "-".
      if (const auto v = valueOf(n, l, axis, deflection && at && at->apply() ? creep : 1.0)) s += *v;
    }
    return s;
  };
  std::vector<const VeskCompFrameLoadClass*> loads;
  std::vector<int> combs;
  if (combinations) {
    for (int k = 1; k <= f.numberOfLoadCombinations(); ++k)
      if (f.GetLoadCombination(k)->isSet()) combs.push_back(k);
    // The "DL+" in a heading matches the arithmetic below, where combination 1 is added to the
    // others but not to itself.
    for (size_t c = 0; c < combs.size(); ++c) {
      const QString name = f.GetLoadCombination(combs[c])->name();
      t.columns.push_back(TFrameTableColumn{combs[c] == 1 ? name : QStringLiteral("DL+") + name, QString(),
                                            TFrameCell::Number, -1, -2});
    }
  } else {
    loads = FirstLoads(f, nonlinear ? flt_Result : flt_Load);
    for (const VeskCompFrameLoadClass* l : loads)
      t.columns.push_back(
          TFrameTableColumn{nonlinear ? l->baseName() : l->name(), QString(), TFrameCell::Number, -1, -2});
  }
  // Value columns form groups of their own so that they split into parts.
  int g = 0;
  for (TFrameTableColumn& c : t.columns)
    if (c.group == -2) {
      // Only value columns carry the -2 placeholder; NODE and AXIS keep -1 and stay outside the
      // groups. Three load cases become groups 0, 1 and 2, each with an empty heading so that
      // numbers and headings stay in step.
      c.group = g++;
      t.groupHeadings << QString();
    }
  const bool mark = f.viewFlag(fvf_MarkMinMaxresults);
  // Has to run before the rows are built, because they ask nodeMax and nodeMin. It is repeated for
  // each table, as the extremes depend on the quantity and on the analysis.
  if (mark) f.FindReportMaximumMinimum(deflection, !nonlinear, combinations);
  const VeskCompSystemDataClass* comp = settings.compSystemData();
  // Colour is used on screen and on a colour print. In a black and white print the extreme rows
  // are still marked, only not coloured.
  const bool colour = !settings.systemData.PrintToPrinter || settings.systemData.PrintColor;
  const FrameViewFlag axes[] = {fvf_ShowNodeResultsX, fvf_ShowNodeResultsY, fvf_ShowNodeResultsZ};
  static const char* const axisNames[] = {"X", "Y", "Z"};
  int axesShown = 0;
  for (FrameViewFlag a : axes) axesShown += f.viewFlag(a) ? 1 : 0;
  t.reserveLines = 2 + axesShown;
  for (int i = 1; i <= f.numberOfNodes(); ++i) {
    const VeskCompFrameNodeClass* n = f.GetNode(i);
    if (!Listed(f, n)) continue;
    bool firstOfNode = true;
    // One index serves the view flag, the axis name, the action type and the extremes, so all of
    // them must keep the order X, Y, Z.
    for (int a = 0; a < 3; ++a) {
      if (!f.viewFlag(axes[a])) continue;
      TFrameTableRow row;
      row.cells << (firstOfNode ? n->name() : QString()) << QString::fromLatin1(axisNames[a]);
      firstOfNode = false;
      const VeskRoundingClass* rule = deflection ? settings.distanceRound() : settings.forceRound();
      if (combinations) {
        for (int k : combs) {
          double v = sumOf(n, f.GetLoadCombination(k), a);
          // If combination 1 gives 3 mm and combination 2 gives 2 mm on its own, the column of
          // combination 2 shows 5 mm while that of combination 1 stays at 3 mm.
          if (k != 1 && first) v += sumOf(n, first, a);
          row.cells << Rounded(rule, v);
        }
      } else {
        for (const VeskCompFrameLoadClass* l : loads) {
          // These loads come from combination 1 itself, so the creep choice can be read from the
          // load directly, without the lookup by position that sumOf needs.
          const auto v = valueOf(n, l, a, deflection && l->apply() ? creep : 1.0);
          row.cells << (v ? Rounded(rule, *v) : QStringLiteral("-"));
        }
      }
      // Either extreme marks the row, and only the row of the axis on which the node holds it.
      if (mark && (f.nodeMax(a) == n || f.nodeMin(a) == n)) {
        row.marked = true;
        row.coloured = colour && comp;
        if (comp) row.colour = deflection ? comp->compData.FrameDisplaceLimitsColor : comp->compData.FrameReactionLimitsColor;
      }
      t.rows.push_back(row);
    }
  }
  // Which loads the creep factor was applied to.
  if (deflection && std::fabs(creep - 1.0) > 1e-9) {
    QStringList applying;
    if (combinations) {
      // Combination columns take their creep choice from combination 1, so the names come from
      // there too. Load cases and result cases are named only if the model uses that sort of load.
      for (int j = 1; first && j <= first->numberOfFrameLoads(); ++j) {
        const VeskCompFrameLoadClass* l = first->GetFrameLoad(j);
        if (!l->apply()) continue;
        if (l->loadType() == flt_Load && f.useMemberLoads()) applying << l->name();
        if (l->loadType() == flt_Result && f.useAdditionalLoads()) applying << l->baseName();
      }
    } else {
      for (const VeskCompFrameLoadClass* l : loads)
        if (l->apply()) applying << (nonlinear ? l->baseName() : l->name());
    }
    // A factor that no load applies has changed nothing, and the note is left out.
    if (!applying.isEmpty())
      t.note = QStringLiteral("NOTE: Node Deflections for ") + applying.join(QStringLiteral(", ")) +
               QStringLiteral(" have been multiplied by a creep factor of ") + FormatFloatDecimals(2, 0, creep, 0);
  }
  t.emptyText = EmptyText(f, "No nodes found on file", f.numberOfNodes(), "nodes on file is at a designed member");
  return t;
}

namespace {

void NodeTable(TFrameSummaryPage& page, const VeskCompFrameModelClass& f) {
  TFrameSummaryTable t;
  t.title = QStringLiteral("Node Co-Ordinates");
  t.singleBlockRows = 9;
  t.columns = {Col("NODE"), Col("X (mm)", "", TFrameCell::Number), Col("Y (mm)", "", TFrameCell::Number),
               Col("Z (mm)", "", TFrameCell::Number)};
  for (int i = 1; i <= f.numberOfNodes(); ++i) {
    const VeskCompFrameNodeClass* n = f.GetNode(i);
    // Nodes left out here still count in the number given to EmptyText below, which is what lets
    // it report the choice as the cause.
    if (!Listed(f, n)) continue;
    const TPoint3D p = n->point();
    t.rows.push_back({{n->name(), FormatFloatDecimals(0, 0, p.X, 2), FormatFloatDecimals(0, 0, p.Y, 2),
                       FormatFloatDecimals(0, 0, p.Z, 2)}});
  }
  t.emptyText = EmptyText(f, "No nodes found on file", f.numberOfNodes(), "nodes on file is at a designed member");
  PrintFrameSummaryTable(page, t);
}

// Only a readable regular file, decoded within the allocation limit.
void Picture(TFrameSummaryPage& page, const VeskCompFrameModelClass& f, int pageWidth) {
  const QImage image = ReadPictureImage(QFileInfo(f.imageFile()).absoluteFilePath(), kPictureAllocationLimitMB);
  // A picture that could not be read is left out without a message. The width test also protects
  // the division below.
  if (image.isNull() || image.width() <= 0) return;
  const int w = pageWidth / 3;
  // Keeps the picture's proportions: on a page 900 wide, an image of 600 by 400 is drawn 300 by
  // 200.
  const int h = int(std::lround(double(w) * image.height() / image.width()));
  // A very wide, flat image can round to a height of 0, and then there is nothing to draw.
  if (w <= 0 || h <= 0) return;
  // Turns the page only if something already stands on it. A picture taller than a whole page
  // would not fit on the next one either and would just leave an empty page behind.
  if (page.paged && page.top + h > page.area.Bottom - 2 && !page.atPageTop) page.TurnPage();
  if (QPainter* p = page.canvas->painter()) p->drawImage(QRect(page.left, page.top, w, h), image);
  // The space is taken up even when the canvas has no painter, so whatever follows lands at the
  // same place either way.
  page.Reach(page.left + w);
  page.top += h;
  page.atPageTop = false;
}

}  // namespace

void PrintCompFrameSummary(const TFrameSummaryCall& call, TVeskRect& rect) {
  // The caller's rectangle is both input and output, so its first state is kept for the
  // calculations at the end.
  const TVeskRect given = rect;
  // Without a frame, canvas or settings the result is an empty rectangle at the given corner,
  // which tells the caller that nothing was drawn.
  if (!call.frame || !call.canvas || !call.settings) {
    rect.Right = given.Left;
    rect.Bottom = given.Top;
    return;
  }
  VeskCompFrameModelClass& f = *call.frame;
  const VeskSystemDataClass& settings = *call.settings;
  TVeskCanvas& canvas = *call.canvas;
  TVeskCanvas& measure = call.measureCanvas ? *call.measureCanvas : canvas;
  // The canvas belongs to the caller, so its font, pen, brush and font colour are put back at the
  // end; a new early return after this point would have to do the same.
  const QFont savedFont = canvas.font();
  const TVeskPen savedPen = canvas.pen();
  const TVeskBrush savedBrush = canvas.brush();
  const TColor savedColour = canvas.fontColor();

  const bool printing = settings.systemData.PrintToPrinter;
  QFont font = canvas.font();
  if (const VeskFontClass* sf = settings.systemFont()) sf->PasteDataTo(font);
  canvas.setFont(font);
  // Both canvases need the same font: names are wrapped by widths from the measuring canvas and
  // then drawn on the other.
  measure.setFont(font);
  if (printing && !settings.systemData.PrintColor) canvas.setFontColor(clBlack);
  TVeskPen pen = canvas.pen();
  pen.Color = clBlack;
  canvas.setPen(pen);
  canvas.setBrush(TVeskBrush{clWhite, bsClear});

  TFrameSummaryPage page;
  page.canvas = &canvas;
  page.measure = &measure;
  // Pages are turned only when printing with a border callback to give the area. Otherwise
  // everything runs down one open area and may end below the given bottom.
  page.paged = printing && bool(call.drawBorder);
  // A QFont sized in pixels reports a point size of -1, hence the lower limit.
  page.baseSize = std::max(1, font.pointSize());
  const int halfW = std::max(1, page.WWidth() / 2);
  // Used for the first page and each later one, so that every page has the same margin of half a W
  // inside its border.
  const auto framedArea = [&call, &canvas, &measure, halfW] {
    CopyCanvasSettings(canvas, measure);
    TVeskRect a = call.drawBorder();
    a.Left += halfW;
    a.Right -= halfW;
    return a;
  };
  if (page.paged) {
    page.area = framedArea();
    page.left = page.area.Left;
    // The border decides where the first page begins, unless the caller asked to start lower down.
    page.top = std::max(page.area.Top, given.Top);
    // The new page must be started before its border is drawn, or the border would land on the
    // page just finished. The callback holds references to this function's arguments, which
    // outlive the page object.
    page.newPage = [&call, framedArea] {
      if (call.startNextPage) call.startNextPage();
      return framedArea();
    };
  } else {
    page.area = given;
    page.left = given.Left + halfW;
    page.top = given.Top;
  }
  page.right = page.left;

  // Done before any table is built, since the tables read the spans.
  f.UpdateMemberSpansProperties();

  // Title block.
  page.Line(QStringLiteral("FRAME SUMMARY : ") + f.name(), true, page.baseSize + (printing ? 2 : 4));
  page.Line(QStringLiteral("for ") + f.modelTypeName() + QStringLiteral(" file :") + QLatin1Char(' ') + f.sourceFile(),
            false, page.baseSize + (printing ? 0 : 2));
  if (!f.frameDescription().isEmpty()) page.Line(f.frameDescription(), false, page.baseSize);
  page.EmptyLine();

  // A negative section draws every counting group. A section from 1 on picks by position: with
  // groups 1 and 3 counting, section 2 is group 3. A section outside the list leaves only the
  // title block.
  const std::vector<int> counting = FrameSummaryGroups(f);
  std::vector<int> groups;
  if (call.sectionGroup < 0) groups = counting;
  else if (call.sectionGroup >= 1 && call.sectionGroup <= int(counting.size()))
    groups = {counting[size_t(call.sectionGroup - 1)]};
  const auto on = [&f](FrameViewFlag v) { return f.viewFlag(v); };
  const bool nonlinear = HasNonlinear(f);
  // Taken from the first page's area and used for the name lists of the whole summary, although
  // later tables may land on other pages.
  const int available = page.area.Right - page.left;
  for (int g : groups) {
    if (g == 1) {
      if (on(fvf_ShowDrawing)) Picture(page, f, given.Right);
      if (on(fvf_ShowNodeData)) NodeTable(page, f);
      if (on(fvf_ShowMaterialData)) PrintFrameSummaryTable(page, FrameSizesTable(f, measure, available));
      if (on(fvf_ShowAppliedLoads)) PrintFrameSummaryTable(page, FrameAppliedLoadsTable(f, settings, measure, available));
      if (on(fvf_ShowJointLoads)) PrintFrameSummaryTable(page, FrameJointLoadsTable(f, settings, measure, available));
    } else if (g == 2) {
      if (on(fvf_ShowNodeActionsL)) PrintFrameSummaryTable(page, FrameActionsTable(f, settings, false));
      if (on(fvf_ShowNodeActionsNL) && nonlinear) PrintFrameSummaryTable(page, FrameActionsTable(f, settings, true));
    } else if (g == 3) {
      const bool anySet = f.anyLCIsSet();
      // The order is that of the kinds in FrameResultTable, since the index is passed on as the
      // kind. Changing one means changing the other.
      const bool shown[] = {on(fvf_ShowNodeDeflectionL),   on(fvf_ShowNodeDeflectionNL) && nonlinear,
                            on(fvf_ShowNodeReactionL),     on(fvf_ShowNodeReactionNL) && nonlinear,
                            on(fvf_ShowNodeLCDeflections) && anySet, on(fvf_ShowNodeLCReactions) && anySet};
      for (int kind = 0; kind < 6; ++kind)
        if (shown[kind]) PrintFrameSummaryTable(page, FrameResultTable(f, settings, kind));
    }
  }

  canvas.setFont(savedFont);
  canvas.setPen(savedPen);
  canvas.setBrush(savedBrush);
  canvas.setFontColor(savedColour);
  rect.Left = given.Left;
  rect.Top = given.Top;
  // The extent never gets narrower than what was given, but grows if a table reached further
  // right. In a paged run the bottom is the position on the last page.
  rect.Right = std::max(given.Right, page.right);
  rect.Bottom = page.top;
}

namespace {

VeskCompModelClass* FrameSummaryCompModel(const TReportRun& run) {
  // Gives nullptr both when the run has no model and when the model is of another class; the two
  // report loops below test for that before using it.
  return run.model ? dynamic_cast<VeskCompModelClass*>(run.model->compModel()) : nullptr;
}

}  // namespace

// The two callbacks keep a reference to the run, so the run must live at least as long as the call
// returned here.
TFrameSummaryCall FrameSummaryCallOf(TReportRun& run, VeskCompFrameModelClass* frame) {
  TFrameSummaryCall call;
  call.printer = run.printer;
  call.canvas = run.canvas;
  call.measureCanvas = run.measureCanvas;
  call.settings = run.settings;
  call.job = run.job;
  call.model = run.model;
  call.frame = frame;
  call.drawBorder = [&run] {
    TVeskRect area;
    DrawReportPageBorder(run, area);
    return area;
  };
  call.startNextPage = [&run] { StartNextReportPage(run); };
  return call;
}

// Prints each frame of the model, whether or not it is chosen for printing with the others;
// PrintCompFrameSummaries is the one that asks.
void PrintAllCompFrameSummaries(TReportRun& run) {
  VeskCompModelClass* comp = FrameSummaryCompModel(run);
  if (!comp || !run.canvas || !run.settings) return;
  if (run.progress) run.progress->setMaxValue(comp->numberOfFrameModels());
  for (int i = 1; i <= comp->numberOfFrameModels(); ++i) {
    VeskCompFrameModelClass* frame = comp->GetFrameModel(i);
    // Writing the status lets pending messages through.
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Member : ") + frame->name(), 2);
    StartReportPage(run, rt_CompFrameSummary, true);
    TVeskRect rect = run.PageRect();
    // A top of 0 leaves the start of the first page to the border's area, as the lower of the two
    // is taken.
    rect.Left = rect.Top = 0;
    PrintCompFrameSummary(FrameSummaryCallOf(run, frame), rect);
    if (run.progress) run.progress->IncreaseProgress();
  }
}

// Also returns true when there is no suitable model, canvas or settings: having nothing to print
// does not count as a failure.
bool PrintCompFrameSummaries(TReportRun& run) {
  VeskCompModelClass* comp = FrameSummaryCompModel(run);
  if (!comp || !run.canvas || !run.settings) return true;
  for (int i = 1; i <= comp->numberOfFrameModels(); ++i) {
    VeskCompFrameModelClass* frame = comp->GetFrameModel(i);
    // Frames passed over get no forms, no page and no summary entry.
    if (!frame->currPrintToComps()) continue;
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Import model : ") + frame->name(), 2);
    // The frame's own selection of standard forms is printed twice over, once in front of its
    // summary and once behind, told apart by the flag.
    PrintStandardForms(run, rt_CompFrameSummary, true, frame->STDSelection());
    StartReportPage(run, rt_CompFrameSummary, true);
    // The entry is made before drawing and its page count updated afterwards, because how many
    // pages the frame takes is only known once its tables are laid out. A run without a summary
    // list goes on without an entry.
    VeskReportSummaryItemClass* entry =
        run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, frame->name(), frame->frameDescription())
                    : nullptr;
    TVeskRect rect = run.PageRect();
    rect.Left = rect.Top = 0;
    PrintCompFrameSummary(FrameSummaryCallOf(run, frame), rect);
    if (entry) entry->UpdatePageCount(run.settings);
    PrintStandardForms(run, rt_CompFrameSummary, false, frame->STDSelection());
  }
  return true;
}

void RegisterCompFrameSummaryDrawer(TReportDispatchTable& table) {
  // The drawer uses neither the selected item nor the result: one call prints each chosen frame of
  // the run.
  table.SetDrawer(rt_CompFrameSummary, [](TReportRun& run, VeskReportSelectItemClass&) { PrintCompFrameSummaries(run); });
}
