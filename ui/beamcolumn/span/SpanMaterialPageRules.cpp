/*
 * Holds the decisions behind the span material pages, apart from any widget. The list functions
 * filter a material's library in library order and return pointers that the library still owns.
 * Small predicates and limits answer what a page may offer or enable. SupportsFollowSpanFamily is
 * the one function here that changes the model: it switches supports after spans have changed
 * material family. SteelSortMenu builds the sort entries for a kind of steel from one fixed table,
 * adjusting captions and visibility.
 */
#include "SpanMaterialPageRules.h"

#include <cmath>
#include <initializer_list>

#include "Dimension.h"
#include "ManufacturedCode.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupportMaterial.h"
#include "VeskDimensionsCollection.h"
#include "VeskNumberEntry.h"

namespace span_material_rules {

// Library items are numbered from 1, and null ones are skipped. The current depth is let through
// even when it is not preferred, so the list can still show what the span uses. No material, or
// one without dimensions, gives an empty list.
std::vector<DepthDimensionClass*> ListedDepths(const TimberMaterialClass* material, const DepthDimensionClass* current,
                                               bool preferredOnly) {
  std::vector<DepthDimensionClass*> out;
  const VeskDimensionsCollectionClass* sizes = material ? material->dimensionsCollection() : nullptr;
  if (!sizes) return out;
  for (int i = 1; i <= sizes->numberOfDepths(); ++i)
    if (DepthDimensionClass* d = sizes->GetDepth(i); d && (!preferredOnly || d->preference() || d == current))
      out.push_back(d);
  return out;
}

std::vector<WidthDimensionClass*> ListedWidths(const TimberMaterialClass* material, const DepthDimensionClass* depth,
                                               const WidthDimensionClass* current, bool preferredOnly) {
  std::vector<WidthDimensionClass*> out;
  const VeskDimensionsCollectionClass* sizes = material ? material->dimensionsCollection() : nullptr;
  if (!sizes) return out;
  // A depth that lists no preferred widths does not filter; otherwise the list would shrink to the
  // current width alone. The width's own preference flag plays no part here, unlike in
  // WidthKeptByPrune.
  const bool followDepth = preferredOnly && depth && depth->numberOfPreferredWidths() > 0;
  for (int i = 1; i <= sizes->numberOfWidths(); ++i)
    if (WidthDimensionClass* w = sizes->GetWidth(i); w && (!followDepth || w == current || depth->IsPreferredWidth(w)))
      out.push_back(w);
  return out;
}

std::vector<TimberGradeClass*> ListedGrades(const TimberMaterialClass* material, const TimberGradeClass* current,
                                            bool preferredOnly) {
  std::vector<TimberGradeClass*> out;
  if (!material) return out;
  for (int i = 1; i <= material->numberOfGrades(); ++i) {
    TimberGradeClass* g = material->GetGrade(i);
    // This check comes before the exception for the current grade, so a current grade of the other
    // in-grade kind is left out as well.
    if (!g || g->useInGrade() != material->useInGrade()) continue;
    if (!preferredOnly || g->preference() || g == current) out.push_back(g);
  }
  return out;
}

std::vector<ManufacturedCodeClass*> ListedCodes(const TimberMaterialClass* material,
                                                const ManufacturedCodeClass* current, bool preferredOnly) {
  std::vector<ManufacturedCodeClass*> out;
  if (!material) return out;
  for (int i = 1; i <= material->numberOfCodes(); ++i)
    if (ManufacturedCodeClass* c = material->GetCode(i); c && (!preferredOnly || c->preference() || c == current))
      out.push_back(c);
  return out;
}

// Without a depth just the current width is kept. Two null pointers compare equal, so a null width
// with no current one counts as kept.
bool WidthKeptByPrune(const WidthDimensionClass* width, const WidthDimensionClass* current,
                      const DepthDimensionClass* depth) {
  return width == current || (width && width->preference() && depth && depth->IsPreferredWidth(width));
}

// The limit itself counts as green: 15.9 gives true, 16 gives false, and so does a missing grade.
bool GradeAsksEMC(const TimberGradeClass* grade) { return grade && grade->moisture() < 16; }

int SteelNumberOfLimit(bool haunchOrBuiltUp, int dataMaximum) { return haunchOrBuiltUp ? 1 : dataMaximum; }

int ConcreteNumberOfLimit(bool reinforced, int dataMaximum) { return reinforced ? 1 : dataMaximum; }

bool TimberSpacingEnabled(bool editable, int numberOf, LaminationTypeSet lamination) {
  return editable && numberOf >= 2 && (lamination == lt_None || lamination == lt_Composite);
}

// Names the types that do not suit, so a type added to the enum counts as suitable until it is
// listed here. The steel check below works the other way round and refuses what it does not name.
bool TimberCanLaminateHorizontally(TimberType type) {
  return type != MIB && type != MIBCST && type != MCL && type != MTB && type != RT;
}

bool SteelCanLaminateHorizontally(SteelType type) { return type == CHS || type == RHS || type == SHS; }

std::optional<double> CrossLaminatedWidth(const QString& text) {
  double value = 0;
  // Both limits are included: 100 and 5000 are accepted, 99.9 and 5001 are not.
  if (!ReadVeskNumber(text, value) || value < kMinCLTWidth || value > kMaxCLTWidth) return std::nullopt;
  return value;
}

// Say span 1 of two went from timber to steel, with `from` timber. The end support touches span 1
// alone and becomes steel; the support between the spans still carries the timber span 2 and
// stays. Without that check the shared support would lose the material of a span that still rests
// on it.
int SupportsFollowSpanFamily(VeskCompMemberClass& member, SpanMaterialTypeSet from,
                             const VeskSystemDataClass* settings) {
  int changed = 0;
  // Supports are matched with spans of the same direction, one direction after the other.
  for (bool x : {true, false}) {
    const int spans = member.GetNumberOfMemberXYSpans(x);
    for (int i = 1; i <= member.GetNumberOfMemberXYSupports(x); ++i) {
      VeskCompMemberSupportClass* support = member.GetMemberXYSupport(x, i);
      VeskCompSupportMaterialClass* material = support ? support->material() : nullptr;
      if (!material || material->materialType() != from) continue;
      const double at = support->distance();
      std::optional<SpanMaterialTypeSet> family;
      bool oldFamilyBears = false;
      // The loop runs through all the spans even after a new family is found, because a later span
      // may still be of the old one. If spans of two new families meet at the support, the first
      // in order decides.
      for (int j = 1; j <= spans; ++j) {
        const VeskCompMemberSpanClass* span = member.GetMemberXYSpan(x, j);
        const VeskCompMaterialDataClass* m = span ? span->materialData() : nullptr;
        if (!m || !span->IsDistanceOnSpan(at)) continue;
        if (m->spanMaterialType() == from) oldFamilyBears = true;
        else if (!family) family = m->spanMaterialType();
      }
      // Also leaves alone a support on which no span with material data bears.
      if (oldFamilyBears || !family) continue;
      material->setMaterialType(*family);
      // The type is set first, and the defaults are then loaded for that family; the name read
      // below shows whether the libraries had one.
      material->UpdateDefaultMaterialData(settings, *family);
      // Libraries without a support material of the family (older
      // databases hold no steel support grade) leave the support as it was:
      // one without any would hold the mark.
      const QString chosen = *family == smt_Timber  ? material->timberMaterialName()
                             : *family == smt_Steel ? material->steelGradeName()
                                                    : material->concreteGradeName();
      if (chosen.trimmed().isEmpty()) {
        // The type goes back to the old family, and the support is neither fixed up nor counted.
        material->setMaterialType(from);
        continue;
      }
      material->FixUp();
      ++changed;
    }
  }
  return changed;
}

namespace {

bool In(SteelType t, std::initializer_list<SteelType> kinds) {
  for (SteelType k : kinds)
    if (k == t) return true;
  return false;
}

}  // namespace

// Builds the entries in three passes: default caption and order value, then visibility, then
// captions that depend on the kind. Captions are set for hidden entries too, so the passes do not
// depend on each other.
std::array<SteelSortEntry, kSteelSortEntries> SteelSortMenu(SteelType t) {
  static const char* const designCaptions[kSteelSortEntries] = {
      "Sort by name", "Sort by depth", "Sort by width", "Sort by D", "Sort by sp1", "Sort by mass",
      "Sort by flange thicknes", "Sort by web thicknes", "Sort by youngs modulus", "Sort by CSA", "Sort by cost",
      "Sort by Ixx", "Sort by Zxx", "Sort by Sxx", "Sort by Rxx", "Sort by Cx", "Sort by Iyy", "Sort by Zyy",
      "Sort by Syy", "Sort by Ryy", "Sort by Cy", "Sort by Jxy", "Sort by Iw", "Sort by Zmax", "Sort by Zmin",
      "Sort by Rw", "Sort by Ro", "Sort by D1", "Sort by Xs", "Sort by Aesa", "Sort by GJf", "Sort by Ae"};
  // These names index both the caption table and the result, so the order here and in the table
  // must match. Moving an entry also changes its order value.
  enum {
    Name, Depth, Width, D, Sp1, Mass, Flange, Web, Youngs, CSA, Cost, Ixx, Zxx, Sxx, Rxx, Cx, Iyy, Zyy, Syy, Ryy, Cy,
    Jxy, Iw, Zmax, Zmin, Rw, Ro, D1, Xs, Aesa, GJf, Ae
  };
  std::array<SteelSortEntry, kSteelSortEntries> e;
  for (int i = 0; i < kSteelSortEntries; ++i) {
    e[size_t(i)].caption = QString::fromLatin1(designCaptions[i]);
    // Two order values belong to each entry: Cost at index 10 sorts ascending with 20 and
    // descending with 21.
    e[size_t(i)].ascending = 2 * i;
  }
  // Both helpers assign the flag outright, so a second call for the same entry would replace the
  // first instead of adding to it. Entries named in no call stay visible.
  auto hide = [&](int i, std::initializer_list<SteelType> kinds) { e[size_t(i)].visible = !In(t, kinds); };
  auto only = [&](int i, std::initializer_list<SteelType> kinds) { e[size_t(i)].visible = In(t, kinds); };
  hide(Width, {EA, CHS});
  // For an entry set with `only`, a kind missing from the list hides it; NotDef has to be named to
  // show it.
  only(D, {ZPR, CPR, TH, NotDef});
  only(Sp1, {TH, NotDef});
  hide(Flange, {CHS, RB, MSF, TH});
  hide(Web, {EA, ZPR, CPR, RHS, SHS, UA, MSF});
  hide(Sxx, {ZPR, CPR, LSB, TH});
  hide(Cx, {EA, CHS, RB, UA});
  for (int i : {Iyy, Zyy, Ryy}) hide(i, {EA, CHS, RB, SHS});
  hide(Syy, {EA, CHS, RB, ZPR, CPR, SHS, LSB, TH});
  hide(Cy, {EA, CHS, RB, SHS, UA});
  for (int i : {Jxy, Iw}) hide(i, {IT});
  for (int i : {Zmax, Zmin}) only(i, {RB, NotDef});
  for (int i : {Rw, Aesa, GJf}) only(i, {ZPR, CPR, SP, LSB});
  only(Ro, {SP, LSB});
  for (int i : {D1, Xs, Ae}) only(i, {ZPR, CPR, SP, LSB, TH});

  auto set = [&](int i, const char* caption) { e[size_t(i)].caption = QString::fromLatin1(caption); };
  set(Depth, In(t, {CHS, RB}) ? "Sort by diameter" : t == IT ? "Sort by stem depth" : "Sort by depth");
  if (t == TH) set(D, "Sort by top width");
  if (In(t, {ZPR, CPR})) set(D, "Sort by lip");
  if (t == TH) set(Sp1, "Sort by bottom lip width");
  set(Flange, In(t, {EA, ZPR, CPR, RHS, SHS, UA}) ? "Sort by thickness"
              : In(t, {SP, LSB})                  ? "Sort by flange depth"
                                                  : "Sort by flange thickness");
  set(Web, In(t, {CHS, SP, LSB, TH}) ? "Sort by thickness" : "Sort by web thickness");
  // Kinds whose two axes share one title, such as EA, get the same text twice; RHS is in none of
  // the branches and keeps separate X and Y titles.
  const char* xAxis = "X axis";
  const char* yAxis = "Y axis";
  if (In(t, {ZPR, CPR, SP, LSB, TH})) {
    xAxis = "X axis - Full";
    yAxis = "Y axis - Full";
  } else if (t == EA) {
    xAxis = yAxis = "N-P axis";
  } else if (t == UA) {
    xAxis = yAxis = "N axis";
  } else if (In(t, {CHS, SHS})) {
    xAxis = yAxis = "X-Y axis";
  }
  const char letters[] = {'I', 'Z', 'S', 'R', 'C'};
  for (int k = 0; k < 5; ++k) {
    // Relies on I, Z, S, R and C following one another in the enum from Ixx and again from Iyy: k
    // = 2 reaches Sxx at 13 and Syy at 18. For EA, k = 0 gives "Sort by I (N-P axis)". This
    // replaces the table's captions for these ten entries.
    e[size_t(Ixx + k)].caption = QStringLiteral("Sort by %1 (%2)").arg(QChar::fromLatin1(letters[k]), QLatin1String(xAxis));
    e[size_t(Iyy + k)].caption = QStringLiteral("Sort by %1 (%2)").arg(QChar::fromLatin1(letters[k]), QLatin1String(yAxis));
  }
  set(Iw, In(t, {RHS, SHS}) ? "Sort by Ixy" : "Sort by Iw");
  return e;
}

}  // namespace span_material_rules
