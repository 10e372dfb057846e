#include "VeskCompSetUserColors.h"

#include <QVBoxLayout>

#include <array>
#include <span>

#include "VeskCompSystemData.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"

namespace {
// A colour row: its caption and the one settings field it edits (of the
// user's settings, the beam/column settings or the material settings).
struct CompColourRow {
  const char* caption;
  TColor VeskSystemDataSaveDataType::*user = nullptr;
  TColor VeskCompSystemDataSaveDataType::*comp = nullptr;
  TColor VeskMaterialSystemDataSaveDataType::*material = nullptr;
};
using S = VeskSystemDataSaveDataType;
using C = VeskCompSystemDataSaveDataType;
using M = VeskMaterialSystemDataSaveDataType;
CompColourRow U(const char* caption, TColor S::*f) { return {caption, f, nullptr, nullptr}; }
CompColourRow B(const char* caption, TColor C::*f) { return {caption, nullptr, f, nullptr}; }
CompColourRow T(const char* caption, TColor M::*f) { return {caption, nullptr, nullptr, f}; }

// Rows 9 and 10 of the editors page; the base owns the first eight.
const CompColourRow kEditorRows[] = {U("Non preferred size color", &S::NonPreferredSizeColor),
                                     U("Preferred width size color", &S::PreferredWidthSizeColor)};
constexpr int kBaseEditorRows = 8;
const CompColourRow kGeneralRows[] = {
    B("Working stress editor color", &C::WSEditorColor),
    B("Limit state strength editor color", &C::LSEditorColor),
    B("Limit state serviceability editor color", &C::LSSEditorColor),
    B("Bearing X color", &C::BearingXColor),
    B("Bearing Y color", &C::BearingYColor),
    B("Web stiffener color", &C::WebStiffnerColor),
    B("Haunch color", &C::HaunchColor),
    B("Cope color", &C::CopeColor),
    B("Hole color", &C::HoleColor),
    B("Notch hole bolt color", &C::HoleBoltColor),
    B("Support X color", &C::SupportXColor),
    B("Support Y color", &C::SupportYColor),
    B("Axial support color", &C::AxialSupportColor),
    B("Results envelop color", &C::ResultsEnvelopColor),
};
const CompColourRow kRestraintRows[] = {
    B("Restraint full color", &C::RestraintFullColor),     B("Restraint partial color", &C::RestraintPartialColor),
    B("Restraint lateral color", &C::RestraintLateralColor), B("Restraint X-axis color", &C::RestraintXAxisColor),
    B("Restraint Y-axis color", &C::RestraintYAxisColor),
};
const CompColourRow kTimberRows[] = {
    T("Composite steel/timber", &M::CSTTimberColor),
    T("Glue laminated timber", &M::GLBTimberColor),
    T("Manufactured I beams", &M::MIBTimberColor),
    T("Manufactured I beams web", &M::MIBFlTimberColor),
    T("Manufactured I beams Composite steel/timber", &M::MIBCSTTimberColor),
    T("Manufactured Cross lam", &M::MCLTimberColor),
    T("Manufactured Zorired", &M::MTBTimberColor),
    T("Manufactured Zorired web", &M::MTBFlTimberColor),
    T("Round timber", &M::RTTimberColor),
    T("Solid LVL timber", &M::LVLTimberColor),
    T("Solid sawn timber", &M::SSTTimberColor),
    T("Timber general", &M::TimberColor),
    T("Reinforcing steel for timber", &M::RFSTimberColor),
    T("Glue gap", &M::GlueGapColor),
};
const CompColourRow kSteelRows[] = {
    T("Cold Formed Z section (CFZS) steel color", &M::CFZSSteelColor),
    T("Cold Formed C section (CFCS) steel color", &M::CFCSSteelColor),
    T("Circular Hollow Section (CHS) steel color", &M::CHSSteelColor),
    T("Equal Angle (EA) steel color", &M::EASteelColor),
    T("Inverted T Section (I-T) steel color", &M::ITSteelColor),
    T("Lite Steel Beam (LSB) steel color", &M::LSBSteelColor),
    T("Mild Steel Flat (MSF) steel color", &M::MSFSteelColor),
    T("Parallel Flange Channel (PFC) steel color", &M::CHSteelColor),
    T("Rectangular Hollow Section(RHS) steel color", &M::RHSSteelColor),
    T("Reinforcement Bar(RB) steel color", &M::RBSteelColor),
    T("Square Hollow Section (SHS) steel color", &M::SHSSteelColor),
    T("Tapered flange beam (TFB) steel color", &M::TFBSteelColor),
    T("Top Hat (TH) steel color", &M::THSteelColor),
    T("Universal Beam (UB) steel color", &M::UBSteelColor),
    T("Universal Column (UC) steel color", &M::UCSteelColor),
    T("Unequal Angle (UEA) steel color", &M::UASteelColor),
};
const CompColourRow kConcreteRows[] = {
    T("Concrete general", &M::ConcreteColor),
    T("Channels", &M::CHConcreteColor),
    T("Circular Hollow Section", &M::CHSConcreteColor),
    T("Equal Angle", &M::EAConcreteColor),
    T("Inverted T Section", &M::ITConcreteColor),
    T("Mild Flat Plate", &M::MSFConcreteColor),
    T("Rectangular Hollow Section", &M::RHSConcreteColor),
    T("Square Hollow Sections", &M::SHSConcreteColor),
    T("Special", &M::SPConcreteColor),
    T("Tapered Flange Beam", &M::TFBConcreteColor),
    T("UnEqual Angles", &M::UAConcreteColor),
    T("Universal Beam", &M::UBConcreteColor),
    T("User Defined Outline", &M::UDOConcreteColor),
};
const CompColourRow kFrameRows[] = {
    B("Frame Span color", &C::FrameSpanColor),
    B("Frame Node color", &C::FrameNodeColor),
    B("Frame Failed color", &C::FrameFailedColor),
    B("Frame Pass color", &C::FramePassColor),
    B("Frame Reaction Limits color", &C::FrameReactionLimitsColor),
    B("Frame Displacement Limits color", &C::FrameDisplaceLimitsColor),
};

// The settings objects the rows write into; a row whose object is missing
// is shown empty and stores nothing.
struct ColourTargets {
  VeskSystemDataClass* user = nullptr;
  VeskCompSystemDataClass* comp = nullptr;
  VeskMaterialSystemDataClass* material = nullptr;
  explicit ColourTargets(VeskSystemDataClass* s)
      : user(s), comp(s ? s->compSystemData() : nullptr), material(s ? s->materialSystemData() : nullptr) {}
  TColor* Field(const CompColourRow& row) const {
    if (row.user) return user ? &(user->systemData.*row.user) : nullptr;
    if (row.comp) return comp ? &(comp->compData.*row.comp) : nullptr;
    return material ? &(material->materialData.*row.material) : nullptr;
  }
  VeskObjectClass* Owner(const CompColourRow& row) const {
    if (row.user) return user;
    if (row.comp) return comp;
    return material;
  }
};

template <std::size_t N>
std::span<const CompColourRow> Rows(const CompColourRow (&rows)[N]) {
  return {rows, N};
}
}  // namespace

