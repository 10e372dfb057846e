/*
 * Holds the values of one timber grade, keeps its size factors and sizes in step with the
 * dimensions of the owning material, checks the values, and loads, stores and copies them. The
 * material is reached through the parent, and its dimensions collection decides which factors and
 * sizes exist. Factors point at dimensions they do not own and also keep a stored position, so
 * restoring adds the children first and FixUp links and sorts them afterwards. Values mostly
 * change through setters that mark the grade modified and, where the design depends on them,
 * request a calculation.
 */
#include "TimberGrade.h"

#include <array>
#include <cmath>

#include "TimberMaterial.h"
#include "VeskDimensionsCollection.h"
#include "VeskInputCheck.h"
#include "VeskLegacyIniFile.h"
#include "VeskTimberSetters.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(TimberGradeClass, VeskObjectClass)

TimberGradeClass::TimberGradeClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // All six sets exist from construction on, so the accessors such as workingStress() can be used
  // without a null check.
  for (auto& set : p_Sets) set = std::make_unique<GradePropertiesClass>(this);
}

// For values that design results depend on. Preference, cost, embodied energy and sorting index
// use SetModified() alone, so changing them does not ask for a new calculation.
#define CALC \
  SetModified();  \
  SetToCalculate()
VESK_REAL_SETTER(TimberGradeClass, setE, gradeData, E, CALC)
VESK_REAL_SETTER(TimberGradeClass, setG, gradeData, G, CALC)
VESK_REAL_SETTER(TimberGradeClass, setGr, gradeData, Gr, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setDensity, std::int32_t, gradeData, Density, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setMoisture, std::int32_t, gradeData, Moisture, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setUseInGrade, bool, gradeData, UseInGrade, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setPreference, bool, gradeData, Preference, SetModified())
VESK_REAL_SETTER(TimberGradeClass, setCostPer, gradeData, CostPer, SetModified())
VESK_REAL_SETTER(TimberGradeClass, setEmbodiedEnergy, gradeData, EmbodiedEnergy, SetModified())
VESK_VALUE_SETTER(TimberGradeClass, setSortingIndex, std::int32_t, gradeData, SortingIndex, SetModified())
VESK_VALUE_SETTER(TimberGradeClass, setStrengthGroupWS, StrengthGroupTypeSet, gradeData, StrengthGroupWS, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setStrengthGroupLSSW, StrengthGroupTypeSet, gradeData, StrengthGroupLSSW, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setStrengthGroupLSHW, StrengthGroupTypeSet, gradeData, StrengthGroupLSHW, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setJointGroupWS, JointGroupTypeSet, gradeData, JointGroupWS, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setJointGroupLSSW, JointGroupTypeSet, gradeData, JointGroupLSSW, CALC)
VESK_VALUE_SETTER(TimberGradeClass, setJointGroupLSHW, JointGroupTypeSet, gradeData, JointGroupLSHW, CALC)
VESK_REAL_SETTER(TimberGradeClass, setFl, gradeData, Fl, CALC)

// ---- lists ----

NormalisationClass* TimberGradeClass::GetDepthNormalisation(int i) const {
  // Indexes are 1-based, and 0 or anything above the count gives null.
  return i >= 1 && i <= p_DepthNormalisations.count() ? p_DepthNormalisations.GetItem(i) : nullptr;
}
NormalisationClass* TimberGradeClass::GetWidthNormalisation(int i) const {
  return i >= 1 && i <= p_WidthNormalisations.count() ? p_WidthNormalisations.GetItem(i) : nullptr;
}
TimberSizeClass* TimberGradeClass::GetTimberSize(int i) const {
  return i >= 1 && i <= p_Sizes.count() ? p_Sizes.GetItem(i) : nullptr;
}

