/*
 * Serves a grid that shows one axis of a mark's loads: it gives cell texts, headings, choices and
 * menu entries, and turns edits back into undoable changes. The mark and its load list are looked
 * up again on each call, and a row that has no load gives empty texts and refused edits. A typical
 * edit finds the load, rejects a value it already has, pushes a command with the undo snapshot,
 * changes the load, brings the X axis' single loads into line and takes the redo snapshot. A
 * reference pick differs: its command stays with the caller and reaches the undo stack only when
 * the pick is finished. The functions at the end edit the mark's UD load lists in the same way.
 */
#include "CompLoadGridRules.h"

#include <QLocale>

#include <cmath>

#include "CompEditCommandTarget.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompEditObjectCommand.h"
#include "VeskCompCombinationMultipliers.h"
#include "VeskClassRegistry.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskColor.h"
#include "VeskCompSystemData.h"
#include "VeskLoadSystemData.h"
#include "VeskInputCheck.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

namespace {


void Tell(const QString& message) { ShowMessageDialog(nullptr, nullptr, message, QString()); }

// Whether a list of that type may multiply a load of that type.
bool ListFitsLoad(const QString& loadType, const QString& listType) {
  // "U" loads take "U" lists only, while point and axial loads take "U" or "P" and moments "U" or
  // "M". "T" and unknown types fit no list here, so LoadListItems offers them just the lists it
  // admits without this test.
  const QString t = loadType.toUpper();
  const QString u = listType.toUpper();
  if (t == u"U") return u == u"U";
  if (t == u"P" || t == u"A") return u == u"U" || u == u"P";
  if (t == u"M") return u == u"U" || u == u"M";
  return false;
}

// The list named NONE, in whatever case, multiplies nothing: the magnitude is then the whole load.
// A null list is not NONE, so callers that go on to use the list must know it exists.
bool IsNone(const VeskCompMemberUDLoadClass* list) {
  return list && list->name().compare(QStringLiteral("NONE"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---- the mark and its rows ----

VeskCompMemberClass* CompLoadGridRules::member() const {
  // Null when the model is not a composite one, or its current member is of another class; the
  // callers test for it before they touch loads.
  VeskCompModelClass* model = comp_edit_command::CompModelOf(p_Model);
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

// The pointer is fetched anew on each call and not kept, so a change of the current mark takes
// effect at once.
VeskCompMemberLoadCollectionClass* CompLoadGridRules::loads() const {
  VeskCompMemberClass* m = member();
  return m ? (isX() ? m->memberLoadsX() : m->memberLoadsY()) : nullptr;
}

// The list of the axis this grid does not show, the target of CopyLoad for "to other" and "move".
VeskCompMemberLoadCollectionClass* CompLoadGridRules::otherLoads() const {
  VeskCompMemberClass* m = member();
  return m ? (isX() ? m->memberLoadsY() : m->memberLoadsX()) : nullptr;
}

int CompLoadGridRules::numberOfLoads() const {
  const VeskCompMemberLoadCollectionClass* list = loads();
  return list ? list->numberOfMemberLoads() : 0;
}

// Rows count from 1, like the loads in their collection, so a row number is passed on without a
// shift. Callers take null to mean that the row has no load.
VeskCompMemberLoadClass* CompLoadGridRules::LoadOfRow(int row) const {
  const VeskCompMemberLoadCollectionClass* list = loads();
  return list ? list->GetMemberLoad(row) : nullptr;
}

// An empty list still shows one row. That row has no load behind it, so IsEditable has to look for
// the load and not just compare row numbers.
int CompLoadGridRules::numberOfRows() const { return std::max(1, numberOfLoads()); }

// ---- columns and cells ----

int CompLoadGridRules::columnCount() const {
  // The four extra columns are the two offset choices and the two offset points. Missing settings
  // count as the option being off. IsEditable uses this count as its upper bound, so hidden offset
  // columns cannot be edited either.
  const VeskCompSystemDataClass* comp = p_Settings ? p_Settings->compSystemData() : nullptr;
  return comp && comp->compData.Show3DLocationSettings ? 15 : 11;
}

QString CompLoadGridRules::ColumnHeading(int column) {
  switch (column) {
    case lgc_Case: return QStringLiteral("LC");
    case lgc_Type: return QStringLiteral("Type");
    case lgc_List: return QStringLiteral("Load list");
    case lgc_Magnitude: return InitialMagnitudeHeading();
    case lgc_Angle: return QStringLiteral("Angle");
    case lgc_Height: return QStringLiteral("LH");
    case lgc_GL: return QStringLiteral("G/L");
    case lgc_Location: return QStringLiteral("Locations (mm, ratio)");
    case lgc_Along: return QStringLiteral("LA");
    case lgc_HOffset:
    case lgc_VOffset:
    case lgc_GlobalOffset: return QStringLiteral("Start Offset (Hor Ver (x, y, z(mm))");
    case lgc_EndOffset: return QStringLiteral("End offsets (mm)");
    default: return QString();
  }
}

QString CompLoadGridRules::ColumnHint(int column) {
  switch (column) {
    case lgc_List: return QStringLiteral("Right click to open Load Selector ");
    case lgc_Magnitude: return QStringLiteral("Right click to open expanded Load Magnitude Editor");
    case lgc_Angle: return QStringLiteral("Load angle (deg) 0 = vertical, +ve = anticlockwise");
    case lgc_Height:
      return QStringLiteral("Load height position T=top or right edge, C=centre, B=Bottom or left edge");
    case lgc_GL:
      return QStringLiteral("Applied REACTION load direction G = vertical +ve down, L = lateral +ve outward");
    case lgc_Location:
      return QStringLiteral(
          "Enter load positions relative to left end of the beam, dist in mm, span num.ratio, Span Number (-ve dist "
          "from RHE)");
    case lgc_Along:
      return QStringLiteral("Enter how load positions will be applied. Checked = local axis, Un-checked = Global");
    case lgc_HOffset: return QStringLiteral("Select horizontal offset relative to the width of the beam");
    case lgc_VOffset: return QStringLiteral("Select vertical offset relative to the height of the beam");
    case lgc_GlobalOffset:
      return QStringLiteral("Enter global offsets for x, y and z relative to origin of the main beam");
    case lgc_EndOffset:
      return QStringLiteral("Enter global offsets for x, y and z relative to origin of the applied beam ");
    default: return QString();
  }
}

// Returned by reference, which stays valid because the text is a function static.
const QString& CompLoadGridRules::InitialMagnitudeHeading() {
  static const QString h = QStringLiteral("Magnitude (units of kN, m and kPa)");
  return h;
}

// The unit of a magnitude depends on what the list contributes. For a "P" load on a "U" list in
// kPa the magnitude is an area in m^2, so that the product is in kN; on a "P" list it is a number
// of such loads; with NONE it is the force itself.
QString CompLoadGridRules::MagnitudeHeading(const VeskCompMemberLoadClass* load, const QString& current) {
  const VeskCompMemberUDLoadClass* list = load ? load->UDLoad() : nullptr;
  // Without a load or a list there is nothing to judge by, so the heading already shown stays.
  if (!list) return current;
  const QString type = load->loadType().toUpper();
  const QString listType = list->loadType().toUpper();
  const bool none = IsNone(list);
  if (type == u"U") {
    if (none) return QStringLiteral("Magnitude (kN/m)");
    if (listType == u"U") return QStringLiteral("Load width (m)");
  } else if (type == u"P" || type == u"A") {
    if (none) return QStringLiteral("Magnitude (kN)");
    if (listType == u"U") return QStringLiteral("Effective area (m^2)");
    if (listType == u"P") return QStringLiteral("Number off");
  } else if (type == u"M") {
    if (none) return QStringLiteral("Magnitude (kN.m)");
    if (listType == u"M") return QStringLiteral("Number off");
  }
  // Pairs without a heading of their own, such as an "M" load on a "U" list or any "T" load, keep
  // the current one.
  return current;
}

// The order ties in with the menu tags: tag = index + 1. Index 0 is "A" (tag 1), index 6 is "7"
// (tag 7), and on the X axis index 15 is "D" (tag 16). SetText and SetChoice also work with these
// positions, so a new code must not shift the old ones.
QStringList CompLoadGridRules::LoadCaseCodes() const {
  QStringList codes{QStringLiteral("A")};
  for (int i = 2; i <= 15; ++i) codes << QString::number(i);
  if (isX()) codes << QStringLiteral("D") << QStringLiteral("M") << QStringLiteral("S");
  return codes;
}

QStringList CompLoadGridRules::LoadTypeCodes() {
  return {QStringLiteral("U"), QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("T")};
}

// The position is the numeric value of the load's height type: CellText indexes this list with the
// enum and SetChoice casts the index back. The two offset lists below follow the same rule, so
// reordering any of them changes what a choice stores.
QStringList CompLoadGridRules::HeightCodes() { return {QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("B")}; }

QStringList CompLoadGridRules::HOffsetItems() {
  return {QStringLiteral("Centroids"), QStringLiteral("Front"), QStringLiteral("Back")};
}

QStringList CompLoadGridRules::VOffsetItems() {
  return {QStringLiteral("Centroids"), QStringLiteral("Flush"), QStringLiteral("Bearing")};
}

// Each entry is written as PointOfText reads it, since SetChoice hands the chosen text to SetText.
QStringList CompLoadGridRules::EndOffsetItems() {
  return {QStringLiteral("1 0 0"),  QStringLiteral("-1 0 0"), QStringLiteral("0 1 0"),
          QStringLiteral("0 -1 0"), QStringLiteral("0 0 1"),  QStringLiteral("0 0 -1")};
}

// Judged from the magnitude's text in whatever case: a reaction or axial reference shows offsets,
// while a moment reference "M>" alone does not.
bool CompLoadGridRules::ShowsOffsets(const VeskCompMemberLoadClass* load) {
  if (!load) return false;
  const QString m = load->magnitude().toUpper();
  return m.contains(QStringLiteral("R>")) || m.contains(QStringLiteral("A>"));
}

bool CompLoadGridRules::HasOffsetButtons(const VeskCompMemberLoadClass* load) {
  return load && load->hasAnyReaction();
}

bool CompLoadGridRules::HasRadio(const VeskCompMemberLoadClass* load) { return load && load->hasReaction(); }

// The gate for SetText, SetChoice and SetChecked. The row number cell is refused, the angle
// belongs to the X grid, and G/L needs a load that has a reaction.
bool CompLoadGridRules::IsEditable(int row, int column) const {
  const VeskCompMemberLoadClass* load = LoadOfRow(row);
  if (!load || column <= lgc_Number || column >= columnCount()) return false;
  if (column == lgc_Angle) return isX();
  if (column == lgc_GL) return HasRadio(load);
  return true;
}

// Gives the form PointOfText reads back: 1.5, 0 and -2 become "1.5 0 -2". QString::number writes
// up to six significant digits.
QString CompLoadGridRules::PointText(const TPoint3D& p) {
  return QString::number(p.X) + u' ' + QString::number(p.Y) + u' ' + QString::number(p.Z);
}

TPoint3D CompLoadGridRules::PointOfText(const QString& text) {
  // Runs of blanks count as one separator, missing items stay 0 and items after the third are
  // ignored: "100  abc 20 7" gives 100, 0, 20.
  const QStringList items = text.simplified().split(u' ', Qt::SkipEmptyParts);
  float v[3] = {0, 0, 0};
  for (int i = 0; i < 3 && i < items.size(); ++i) {
    // The bound lies a little below the largest float, about 3.4e38, because converting a double
    // beyond a float's range is undefined in C++. A NaN fails the comparison and so gives 0 too.
    double read = 0;
    // A value a single cannot hold, or no number, counts as 0.
    v[i] = ReadVeskNumber(items[i], read) && std::fabs(read) < 3.0e38 ? float(read) : 0.0f;
  }
  return TPoint3D{v[0], v[1], v[2]};
}

QString CompLoadGridRules::CellText(int row, int column) const {
  const VeskCompMemberLoadClass* load = LoadOfRow(row);
  if (!load) return QString();
  // Check box cells carry their state as the text "1" or "0".
  const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
  switch (column) {
    case lgc_Number: return QString::number(row);
    case lgc_Apply: return flag(load->toApply());
    case lgc_Case: return load->loadCase();
    case lgc_Type: return load->loadType();
    // A load without a list shows its list variable's text instead.
    case lgc_List: return load->UDLoad() ? load->UDLoad()->name() : load->UDLVarible();
    case lgc_Magnitude: return load->magnitude();
    // This asks for the load's own axis, which the G/L choice can change, and not the grid's: a
    // reaction load on the X grid that is switched to lateral shows no angle.
    case lgc_Angle: return load->loadAxis() == lat_XAxis ? load->loadAngleStr() : QString();
    // QList::value returns an empty text for an index outside the list, so an unexpected enum
    // value gives an empty cell and no failed access.
    case lgc_Height: return HeightCodes().value(int(load->loadHeightType()));
    // 0 stands for the X axis and 1 for the other, the same indexes SetChoice takes for this
    // column.
    case lgc_GL: return HasRadio(load) ? QString::number(load->loadAxis() == lat_XAxis ? 0 : 1) : QString();
    case lgc_Location: return load->location();
    case lgc_Along: return flag(load->locationAlong());
    // The four offset cells stay empty unless the magnitude refers to a reaction or axial load,
    // although the load keeps its offset values meanwhile.
    case lgc_HOffset: return ShowsOffsets(load) ? HOffsetItems().value(int(load->HOffsetType())) : QString();
    case lgc_VOffset: return ShowsOffsets(load) ? VOffsetItems().value(int(load->VOffsetType())) : QString();
    case lgc_GlobalOffset: return ShowsOffsets(load) ? PointText(load->globalOffset()) : QString();
    case lgc_EndOffset: return ShowsOffsets(load) ? PointText(load->endOffset()) : QString();
    default: return QString();
  }
}

QColor CompLoadGridRules::ListTextColor(const VeskCompMemberUDLoadClass* list) const {
  const VeskLoadSystemDataClass* load = p_Settings ? p_Settings->loadSystemData() : nullptr;
  // An invalid QColor means that the list has no colour of its own. That holds for lists that are
  // not imported, and when the load settings are missing.
  if (!list || !list->isImported() || !load) return QColor();
  const QString type = list->loadType().toUpper();
  return TColorToQColor(type == u"P"   ? load->loadData.PointLoadTypeColor
                        : type == u"M" ? load->loadData.MomentLoadTypeColor
                                       : load->loadData.UDLoadTypeColor);
}

// ---- lists ----

QList<CompUDLoadItem> CompLoadGridRules::LoadListItems(const VeskCompMemberLoadClass* load) const {
  // Each item pairs a list with its number in the mark, counted from 1; number 0 marks the load's
  // own list.
  QList<CompUDLoadItem> items;
  const VeskCompMemberClass* m = member();
  if (!m || !load) return items;
  for (int i = 1; i <= m->numberOfMemberUDLoads(); ++i) {
    VeskCompMemberUDLoadClass* list = m->GetMemberUDLoad(i);
    // Three ways in: NONE whatever the load's type, an imported list whose type fits the load, and
    // a list of the mark that is set and of type "U". The last is not matched against the load's
    // type.
    const bool fits = IsNone(list) || (list->isImported() && ListFitsLoad(load->loadType(), list->loadType())) ||
                      (!list->isImported() && list->isSet() && list->loadType().toUpper() == u"U");
    if (fits) items.append({list, i});
  }
  // The load's own list comes last and must fit as an imported one does, so a "T" load is not
  // offered it.
  if (VeskCompMemberUDLoadClass* own = load->userUDLoad(); own && ListFitsLoad(load->loadType(), own->loadType()))
    items.append({own, 0});
  return items;
}

// Made for adding a UD load, so there is no load to match yet and lists other than NONE must be of
// type "U".
QList<CompUDLoadItem> CompLoadGridRules::UDLMenuItems() const {
  QList<CompUDLoadItem> items;
  const VeskCompMemberClass* m = member();
  if (!m) return items;
  for (int i = 1; i <= m->numberOfMemberUDLoads(); ++i) {
    VeskCompMemberUDLoadClass* list = m->GetMemberUDLoad(i);
    const bool typeU = list->loadType().toUpper() == u"U";
    if (IsNone(list) || (list->isImported() && typeU) || (!list->isImported() && list->isSet() && typeU))
      items.append({list, i});
  }
  // The entry without a list stands for the new load's own list: AddUDLoad finds tag 0 outside the
  // mark's lists and falls back to userUDLoad().
  items.append({nullptr, 0});
  return items;
}

// Tags 16 to 18 are "D", "M" and "S", which LoadCaseCodes also offers on the X axis only.
// AddUnitLoad refuses tags that are not in here.
QList<int> CompLoadGridRules::UnitCaseTags() const {
  QList<int> tags;
  for (int t = 1; t <= (isX() ? 18 : 15); ++t) tags << t;
  return tags;
}

// A reference load can be added for all cases or, on the X axis, for "D", "M" or "S", but not for
// a single numbered case.
QList<int> CompLoadGridRules::ReferenceCaseTags() const {
  return isX() ? QList<int>{1, 16, 17, 18} : QList<int>{1};
}

// Tags 2 to 15 are their own code, 17 gives "M", and tag 1 as well as any unknown tag gives "A".
QString CompLoadGridRules::CaseOfTag(int tag) {
  if (tag >= 2 && tag <= 15) return QString::number(tag);
  switch (tag) {
    case 16: return QStringLiteral("D");
    case 17: return QStringLiteral("M");
    case 18: return QStringLiteral("S");
    default: return QStringLiteral("A");
  }
}

QString CompLoadGridRules::CaseTagCaption(int tag) const {
  if (tag >= 2 && tag <= 15) {
    // Numbered cases take their heading from the mark's load case factors; without a mark or
    // factors the bare number is shown.
    const VeskCompMemberClass* m = member();
    return m && m->LCFactorsCollection() ? m->LCFactorsCollection()->GetCombinedHeading(tag) : QString::number(tag);
  }
  switch (tag) {
    case 16: return QStringLiteral("Moving");
    case 17: return QStringLiteral("Multiple");
    case 18: return QStringLiteral("Static");
    default: return QStringLiteral("All");
  }
}

// ---- enabling and captions ----

bool CompLoadGridRules::ActionEnabled(CompLoadAction action, int row) const {
  // Both facts are looked up once. Up and Down need no test for the mark, as a load can only be
  // found through one.
  const bool mark = member() != nullptr;
  const bool load = LoadOfRow(row) != nullptr;
  switch (action) {
    case CompLoadAction::SW: return mark && isX();
    case CompLoadAction::AddMenus: return mark;
    case CompLoadAction::Copy:
    case CompLoadAction::Delete: return mark && load;
    case CompLoadAction::Up: return load && row > 1;
    case CompLoadAction::Down: return load && row < numberOfLoads();
    case CompLoadAction::FromReaction:
    case CompLoadAction::MomentFromMoment:
    case CompLoadAction::MultipleMomentFromMoment: return mark;
    // Only a mark drawn from framing-plan spans has a plan line.
    case CompLoadAction::FromDraft:
      // mark is tested first because member() is dereferenced right after it.
      return mark && (member()->memberType() == mt_CompDraft || member()->memberType() == mt_CompDraftAltSize);
    // The factors dialog is not plugged in: the entry stays present and
    // disabled.
    default: return false;
  }
}

QString CompLoadGridRules::CopyCaption(CompLoadCopy copy) const {
  const VeskCompMemberClass* m = member();
  // Columns name their axes x and y, other marks name them by direction. On the X grid of a beam
  // "own" is gravity/vertical and "other" is lateral/horizontal; on the Y grid the two swap.
  const bool column = m && m->isColumn();
  const QString own = column ? (isX() ? QStringLiteral("x-axis loads") : QStringLiteral("y-axis loads"))
                             : (isX() ? QStringLiteral("gravity/vertical loads")
                                      : QStringLiteral("lateral/horizontal loads"));
  const QString other = column ? (isX() ? QStringLiteral("y-axis loads") : QStringLiteral("x-axis loads"))
                               : (isX() ? QStringLiteral("lateral/horizontal loads")
                                        : QStringLiteral("gravity/vertical loads"));
  switch (copy) {
    case CompLoadCopy::ToCurrent: return QStringLiteral("Copy to ") + own;
    case CompLoadCopy::ToOther: return QStringLiteral("Copy to ") + other;
    case CompLoadCopy::MoveToOther: return QStringLiteral("Move to ") + other;
  }
  return QString();
}

// ---- references ----

CompLoadGridRules::ReferenceCheck CompLoadGridRules::CheckTypedMagnitude(const VeskCompMemberLoadClass* load,
                                                                       const QString& typed) {
  // The result's text is what the cell should show, message is a refusal to tell, and kind is set
  // only at the very end, when a reaction editor is to open.
  ReferenceCheck check;
  check.text = typed.toUpper();
  // A lone ">" has no letter before it to name a kind, so it is removed; another single character,
  // or nothing, passes.
  if (check.text.size() <= 1) {
    if (check.text == u">") check.text.clear();
    return check;
  }
  const auto kindOf = [](QChar c) {
    if (c == u'A') return rat_Axial;
    if (c == u'R') return rat_Reaction;
    if (c == u'M') return rat_Moment;
    return rat_None;
  };
  // Only a ">" at the very end counts as just typed. "R>B1" passes unchanged, while "R>" goes on
  // with the letter before the sign.
  if (!check.text.endsWith(u'>')) return check;
  const ReactionActionType kind = kindOf(check.text.at(check.text.size() - 2));
  if (kind == rat_None) return check;
  const QString present = load ? load->magnitude() : QString();
  // A second reference is refused. In "R>B1+A>" the first ">" is at 1 and not at the last position
  // 6, and the letter before it is "R", so the typed text is dropped and the load's stored
  // magnitude comes back.
  const int first = check.text.indexOf(u'>');
  if (first != check.text.size() - 1 && first > 0 && kindOf(check.text.at(first - 1)) != rat_None) {
    check.message = QStringLiteral(
        "You have already applied a reaction (axial, moment) load.\r\nIf you wish to apply another, add the "
        "reaction (axial, moment) load into a new row.");
    check.text = present;
    return check;
  }
  // The type is tested only when there is a load; without one the kind is passed on.
  if (load && !load->isLoadTypePAM()) {
    const QString what = kind == rat_Axial      ? QStringLiteral("an axial")
                         : kind == rat_Reaction ? QStringLiteral("a reaction")
                                                : QStringLiteral("a moment");
    check.message = QStringLiteral("When applying ") + what +
                    QStringLiteral(
                        " load from another member, the \"TYPE\" of load must be a point load (\"P\") or an axial "
                        "load (\"A\").");
    check.text = present;
    return check;
  }
  check.kind = kind;
  return check;
}

// Gives the reason why a typed magnitude may not be stored, or an empty text. It changes nothing
// for good: the record and the global check codes are put back before it returns.
QString CompLoadGridRules::MagnitudeRefusal(int row, const QString& text) const {
  VeskCompMemberLoadClass* load = LoadOfRow(row);
  VeskCompMemberClass* m = member();
  // References to other marks ("R>", "A>", "M>") go through the reaction
  // editor; a mark they name may be added later.
  if (!load || !m || text == load->magnitude() || text.contains(u'>')) return QString();
  // The checks record codes of their own: the calculation's stay as they are.
  const VeskInputCheckSet errors = InputErrorCodes;
  const VeskInputCheckSet warnings = InputValidationCodes;
  QString problem;
  // The mark is checked first with its present magnitude. If it fails already, the new text cannot
  // be blamed for it, so no refusal is given and the cell can still be edited.
  if (ValidateCompLoadCombinations(nullptr, *m, p_Settings, false, false)) {
    // Tried on the record itself, so that nothing is marked changed.
    const auto kept = load->loadData.Magnitude;
    load->loadData.Magnitude.Assign(text);
    // The same check with the trial text in place; the problem text is kept only if this second
    // run fails.
    if (ValidateCompLoadCombinations(nullptr, *m, p_Settings, false, false, &problem)) problem.clear();
    // Put back whatever the outcome, because storing the text is left to SetText, which compares
    // with the old magnitude and makes the undo step.
    load->loadData.Magnitude = kept;
  }
  InputErrorCodes = errors;
  InputValidationCodes = warnings;
  return problem;
}

// Must run before setMagnitude, since it compares the stored text with the new one. The default is
// set only when a reference first appears: "10" to "A>B1" sets the axial default, while "R>B1" to
// "R>B1+5" keeps the offset the load has.
void CompLoadGridRules::ApplyDefaultEndOffset(VeskCompMemberLoadClass* load, const QString& newMagnitude) {
  if (!load) return;
  const QString present = load->magnitude().toUpper();
  const QString next = newMagnitude.toUpper();
  // Axial is tested first, so it decides when both kinds appear at once.
  if (!present.contains(QStringLiteral("A>")) && next.contains(QStringLiteral("A>")))
    load->SetDefaultEndOffset(true);
  else if (!present.contains(QStringLiteral("R>")) && next.contains(QStringLiteral("R>")))
    load->SetDefaultEndOffset(false);
}

// ---- commands ----

int CompLoadGridRules::undoLimit() const { return UndoRedoCopiesOf(p_Settings); }

// Starts an edit of this axis: the command goes onto the undo stack, which owns it, and takes its
// undo snapshot. Call it after the last test that can refuse the edit but before the load is
// touched; otherwise an idle undo step is left behind, or the snapshot already holds the new
// value. FinishAxis must follow.
VeskCompEditObjectCommand* CompLoadGridRules::PushAxis() {
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditObjectCommand>(p_Model, isX() ? uret_MemberLoadsX : uret_MemberLoadsY),
      undoLimit());
  command->SetUndoValue(p_Model);
  return command;
}

// Ends what PushAxis began. All setters and the single loads' update have to come before it, as
// the redo snapshot records the state at this moment.
void CompLoadGridRules::FinishAxis(VeskCompEditObjectCommand* command) {
  command->SetRedoValue(p_Model);
  if (VeskCompMemberClass* m = member()) m->UpdateAlternativeLoadData();
}

namespace {
// The single loads of an X load of case "D", "M" or "S".
void RebuildSingles(VeskCompMemberClass* m, VeskCompMemberLoadClass* load, bool x) {
  // x is the axis of the list the load lies in, not always the grid's. This is the full update,
  // used where the case, magnitude or location changes, or the load is new or switched on again.
  if (x && m && m->memberSingleLoadsX()) m->memberSingleLoadsX()->UpdateLoadList(load);
}
void CopyBasics(VeskCompMemberClass* m, VeskCompMemberLoadClass* load, bool x) {
  // The lighter update for changes such as angle, type, height or offsets, which are copied to the
  // single loads without rebuilding their list.
  if (x && m && m->memberSingleLoadsX()) m->memberSingleLoadsX()->UpdateBasicLoadProperties(load);
}
}  // namespace

// True only when a command was made, so false can mean refused as well as unchanged. Columns with
// a fixed choice turn the text into an index and leave the rest to SetChoice.
bool CompLoadGridRules::SetText(int row, int column, const QString& text) {
  VeskCompMemberLoadClass* load = LoadOfRow(row);
  if (!load || !IsEditable(row, column)) return false;
  VeskCompMemberClass* m = member();
  switch (column) {
    case lgc_Magnitude: {
      if (text == load->magnitude()) return false;
      auto* command = PushAxis();
      // Comes before setMagnitude because it needs the old text to see whether a reference is new.
      ApplyDefaultEndOffset(load, text);
      load->setMagnitude(text);
      RebuildSingles(m, load, isX());
      FinishAxis(command);
      return true;
    }
    case lgc_Angle: {
      if (text == load->loadAngleStr()) return false;
      auto* command = PushAxis();
      load->setLoadAngleStr(text);
      CopyBasics(m, load, isX());
      FinishAxis(command);
      return true;
    }
    case lgc_Location: {
      if (text == load->location()) return false;
      auto* command = PushAxis();
      load->setLocation(text);
      RebuildSingles(m, load, isX());
      FinishAxis(command);
      return true;
    }
    case lgc_GlobalOffset:
    case lgc_EndOffset: {
      const TPoint3D point = PointOfText(text);
      const bool global = column == lgc_GlobalOffset;
      // Points are compared, not texts: "1 0" typed over "1 0 0" reads as the same point and makes
      // no undo step.
      if (point == (global ? load->globalOffset() : load->endOffset())) return false;
      auto* command = PushAxis();
      if (global)
        load->setGlobalOffset(point);
      else
        load->setEndOffset(point);
      CopyBasics(m, load, isX());
      FinishAxis(command);
      return true;
    }
    case lgc_Case:
      // " d " becomes "D" and index 15 on the X axis. On the Y axis "D" is not in the list,
      // indexOf gives -1 and SetChoice refuses it.
      return SetChoice(row, column, LoadCaseCodes().indexOf(text.trimmed().toUpper()));
    case lgc_Type:
      return SetChoice(row, column, LoadTypeCodes().indexOf(text.trimmed().toUpper()));
    case lgc_Height:
      return SetChoice(row, column, HeightCodes().indexOf(text.trimmed().toUpper()));
    case lgc_HOffset:
      // Trimmed but not changed to capitals, because these names are in mixed case and the search
      // is case sensitive.
      return SetChoice(row, column, HOffsetItems().indexOf(text.trimmed()));
    case lgc_VOffset:
      return SetChoice(row, column, VOffsetItems().indexOf(text.trimmed()));
    default:
      return false;
  }
}

bool CompLoadGridRules::SetChoice(int row, int column, int index) {
  VeskCompMemberLoadClass* load = LoadOfRow(row);
  // A negative index is what SetText passes for a text that is in no list.
  if (!load || !IsEditable(row, column) || index < 0) return false;
  VeskCompMemberClass* m = member();
  // The value the choice gives, and whether the load already has it.
  switch (column) {
    case lgc_Case: {
      const QStringList codes = LoadCaseCodes();
      // The upper bound depends on the axis, since the Y grid has three codes fewer.
      if (index >= codes.size() || codes[index] == load->loadCase()) return false;
      auto* command = PushAxis();
      load->setLoadCase(codes[index]);
      RebuildSingles(m, load, isX());
      FinishAxis(command);
      return true;
    }
    case lgc_Type: {
      const QStringList codes = LoadTypeCodes();
      if (index >= codes.size() || codes[index] == load->loadType()) return false;
      auto* command = PushAxis();
      load->setLoadType(codes[index]);
      CopyBasics(m, load, isX());
      FinishAxis(command);
      return true;
    }
    case lgc_Height:
    case lgc_HOffset:
    case lgc_VOffset:
    case lgc_GL: {
      // G/L has two choices, the height and offset columns three. This bound also keeps the enum
      // casts below within the listed values.
      if (index > (column == lgc_GL ? 1 : 2)) return false;
      const int present = column == lgc_Height    ? int(load->loadHeightType())
                          : column == lgc_HOffset ? int(load->HOffsetType())
                          : column == lgc_VOffset ? int(load->VOffsetType())
                                                  : (load->loadAxis() == lat_XAxis ? 0 : 1);
      if (present == index) return false;
      auto* command = PushAxis();
      if (column == lgc_Height)
        load->setLoadHeightType(LoadHeightTypeSet(index));
      else if (column == lgc_HOffset)
        load->setHOffsetType(HOffsetTypeSet(index));
      else if (column == lgc_VOffset)
        load->setVOffsetType(VOffsetTypeSet(index));
      else
        load->setLoadAxis(index == 0 ? lat_XAxis : lat_YAxis);
      CopyBasics(m, load, isX());
      FinishAxis(command);
      return true;
    }
    case lgc_EndOffset: {
      const QStringList items = EndOffsetItems();
      // SetText compares and makes the command itself; a PushAxis here as well would leave two
      // undo steps for one choice.
      return index < items.size() && SetText(row, column, items[index]);
    }
    default:
      return false;
  }
}

bool CompLoadGridRules::SetChecked(int row, int column, bool checked) {
  VeskCompMemberLoadClass* load = LoadOfRow(row);
  if (!load || !IsEditable(row, column)) return false;
  VeskCompMemberClass* m = member();
  if (column == lgc_Apply) {
    if (load->toApply() == checked) return false;
    auto* command = PushAxis();
    load->setToApply(checked);
    CopyBasics(m, load, isX());
    // Switching off removes the single loads made from this load, so switching on has to rebuild
    // them; copying the basics would not bring them back. m needs no test, as the load was found
    // through it.
    if (checked)
      RebuildSingles(m, load, isX());
    else if (isX() && m->memberSingleLoadsX())
      m->memberSingleLoadsX()->RemoveSingleMemberLoads(load);
    FinishAxis(command);
    return true;
  }
  if (column == lgc_Along) {
    if (load->locationAlong() == checked) return false;
    auto* command = PushAxis();
    load->setLocationAlong(checked);
    CopyBasics(m, load, isX());
    FinishAxis(command);
    return true;
  }
  return false;
}

bool CompLoadGridRules::SetUDLoad(int row, VeskCompMemberUDLoadClass* list) {
  VeskCompMemberLoadClass* load = LoadOfRow(row);
  // Compared by pointer: choosing the list the load already has makes no undo step.
  if (!load || !list || load->UDLoad() == list) return false;
  auto* command = PushAxis();
  load->setUDLoad(list);
  CopyBasics(member(), load, isX());
  FinishAxis(command);
  return true;
}

// ---- adding, copying, moving, deleting ----

QString CompLoadGridRules::LimitMessage() {
  return QStringLiteral("Only ") + QString::number(MaxLoads) + QStringLiteral(" loads can be entered.");
}

// Tells the user when the list is full, so ask only when a load is really about to be added. A
// missing list is refused without a message.
bool CompLoadGridRules::CanAddTo(const VeskCompMemberLoadCollectionClass* list) const {
  if (!list) return false;
  if (list->numberOfMemberLoads() < MaxLoads) return true;
  Tell(LimitMessage());
  return false;
}

// command is set only when a load is returned. On null nothing was pushed and nothing needs
// undoing; otherwise the caller fills in the load and must end with FinishNew.
VeskCompMemberLoadClass* CompLoadGridRules::NewLoad(VeskCompEditObjectCommand*& command) {
  VeskCompMemberLoadCollectionClass* list = loads();
  if (!member() || !CanAddTo(list)) return nullptr;
  command = PushAxis();
  VeskCompMemberLoadClass* load = list->CreateAndAddMemberLoad();
  // A new load's end offset is the column's or the beam's.
  load->SetDefaultEndOffset(false);
  return load;
}

// The single loads are rebuilt last, once the caller has set the case, type and magnitude.
void CompLoadGridRules::FinishNew(VeskCompEditObjectCommand* command, VeskCompMemberLoadClass* load) {
  RebuildSingles(member(), load, isX());
  FinishAxis(command);
}

namespace {
// Two references count as the same when case, type, location and magnitude agree; the load axis
// and the multipliers do not count. Blanks around location and magnitude are ignored.
bool SameReference(const VeskCompMemberLoadClass* load, const CompLoadGridRules::NewReference& r) {
  return VeskSameText(load->loadCase(), r.loadCase) && VeskSameText(load->loadType(), r.loadType) &&
         VeskSameText(load->location().trimmed(), r.location.trimmed()) &&
         VeskSameText(load->magnitude().trimmed(), r.magnitude.trimmed());
}
}  // namespace

// Adds a whole batch as one undo step and returns how many loads were new.
int CompLoadGridRules::AddReferenceLoads(const QList<NewReference>& loads) {
  VeskCompMemberLoadCollectionClass* list = this->loads();
  if (!member() || !list) return 0;
  VeskCompEditObjectCommand* command = nullptr;
  int added = 0;
  for (const NewReference& r : loads) {
    bool held = false;
    // The count is read again for each reference, so loads added earlier in this batch are
    // compared too. This comes before the limit test, so a duplicate on a full list brings no
    // message.
    for (int i = 1; i <= list->numberOfMemberLoads() && !held; ++i) held = SameReference(list->GetMemberLoad(i), r);
    if (held) continue;
    // Stops at the limit but keeps what was added: with room for two and five new references, two
    // are added, the message appears once and 2 is returned.
    if (!CanAddTo(list)) break;
    // Pushed at the first load that is really new, so a batch of duplicates leaves no undo step.
    if (!command) command = PushAxis();
    VeskCompMemberLoadClass* load = list->CreateAndAddMemberLoad();
    load->setLoadCase(r.loadCase);
    load->setLoadType(r.loadType);
    load->setMagnitude(r.magnitude);
    // An empty location leaves the new load's own one in place.
    if (!r.location.isEmpty()) load->setLocation(r.location);
    if (r.setLoadAxis) load->setLoadAxis(r.loadAxis);
    const QString type = r.loadType.trimmed().toUpper();
    if (type == u"A" || type == u"P") load->SetDefaultEndOffset(type == u"A");
    // The list counts from 0 and the combinations from 1: multipliers[0] goes to combination 1.
    // Entries after the fifteenth are ignored, and a shorter list leaves the other combinations
    // alone.
    for (int c = 1; c <= r.multipliers.size() && c <= 15; ++c)
      if (VeskCompCombinationMultipliersClass* m = load->GetCombinationMultipliers(c))
        m->SetMultiplier(p_Axis, r.multipliers[c - 1]);
    load->FixUp();
    RebuildSingles(member(), load, isX());
    ++added;
  }
  if (command) FinishAxis(command);
  return added;
}

// First step of a pick: the snapshot is taken before NewReferenceLoad adds its load, and the
// command stays with the caller, off the undo stack. It must end in FinishReferencePick or
// CancelReferencePick.
std::unique_ptr<VeskCompEditObjectCommand> CompLoadGridRules::BeginReferencePick() const {
  auto command = std::make_unique<VeskCompEditObjectCommand>(p_Model, isX() ? uret_MemberLoadsX : uret_MemberLoadsY);
  command->SetUndoValue(p_Model);
  return command;
}

// Like CanAddTo, this tells the user when the list is full.
bool CompLoadGridRules::MayAddLoad() const { return member() && CanAddTo(loads()); }

// Adds the load without any command of its own, so only the snapshot from BeginReferencePick can
// take it away again. A tag such as 5 is refused, as references have no numbered cases.
VeskCompMemberLoadClass* CompLoadGridRules::NewReferenceLoad(const QString& loadType, int caseTag) {
  VeskCompMemberLoadCollectionClass* list = loads();
  if (!member() || !ReferenceCaseTags().contains(caseTag) || !CanAddTo(list)) return nullptr;
  VeskCompMemberLoadClass* load = list->CreateAndAddMemberLoad();
  load->setLoadCase(CaseOfTag(caseTag));
  load->setLoadType(loadType);
  load->setLoadAxis(p_Axis);
  load->FixUp();
  RebuildSingles(member(), load, isX());
  return load;
}

void CompLoadGridRules::FinishReferencePick(std::unique_ptr<VeskCompEditObjectCommand> command,
                                            VeskCompMemberLoadClass* load, const QString& magnitude) {
  if (!command || !load) return;
  // Again before setMagnitude, which overwrites the text it compares with.
  ApplyDefaultEndOffset(load, magnitude);
  load->setMagnitude(magnitude);
  load->FixUp();
  RebuildSingles(member(), load, isX());
  // The command joins the undo stack only now. Its undo value dates from before the load was
  // added, so PushAxis, which would snapshot the finished load, must not be used here.
  FinishAxis(VeskModuleUndoController().DoCommand(std::move(command), undoLimit()));
}

void CompLoadGridRules::CancelReferencePick(std::unique_ptr<VeskCompEditObjectCommand> command) {
  // Puts the loads back as they were when the pick began. The command was never on the stack, so
  // nothing remains to undo or redo, and the load added for the pick must not be used afterwards.
  if (command) command->Reverse(p_Model);
}

VeskCompMemberLoadClass* CompLoadGridRules::AddSelfWeight() {
  // Self weight belongs to the gravity axis, matching ActionEnabled.
  if (!isX()) return nullptr;
  VeskCompEditObjectCommand* command = nullptr;
  VeskCompMemberLoadClass* load = NewLoad(command);
  if (!load) return nullptr;
  if (member()->isColumn()) {
    // The text after "'" is a remark and is not evaluated. The flag marks the load as a column's
    // self weight, so that it need not be recognised by its text.
    load->setMagnitude(QStringLiteral("SW*spn 'Col Self Weight"));
    load->setIsColumnSW(true);
  } else {
    load->setMagnitude(QStringLiteral("SW 'Self Weight"));
  }
  load->setLoadAngleStr(QStringLiteral("0"));
  load->setLoadHeightType(lht_Center);
  FinishNew(command, load);
  return load;
}

VeskCompMemberLoadClass* CompLoadGridRules::AddUDLoad(int tag) {
  VeskCompEditObjectCommand* command = nullptr;
  VeskCompMemberLoadClass* load = NewLoad(command);
  if (!load) return nullptr;
  VeskCompMemberClass* m = member();
  load->setLoadCase(QStringLiteral("A"));
  // A mark without a spacing keeps the magnitude the new load came with.
  if (m->spacing() != 0) load->setMagnitude(QStringLiteral("SPC"));
  // Tags 1 to the number of the mark's lists pick one of them; any other tag, such as 0 from the
  // last menu entry, takes the new load's own list.
  load->setUDLoad(tag >= 1 && tag <= m->numberOfMemberUDLoads() ? m->GetMemberUDLoad(tag) : load->userUDLoad());
  FinishNew(command, load);
  return load;
}

VeskCompMemberLoadClass* CompLoadGridRules::AddUnitLoad(const QString& loadType, int caseTag) {
  // Tested before NewLoad, so that a refused tag, such as 16 on the Y axis, leaves neither a load
  // nor an undo step.
  if (!UnitCaseTags().contains(caseTag)) return nullptr;
  VeskCompEditObjectCommand* command = nullptr;
  VeskCompMemberLoadClass* load = NewLoad(command);
  if (!load) return nullptr;
  load->setLoadCase(CaseOfTag(caseTag));
  load->setLoadType(loadType);
  FinishNew(command, load);
  return load;
}

VeskCompMemberLoadClass* CompLoadGridRules::CopyLoad(int row, CompLoadCopy copy) {
  VeskCompMemberLoadClass* source = LoadOfRow(row);
  VeskCompMemberClass* m = member();
  if (!source || !m) return nullptr;
  // A copy on the same axis is an ordinary new load with the source's properties, so one axis
  // snapshot is enough.
  if (copy == CompLoadCopy::ToCurrent) {
    VeskCompEditObjectCommand* command = nullptr;
    VeskCompMemberLoadClass* load = NewLoad(command);
    if (!load) return nullptr;
    source->PastePropertiesTo(load, true);
    load->FixUp();
    FinishNew(command, load);
    return load;
  }
  VeskCompMemberLoadCollectionClass* other = otherLoads();
  if (!CanAddTo(other)) return nullptr;
  // Both axes change: one snapshot of the whole mark, so one Undo takes the
  // copy away and, for a move, puts the load back where it was.
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(p_Model, uret_VeskMember), undoLimit());
  // Taken before the copy is created, as it has to show both axes untouched.
  command->SetUndoValue(p_Model);
  VeskCompMemberLoadClass* load = other->CreateAndAddMemberLoad();
  source->PastePropertiesTo(load, true);
  load->FixUp();
  // The copy lies on the other axis, hence the negation: copying from the Y grid adds an X load,
  // which may need single loads.
  RebuildSingles(m, load, !isX());
  if (copy == CompLoadCopy::MoveToOther) {
    // The source's single loads go first, while the load they are looked up by still exists.
    if (isX() && m->memberSingleLoadsX()) m->memberSingleLoadsX()->RemoveSingleMemberLoads(source);
    loads()->RemoveMemberLoad(source);
  }
  // Refreshed before the redo snapshot, which here covers the whole mark and not just one axis.
  m->UpdateAlternativeLoadData();
  command->SetRedoValue(p_Model);
  return load;
}

bool CompLoadGridRules::DeleteLoad(int row, bool ask) {
  VeskCompMemberLoadClass* load = LoadOfRow(row);
  VeskCompMemberClass* m = member();
  if (!load || !m) return false;
  // The question comes before the command is pushed, so any answer but Yes leaves the undo stack
  // as it was. It is skipped when the caller does not ask or the settings turn it off.
  if (ask && p_Settings && p_Settings->systemData.ConfirmToDelete) {
    const QString question =
        QStringLiteral("Are you sure you wish to delete %s\n\n(See Set>System>Preferences>General to remove this prompt)")
            .replace(QStringLiteral("%s"), QStringLiteral("the selected load?"));
    if (MessageDialogDimmed(nullptr, nullptr, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return false;
  }
  auto* command = PushAxis();
  // The single loads are removed before their load, as RemoveSingleMemberLoads needs it to find
  // them.
  if (isX() && m->memberSingleLoadsX()) m->memberSingleLoadsX()->RemoveSingleMemberLoads(load);
  loads()->RemoveMemberLoad(load);
  command->SetRedoValue(p_Model);
  m->UpdateAlternativeLoadData();
  return true;
}

// Returns the row the load is in afterwards, or 0 when it cannot move: row 3 moved up gives 2, row
// 1 moved up gives 0. No command is made for a refused move.
int CompLoadGridRules::MoveLoad(int row, bool up) {
  VeskCompMemberLoadClass* load = LoadOfRow(row);
  if (!load || (up && row <= 1) || (!up && row >= numberOfLoads())) return 0;
  auto* command = PushAxis();
  loads()->MoveMemberLoad(load, up);
  command->SetRedoValue(p_Model);
  // Only lists with a load of case "D", "M" or "S" have multiple load data to bring up to date
  // after the new order.
  if (loads()->hasDMSLoad()) member()->UpdateMultipleLoadData();
  return up ? row - 1 : row + 1;
}

// ---- the UD load list grid ----

bool AcceptUDLoadCellText(const QString& typed, QString& stored) {
  // stored is written only when the text is accepted. A blank cell counts as "0", and the three
  // named loads are stored in capitals, so "wind" becomes "WIND".
  const QString t = typed.trimmed();
  if (t.isEmpty()) {
    stored = QStringLiteral("0");
    return true;
  }
  const QString upper = t.toUpper();
  if (upper == u"RLL" || upper == u"RLS" || upper == u"WIND") {
    stored = upper;
    return true;
  }
  // "1,5" is read as 1.5 and stored as "1.5" with up to 15 significant digits; a number without a
  // comma stays as typed, so "2.50" keeps its last zero.
  double value = 0;
  if (!ReadVeskNumber(t, value)) return false;
  // A decimal comma ("1,5") is stored as the calculation reads it, which
  // takes a comma for a list of magnitudes.
  stored = t.contains(u',') ? QLocale::c().toString(value, 'g', 15) : t;
  return true;
}

bool SetMemberUDLoadCell(IVeskJobModel* model, VeskSystemDataClass* settings, int list, int loadCase,
                         const QString& typed) {
  auto* m = comp_edit_command::CurrentCompMemberOf(model);
  // The grid's lists 1 and 2 are the mark's lists 2 and 3, hence the shift by one. Any other
  // number finds no list and nothing is changed.
  VeskCompMemberUDLoadClass* udl = m && (list == 1 || list == 2) ? m->GetMemberUDLoad(list + 1) : nullptr;
  UDLoadCaseClass* entry = udl ? udl->GetUDLoadCase(loadCase) : nullptr;
  if (!entry) return false;
  QString stored;
  if (!AcceptUDLoadCellText(typed, stored)) {
    Tell(UDLoadCellMessage());
    return false;
  }
  // Compares what would be stored, not what was typed: clearing a cell that holds "0" makes no
  // undo step.
  if (stored == entry->magnitude()) return false;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditObjectCommand>(model, uret_MemberUDLoads), UndoRedoCopiesOf(settings));
  // The snapshots enclose the change as for the loads, but cover the mark's UD load lists instead
  // of one axis.
  command->SetUndoValue(model);
  entry->setMagnitude(stored);
  command->SetRedoValue(model);
  m->UpdateAlternativeUDLLoads(false);
  return true;
}
