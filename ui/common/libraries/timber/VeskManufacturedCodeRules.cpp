/*
 * Holds the column tables of the manufactured code grids and the rules for checking, showing and
 * writing their cells, with no state beyond those tables. A column number means a position in the
 * table that Columns returns for the grid kind; the other functions turn it into a field and work
 * on that field. A typed text goes through CheckCodeCell first and then WriteCell, and CellText
 * gives the text to show afterwards. The remaining checks serve separate tables and boxes and
 * share one range test, McrInRange.
 */
#include "VeskManufacturedCodeRules.h"

#include <cmath>

#include "ManufacturedCode.h"
#include "TimberCrossLamCode.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "TimberWebbedBeamResults.h"
#include "TimberZorIredCode.h"
#include "VeskColor.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

namespace {

using McrK = VeskCodeColumnKind;

// The panel grid's message ends in a blank.
QString GreaterThan0(VeskCodeGridKind kind) {
  return kind == VeskCodeGridKind::cgk_CrossLam ? QStringLiteral("The value entered must be greater than 0. ")
                                                : QStringLiteral("The value entered must be greater than 0.");
}

// Fixed notation with two decimals, so 12.5 reads 12.50 and large values do not switch to an
// exponent.
QString McrReal2(double v) { return QString::number(v, 'f', 2); }

// "The value entered must be between " + low + " and " + high + "."
QString McrEnteredBetween(double low, double high) {
  return QStringLiteral("The value entered must be between %1 and %2.").arg(VeskLimitText(low), VeskLimitText(high));
}

// A number within (or on, when the end is allowed) its bounds; any other
// text is refused with the message.
VeskCodeCellVerdict McrInRange(const QString& text, double low, bool lowIn, double high, bool highIn, bool whole,
                               const QString& message) {
  // The number is read as whole or real, then compared with both ends, each of which may be
  // allowed or excluded. With low 0 excluded and high 200 allowed, 0 fails, 200 passes and 201
  // fails. The value is handed back on refusal as well, so callers must look at valid and not at
  // value.
  VeskCodeCellVerdict v;
  double value = 0;
  bool read = false;
  if (whole) {
    std::int32_t n = 0;
    read = ReadVeskWholeNumber(text, n);
    value = n;
  } else {
    read = ReadVeskNumber(text, value);
  }
  const bool inside = read && (lowIn ? value >= low : value > low) && (highIn ? value <= high : value < high);
  v.valid = inside;
  v.value = value;
  if (!inside) v.message = message;
  return v;
}

// Gives null for a code that is not of the common class; flange sizes, web thickness, EI, GJ, GAW
// and Y_Mod can be reached only through this type, so callers test the result first.
const CommonManufacturedCodeClass* McrCommon(const ManufacturedCodeClass* code) {
  return dynamic_cast<const CommonManufacturedCodeClass*>(code);
}

// Any method other than limit state takes the working stress record. The code is dereferenced
// without a test, so callers rule out null beforehand.
const ManufacturedPropertiesRecord& McrRecord(const ManufacturedCodeClass* code, DesignMethodTypeSet method) {
  return method == dmt_LimitState ? code->limitStateData() : code->workingStressData();
}

const TimberWebbedBeamResultsSaveDataType* McrWebbedResults(const ManufacturedCodeClass* code,
                                                            DesignMethodTypeSet method) {
  // Null means either that the code is not a webbed beam or that it has no results for the method;
  // CellText then falls back to the stored values. The pointer leads into the results object and
  // must not be kept longer than that object.
  const auto* webbed = dynamic_cast<const TimberWebbedBeamCodeClass*>(code);
  if (!webbed) return nullptr;
  const TimberWebbedBeamResultsClass* r =
      method == dmt_LimitState ? webbed->limitStateResults() : webbed->workingStressResults();
  return r ? &r->resultsData : nullptr;
}

}  // namespace