namespace {

// Matches by object identity, not by size: two dimensions of equal size are different here,
// whereas FindNormalisationForSize treats them as one. A null dimension matches the first factor
// that has no link.
NormalisationClass* ForDimension(const NormalisationListClass& list, const DimensionClass* dimension) {
  for (const auto& n : list)
    if (n->dimension() == dimension) return n.get();
  return nullptr;
}

// Setting a factor's dimension to the one it already has looks redundant, but it refreshes the
// position stored with the link. Factors without a dimension are passed over and keep the position
// they had.
void StorePositions(const NormalisationListClass& list) {
  for (const auto& n : list)
    if (n->dimension()) n->setDimension(n->dimension());
}

void SortByDimension(NormalisationListClass& list) {
  // Factors without a dimension compare equal to everything.
  list.Sort([](const NormalisationClass* a, const NormalisationClass* b) {
    if (!a->dimension() || !b->dimension()) return false;
    return a->dimension()->size() < b->dimension()->size();
  });
  // The dimensions may have been sorted too: a second FixUp must link each
  // factor to the dimension it has now, not to the one at its old place.
  StorePositions(list);
}

// Keeps the first factor of each dimension and deletes the later ones: links A, B, A, A end as A,
// B. Factors without a dimension are not repeats of each other and all stay.
void RemoveRepeatedDimensions(NormalisationListClass& list) {
  for (int k = 1; k <= list.count(); ++k) {
    const DimensionClass* dimension = list.GetItem(k)->dimension();
    if (!dimension) continue;
    // Runs from the end so that a deletion only shifts items already looked at.
    for (int j = list.count(); j > k; --j)
      if (list.GetItem(j)->dimension() == dimension) list.Delete(j);
  }
}

// Whole-number rounding with halves to the even neighbour.
double RoundEven(double value) { return std::nearbyint(value); }

}  // namespace

NormalisationClass* TimberGradeClass::GetDepthNormalisationForDimension(const DimensionClass* dimension) const {
  return ForDimension(p_DepthNormalisations, dimension);
}
NormalisationClass* TimberGradeClass::GetWidthNormalisationForDimension(const DimensionClass* dimension) const {
  return ForDimension(p_WidthNormalisations, dimension);
}

// The list owns the new size; the returned pointer is for filling it in and is valid until the
// size is removed or the list cleared.
TimberSizeClass* TimberGradeClass::CreateAndAddTimberSize() {
  auto* size = p_Sizes.Add(std::make_unique<TimberSizeClass>(this));
  SetModified();
  return size;
}

void TimberGradeClass::RemoveTimberSize(TimberSizeClass* size) {
  // The grade counts as modified only when the list really held the size.
  if (p_Sizes.Remove(size)) SetModified();
}

void TimberGradeClass::ClearNormalisationLists() {
  p_DepthNormalisations.Clear();
  p_WidthNormalisations.Clear();
}

void TimberGradeClass::SortDepthNormalisationList() { SortByDimension(p_DepthNormalisations); }
void TimberGradeClass::SortWidthNormalisationList() { SortByDimension(p_WidthNormalisations); }

// ---- defaults ----

void TimberGradeClass::SetDefaults(FGradeTypeSet grade) {
  // Density, moisture, rates and f'l are not part of the defaults and keep their present values.
  const FGradeRecord& ws = WorkingStressDefaults(grade);
  workingStress()->SetDataFromRecord(ws);
  limitStateSW()->SetDataFromRecord(LimitStateSoftwoodDefaults(grade));
  limitStateHW()->SetDataFromRecord(LimitStateHardwoodDefaults(grade));
  setE(ws.E);
  setG(ws.G);
  // Gr is taken as a twelfth of E, rounded to a whole number: an E of 7900 gives 658.33 and is
  // stored as 658, and 9150 gives 762.5 and is stored as 762.
  setGr(RoundEven(ws.E / 12));
  // The table record has one strength group and one joint group, and each serves working stress as
  // well as limit state softwood and hardwood.
  setStrengthGroupWS(ws.SG);
  setStrengthGroupLSSW(ws.SG);
  setStrengthGroupLSHW(ws.SG);
  setJointGroupWS(ws.JG);
  setJointGroupLSSW(ws.JG);
  setJointGroupLSHW(ws.JG);
  chiCase1()->SetDataFromRecord(CapacityFactorDefaults(1, grade));
  chiCase2()->SetDataFromRecord(CapacityFactorDefaults(2, grade));
  chiCase3()->SetDataFromRecord(CapacityFactorDefaults(3, grade));
}

// ---- size factors ----

NormalisationClass* TimberGradeClass::FindNormalisationForSize(bool isDepth, double size) const {
  // Sizes are compared within 1e-6, so a size that has been through text or arithmetic still finds
  // its factor. The first match wins and unlinked factors are skipped.
  for (const auto& n : isDepth ? p_DepthNormalisations : p_WidthNormalisations)
    if (n->dimension() && std::fabs(n->dimension()->size() - size) < 1e-6) return n.get();
  return nullptr;
}