TFormVeskCompSetUserColors::TFormVeskCompSetUserColors(QWidget* parent) : TFormVeskSetUserColors(parent) {
  setWindowTitle(QStringLiteral("Colors "));
  helpKeyword = QStringLiteral("Display_Colour_Settings");
  StringGridG = AddColourPage(tsGeneral, QStringLiteral("General"), QStringLiteral("StringGridG"));
  StringGridR = AddColourPage(tsRestraint, QStringLiteral("Restraint"), QStringLiteral("StringGridR"));
  StringGridT = AddColourPage(tsTimber, QStringLiteral("Timber"), QStringLiteral("StringGridT"));
  StringGridS = AddColourPage(tsSteel, QStringLiteral("Steel"), QStringLiteral("StringGridS"));
  StringGridC = AddColourPage(tsConcrete, QStringLiteral("Concrete"), QStringLiteral("StringGridC"));
  StringGridF = AddColourPage(tsFrame, QStringLiteral("Frame"), QStringLiteral("StringGridF"));
  pcMain->setTabVisible(pcMain->indexOf(tsConcrete), false);
  resize(620, 480);
}

QTableWidget* TFormVeskCompSetUserColors::AddColourPage(QWidget*& page, const QString& caption,
                                                        const QString& gridName) {
  page = new QWidget(pcMain);
  pcMain->addTab(page, caption);
  auto* layout = new QVBoxLayout(page);
  auto* grid = new QTableWidget(0, 2, page);
  grid->setObjectName(gridName);
  layout->addWidget(grid);
  AttachColourGrid(grid);
  return grid;
}

namespace {
struct PageRows {
  QTableWidget* grid;
  int first;
  std::span<const CompColourRow> rows;
};

// The pages in the order they are read and stored.
std::array<PageRows, 7> CompColourPages(const TFormVeskCompSetUserColors& f) {
  return {{{f.StringGridE, kBaseEditorRows, Rows(kEditorRows)},
           {f.StringGridG, 0, Rows(kGeneralRows)},
           {f.StringGridR, 0, Rows(kRestraintRows)},
           {f.StringGridT, 0, Rows(kTimberRows)},
           {f.StringGridS, 0, Rows(kSteelRows)},
           {f.StringGridC, 0, Rows(kConcreteRows)},
           {f.StringGridF, 0, Rows(kFrameRows)}}};
}
}  // namespace

void TFormVeskCompSetUserColors::SetGridRows() {
  TFormVeskSetUserColors::SetGridRows();
  for (const PageRows& p : CompColourPages(*this)) p.grid->setRowCount(p.first + int(p.rows.size()));
}

void TFormVeskCompSetUserColors::SizeGrid() {
  TFormVeskSetUserColors::SizeGrid();
  for (QTableWidget* grid : {StringGridG, StringGridR, StringGridT, StringGridS, StringGridC, StringGridF})
    SizeColourGrid(grid);
}

void TFormVeskCompSetUserColors::InitialiseControls() {
  TFormVeskSetUserColors::InitialiseControls();
  const ColourTargets targets(veskSystemData());
  for (const PageRows& p : CompColourPages(*this))
    for (int i = 0; i < int(p.rows.size()); ++i) {
      const int row = p.first + i;
      p.grid->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(p.rows[i].caption)));
      if (const TColor* field = targets.Field(p.rows[i])) SetCellColour(p.grid, row, *field);
    }
  pcMain->setCurrentWidget(tsEditors);
}

void TFormVeskCompSetUserColors::StoreColors() {
  TFormVeskSetUserColors::StoreColors();
  const ColourTargets targets(veskSystemData());
  for (const PageRows& p : CompColourPages(*this))
    for (int i = 0; i < int(p.rows.size()); ++i) {
      TColor* field = targets.Field(p.rows[i]);
      const int row = p.first + i;
      if (!field || !p.grid->item(row, 1)) continue;
      const TColor chosen = CellColour(p.grid, row);
      if (*field == chosen) continue;
      *field = chosen;
      targets.Owner(p.rows[i])->SetModified();
    }
}