// The tables are built on the first call and live until the program ends, so callers may keep the
// reference. The order of entries defines the column numbers used elsewhere, while the field is
// what ties a column to its value; a column can therefore move without changes to CellText or
// WriteCell.
const std::vector<VeskCodeColumn>& VeskManufacturedCodeRules::Columns(VeskCodeGridKind kind) {
  static const std::vector<VeskCodeColumn> iBeam = {
      {"\nCode", McrK::cck_Name, 0, cf_Name},
      {"Total\ndepth\n(mm)", McrK::cck_Whole, 45, cf_Depth},
      {"Flange\nwidth\n(mm)", McrK::cck_Whole, 45, cf_FlangeWidth},
      {"Top flange\ndepth\n(mm)", McrK::cck_Whole, 45, cf_FlangeDepthTop},
      {"Bottom flange\ndepth\n(mm)", McrK::cck_Whole, 45, cf_FlangeDepthBottom},
      {"Web\nwidth\n(mm)", McrK::cck_Real, 45, cf_WebThick},
      {"Self\nweight\n(kg/m)", McrK::cck_Real, 45, cf_Weight},
      {"Resistive\nmoment\n(kN.m)", McrK::cck_Real, 55, cf_MomentMax},
      {"Vertical\nshear\n(kN)", McrK::cck_Real, 45, cf_ShearMax},
      {"EI\nx 10^6\n(kN.mm^2)", McrK::cck_Real, 60, cf_EI},
      {"GJ\nx 10^6\n(Nmm^2)", McrK::cck_Real, 50, cf_GJ},
      {"GAw\nx 10^6\n(Nmm^2)", McrK::cck_Real, 50, cf_GAW},
      {"End\nreaction\n(kN)", McrK::cck_Real, 45, cf_EndReactMax},
      {" Without web\nstiffener (kN)", McrK::cck_Real, 70, cf_InterReactNoStiff},
      {" With web\nstiffener (kN)", McrK::cck_Real, 70, cf_InterReactStiff},
      {"E\nflange\n(MPa)", McrK::cck_Real, 60, cf_YMod},
      {"F'b\nflange\n(MPa)", McrK::cck_Real, 45, cf_FB},
      {"\nPref", McrK::cck_Check, 30, cf_Preference},
  };
  // The ZorIred and webbed grids: the I-beam's section columns (depth to
  // F'b) after a nominal length; ZorIred adds the moment worked out from
  // the web, the webbed grid works every section value out from the parts.
  const std::vector<VeskCodeColumn> section(iBeam.begin() + 1, iBeam.end() - 1);
  // The flange E column is 60 pixels wide in the I-beam grid and 45 in the two longer ones. The
  // column is taken by value, so the I-beam table keeps its own width.
  auto eFlange45 = [](VeskCodeColumn c) {
    if (c.field == cf_YMod) c.width = 45;
    return c;
  };
  // The lambda is called on the spot during the first call, which is why it may capture the local
  // section list by reference. The name and length come first, so depth moves from column 1 to
  // column 2, and the calculated moment in column 9 follows the typed one in column 8.
  static const std::vector<VeskCodeColumn> zorIred = [&] {
    std::vector<VeskCodeColumn> t = {{"Code", McrK::cck_Name, 0, cf_Name},
                                     {"Nominal\nlength\n(mm)", McrK::cck_Whole, 45, cf_BaseLength}};
    for (const VeskCodeColumn& c : section) {
      t.push_back(eFlange45(c));
      if (c.field == cf_MomentMax)
        t.push_back({"Resistive\nmoment\ncalculated\n(kN.m)", McrK::cck_Computed, 55, cf_MomentCalculated});
    }
    t.push_back({"Pref", McrK::cck_Check, 30, cf_Preference});
    t.push_back({"Apply\nCalcu", McrK::cck_Check, 40, cf_ApplyCalculated});
    return t;
  }();
  // EIx is worked out in N.mm^2; divided by 1e12 it is a multiple of
  // 1e9 kN.mm^2 (1 kN.mm^2 = 1e3 N.mm^2), so the heading says 10^9.
  static const std::vector<VeskCodeColumn> webbed = [&] {
    std::vector<VeskCodeColumn> t = {{"Code", McrK::cck_Name, 0, cf_Name},
                                     {"Nominal\nlength\n(mm)", McrK::cck_Whole, 45, cf_BaseLength}};
    for (VeskCodeColumn c : section) {
      c = eFlange45(c);
      // Depth is the one section column that stays typed here. The others become computed, which
      // makes ColumnEditable refuse them and CheckCodeCell leave their text unread.
      if (c.field != cf_Depth) c.kind = McrK::cck_Computed;
      if (c.field == cf_EI) c.heading = "EI\nx 10^9\n(kN.mm^2)";
      if (c.field == cf_GJ) c.heading = "GJ\nx 10^12\n(Nmm^2)";
      t.push_back(c);
    }
    t.push_back({"PWB\nProp'ty\nEditor", McrK::cck_Button, 45, cf_PropertiesButton});
    t.push_back({"Pref", McrK::cck_Check, 30, cf_Preference});
    t.push_back({"Apply\nCalc's", McrK::cck_Check, 40, cf_ApplyCalculated});
    return t;
  }();
  // The panel's values are worked out from its layers; only the name, the
  // nominal width and length are typed.
  static const std::vector<VeskCodeColumn> crossLam = {
      {"\nCode", McrK::cck_Name, 0, cf_Name},
      {"Nominal\nwidth\n(mm)", McrK::cck_Real, 55, cf_PanelWidth},
      {"Nominal\nlength\n(mm)", McrK::cck_Real, 55, cf_BaseLength},
      {"Nominal\ndepth\n(mm)", McrK::cck_Computed, 55, cf_PanelDepth},
      {"Number\nof\nlam's", McrK::cck_Computed, 55, cf_Layers},
      {"Self\nweight\n(kg/m)", McrK::cck_Computed, 55, cf_Weight},
      {"Vertical\nshear\n(kN)", McrK::cck_Computed, 55, cf_PanelShear},
      {"EIx_eff\nx 10^9\n(kNmm^2)", McrK::cck_Computed, 55, cf_EIx},
      {"EIy_eff\nx 10^12\n(Nmm^2)", McrK::cck_Computed, 55, cf_EIy},
      {"GA_eff_x\nx 10^6\n(Nmm^2)", McrK::cck_Computed, 55, cf_GAx},
      {"X-Mom Cap(kNm)", McrK::cck_Computed, 55, cf_MomentX},
      {"Y-Mom Cap(kNm)", McrK::cck_Computed, 55, cf_MomentY},
      {"E\nTopLam\n(MPa)", McrK::cck_Computed, 55, cf_ETopLam},
      {"CLT\nProperty\nEditor", McrK::cck_Button, 55, cf_LayersButton},
      {"\nPref", McrK::cck_Check, 30, cf_Preference},
  };
  switch (kind) {
    case VeskCodeGridKind::cgk_ZorIred:
      return zorIred;
    case VeskCodeGridKind::cgk_WebbedBeam:
      return webbed;
    case VeskCodeGridKind::cgk_CrossLam:
      return crossLam;
    default:
      return iBeam;
  }
}