void TimberGradeClass::UpdateNormalisationList(DimensionClass* dimension, bool toAdd, bool isDepth) {
  // The flag has to be set before factors are added; on a grade that is not in-grade this does
  // nothing, for removal too. RemoveNormalisationsOf is the way to remove regardless of the flag.
  if (!gradeData.UseInGrade || !dimension) return;
  NormalisationListClass& list = isDepth ? p_DepthNormalisations : p_WidthNormalisations;
  if (toAdd) {
    // Searching by size rather than by identity lets a dimension object that replaces another of
    // the same size take over the existing factor with its values.
    NormalisationClass* n = FindNormalisationForSize(isDepth, dimension->size());
    if (!n) {
      std::unique_ptr<NormalisationClass> made;
      if (isDepth)
        made = std::make_unique<DepthNormalisationClass>(this);
      else
        made = std::make_unique<WidthNormalisationClass>(this);
      // A new factor starts at 1.0 for its values, which leaves a strength multiplied by it
      // unchanged.
      made->SetDefaultData(1.0);
      n = list.Add(std::move(made));
    }
    // Done for found and new factors alike, so the link and the stored position end at the
    // dimension passed in.
    n->setDimension(dimension);
  } else {
    list.Remove(ForDimension(list, dimension));
  }
}

// Brings the factors to one per dimension in three steps that depend on their order: link by
// stored position, drop repeats, then add what is missing. Repeats are found by comparing links,
// so linking has to come first.
void TimberGradeClass::FixUpDuplicates() {
  if (!gradeData.UseInGrade) return;
  for (const auto& n : p_DepthNormalisations) n->FixUp();
  for (const auto& n : p_WidthNormalisations) n->FixUp();
  RemoveRepeatedDimensions(p_DepthNormalisations);
  RemoveRepeatedDimensions(p_WidthNormalisations);
  auto* material = GetParent<TimberMaterialClass>();
  // Without a collection there is nothing to compare with, so the steps above still apply but no
  // factors are added.
  if (!material || !material->dimensionsCollection()) return;
  VeskDimensionsCollectionClass* dimensions = material->dimensionsCollection();
  for (int i = 1; i <= dimensions->numberOfDepths(); ++i)
    if (!GetDepthNormalisationForDimension(dimensions->GetDepth(i)))
      UpdateNormalisationList(dimensions->GetDepth(i), true, true);
  for (int i = 1; i <= dimensions->numberOfWidths(); ++i)
    if (!GetWidthNormalisationForDimension(dimensions->GetWidth(i)))
      UpdateNormalisationList(dimensions->GetWidth(i), true, false);
}

void TimberGradeClass::RemoveNormalisationsOf(const DimensionClass* dimension) {
  // Null must stop here: it would equal the link of every unlinked factor and delete them all.
  if (!dimension) return;
  for (auto* list : {&p_DepthNormalisations, &p_WidthNormalisations})
    for (int i = list->count(); i >= 1; --i)
      if (list->GetItem(i)->dimension() == dimension) list->Delete(i);
}

void TimberGradeClass::StoreDimensionPositions() {
  StorePositions(p_DepthNormalisations);
  StorePositions(p_WidthNormalisations);
}

// Pairs with RelinkUnlinkedNormalisations, which finds the dimensions again from the positions
// kept here. Call StoreDimensionPositions first if the dimension lists may have been reordered
// since the links were made.
void TimberGradeClass::UnlinkNormalisations() {
  for (auto* list : {&p_DepthNormalisations, &p_WidthNormalisations})
    for (const auto& n : *list) n->UnlinkDimension();
}

void TimberGradeClass::RelinkUnlinkedNormalisations() {
  for (auto* list : {&p_DepthNormalisations, &p_WidthNormalisations})
    for (const auto& n : *list)
      if (!n->dimension()) n->FixUp();
}

// Deletes every factor that has no dimension. Run it only after linking: between
// UnlinkNormalisations and RelinkUnlinkedNormalisations it would empty both lists.
void TimberGradeClass::CheckNormalisationData() {
  for (auto* list : {&p_DepthNormalisations, &p_WidthNormalisations})
    for (int i = list->count(); i >= 1; --i)
      if (!list->GetItem(i)->dimension()) list->Delete(i);
}

// ---- sizes ----

TimberSizeClass* TimberGradeClass::FindTimberSize(double depth, double width) const {
  for (const auto& s : p_Sizes)
    if (std::fabs(s->depth() - depth) < 1e-6 && std::fabs(s->width() - width) < 1e-6) return s.get();
  return nullptr;
}

