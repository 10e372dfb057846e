/*
 * Turns a member's calculated results into the texts of a results grid, and supplies the texts and
 * drawing style for marks. GatherCompResults reads the model into a plain CompResultsInput, and
 * BuildCompResultsGrid makes rows of strings from that alone, so the layout can be worked out
 * without a model. Both rely on the same order: values, forces and moments are indexed by applied
 * combination, and supports by reaction. The remaining functions stand apart from this path and
 * read a grid, a mark or a model directly.
 */
#include "VeskCompExcelResultsRules.h"

#include <cmath>

#include "CalcReaction.h"
#include "ReportTextPrimitives.h"
#include "AxisCombinationActions.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskColor.h"
#include "VeskCompFrameModel.h"
#include "VeskCompSupport.h"
#include "VeskMarkStateHint.h"
#include "VeskMemberSchedule.h"
#include "VeskSystemData.h"

namespace {

// The order matches the output numbers 1 to 4 read in GatherCompResults; the first two are forces
// and the last two moments, which BuildCompResultsGrid uses to choose the rounding.
const char* const kCompResultsActionCaptions[4] = {"Axial(kN)(-ve = comp)", "Shear (kN)", "Neg Moment(kN.m)", "Pos Moment(kN.m)"};
constexpr int kCompResultsActionRows = 4;
// The headings row, the four action rows and the empty row before the supports.
constexpr int kCompResultsRowsBeforeSupports = 1 + kCompResultsActionRows + 1;

// A value that is infinite or not a number gives an empty cell instead of a text such as "nan".
QString CompResultsRounded(const VeskSystemDataClass* settings, VeskRoundingRule rule, double value) {
  if (!std::isfinite(value)) return QString();
  return settings ? RoundedText(*settings, rule, value) : DecimalsText(2, value);
}

}  // namespace

// Without calculation data or load cases the result holds only the axis and the column flag, from
// which the grid builder makes headings and captions with empty cells. An axis other than
// lat_YAxis reads the X data.
CompResultsInput GatherCompResults(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  CompResultsInput in;
  in.axis = axis;
  in.isColumn = member.isColumn();
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!data || !cases) return in;
  QList<int> applied;
  for (int k = 1; k <= cases->numberOfLoadCombinations(); ++k) {
    const VeskCompLoadCombinationDataClass* lc = cases->GetLoadCombination(k);
    if (!lc || !lc->appliedAxis()) continue;
    // Keeps the model's own numbers of the combinations shown. If 2 of 4 is not applied, this
    // holds 1, 3, 4, and index 1 of each force list belongs to combination 3.
    applied << k;
    CompResultsInput::Combination c;
    c.heading = member.GetCombinedHeading(k, axis);
    for (int a = 0; a < kCompResultsActionRows; ++a) {
      // The model counts outputs from 1, the arrays here from 0.
      c.values[a] = data->GetOutPutValues(k, a + 1);
      c.texts[a] = data->GetOutPutStrings(k, a + 1);
    }
    in.combinations << c;
  }
  const bool x = member.usesXLists(axis);
  for (int j = 1; j <= data->numberOfReactions(); ++j) {
    const CalcReactionClass* r = data->GetReaction(j);
    CompResultsInput::Support s;
    s.applied = r && r->isApplied();
    if (const VeskCompMemberSupportClass* support = member.GetMemberXYSupport(x, j)) s.gridNode = support->gridNode();
    // A reaction that is not applied keeps empty lists.
    if (s.applied)
      for (int k : applied) {
        s.force << GetCombinationLateralReaction(member, axis, k, j, true);
        s.moment << GetCombinationLateralMoment(member, axis, k, j, true);
      }
    // Added even when not applied, because the caption tells the first and last support by their
    // place in this list.
    in.supports << s;
  }
  return in;
}

QString CompResultsAxisLabel(LoadAxisTypeSet axis) {
  return axis == lat_YAxis ? QStringLiteral("Results about the Y-Y Axis") : QStringLiteral("Results about the X-X Axis");
}