QString VeskManufacturedCodeRules::CodeNoun(VeskCodeGridKind kind) {
  switch (kind) {
    case VeskCodeGridKind::cgk_ZorIred:
      return QStringLiteral("Zorired");
    case VeskCodeGridKind::cgk_WebbedBeam:
      return QStringLiteral("Webbed Beam");
    default:
      return QStringLiteral("manufactured");
  }
}

int VeskManufacturedCodeRules::InternalReactionColumn(VeskCodeGridKind kind) {
  const auto& columns = Columns(kind);
  // The first match counts: column 13 for I-beams, 15 for ZorIred, 14 for webbed beams and 10 for
  // panels, where the X moment takes the place of the reaction. The second column of the group
  // must stay directly to the right in the tables. A table with neither field would give -1.
  for (int c = 0; c < int(columns.size()); ++c)
    if (columns[c].field == cf_InterReactNoStiff || columns[c].field == cf_MomentX) return c;
  return -1;
}

QString VeskManufacturedCodeRules::GroupHeading(VeskCodeGridKind kind) {
  return kind == VeskCodeGridKind::cgk_CrossLam ? QStringLiteral("Resistive moment")
                                                : QStringLiteral("Internal reaction");
}

bool VeskManufacturedCodeRules::ColumnEditable(VeskCodeGridKind kind, int column) {
  const auto& columns = Columns(kind);
  if (column < 0 || column >= int(columns.size())) return false;
  // Tick and button columns count as editable too; only worked-out ones are refused. In the
  // ZorIred grid column 8, the typed moment, is editable and column 9, the calculated one, is not.
  return columns[column].kind != McrK::cck_Computed;
}