// Works by mark and sweep: all sizes are deselected, those the dimensions call for are selected or
// created, and the rest are removed. Sizes that stay keep their object and other data. With depths
// 90 and 140, widths 35 and 45, and 45 preferred for 140, the result is 90 x 35, 90 x 45 and 140 x
// 45.
void TimberGradeClass::UpdateTimberSizes() {
  for (const auto& s : p_Sizes) s->setSelected(false);
  auto* material = GetParent<TimberMaterialClass>();
  // With no material or no collection nothing is selected again, so the sweep below removes every
  // size.
  if (material && material->dimensionsCollection()) {
    const VeskDimensionsCollectionClass* dimensions = material->dimensionsCollection();
    for (int d = 1; d <= dimensions->numberOfDepths(); ++d) {
      const DepthDimensionClass* depth = dimensions->GetDepth(d);
      // Holds borrowed pointers for this depth only: its preferred widths if it has any, otherwise
      // all widths of the collection.
      std::vector<const DimensionClass*> widths;
      if (depth->numberOfPreferredWidths() > 0)
        for (int w = 1; w <= depth->numberOfPreferredWidths(); ++w) widths.push_back(depth->GetPreferredWidth(w));
      else
        for (int w = 1; w <= dimensions->numberOfWidths(); ++w) widths.push_back(dimensions->GetWidth(w));
      for (const DimensionClass* width : widths) {
        // Looking up before adding also means that repeated dimensions of equal size share one
        // timber size.
        TimberSizeClass* size = FindTimberSize(depth->size(), width->size());
        if (!size) {
          size = CreateAndAddTimberSize();
          size->setName(TimberRealToText(depth->size()) + QStringLiteral(" x ") + TimberRealToText(width->size()));
          size->setDepth(depth->size());
          size->setWidth(width->size());
        }
        // Needed for new sizes as well as found ones, as the sweep removes whatever is not
        // selected.
        size->setSelected(true);
      }
    }
  }
  // Backwards, because each removal moves the later items down by one.
  for (int i = p_Sizes.count(); i >= 1; --i)
    if (!p_Sizes.GetItem(i)->selected()) RemoveTimberSize(p_Sizes.GetItem(i));
  SortTimberSizes(gradeData.SortingIndex);
}

void TimberGradeClass::SortTimberSizes(std::int32_t sortIndex) {
  // The choice is remembered so that UpdateTimberSizes can apply the same order again. Values
  // other than 0 and 1 are stored too but leave the list in its present order.
  setSortingIndex(sortIndex);
  if (sortIndex == 0)
    p_Sizes.Sort([](const TimberSizeClass* a, const TimberSizeClass* b) {
      // Depth first, then width: 90 x 35, 90 x 45, 140 x 35. Index 1 puts width first and gives 90
      // x 35, 140 x 35, 90 x 45.
      return a->depth() < b->depth() || (a->depth() == b->depth() && a->width() < b->width());
    });
  else if (sortIndex == 1)
    p_Sizes.Sort([](const TimberSizeClass* a, const TimberSizeClass* b) {
      return a->width() < b->width() || (a->width() == b->width() && a->depth() < b->depth());
    });
}

// ---- checks ----

bool TimberGradeClass::hasWorkingStressValues() const {
  const GradePropertiesClass* w = workingStress();
  // One strength above 0 is enough. A grade with only some of them filled in therefore counts as a
  // working stress grade, and its missing ones are reported by CheckPositiveValues.
  return w->Fb() > 0 || w->Ft() > 0 || w->Fs() > 0 || w->Fc() > 0 || w->Fp() > 0 || w->Fsj() > 0;
}

QString TimberGradeClass::CheckPositiveValues() const {
  return CheckPositiveValues(hasWorkingStressValues() ? dmt_PermissibleStress : dmt_LimitState);
}