// One moment beyond the limit is enough for the row. The sign does not matter, a moment of exactly
// 0.01 does not count, and values that are not finite are passed over.
bool CompResultsHasMomentRow(const CompResultsInput::Support& support) {
  for (double m : support.moment)
    if (std::isfinite(m) && std::fabs(m) > kCompResultsMomentLimit) return true;
  return false;
}

// Takes a 0-based index among all reactions but a 1-based count among those shown. With three
// supports of a beam, the middle one not applied and no grid texts, the last is index 2 and count
// 2: "R2 Force(kN)- Right". A support between the ends gets no end text, and an index out of range
// gives an empty string.
QString CompResultsSupportCaption(const CompResultsInput& input, int support, int shownCount) {
  if (support < 0 || support >= input.supports.size()) return QString();
  QString name = input.supports.at(support).gridNode.trimmed();
  if (name.isEmpty()) name = QStringLiteral("R%1").arg(shownCount);
  // First and last count every reaction, shown or not.
  QString end;
  const int last = int(input.supports.size()) - 1;
  // A single support is first and last at once; the first test wins, so it reads as Top or Left.
  if (support == 0) end = input.isColumn ? QStringLiteral("- Top") : QStringLiteral("- Left");
  else if (support == last) end = input.isColumn ? QStringLiteral("- Bottom") : QStringLiteral("- Right");
  return name + QStringLiteral(" Force(kN)") + end;
}

CompResultsGrid EmptyCompResultsGrid(LoadAxisTypeSet axis) {
  CompResultsInput none;
  none.axis = axis;
  return BuildCompResultsGrid(none, nullptr);
}

// Settings may be null. Supports that are not applied get no row, so a row number in the grid does
// not tell the support's index.
CompResultsGrid BuildCompResultsGrid(const CompResultsInput& input, const VeskSystemDataClass* settings) {
  CompResultsGrid grid;
  grid.axisLabel = CompResultsAxisLabel(input.axis);
  const int combinations = int(input.combinations.size());
  // At least one value column is kept, so the grid of no member is still two columns wide.
  const int columns = std::max(2, 1 + combinations);
  // Each row starts as empty strings at full width, which lets the code below assign by column and
  // keeps all rows equally long.
  auto row = [columns] { return QStringList(QList<QString>(columns)); };

  QStringList headings = row();
  for (int k = 0; k < combinations; ++k) headings[k + 1] = input.combinations.at(k).heading;
  grid.cells << headings;
  for (int a = 0; a < kCompResultsActionRows; ++a) {
    QStringList r = row();
    r[0] = QString::fromLatin1(kCompResultsActionCaptions[a]);
    const VeskRoundingRule rule = a < 2 ? VeskRoundingRule::Force : VeskRoundingRule::Moment;
    for (int k = 0; k < combinations; ++k) {
      const CompResultsInput::Combination& c = input.combinations.at(k);
      // The member's text follows the number directly. If the number is not finite, the text
      // stands alone.
      r[k + 1] = CompResultsRounded(settings, rule, c.values[a]) + c.texts[a];
    }
    grid.cells << r;
  }
  grid.cells << row();
  // 1 + 4 + 1 rows come first, so the first support row is row 6 counted from 0.
  Q_ASSERT(grid.cells.size() == kCompResultsRowsBeforeSupports);

  int shown = 0;
  for (int j = 0; j < input.supports.size(); ++j) {
    const CompResultsInput::Support& s = input.supports.at(j);
    if (!s.applied) continue;
    ++shown;
    QStringList force = row();
    force[0] = CompResultsSupportCaption(input, j, shown);
    // Bounded by the list as well, so a support with fewer values than there are combinations
    // leaves its last cells empty.
    for (int k = 0; k < combinations && k < s.force.size(); ++k)
      force[k + 1] = CompResultsRounded(settings, VeskRoundingRule::Force, s.force.at(k));
    grid.cells << force;
    if (!CompResultsHasMomentRow(s)) continue;
    QStringList moment = row();
    moment[0] = QStringLiteral("   Moment(kN.m)");
    for (int k = 0; k < combinations && k < s.moment.size(); ++k) {
      // Within a moment row each cell is tested again: moments of 12.5 and 0.004 show as -12.5 and
      // an empty cell.
      const double m = s.moment.at(k);
      // Reactions act on the support, the moment row shows it on the member.
      if (std::isfinite(m) && std::fabs(m) > kCompResultsMomentLimit)
        moment[k + 1] = CompResultsRounded(settings, VeskRoundingRule::Moment, -m);
    }
    grid.cells << moment;
  }
  return grid;
}