VeskCodeCellVerdict VeskManufacturedCodeRules::CheckCodeCell(VeskCodeGridKind kind, int column, const QString& text,
                                                             const TimberMaterialClass* material,
                                                             const ManufacturedCodeClass* code) {
  VeskCodeCellVerdict v;
  const auto& columns = Columns(kind);
  if (column < 0 || column >= int(columns.size())) return v;
  switch (columns[column].kind) {
    case McrK::cck_Name: {
      // The name is compared trimmed because WriteCell stores it trimmed; otherwise a name with a
      // blank at its end would pass as new and then be stored as a duplicate.
      const QString name = text.trimmed();
      if (name.isEmpty()) {
        v.valid = false;
        v.message = QStringLiteral("No %1 code name has been entered.").arg(CodeNoun(kind));
      } else if (material && material->CodeNameAlreadyExists(name, code)) {
        v.valid = false;
        v.message = QStringLiteral("The %1 code '%2' already exists.").arg(CodeNoun(kind), name);
      }
      return v;
    }
    case McrK::cck_Whole: {
      std::int32_t n = 0;
      // Text that is no whole number is refused with an empty message, so silently, while a number
      // of 0 or less gets the message: "abc" gives value 0 and no text, "-5" gives value -5 and
      // the text.
      if (!ReadVeskWholeNumber(text, n)) return {false, 0, QString()};
      v.value = n;
      if (n <= 0) return {false, double(n), GreaterThan0(kind)};
      return v;
    }
    case McrK::cck_Real: {
      double x = 0;
      if (!ReadVeskNumber(text, x)) return {false, 0, QString()};
      v.value = x;
      if (x <= 0) return {false, x, GreaterThan0(kind)};
      return v;
    }
    // Ticks, buttons and worked-out cells have no text to judge, so they are accepted with value
    // 0.
    default:
      return v;
  }
}