QString TimberGradeClass::CheckPositiveValues(DesignMethodTypeSet method) const {
  const bool workingStressDesign = method == dmt_PermissibleStress;
  // Returns early with its own message, since otherwise only a single strength would be named
  // although all six are absent.
  if (workingStressDesign && !hasWorkingStressValues())
    return QStringLiteral("The grade has no working stress values.");
  QString label;
  // The first value of a group that is 0 or less names the group's failure;
  // a later failing group replaces an earlier one.
  auto group = [&label](std::initializer_list<std::pair<double, const char*>> values) {
    // Stops at the first failure within the group but overwrites a label left by an earlier group.
    // With E at 0 and the chi case 2 F't at 0, the message names the chi case 2 F't.
    for (const auto& [value, name] : values)
      if (value <= 0) {
        label = QString::fromLatin1(name);
        return;
      }
  };
  auto strengths = [&group](const GradePropertiesClass* set, const char* const names[6]) {
    group({{set->Fb(), names[0]}, {set->Ft(), names[1]}, {set->Fs(), names[2]},
           {set->Fc(), names[3]}, {set->Fp(), names[4]}, {set->Fsj(), names[5]}});
  };
  static const char* const ws[6] = {"working stress F'b", "working stress F't", "working stress F's",
                                    "working stress F'c", "working stress F'p", "working stress F'sj"};
  static const char* const sw[6] = {"limit state softwood F'b", "limit state softwood F't",
                                    "limit state softwood F's", "limit state softwood F'c",
                                    "limit state softwood F'p", "limit state softwood F'sj"};
  static const char* const c1[6] = {"limit state  case 1 F'b",    "limit state chi case 1 F't",
                                    "limit state chi case 1 F's", "limit state chi case 1 F'c",
                                    "limit state chi case 1 F'p", "limit state chi case 1 F'sj"};
  static const char* const c2[6] = {"limit state chi case 2 F'b", "limit state chi case 2 F't",
                                    "limit state chi case 2 F's", "limit state chi case 2 F'c",
                                    "limit state chi case 2 F'p", "limit state chi case 2 F'sj"};
  static const char* const c3[6] = {"limit state chi case 3 F'b", "limit state chi case 3 F't",
                                    "limit state chi case 3 F's", "limit state chi case 3 F'c",
                                    "limit state chi case 3 F'p", "limit state chi case 3 F'sj"};
  if (workingStressDesign) strengths(workingStress(), ws);
  // Checked for both design methods, unlike the working stress strengths above.
  group({{double(gradeData.E), "working stress E"},
         {double(gradeData.G), "working stress G"},
         {double(gradeData.Gr), "working stress Gr"},
         {double(gradeData.Density), "working stress density"},
         {double(gradeData.Moisture), "working stress moisture"}});
  strengths(limitStateSW(), sw);
  strengths(chiCase1(), c1);
  strengths(chiCase2(), c2);
  strengths(chiCase3(), c3);
  // The hardwood values serve a hardwood material only: a softwood one's
  // grades (the glulam grades GL8 .. GL12 have none) are designed on theirs.
  const auto* material = GetParent<TimberMaterialClass>();
  // Unlike the groups above, this one runs only when nothing has failed yet, so it never replaces
  // an earlier label. A grade without a material is treated as not softwood and is checked.
  if (label.isEmpty() && !gradeData.UseInGrade && !(material && material->softWood())) {
    const GradePropertiesClass* hw = limitStateHW();
    group({{hw->Fb(), "limit state hardwood F'b"},
           {hw->Ft(), "limit state hardwood F't"},
           {hw->Fs(), "limit state hardwood F's"},
           {hw->Fc(), "limit state hardwood F'c"}});
  }
  if (label.isEmpty()) return QString();
  return QStringLiteral("The value for ") + label + QStringLiteral(" must be greater than 0.");
}

bool TimberGradeClass::Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError) {
  // Cleared first so that a code left by an earlier failure does not outlive a grade that now
  // passes.
  InputValidationCodes.Exclude(icc_TimberGrade);
  const QString message = CheckPositiveValues();
  if (message.isEmpty()) return true;
  if (showError) ShowTimberError(owner, systemData, QStringLiteral("Timber grade ") + name() + QStringLiteral(" - ") + message);
  // The code is recorded even when no message is shown, so a silent check still leaves its result
  // for the caller.
  RegisterInputWarning(icc_TimberGrade);
  return false;
}

// ---- old ini files ----

namespace {

// The strength group a row names without its prefix (S1 .. SD8); false when
// it names none.
bool StrengthGroupOf(const QString& row, StrengthGroupTypeSet& group) {
  // The group is the ninth item, index 8 after the split. An item SD3 is compared as sgt_SD3, and
  // the position of the matching name becomes the enum value, so the names must stand in enum
  // order from 0. On false the group is left unset.
  const QStringList items = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (items.size() < 9) return false;
  const auto names = VeskEnumNames(StrengthGroupTypeSet{});
  for (std::size_t i = 0; i < names.size(); ++i)
    if (VeskSameText(QStringLiteral("sgt_") + items.at(8).trimmed(), QString::fromLatin1(names[i]))) {
      group = StrengthGroupTypeSet(i);
      return true;
    }
  return false;
}

// Items 1..n of a row, every one a number; raises EConvertError otherwise.
template <std::size_t N>
std::array<double, N> RowValues(const QString& row, std::initializer_list<int> items) {
  // The item list may hold at most N entries, as each one fills the next place of the array. The
  // result follows the order of the list, not that of the row.
  std::array<double, N> values{};
  std::size_t k = 0;
  for (int item : items) values[k++] = TimberRowItem(row, item);
  return values;
}

}  // namespace