// Members are numbered from 1, and alternatives are left out of the number shown. No model counts
// as an empty one and gives "0 Marks In Current Job".
QString CompResultsMarkCountText(const VeskCommonBaseModelClass* model) {
  const int members = model ? model->numberOfMembers() : 0;
  int primary = 0;
  for (int i = 1; i <= members; ++i)
    if (const VeskMemberClass* m = model->GetMember(i); m && !m->isAlternative()) ++primary;
  return QString::number(primary) +
         (members == 1 ? QStringLiteral(" Mark In Current Job") : QStringLiteral(" Marks In Current Job"));
}

bool CompResultsShowsAxisChoice(const VeskCompMemberClass& member) {
  return member.hasBothResults() || member.hasBothLoads();
}

// The corners are inclusive and are cut to the grid, so a selection reaching beyond it copies only
// the cells that exist. A bottom above the top gives an empty text.
QString CompResultsCopyText(const CompResultsGrid& grid, int top, int left, int bottom, int right) {
  QStringList lines;
  for (int r = std::max(0, top); r <= bottom && r < grid.cells.size(); ++r) {
    const QStringList& cells = grid.cells.at(r);
    QStringList picked;
    for (int c = std::max(0, left); c <= right && c < cells.size(); ++c) picked << cells.at(c);
    lines << picked.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n'));
}

// A mark without a schedule returns the defaults, where plain is true and no colour is set.
// Otherwise strike-out and underline are set independently, so a mark can have both.
CompResultsMarkLook CompResultsMarkLookOf(const VeskMemberClass& mark, bool selected) {
  CompResultsMarkLook look;
  const VeskMemberScheduleClass* schedule = mark.memberSchedule();
  if (!schedule) return look;
  look.plain = false;
  look.colour = selected ? QColor(Qt::red) : TColorToQColor(schedule->color());
  look.strikeOut = !mark.printToSched();
  look.underline = !mark.printToComps();
  return look;
}

QString CompResultsMarkHint(VeskCompMemberClass& mark, const VeskMemberClass* current, bool ownStatusOnly) {
  const int index = mark.GetStateIndex(current, ownStatusOnly);
  QString state = MarkStateHintText(index, mark.notFullyCheckedText());
  // A frame mark whose source file changed waits on a refresh of its frame
  // model: it is to be calculated again, and the hint says why.
  const VeskMarkStateKind kind = DecodeMarkStateIndex(index).kind;
  // Only these two states are reworded; a frame mark in another state keeps its general text. The
  // cast gives null when the model is absent or of another class, and the general text stays then
  // too.
  if (mark.memberType() == mt_CompFrame && (kind == VeskMarkStateKind::ToCalculate || kind == VeskMarkStateKind::RefreshQuery))
    if (const auto* frame = dynamic_cast<const VeskCompFrameModelClass*>(mark.frameModel())) {
      // A changed file is tested before a missing one, so it wins if both are reported.
      if (frame->sourceFileChanged())
        state = QStringLiteral(", Frame source file changed");
      else if (frame->sourceFileMissing())
        state = QStringLiteral(", Frame source file missing");
      else
        state = QStringLiteral(", Need to calculate");
    }
  // No separator is put before the state: the frame texts above bring their own leading comma.
  QString hint = mark.markName() + QStringLiteral(", ") + mark.description() + state;
  // The same carriage return parts the sizes from the first line and from each other.
  if (mark.numberOfMemberSpans() > 0) hint += QStringLiteral("\r") + mark.GetSizeString(QStringLiteral("\r"));
  return hint;
}