QString VeskManufacturedCodeRules::CellText(VeskCodeGridKind kind, int column, const ManufacturedCodeClass* code,
                                            DesignMethodTypeSet method) {
  const auto& columns = Columns(kind);
  // This test has to come before the lookups below, since McrRecord dereferences the code.
  if (!code || column < 0 || column >= int(columns.size())) return QString();
  const CommonManufacturedCodeClass* common = McrCommon(code);
  const ManufacturedPropertiesRecord& r = McrRecord(code, method);
  const TimberWebbedBeamResultsSaveDataType* w = McrWebbedResults(code, method);
  const int field = columns[column].field;
  // Panels are handled completely in this block, which returns in every case; the design method
  // has no influence on what they show.
  if (const auto* panel = dynamic_cast<const TimberCrossLamCodeClass*>(code)) {
    const TimberCrossLamResultsClass* res = panel->results();
    const TimberCrossLamResultsSaveDataType& p = res->resultsData;
    // These fields come from the panel itself and not from its results, so they are shown even
    // while it has no layers.
    switch (field) {
      case cf_Name:
        return code->name();
      case cf_PanelWidth:
        return McrReal2(panel->width());
      case cf_BaseLength:
        return McrReal2(panel->baseLength());
      case cf_PanelDepth:
        return McrReal2(panel->GetactualDepth());
      case cf_Layers:
        return QString::number(panel->numberOfLayers());
      default:
        break;
    }
    // A panel without layers has nothing worked out: never shown as 0.00.
    if (panel->numberOfLayers() == 0) return kNotWorkedOut();
    switch (field) {
      case cf_Weight:
        return McrReal2(p.SelfWeight);
      case cf_PanelShear:
        return McrReal2(p.MaxAllowShear_x);
      case cf_EIx:
        return McrReal2(res->EI_xx_u());
      case cf_EIy:
        return McrReal2(res->EI_yy_u());
      case cf_GAx:
        return McrReal2(res->GA_Eff_u());
      case cf_MomentX:
        return McrReal2(p.MaxAllowMom_pos_x);
      case cf_MomentY:
        // The calculation keeps the Y-axis capacity apart from the negative
        // X-axis one.
        return McrReal2(p.MaxAllowmoment_y);
      case cf_ETopLam:
        return McrReal2(p.ETopLam);
      default:
        return QString();
    }
  }
  // Worked-out values take precedence over the stored ones for a webbed beam. Fields without a
  // case here, such as the name, depth and flange sizes, carry on to the switches below.
  if (w) {
    // A value the library did not work out (a code that does not
    // validate, GJ of a web that is not glued) is never shown as 0.00.
    auto worked = [](double v) { return v > 0 ? McrReal2(v) : VeskManufacturedCodeRules::kNotWorkedOut(); };
    switch (field) {
      case cf_Weight:
        return worked(w->SelfWeight);
      case cf_MomentMax:
        return worked(w->MomentMax);
      case cf_ShearMax:
        return worked(w->ShearMax);
      case cf_EI:
        // EIx is kept in N.mm^2: 3.4e12 divided by 1e12 reads 3.40, which under the heading means
        // 3.4 x 10^9 kN.mm^2.
        return worked(w->EIx / 1e12);
      case cf_GJ:
        return worked(w->GJ);
      case cf_GAW:
        return worked(w->GAW);
      case cf_EndReactMax:
        return worked(w->EndReactMax);
      case cf_InterReactNoStiff:
        return worked(w->interReactMaxNoStiff);
      case cf_InterReactStiff:
        return worked(w->interReactMaxStiff);
      case cf_YMod:
        return worked(w->Ef);
      case cf_FB:
        return worked(w->F_b);
      default:
        break;
    }
  }
  // Fields every manufactured code has, or that its record for the design method holds. They need
  // no cast, so they are settled before the common class is required.
  switch (field) {
    case cf_Name:
      return code->name();
    case cf_Depth:
      return QString::number(code->depth());
    case cf_Weight:
      return McrReal2(code->weight());
    case cf_MomentMax:
      return McrReal2(r.MomentMax);
    case cf_ShearMax:
      return McrReal2(r.ShearMax);
    case cf_EndReactMax:
      return McrReal2(r.EndReactMax);
    case cf_InterReactNoStiff:
      return McrReal2(r.InterReactMaxNoStiff);
    case cf_InterReactStiff:
      return McrReal2(r.InterReactMaxStiff);
    case cf_FB:
      return McrReal2(r.F_B);
    default:
      break;
  }
  if (!common) return QString();
  switch (field) {
    case cf_BaseLength:
      return QString::number(std::lround(common->baseLength()));
    case cf_FlangeWidth:
      return QString::number(common->flangeWidth());
    case cf_FlangeDepthTop:
      return QString::number(common->flangeDepthTop());
    case cf_FlangeDepthBottom:
      return QString::number(common->flangeDepthBottom());
    case cf_WebThick:
      return McrReal2(common->webThick());
    case cf_EI:
      return McrReal2(common->EI());
    case cf_GJ:
      return McrReal2(common->GJ());
    case cf_GAW:
      return McrReal2(common->GAW());
    case cf_YMod:
      return McrReal2(common->Y_Mod());
    case cf_MomentCalculated: {
      const auto* z = dynamic_cast<const TimberZorIredCodeClass*>(code);
      const TimberZorIredResultsClass* res =
          z ? (method == dmt_LimitState ? z->limitStateResults() : z->workingStressResults()) : nullptr;
      // A code that is not ZorIred, one without results for the method and a moment of 0 or less
      // all read as not worked out.
      return res && res->momentMax() > 0 ? McrReal2(res->momentMax()) : kNotWorkedOut();
    }
    default:
      return QString();
  }
}