void TimberGradeClass::LoadFromFile(const QString& fileName) {
  const TLegacyIniFile ini(fileName);
  const auto* material = GetParent<TimberMaterialClass>();
  const QString m = material ? material->name() : QString();
  const QString n = name();
  // Only the first letter of the name decides, in either case: F17 reads the general AS1720
  // sections, while other names read the sections carrying the material's name.
  const bool fGrade = n.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
  // Stands in for a row the file does not have. It is long enough for every item asked for, so a
  // missing row loads as zeros instead of raising an error.
  const QString zeros = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0");

  // Every row is read and converted before anything changes, so a damaged
  // file leaves the grade as it was.
  const QString wsRow =
      ini.ReadString(fGrade ? QStringLiteral("AS1720 Properties") : m + QStringLiteral(" Ingrade Properties"), n, zeros);
  // The file puts E and G in items 5 and 6, ahead of F'p and F'sj, so they are picked last. A row
  // 1 2 3 4 5 6 7 8 gives F'b to F'c as 1 to 4, F'p 7, F'sj 8, E 5 and G 6.
  const auto ws = RowValues<8>(wsRow, {1, 2, 3, 4, 7, 8, 5, 6});
  const QString swSection = fGrade ? QStringLiteral("LS AS1720 Properties Softwood")
                                   : (material ? QStringLiteral("LS ") + m + QStringLiteral(" Ingrade Properties") : QString());
  const QString swRow = ini.ReadString(swSection, n, zeros);
  const auto sw = RowValues<6>(swRow, {1, 2, 3, 4, 7, 8});
  std::array<double, 6> hw{};
  if (fGrade) hw = RowValues<6>(ini.ReadString(QStringLiteral("LS AS1720 Properties"), n, zeros), {1, 2, 3, 4, 7, 8});
  // Used when a capacity factor row is missing, so every factor becomes 0.8 rather than 0. It has
  // nine items because the rows are read up to item 9.
  const QString factors = QStringLiteral("0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8 0.8");
  const QString prefix = fGrade ? QStringLiteral("FG Thi") : QStringLiteral("IG Thi");
  std::array<std::array<double, 6>, 3> chi{};
  // The first case has no number in its key: an F grade reads FG Thi, FG Thi2 and FG Thi3, all
  // from the section named after the material.
  for (int c = 0; c < 3; ++c)
    chi[std::size_t(c)] =
        RowValues<6>(ini.ReadString(m, c == 0 ? prefix : prefix + QString::number(c + 1), factors), {1, 2, 3, 4, 7, 9});

  // Expects the strengths in the order F'b, F't, F's, F'c, F'p, F'sj. It also takes the longer
  // working stress array, whose last two values, E and G, are set separately below.
  auto apply = [](GradePropertiesClass* set, const auto& v) {
    set->setFb(v[0]);
    set->setFt(v[1]);
    set->setFs(v[2]);
    set->setFc(v[3]);
    set->setFp(v[4]);
    set->setFsj(v[5]);
  };
  apply(workingStress(), ws);
  setE(ws[6]);
  setG(ws[7]);
  // Has no value until StrengthGroupOf returns true, so it may be read only inside those branches.
  // A row that names no group leaves the grade's groups as they are.
  StrengthGroupTypeSet group;
  if (StrengthGroupOf(wsRow, group)) setStrengthGroupWS(group);
  if (material) {
    // A missing density is loaded as 0, which fails CheckPositiveValues, while a missing moisture
    // becomes 15. Without a material both keep their present values.
    setDensity(ini.ReadInteger(m, QStringLiteral("Density"), 0));
    setMoisture(ini.ReadInteger(m, QStringLiteral("Moisture"), 15));
  }
  apply(limitStateSW(), sw);
  // The softwood row supplies the limit state group for hardwood as well.
  if (StrengthGroupOf(swRow, group)) {
    setStrengthGroupLSSW(group);
    setStrengthGroupLSHW(group);
  }
  // For other grades no hardwood row was read, so the hardwood set keeps what it had instead of
  // being overwritten with zeros.
  if (fGrade) apply(limitStateHW(), hw);
  apply(chiCase1(), chi[0]);
  apply(chiCase2(), chi[1]);
  apply(chiCase3(), chi[2]);
}

// Reads all factors first and sets them afterwards, so a row that cannot be converted raises its
// error before any factor has changed. Factors have to be linked and present beforehand, as none
// are created here.
void TimberGradeClass::LoadNormalisationDataFromFile(const QString& fileName) {
  const TLegacyIniFile ini(fileName);
  const auto* material = GetParent<TimberMaterialClass>();
  const QString m = material ? material->name() : QString();
  // A size without a row gets 1 for all eight values, replacing what the factor held.
  const QString defaults = QStringLiteral("1 1 1 1 1 1 1 1");
  struct Pending {
    NormalisationClass* normalisation;
    std::array<double, 8> values;
  };
  // Holds plain pointers into the two lists, which stay valid because neither list changes before
  // the second loop.
  std::vector<Pending> pending;
  for (const bool isDepth : {true, false}) {
    const QString section =
        m + (isDepth ? QStringLiteral(" Depth Normalisation ") : QStringLiteral(" Width Normalisation ")) + name();
    for (const auto& n : isDepth ? p_DepthNormalisations : p_WidthNormalisations) {
      const QString key = n->dimension() ? TimberRealToText(n->dimension()->size()) : QString();
      // The key is the dimension's size as text. Here E and G are items 7 and 8, so the row is
      // read straight through, unlike the grade rows in LoadFromFile.
      pending.push_back({n.get(), RowValues<8>(ini.ReadString(section, key, defaults), {1, 2, 3, 4, 5, 6, 7, 8})});
    }
  }
  for (const auto& [n, v] : pending) {
    n->setFb(v[0]);
    n->setFt(v[1]);
    n->setFs(v[2]);
    n->setFc(v[3]);
    n->setFp(v[4]);
    n->setFsj(v[5]);
    n->setE(v[6]);
    n->setG(v[7]);
  }
}

// ---- persistence ----

void TimberGradeClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_DepthNormalisations.Clear();
  p_WidthNormalisations.Clear();
  p_Sizes.Clear();
  // Starts the next restore at the first set again; otherwise sets read later would land in the
  // wrong place or be dropped. The six present sets stay until RestoreObject replaces them.
  p_RestoredSets = 0;
}

void TimberGradeClass::SaveItObjects(VeskMemoryStream& stream) {
  // A grade that is not in-grade may still hold factors; they are left out of the stream.
  if (gradeData.UseInGrade) {
    for (const auto& n : p_DepthNormalisations) n->SaveIt(stream);
    for (const auto& n : p_WidthNormalisations) n->SaveIt(stream);
  }
  for (const auto& s : p_Sizes) s->SaveIt(stream);
  // The array order is the only thing that tells the six sets apart when they are read back, so it
  // must stay the same here, in SaveXMLObjects and in the accessors.
  for (const auto& set : p_Sets) set->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void TimberGradeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The record follows the base class data, and RestoreIt reads the two in the same order.
  WriteSaveRecord(stream, gradeData);
}

void TimberGradeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, gradeData, "TimberGradeClass");
}

void TimberGradeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  TimberGradeSaveDataTypeFields().SaveAttributes(&gradeData, attributes);
}

void TimberGradeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Differs from the stream: factors are written whether or not the grade is in-grade, while sizes
  // are written only for a preferred grade.
  for (const auto& n : p_DepthNormalisations) n->SaveToXML(writer);
  for (const auto& n : p_WidthNormalisations) n->SaveToXML(writer);
  if (gradeData.Preference)
    for (const auto& s : p_Sizes) s->SaveToXML(writer);
  for (const auto& set : p_Sets) set->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void TimberGradeClass::RestoreAttribute(const QString& name, const QString& value) {
  // The grade's own field table is offered as a callback, and the base class sees the attribute
  // only when this returns false.
  if (!RestoreTimberGradeValue(this, name, value,
                               [&] { return TimberGradeSaveDataTypeFields().RestoreAttribute(&gradeData, name, value); }))
    VeskObjectClass::RestoreAttribute(name, value);
}