// The limits are not tested again here, so CheckCodeCell must have accepted the text first. The
// return value tells the caller whether dependent values need working out again; false covers both
// a plain write and no write at all.
bool VeskManufacturedCodeRules::WriteCell(VeskCodeGridKind kind, int column, ManufacturedCodeClass* code,
                                          DesignMethodTypeSet method, const QString& text) {
  const auto& columns = Columns(kind);
  if (!code || column < 0 || column >= int(columns.size())) return false;
  auto* common = dynamic_cast<CommonManufacturedCodeClass*>(code);
  const int field = columns[column].field;
  // The name is handled before the number is read, because a name such as "A200" is no number and
  // would be dropped by the test below.
  if (field == cf_Name) {
    code->setName(text.trimmed());
    return false;
  }
  double x = 0;
  if (!ReadVeskNumber(text, x) || !std::isfinite(x)) return false;
  if (auto* panel = dynamic_cast<TimberCrossLamCodeClass*>(code)) {
    // Only the width and length of a panel can be written; any other field leaves it unchanged and
    // returns false.
    if (field == cf_PanelWidth) panel->setWidth(x);
    if (field == cf_BaseLength) panel->setBaseLength(x);
    return field == cf_PanelWidth || field == cf_BaseLength;
  }
  // Sizes held as whole millimetres are rounded to the nearest, halves away from zero: 44.5
  // becomes 45. The web thickness further down takes the unrounded number.
  const auto whole = std::int32_t(std::lround(x));
  // The record is only readable by reference, so a copy is changed in one field and set back
  // whole, which keeps its other values. Only the record of the given method is touched; the other
  // method's values stay as they were.
  ManufacturedPropertiesRecord r = McrRecord(code, method);
  double* recordField = nullptr;
  switch (field) {
    case cf_MomentMax:
      recordField = &r.MomentMax;
      break;
    case cf_ShearMax:
      recordField = &r.ShearMax;
      break;
    case cf_EndReactMax:
      recordField = &r.EndReactMax;
      break;
    case cf_InterReactNoStiff:
      recordField = &r.InterReactMaxNoStiff;
      break;
    case cf_InterReactStiff:
      recordField = &r.InterReactMaxStiff;
      break;
    case cf_FB:
      recordField = &r.F_B;
      break;
    default:
      break;
  }
  if (recordField) {
    *recordField = x;
    if (method == dmt_LimitState)
      code->setLimitStateData(r);
    else
      code->setWorkingStressData(r);
    // Of the record's values only the moment asks for a recalculation; shear, reactions and F'b
    // are stored and nothing more.
    return field == cf_MomentMax;
  }
  switch (field) {
    case cf_Depth:
      code->setDepth(whole);
      return true;
    case cf_Weight:
      code->setWeight(x);
      return false;
    default:
      break;
  }
  // The fields left belong to the common class, so another kind of code has nowhere to store them.
  if (!common) return false;
  switch (field) {
    case cf_BaseLength:
      common->setBaseLength(whole);
      return true;
    case cf_FlangeWidth:
      common->setFlangeWidth(whole);
      return true;
    case cf_FlangeDepthTop:
      common->setFlangeDepthTop(whole);
      return true;
    case cf_FlangeDepthBottom:
      common->setFlangeDepthBottom(whole);
      return true;
    case cf_WebThick:
      common->setWebThick(x);
      return true;
    // The stiffness values and the flange E modulus are stored without asking for a recalculation,
    // unlike the sizes above.
    case cf_EI:
      common->setEI(x);
      return false;
    case cf_GJ:
      common->setGJ(x);
      return false;
    case cf_GAW:
      common->setGAW(x);
      return false;
    case cf_YMod:
      common->setY_Mod(x);
      return false;
    default:
      return false;
  }
}

VeskCodeCellVerdict VeskManufacturedCodeRules::CheckK1(const QString& text) {
  // Both ends are allowed: 0.1 and 2.5 pass, 2.51 is refused.
  return McrInRange(text, 0.1, true, 2.5, true, false, VeskRangeMessage(QStringLiteral("K1"), 0.1, 2.5));
}

VeskCodeCellVerdict VeskManufacturedCodeRules::CheckBearing(const QString& text) {
  return McrInRange(text, 0, false, 200, true, true, McrEnteredBetween(0, 200));
}

VeskCodeCellVerdict VeskManufacturedCodeRules::CheckK12(const QString& text) {
  // Both ends are excluded, so 0.1 and 1.5 themselves are refused although the message names them;
  // 0.11 passes. CheckChi works the same way from 0.2.
  return McrInRange(text, 0.1, false, 1.5, false, false, McrEnteredBetween(0.1, 1.5));
}

VeskCodeCellVerdict VeskManufacturedCodeRules::CheckChi(const QString& text) {
  return McrInRange(text, 0.2, false, 1.5, false, false, McrEnteredBetween(0.2, 1.5));
}

VeskCodeCellVerdict VeskManufacturedCodeRules::CheckFtWeb(const QString& text, DesignMethodTypeSet method) {
  const QString message = method == dmt_LimitState
                              ? QStringLiteral("The value for limit state F't web must be greater than 0.")
                              : QStringLiteral("The value for working stress F't web must be greater than 0.");
  // HUGE_VAL as the upper end means no upper limit; the excluded lower end refuses 0. The design
  // method changes only the wording of the message.
  return McrInRange(text, 0, false, HUGE_VAL, true, false, message);
}