// Takes ownership of the child and files it by class, counting sets in order of arrival. Each
// restored set frees the one in its place, so pointers taken earlier from accessors such as
// workingStress() must not be kept across a restore.
void TimberGradeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  child->setParent(this);
  // Depth and width factors share one base type and differ only in the list they go to, so the
  // class has to be tested before the cast.
  if (child->IsA(DepthNormalisationClass::StaticClassInfo())) {
    p_DepthNormalisations.Add(std::unique_ptr<NormalisationClass>(static_cast<NormalisationClass*>(child.release())));
  } else if (child->IsA(WidthNormalisationClass::StaticClassInfo())) {
    p_WidthNormalisations.Add(std::unique_ptr<NormalisationClass>(static_cast<NormalisationClass*>(child.release())));
  } else if (child->IsA(TimberSizeClass::StaticClassInfo())) {
    p_Sizes.Add(std::unique_ptr<TimberSizeClass>(static_cast<TimberSizeClass*>(child.release())));
  } else if (&child->ClassInfo() == &GradePropertiesClass::StaticClassInfo()) {
    // The sets come in a fixed order; a seventh or later is dropped.
    if (p_RestoredSets < 6)
      p_Sets[p_RestoredSets++].reset(static_cast<GradePropertiesClass*>(child.release()));
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void TimberGradeClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  int i = 0;
  for (const auto& n : p_DepthNormalisations) n->setNumber(++i);
  // Depths and widths are numbered separately, each from 1.
  i = 0;
  for (const auto& n : p_WidthNormalisations) n->setNumber(++i);
}

void TimberGradeClass::FixUp() {
  VeskObjectClass::FixUp();
  // Links come before sorting: the order is by the size of the linked dimension, and the sort then
  // stores the positions anew.
  for (const auto& n : p_DepthNormalisations) n->FixUp();
  for (const auto& n : p_WidthNormalisations) n->FixUp();
  SortDepthNormalisationList();
  SortWidthNormalisationList();
}

void TimberGradeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* grade = dynamic_cast<TimberGradeClass*>(target);
  // Base properties have been pasted by now; a target of another class gets only those, and
  // pasting onto itself stops here.
  if (!grade || grade == this) return;
  for (int i = 0; i < 6; ++i) p_Sets[i]->PastePropertiesTo(grade->p_Sets[i].get(), false);
  grade->setE(E());
  grade->setG(G());
  grade->setGr(Gr());
  grade->setDensity(density());
  grade->setMoisture(moisture());
  // Must precede the factors further down, because UpdateNormalisationList does nothing on a grade
  // that is not in-grade.
  grade->setUseInGrade(useInGrade());
  grade->setPreference(preference());
  grade->setCostPer(costPer());
  grade->setEmbodiedEnergy(embodiedEnergy());
  grade->setStrengthGroupWS(strengthGroupWS());
  grade->setStrengthGroupLSSW(strengthGroupLSSW());
  grade->setStrengthGroupLSHW(strengthGroupLSHW());
  grade->setJointGroupWS(jointGroupWS());
  grade->setJointGroupLSSW(jointGroupLSSW());
  grade->setJointGroupLSHW(jointGroupLSHW());
  grade->setFl(Fl());
  const auto* material = GetParent<TimberMaterialClass>();
  // Factors are copied only when both this grade and its material are in-grade; otherwise the copy
  // keeps the factors it has.
  if (!useInGrade() || !material || !material->useInGrade() || !material->dimensionsCollection()) return;
  // The copy's factors belong to its own material's dimension of the same
  // size; a size the copy's material lacks gets none.
  const auto* into = grade->GetParent<TimberMaterialClass>();
  if (!into || !into->dimensionsCollection()) return;
  const VeskDimensionsCollectionClass* from = material->dimensionsCollection();
  const VeskDimensionsCollectionClass* own = into->dimensionsCollection();
  auto paste = [&](DimensionClass* source, DimensionClass* target, bool isDepth) {
    if (!target) return;
    // Makes sure the copy has a factor linked to its own dimension. If the source has none for
    // this size, a newly made factor stays at 1.0 and an existing one keeps its values.
    grade->UpdateNormalisationList(target, true, isDepth);
    NormalisationClass* copy = isDepth ? grade->GetDepthNormalisationForDimension(target)
                                       : grade->GetWidthNormalisationForDimension(target);
    NormalisationClass* factors =
        isDepth ? GetDepthNormalisationForDimension(source) : GetWidthNormalisationForDimension(source);
    if (!copy) return;
    if (factors) factors->PastePropertiesTo(copy, false);
    copy->setDimension(target);  // its own position, not the source's
  };
  // Dimensions are paired by size, not by position: a depth of 190 that is third here and first in
  // the other material still receives the factors for 190.
  for (int i = 1; i <= from->numberOfDepths(); ++i)
    paste(from->GetDepth(i), own->GetExactDepth(from->GetDepth(i)->size()), true);
  for (int i = 1; i <= from->numberOfWidths(); ++i)
    paste(from->GetWidth(i), own->GetExactWidth(from->GetWidth(i)->size()), false);
}