// Returns the material's own record and not a copy, so it follows later changes to the material.
// To edit, copy it, change the copy and pass that to SetDesignData.
const ManufacturedDataRecord& VeskManufacturedCodeRules::DesignData(const TimberMaterialClass* material,
                                                                    DesignMethodTypeSet method) {
  return method == dmt_LimitState ? material->limitStateData : material->workingStressData;
}

void VeskManufacturedCodeRules::SetDesignData(TimberMaterialClass* material, DesignMethodTypeSet method,
                                              const ManufacturedDataRecord& data) {
  (method == dmt_LimitState ? material->limitStateData : material->workingStressData) = data;
  // The record is a plain member assigned directly, so this call is what marks the material as
  // changed.
  material->SetModified();
}

// spacingMin matters only for the spacing box and depthMax only for the diameter. They may leave
// no room: with a depthMax of 8 no diameter can be both at least 10 and at most 8, so every entry
// is refused.
VeskCodeCellVerdict VeskManufacturedCodeRules::CheckHoleBox(HoleBox box, const QString& text, std::int32_t spacingMin,
                                                            std::int32_t depthMax) {
  switch (box) {
    case hb_EndOffset:
      return McrInRange(text, 100, true, 1000, true, true,
                        VeskRangeMessage(QStringLiteral("hole end offset"), 100, 1000));
    case hb_Spacing:
      return McrInRange(text, spacingMin, true, 1000, true, true,
                        VeskRangeMessage(QStringLiteral("hole spacing"), spacingMin, 1000));
    default:
      return McrInRange(text, 10, true, depthMax, true, true,
                        VeskRangeMessage(QStringLiteral("hole diameter"), 10, depthMax));
  }
}

VeskCodeCellVerdict VeskManufacturedCodeRules::CheckNailDiameter(const QString& text) {
  // Read as a real number, so 2.8 passes; the nail spacing below is read as a whole number.
  return McrInRange(text, 2, true, 6, true, false, VeskRangeMessage(QStringLiteral("Nail diameter"), 2, 6));
}

VeskCodeCellVerdict VeskManufacturedCodeRules::CheckNailSpacing(const QString& text) {
  return McrInRange(text, 10, true, 200, true, true, VeskRangeMessage(QStringLiteral("Nail spacing"), 10, 200));
}

// The X part opens the bracket and the Y part closes it: Gamma with K gives " (X axis - Gamma | Y
// axis - K Factor)". A new X method needs its own case, or the caption would lack the opening
// bracket.
QString VeskManufacturedCodeRules::CrossLamCaption(CrossLamPNMethodTypeSet pn, CrossLamPAMethodTypeSet pa) {
  QString caption = QStringLiteral(" Timber cross lam properties editor");
  switch (pn) {
    case clpnmt_Gamma:
      caption += QStringLiteral(" (X axis - Gamma");
      break;
    case clpnmt_K:
      caption += QStringLiteral(" (X axis - K Factor");
      break;
    case clpnmt_SAM:
      caption += QStringLiteral(" (X axis - Shear Analogy");
      break;
    case clpnmt_Timoshenko:
      caption += QStringLiteral(" (X axis - Timoshenko");
      break;
  }
  caption += pa == clpamt_K ? QStringLiteral(" | Y axis - K Factor)") : QStringLiteral(" | Y axis - Simple)");
  return caption;
}

VeskCodeRowColours VeskCodeRowColours::Of(const VeskSystemDataClass* settings, bool preferred, bool cellValid,
                                          const QColor& window) {
  VeskCodeRowColours c;
  c.background = window;
  // The error test comes first, so a failing cell in a non-preferred row shows the error colours.
  // Without settings the window colour stays. The font is set only for an error and is otherwise
  // an invalid QColor, which callers should take as no special font colour.
  if (settings && !cellValid) {
    c.background = TColorToQColor(settings->systemData.ErrorColor);
    c.font = TColorToQColor(settings->systemData.ErrorFontColor);
  } else if (settings && !preferred) {
    c.background = TColorToQColor(settings->systemData.NonPreferredSizeColor);
  }
  return c;
}
