/*
 * Builds and runs the beam and column repair dialog from two static tables, tab groups and leaves,
 * whose row numbers index the widget vectors. The constructor makes tabs and buttons.
 * InitialiseControls, run once the mode is set, puts editor frames on the leaves, takes the
 * opening state and picks the tab to show. Frames call back to RefreshTabIcons, which asks the
 * model again through the tables' test functions. Library and headings dialogs run behind the
 * dimmer before the form is refreshed. OK hands the opening state's command to the model, while
 * UndoUnconfirmedChanges restores that state.
 */
#include "VeskCompUpdateMissingDataForm.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

#include "VeskCommonDataModule.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompImportLoadHeadingsData.h"
#include "VeskCompLoadHeadingsEditor.h"
#include "VeskCompModel.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "VeskCompUpdateMissingLoadLCHeadingsDataEditor.h"
#include "VeskCompUpdateMissingLoadUDLDataEditor.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskInputEditorCore.h"
#include "VeskJob.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskUpdateMissingDataForm.h"

namespace {

// The values are row numbers in CompMissingDataGroups, so the two must keep the same order. The
// first four are also the tab positions in pcMain, which MainPageChanged relies on: the top tabs
// have to stay first and in this order.
enum CompMissingGroupIndex { gMember, gSpan, gSupport, gLoad, gMemberGroup, gMemberBar, gSpanGroup, gSpanBar };


// Turns a member test of the model into a plain function. The member is a template argument, so
// the address of each instance fits the bare function pointer that the tables hold as test.
template <bool (VeskCompModelClass::*Test)() const>
bool AskComp(const VeskCompModelClass& m) {
  return (m.*Test)();
}
// A side family's test for one side.
template <bool (VeskCompModelClass::*Test)(BarSubgroupTypeSet) const, BarSubgroupTypeSet Side>
bool AskSide(const VeskCompModelClass& m) {
  return (m.*Test)(Side);
}

using CompModel = VeskCompModelClass;

// The libraries' match tables, each library in turn.
template <class F>
void ForEachMatchLibrary(VeskMaterialCollectionClass* libs, F&& f) {
  // No library collection means no calls at all, and a library that is null is skipped, so callers
  // may get fewer than three visits. The libraries are of different types, hence f has to be
  // generic, such as a lambda taking auto&.
  if (!libs) return;
  if (auto* t = libs->timberCollection()) f(*t);
  if (auto* s = libs->steelCollection()) f(*s);
  if (auto* c = libs->concreteCollection()) f(*c);
}

// Null when the model's collection is of another type or absent; ForEachMatchLibrary takes that
// null as nothing to visit.
VeskMaterialCollectionClass* MatchLibrariesOf(VeskCompModelClass& model) {
  return dynamic_cast<VeskMaterialCollectionClass*>(model.materialCollection());
}

// The match tables of the timber, steel and concrete libraries, in turn.
std::vector<QByteArray> MatchTablesOf(VeskCompModelClass& model) {
  std::vector<QByteArray> tables;
  ForEachMatchLibrary(MatchLibrariesOf(model), [&](auto& library) {
    // A fresh stream for each library keeps its bytes apart from those of the one before.
    VeskMemoryStream stream;
    library.SaveItUndoRedoMatchMissing(stream);
    tables.push_back(stream.data());
  });
  return tables;
}

// The load leaves hold grids of names, not the material frame.
bool IsLoadLeaf(const QString& sheet) {
  return sheet == QLatin1String("tsLoadUDL") || sheet == QLatin1String("tsLoadLCHeadings");
}

// The leaves that hold a repair frame, and the frame's descriptor.
const VeskCompUpdateMaterialDescriptor* FrameDescriptorOf(const QString& sheet) {
  // The rows hold functions, so a descriptor is asked for only when its sheet matches. The lambdas
  // without captures bind the side flag, true for One and false for Two, and still convert to the
  // same pointer type. What is returned is the address of the function's result, so a descriptor
  // has to outlive the call.
  static const std::pair<const char*, const VeskCompUpdateMaterialDescriptor& (*)()> frames[] = {
      {"tsMemberMaterialData", &MemberMaterialUpdateDescriptor},
      {"tsMemberMaterialBuildUpData", &MemberBuildUpUpdateDescriptor},
      {"tsMemberFaciaData", &MemberFaciaUpdateDescriptor},
      {"tsMemberHoleReinforcement", &HoleReinforcementUpdateDescriptor},
      {"tsAxialSupportBasePlate", &BasePlateUpdateDescriptor},
      {"tsMemberSupportMaterialData", &SupportMaterialUpdateDescriptor},
      {"tsMemberSpanMaterialData", &SpanMaterialUpdateDescriptor},
      {"tsMemberSpanMaterialBuildUpData", &SpanBuildUpUpdateDescriptor},
      {"tsMemberSpanCrossingData", &SpanCrossingUpdateDescriptor},
      {"tsMemberSpanFaciaData", &SpanFaciaUpdateDescriptor},
      {"tsMemberSpanHaunchOne", []() -> const VeskCompUpdateMaterialDescriptor& { return HaunchUpdateDescriptor(true); }},
      {"tsMemberSpanHaunchTwo", []() -> const VeskCompUpdateMaterialDescriptor& { return HaunchUpdateDescriptor(false); }},
      {"tsMemberSpanCopeOne", []() -> const VeskCompUpdateMaterialDescriptor& { return CopeUpdateDescriptor(true); }},
      {"tsMemberSpanCopeTwo", []() -> const VeskCompUpdateMaterialDescriptor& { return CopeUpdateDescriptor(false); }},
  };
  for (const auto& [name, descriptor] : frames)
    if (sheet == QLatin1String(name)) return &descriptor();
  // The twenty reinforcement leaves: member or span, group or bar, by side.
  static const char* const families[] = {"tsMemberRG", "tsMemberRB", "tsSpanRG", "tsSpanRB"};
  // The position is cast straight to BarSubgroupTypeSet below, so these names must follow the
  // order of that enumeration's values from 0 to 4.
  static const char* const sides[] = {"Bottom", "Left", "Top", "Right", "User"};
  // The family index holds two answers: 2 and 3 are the span, odd numbers are bars. "tsSpanRBTop"
  // matches at f = 3 and side = 2, giving span true, bar true and side value 2; "tsMemberRGLeft"
  // matches at f = 0 and side = 1, giving false, false and 1.
  for (int f = 0; f < 4; ++f)
    for (int side = 0; side < 5; ++side)
      if (sheet == QLatin1String(families[f]) + QLatin1String(sides[side]))
        return &ReinforcementUpdateDescriptor(f >= 2, f % 2 == 1, BarSubgroupTypeSet(side));
  // Null tells BuildTabs and InitialiseControls that no material frame belongs on this sheet; the
  // load leaves end here too.
  return nullptr;
}

}  // namespace

// Only the first letter changes, so "span cope left data" becomes "Span cope left data" and
// capitals further on, as in "load UDL properties", are kept. The empty check guards the access to
// the first character.
QString LeafHint(const VeskCompMissingDataLeaf& leaf) {
  QString hint = QLatin1String(leaf.kind);
  if (!hint.isEmpty()) hint[0] = hint[0].toUpper();
  return hint;
}

// The table is made on the first call and lives until the program ends, so references to it can be
// kept. A row's parent is itself a row number, and a group with a parent of -1 sits in the top
// row.
const std::vector<VeskCompMissingDataGroup>& CompMissingDataGroups() {
  static const std::vector<VeskCompMissingDataGroup> groups = {
      {"tsMemberData", "Member", -1, &AskComp<&CompModel::hasMissingMemberData>},
      {"tsMemberSpanData", "Span", -1, &AskComp<&CompModel::hasMissingMemberSpanData>},
      {"tsMemberSupportData", "Support", -1, &AskComp<&CompModel::hasMissingMemberSupportData>},
      {"tsLoadProperties", "Load properties", -1, &AskComp<&CompModel::hasMissingLoadData>},
      {"tsMemberReinforcementGroup", "Reinforcement group", gMember,
       &AskComp<&CompModel::hasMissingMemberReinforcementGroupsData>},
      {"tsMemberReinforcementBar", "Reinforcement bar", gMember, &AskComp<&CompModel::hasMissingMemberReinforcementBarsData>},
      {"tsSpanReinforcementGroup", "Reinf. group", gSpan, &AskComp<&CompModel::hasMissingMemberSpanReinforcementGroupsData>},
      {"tsSpanReinforcementBar", "Reinf. bar", gSpan, &AskComp<&CompModel::hasMissingMemberSpanReinforcementBarsData>},
  };
  return groups;
}

// A leaf is known by its row number here, which also indexes p_LeafSheets and p_Frames. Row 0 is
// the leaf that replace mode opens on, so moving it changes the opening tab. The sheet name is the
// key to the editor: a new row needs a match in FrameDescriptorOf, or in both IsLoadLeaf and
// CreateLoadFrames, to get a frame.
const std::vector<VeskCompMissingDataLeaf>& CompMissingDataLeaves() {
  static const std::vector<VeskCompMissingDataLeaf> leaves = {
      {gMember, "tsMemberMaterialData", "Material", "member material data", &AskComp<&CompModel::hasMissingMemberMaterialData>},
      {gMember, "tsMemberMaterialBuildUpData", "Material build up", "member material buildup data",
       &AskComp<&CompModel::hasMissingMemberMaterialBuildUpData>},
      {gMember, "tsMemberFaciaData", "Facia", "member facia data", &AskComp<&CompModel::hasMissingMemberFaciaData>},
      {gMember, "tsMemberHoleReinforcement", "Hole reinforcement", "member hole reinforcement data",
       &AskComp<&CompModel::hasMissingMemberHoleReinforcementData>},
      {gMemberGroup, "tsMemberRGBottom", "Bottom", "member reinforcement bottom group data", &AskSide<&CompModel::GetHasMissingMemberReinforcementGroupData, bsgt_Bottom>},
      {gMemberGroup, "tsMemberRGLeft", "Left", "member reinforcement left group data", &AskSide<&CompModel::GetHasMissingMemberReinforcementGroupData, bsgt_Left>},
      {gMemberGroup, "tsMemberRGTop", "Top", "member reinforcement top group data", &AskSide<&CompModel::GetHasMissingMemberReinforcementGroupData, bsgt_Top>},
      {gMemberGroup, "tsMemberRGRight", "Right", "member reinforcement right group data", &AskSide<&CompModel::GetHasMissingMemberReinforcementGroupData, bsgt_Right>},
      {gMemberGroup, "tsMemberRGUser", "User", "member reinforcement user group data", &AskSide<&CompModel::GetHasMissingMemberReinforcementGroupData, bsgt_User>},
      {gMemberBar, "tsMemberRBBottom", "Bottom", "member reinforcement bottom bar data", &AskSide<&CompModel::GetHasMissingMemberReinforcementBarData, bsgt_Bottom>},
      {gMemberBar, "tsMemberRBLeft", "Left", "member reinforcement left bar data", &AskSide<&CompModel::GetHasMissingMemberReinforcementBarData, bsgt_Left>},
      {gMemberBar, "tsMemberRBTop", "Top", "member reinforcement top bar data", &AskSide<&CompModel::GetHasMissingMemberReinforcementBarData, bsgt_Top>},
      {gMemberBar, "tsMemberRBRight", "Right", "member reinforcement right bar data", &AskSide<&CompModel::GetHasMissingMemberReinforcementBarData, bsgt_Right>},
      {gMemberBar, "tsMemberRBUser", "User", "member reinforcement user bar data", &AskSide<&CompModel::GetHasMissingMemberReinforcementBarData, bsgt_User>},
      {gSpan, "tsMemberSpanMaterialData", "Material", "span material data", &AskComp<&CompModel::hasMissingMemberSpanMaterialData>},
      {gSpan, "tsMemberSpanMaterialBuildUpData", "Material build up", "span material buildup data",
       &AskComp<&CompModel::hasMissingMemberSpanMaterialBuildUpData>},
      {gSpan, "tsMemberSpanCrossingData", "Crossing", "span crossing data", &AskComp<&CompModel::hasMissingMemberSpanCrossingData>},
      {gSpan, "tsMemberSpanFaciaData", "Facia", "span facia data", &AskComp<&CompModel::hasMissingMemberSpanFaciaData>},
      {gSpan, "tsMemberSpanHaunchOne", "Haunch L", "span haunch left data", &AskComp<&CompModel::hasMissingMemberSpanHaunchOneData>},
      {gSpan, "tsMemberSpanHaunchTwo", "Haunch R", "span haunch right data",
       &AskComp<&CompModel::hasMissingMemberSpanHaunchTwoData>},
      {gSpan, "tsMemberSpanCopeOne", "Cope L", "span cope left data", &AskComp<&CompModel::hasMissingMemberSpanCopeOneData>},
      {gSpan, "tsMemberSpanCopeTwo", "Cope R", "span cope right data", &AskComp<&CompModel::hasMissingMemberSpanCopeTwoData>},
      {gSpanGroup, "tsSpanRGBottom", "Bottom", "span reinforcement bottom group data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementGroupData, bsgt_Bottom>},
      {gSpanGroup, "tsSpanRGLeft", "Left", "span reinforcement left group data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementGroupData, bsgt_Left>},
      {gSpanGroup, "tsSpanRGTop", "Top", "span reinforcement top group data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementGroupData, bsgt_Top>},
      {gSpanGroup, "tsSpanRGRight", "Right", "span reinforcement right group data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementGroupData, bsgt_Right>},
      {gSpanGroup, "tsSpanRGUser", "User", "span reinforcement user group data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementGroupData, bsgt_User>},
      {gSpanBar, "tsSpanRBBottom", "Bottom", "span reinforcement bottom bar data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementBarData, bsgt_Bottom>},
      {gSpanBar, "tsSpanRBLeft", "Left", "span reinforcement left bar data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementBarData, bsgt_Left>},
      {gSpanBar, "tsSpanRBTop", "Top", "span reinforcement top bar data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementBarData, bsgt_Top>},
      {gSpanBar, "tsSpanRBRight", "Right", "span reinforcement right bar data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementBarData, bsgt_Right>},
      {gSpanBar, "tsSpanRBUser", "User", "span reinforcement user bar data", &AskSide<&CompModel::GetHasMissingMemberSpanReinforcementBarData, bsgt_User>},
      {gSupport, "tsMemberSupportMaterialData", "Material", "support material data",
       &AskComp<&CompModel::hasMissingMemberSupportMaterialData>},
      {gSupport, "tsAxialSupportBasePlate", "Base plate", "support base plate material data",
       &AskComp<&CompModel::hasMissingMemberSupportBasePlateData>},
      {gLoad, "tsLoadUDL", "UDL", "load UDL properties", &AskComp<&CompModel::hasMissingLoadUDLData>},
      {gLoad, "tsLoadLCHeadings", "LC headings", "load LC headings properties", &AskComp<&CompModel::hasMissingLoadLCHeadingsData>},
  };
  return leaves;
}

QByteArray CompMembersSnapshot(VeskCompModelClass& model) {
  VeskMemoryStream stream;
  model.SaveItUndoRedoMembers(stream);
  return stream.data();
}

// The tables are joined in the order timber, steel, concrete with nothing between them, and an
// absent library adds no bytes. Two results can be compared for equality, but the bytes alone do
// not show where one library ends.
QByteArray LibraryMatchTablesSnapshot(VeskCompModelClass& model) {
  QByteArray all;
  for (const QByteArray& table : MatchTablesOf(model)) all += table;
  return all;
}

// The sheets must exist before InitialiseControls runs, as it looks up p_LeafSheets by row. The
// frames are left out here because replace mode can still be set after construction.
TFormVeskCompUpdateMissingData::TFormVeskCompUpdateMissingData(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompUpdateMissingData"));
  resize(829, 562);
  BuildTabs();
  BuildButtons();
  helpKeyword = QStringLiteral("Beam column missing data");
}

TFormVeskCompUpdateMissingData::~TFormVeskCompUpdateMissingData() = default;

// Accepts any number: -1 from leafIndex, a row past the end, or a call before InitialiseControls
// has filled p_Frames gives null. The load leaves give null as well, since their frames are kept
// in p_LoadFrames.
TFrameVeskCompUpdateMaterialDataEditor* TFormVeskCompUpdateMissingData::leafFrame(int leaf) const {
  return leaf >= 0 && leaf < int(p_Frames.size()) ? p_Frames[size_t(leaf)] : nullptr;
}

// Compares the text and not the pointers, so any string with the same characters finds the row. An
// unknown name gives -1, which callers have to test before using it as an index.
int TFormVeskCompUpdateMissingData::leafIndex(const char* sheet) {
  const auto& leaves = CompMissingDataLeaves();
  for (size_t i = 0; i < leaves.size(); ++i)
    if (QLatin1String(leaves[i].sheet) == QLatin1String(sheet)) return int(i);
  return -1;
}

void TFormVeskCompUpdateMissingData::BuildTabs() {
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->setUsesScrollButtons(true);
  layout->addWidget(pcMain);
  const auto& groups = CompMissingDataGroups();
  const auto& leaves = CompMissingDataLeaves();
  // The null entries matter: the leaf loop reads a null group sheet as a family tab not yet made.
  p_GroupPages.assign(groups.size(), nullptr);
  p_GroupSheets.assign(groups.size(), nullptr);
  p_LeafSheets.assign(leaves.size(), nullptr);
  // A group's page control must exist before anything is added under it. That holds because the
  // top groups are made first and the side families have only top groups as parents.
  auto pagesOf = [&](int parent) { return parent < 0 ? pcMain : p_GroupPages[size_t(parent)]; };
  auto addGroup = [&](int g) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QLatin1String(groups[size_t(g)].sheet));
    auto* pages = new QTabWidget(sheet);
    pages->setUsesScrollButtons(true);
    auto* l = new QVBoxLayout(sheet);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(pages);
    p_GroupSheets[size_t(g)] = sheet;
    p_GroupPages[size_t(g)] = pages;
    pagesOf(groups[size_t(g)].parent)->addTab(sheet, QLatin1String(groups[size_t(g)].caption));
  };
  // Only the top groups are made here, in table order, so a tab's index in pcMain equals its group
  // number.
  for (int g = 0; g < int(groups.size()); ++g)
    if (groups[size_t(g)].parent < 0) addGroup(g);
  // Leaves in table order; a side family's tab comes where its first leaf would.
  for (int i = 0; i < int(leaves.size()); ++i) {
    const VeskCompMissingDataLeaf& leaf = leaves[size_t(i)];
    // The first leaf of a side family makes the family's tab. On Member, four plain leaves come
    // first, so "Reinforcement group" lands at index 4 and "Reinforcement bar" at 5; the later
    // sides find the sheet in place and go straight into it.
    if (!p_GroupSheets[size_t(leaf.group)]) addGroup(leaf.group);
    auto* sheet = new QWidget;
    sheet->setObjectName(QLatin1String(leaf.sheet));
    auto* l = new QVBoxLayout(sheet);
    l->setContentsMargins(0, 0, 0, 0);
    const QString name = QLatin1String(leaf.sheet);
    // The repair frames read the replace mode when made: they come once the
    // mode is known (InitialiseControls).
    if (!FrameDescriptorOf(name) && !IsLoadLeaf(name)) {
      auto* label = new QLabel(QStringLiteral("The %1 cannot be updated on this tab yet.").arg(QLatin1String(leaf.kind)),
                               sheet);
      label->setAlignment(Qt::AlignCenter);
      l->addWidget(label);
    }
    p_LeafSheets[size_t(i)] = sheet;
    QTabWidget* pages = p_GroupPages[size_t(leaf.group)];
    const int tab = pages->addTab(sheet, QLatin1String(leaf.caption));
    // The short captions ("Reinf. bar", "Top") name their data in full under the mouse.
    pages->setTabToolTip(tab, LeafHint(leaf));
  }
  // Connected last on purpose: QTabWidget emits currentChanged when its first tab is added, and
  // the handlers would then run on half-filled group and leaf vectors.
  connect(pcMain, &QTabWidget::currentChanged, this, [this] { MainPageChanged(); });
  for (int g = 0; g < int(groups.size()); ++g)
    connect(p_GroupPages[size_t(g)], &QTabWidget::currentChanged, this, [this, g] { GroupPageChanged(g); });
}

// Menu items and buttons take their enabled state from the editors registered at this moment;
// nothing here updates it later. The two headings buttons are not tested and stay enabled.
void TFormVeskCompUpdateMissingData::BuildButtons() {
  // The bottom row: library buttons left of OK, Cancel and Help.
  QBoxLayout* row = MissingDataButtonRow(*this);
  int place = 0;
  auto make = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default unless told otherwise, and Return pressed with the
    // focus on one of these would then open a library.
    b->setAutoDefault(false);
    // The rising position puts the new buttons in front of those already in the row, in the order
    // they are made. Without a row the button still exists as a child of the form but is not laid
    // out.
    if (row) row->insertWidget(place++, b);
    return b;
  };
  btnTimber = make("btnTimber", "Timber");
  btnSteel = make("btnSteel", "Steel");
  btnConcrete = make("btnConcrete", "Concrete");
  btnImportMaterials = make("btnImportMaterials", "Import materials");
  btnLoadHeadings = make("btnLoadHeadings", "Load headings");
  btnImportLoadHeadings = make("btnImportLoadHeadings", "Import headings");
  ppmTimber = new QMenu(this);
  ppmSteel = new QMenu(this);
  ppmConcrete = new QMenu(this);
  MenuItemTimberProperties = ppmTimber->addAction(QStringLiteral("material properties..."));
  MenuItemSteelProperties = ppmSteel->addAction(QStringLiteral("material properties..."));
  MenuItemSteelSupportGrade = ppmSteel->addAction(QStringLiteral("support grade..."));
  MenuItemConcreteProperties = ppmConcrete->addAction(QStringLiteral("material properties..."));
  MenuItemConcreteSupportGrade = ppmConcrete->addAction(QStringLiteral("support grade..."));
  const struct {
    QAction* item;
    VeskLibraryEditorSet editor;
  } items[] = {{MenuItemTimberProperties, VeskLibraryEditorSet::TimberMaterialProperties},
               {MenuItemSteelProperties, VeskLibraryEditorSet::SteelMaterialProperties},
               {MenuItemSteelSupportGrade, VeskLibraryEditorSet::SteelSupportGrades},
               {MenuItemConcreteProperties, VeskLibraryEditorSet::ConcreteMaterialProperties},
               {MenuItemConcreteSupportGrade, VeskLibraryEditorSet::ConcreteSupportGrades}};
  for (const auto& i : items) {
    // An editor not registered yet stays in the menu, disabled.
    i.item->setEnabled(HasLibraryEditor(i.editor));
    // The editor is copied into the lambda as a number, since the items array is gone by the time
    // the menu is used.
    connect(i.item, &QAction::triggered, this, [this, e = int(i.editor)] { RunLibraryEditor(e); });
  }
  const struct {
    QPushButton* button;
    QMenu* menu;
  } menus[] = {{btnTimber, ppmTimber}, {btnSteel, ppmSteel}, {btnConcrete, ppmConcrete}};
  for (const auto& m : menus) {
    bool any = false;
    // A menu button is of use only if it leads somewhere: Steel stays enabled when just one of its
    // two items has an editor and is disabled when neither has.
    for (QAction* a : m.menu->actions()) any = any || a->isEnabled();
    m.button->setEnabled(any);
    // The menu opens where the mouse is, and popup returns at once; the chosen action does its
    // work through its own triggered signal.
    connect(m.button, &QPushButton::clicked, this, [menu = m.menu] { menu->popup(QCursor::pos()); });
  }
  btnImportMaterials->setEnabled(HasLibraryEditor(VeskLibraryEditorSet::ImportMaterials));
  connect(btnImportMaterials, &QPushButton::clicked, this,
          [this] { RunLibraryEditor(int(VeskLibraryEditorSet::ImportMaterials)); });
  // A new dialog is made for each click and passed on as a unique_ptr, so it is deleted after its
  // run although the form is also its parent.
  connect(btnLoadHeadings, &QPushButton::clicked, this,
          [this] { RunHeadingsDialog(std::make_unique<TFormVeskCompLoadHeadingsEditor>(this)); });
  connect(btnImportLoadHeadings, &QPushButton::clicked, this,
          [this] { RunHeadingsDialog(std::make_unique<TFormVeskCompImportLoadHeadingsData>(this)); });

  const VeskMissingDataStatusBar status = AddMissingDataStatusBar(*this);
  StatusBar = status.bar;
  StatusPath = status.path;
  StatusReference = status.reference;
}

// Looked up afresh on each call, through the job model to the component model. Null when either is
// absent or of another type, and callers treat that as nothing to repair.
VeskCompModelClass* TFormVeskCompUpdateMissingData::compModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

// The mode has to be set before this runs, because the frames take it in their constructors. The
// order inside matters too: frames first, then the opening state, then the tab to show, as
// ShowLeaf and the tests work on what the earlier steps set up.
void TFormVeskCompUpdateMissingData::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The repair frames, made for the mode now known.
  const auto& leaves = CompMissingDataLeaves();
  // Cleared before the old frames are deleted below, so a repeated call leaves no pointer to a
  // deleted frame. Leaves without a descriptor keep their null, which holds the index equal to the
  // leaf's row.
  p_Frames.assign(leaves.size(), nullptr);
  for (size_t i = 0; i < leaves.size(); ++i) {
    const VeskCompUpdateMaterialDescriptor* descriptor = FrameDescriptorOf(QLatin1String(leaves[i].sheet));
    if (!descriptor) continue;
    // Calling InitialiseControls again would otherwise stack a second frame on the sheet. Deleting
    // a child widget also takes it out of the sheet's layout.
    for (auto* old : p_LeafSheets[i]->findChildren<TFrameVeskCompUpdateMaterialDataEditor*>()) delete old;
    auto* frame = new TFrameVeskCompUpdateMaterialDataEditor(*descriptor, p_ReplaceMode, p_LeafSheets[i]);
    frame->setObjectName(QStringLiteral("Frame") + QLatin1String(leaves[i].sheet));
    p_LeafSheets[i]->layout()->addWidget(frame);
    frame->onRefreshTabIcon = [this](TFrameVeskCompUpdateMaterialDataEditor*) { RefreshTabIcons(); };
    frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
    p_Frames[i] = frame;
  }
  CreateLoadFrames();
  // Taken after the frames have been given their data and before the user can edit, so this is the
  // state that cancelling returns to.
  TakeOpeningState();
  UpdateStatusBar();
  // The flag keeps MainPageChanged from choosing a leaf of its own while the form goes back to the
  // Member tab.
  p_Navigating = true;
  pcMain->setCurrentIndex(gMember);
  p_Navigating = false;
  if (p_ReplaceMode) {
    setWindowTitle(QStringLiteral("Replace material properties"));
    // Replace mode starts on row 0, the member material, whatever the model lacks. It sets no
    // icons, as RefreshTabIcons returns at once in this mode.
    ShowLeaf(0);
    return;
  }
  setWindowTitle(QStringLiteral("Update Comp missing properties"));
  RefreshTabIcons();
  // With nothing missing the result is -1 and the form stays on the Member tab selected above.
  const int first = FirstMissingLeaf(-1);
  if (first >= 0) ShowLeaf(first);
}

// Does for the two load leaves what InitialiseControls does for the material ones. The list is
// emptied before the old frames are deleted, and the help keyword is handed on, so the constructor
// must have set it by now.
void TFormVeskCompUpdateMissingData::CreateLoadFrames() {
  p_LoadFrames.clear();
  const struct {
    const char* sheet;
    std::function<TFrameVeskCompUpdateMissingLoadDataEditor*(QWidget*)> make;
  } loads[] = {{"tsLoadUDL",
                [this](QWidget* p) { return new TFrameVeskCompUpdateMissingLoadUDLDataEditor(p_ReplaceMode, p); }},
               {"tsLoadLCHeadings", [this](QWidget* p) {
                  return new TFrameVeskCompUpdateMissingLoadLCHeadingsDataEditor(p_ReplaceMode, p);
                }}};
  for (const auto& l : loads) {
    const int leaf = leafIndex(l.sheet);
    if (leaf < 0) continue;
    QWidget* sheet = p_LeafSheets[size_t(leaf)];
    for (auto* old : sheet->findChildren<TFrameVeskCompUpdateMissingLoadDataEditor*>()) delete old;
    TFrameVeskCompUpdateMissingLoadDataEditor* frame = l.make(sheet);
    sheet->layout()->addWidget(frame);
    frame->helpKeyword = helpKeyword;
    frame->onRefreshTabIcon = [this](TFrameVeskCompUpdateMissingLoadDataEditor*) { RefreshTabIcons(); };
    frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
    p_LoadFrames.push_back(frame);
  }
}

TFrameVeskCompUpdateMissingLoadDataEditor* TFormVeskCompUpdateMissingData::loadFrame(const char* sheet) const {
  const int leaf = leafIndex(sheet);
  if (leaf < 0) return nullptr;
  // Found by the sheet that holds it and not by position, because p_LoadFrames is a short list of
  // its own and does not follow the leaf rows.
  for (TFrameVeskCompUpdateMissingLoadDataEditor* f : p_LoadFrames)
    if (f->parentWidget() == p_LeafSheets[size_t(leaf)]) return f;
  return nullptr;
}

// Remembers which model the state belongs to, so that a later restore can tell whether it is still
// the current one. Without a model the table list stays empty, and Take is still called with null.
void TFormVeskCompUpdateMissingData::TakeOpeningState() {
  p_OpenedModel = compModel();
  std::vector<VeskMissingDataOpeningState::Table> tables;
  if (p_OpenedModel)
    ForEachMatchLibrary(MatchLibrariesOf(*p_OpenedModel),
                        [&](auto& library) { tables.push_back(VeskMissingDataOpeningState::TableOf(&library)); });
  p_Opening.Take(p_OpenedModel, veskModel(), std::move(tables));
}

void TFormVeskCompUpdateMissingData::UndoUnconfirmedChanges() {
  // Three cases leave the model alone: the form was accepted, there was no model on opening, or
  // the current model is no longer the one whose state was taken. In the last case the old state
  // would be written back for a model that is not in use.
  if (result() == QDialog::Accepted || !p_OpenedModel || p_OpenedModel != compModel()) return;
  p_Opening.Restore();
}

// The row number is not checked, so callers must pass a valid one. Without a model nothing counts
// as missing, which also lets OK through without a question.
bool TFormVeskCompUpdateMissingData::LeafMissing(int leaf) const {
  VeskCompModelClass* m = compModel();
  return m && CompMissingDataLeaves()[size_t(leaf)].test(*m);
}

bool TFormVeskCompUpdateMissingData::GroupMissing(int group) const {
  VeskCompModelClass* m = compModel();
  return m && CompMissingDataGroups()[size_t(group)].test(*m);
}

// Tests leaves until one is missing, so the answer is the earliest in the table and not the
// nearest to the tab in front.
int TFormVeskCompUpdateMissingData::FirstMissingLeaf(int group) const {
  const auto& leaves = CompMissingDataLeaves();
  const auto& groups = CompMissingDataGroups();
  // Climbs from a leaf's group to the top row, so a top tab covers the leaves of its side
  // families. For group 0, a leaf in group 4 such as "tsMemberRGTop" does not match at first, but
  // its parent 0 does.
  auto under = [&](int g) {
    for (; g >= 0; g = groups[size_t(g)].parent)
      if (g == group) return true;
    return false;
  };
  for (int i = 0; i < int(leaves.size()); ++i)
    if ((group < 0 || under(leaves[size_t(i)].group)) && LeafMissing(i)) return i;
  return -1;
}

// Works from the leaf up. For "tsSpanRBTop" the family's pages (group 7) turn to the leaf, the
// Span pages (group 1) turn to the family's sheet, and pcMain turns to the Span sheet. A negative
// leaf is ignored, so a failed search can be passed in.
void TFormVeskCompUpdateMissingData::ShowLeaf(int leaf) {
  if (leaf < 0) return;
  const auto& groups = CompMissingDataGroups();
  // Each change of tab emits currentChanged at once, and the handlers would then send the user to
  // another leaf halfway up. The flag is simply cleared at the end and does not nest: a caller's
  // own guard would be over after this call.
  p_Navigating = true;
  QWidget* sheet = p_LeafSheets[size_t(leaf)];
  for (int g = CompMissingDataLeaves()[size_t(leaf)].group; g >= 0; g = groups[size_t(g)].parent) {
    p_GroupPages[size_t(g)]->setCurrentWidget(sheet);
    sheet = p_GroupSheets[size_t(g)];
  }
  pcMain->setCurrentWidget(sheet);
  p_Navigating = false;
}

// Turns only this group's pages and leaves the tabs above it as they are. In the table the first
// tab of each group is a leaf, so no further level needs setting.
void TFormVeskCompUpdateMissingData::ShowFirstTabOf(int group) {
  QTabWidget* pages = p_GroupPages[size_t(group)];
  p_Navigating = true;
  pages->setCurrentIndex(0);
  p_Navigating = false;
}

int TFormVeskCompUpdateMissingData::activeLeaf() const {
  QWidget* sheet = pcMain->currentWidget();
  // The tree is at most three deep: Span, "Reinf. bar" and "Top" are reached on passes one to
  // three. The limit ends the walk in any case, and a sheet that is neither leaf nor group ends it
  // with -1.
  for (int depth = 0; depth < 4 && sheet; ++depth) {
    for (size_t i = 0; i < p_LeafSheets.size(); ++i)
      if (p_LeafSheets[i] == sheet) return int(i);
    QTabWidget* pages = nullptr;
    for (size_t g = 0; g < p_GroupSheets.size(); ++g)
      if (p_GroupSheets[g] == sheet) pages = p_GroupPages[g];
    sheet = pages ? pages->currentWidget() : nullptr;
  }
  return -1;
}

void TFormVeskCompUpdateMissingData::MainPageChanged() {
  if (p_Navigating) return;
  // The tab position is used directly as a group number from here on; -1 means that pcMain has no
  // current tab.
  const int top = pcMain->currentIndex();
  if (top < 0) return;
  if (p_ReplaceMode) {
    ShowFirstTabOf(top);
    return;
  }
  // The first kind still missing on the tab; Member and Load properties
  // otherwise show their first leaf, the others stay as they were.
  const int first = FirstMissingLeaf(top);
  if (first >= 0)
    ShowLeaf(first);
  else if (top == gMember || top == gLoad)
    ShowFirstTabOf(top);
}

// Runs for changes inside a top tab and inside a side family alike. When the new page is a leaf it
// equals no group sheet, and the loop does nothing. In update mode a family with nothing missing
// keeps the side it last showed.
void TFormVeskCompUpdateMissingData::GroupPageChanged(int group) {
  if (p_Navigating) return;
  // Entering a side family shows Bottom (replace mode), else its first
  // side missing.
  QTabWidget* pages = p_GroupPages[size_t(group)];
  for (size_t g = 0; g < p_GroupSheets.size(); ++g) {
    if (pages->currentWidget() != p_GroupSheets[g]) continue;
    if (p_ReplaceMode) {
      ShowFirstTabOf(int(g));
    } else if (const int first = FirstMissingLeaf(int(g)); first >= 0) {
      ShowLeaf(first);
    }
  }
}

// A tab widget moves its pages into an inner stacked widget, which is why the page control is the
// sheet's grandparent. The cast gives null for a sheet that is not in a tab widget.
void TFormVeskCompUpdateMissingData::SetIcon(QWidget* sheet, bool missing) {
  // The page control holding the sheet (through its stack).
  auto* pages = qobject_cast<QTabWidget*>(sheet->parentWidget() ? sheet->parentWidget()->parentWidget() : nullptr);
  SetMissingDataTabImage(pages, sheet, missing);
}

int TFormVeskCompUpdateMissingData::imageIndexOf(QWidget* sheet) const { return MissingDataTabImage(sheet); }

// The way back from the frames: they call this through onRefreshTabIcon after a change. The model
// is asked again for each leaf and group, and nothing is remembered between calls.
void TFormVeskCompUpdateMissingData::RefreshTabIcons() {
  if (p_ReplaceMode) return;
  for (size_t i = 0; i < p_LeafSheets.size(); ++i) SetIcon(p_LeafSheets[i], LeafMissing(int(i)));
  // A group's icon comes from its own test of the model, not from its leaves' icons, so the two
  // tests have to agree for the tabs to read consistently.
  for (size_t g = 0; g < p_GroupSheets.size(); ++g) SetIcon(p_GroupSheets[g], GroupMissing(int(g)));
}

// The icons come last, so they show the model as it is after the frames have been refreshed. The
// null check is needed for p_Frames, where the load leaves have no entry.
void TFormVeskCompUpdateMissingData::RefreshAllFrames() {
  for (TFrameVeskCompUpdateMaterialDataEditor* f : p_Frames)
    if (f) f->RefreshData();
  for (TFrameVeskCompUpdateMissingLoadDataEditor* f : p_LoadFrames)
    if (f) f->RefreshData();
  RefreshTabIcons();
}

void TFormVeskCompUpdateMissingData::UpdateStatusBar() {
  ShowMissingDataStatus({StatusBar, StatusPath, StatusReference}, veskJob(), veskSystemData());
}

void TFormVeskCompUpdateMissingData::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // Takes off one override cursor, such as a wait cursor set while the form was being prepared. Qt
  // ignores the call when none is set.
  QApplication::restoreOverrideCursor();
  RefreshAllFrames();
  UpdateStatusBar();
}

void TFormVeskCompUpdateMissingData::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  // The labels are null until BuildButtons has made the status bar, so an earlier resize must not
  // touch them.
  if (StatusPath) UpdateStatusBar();
}

// The model is looked up once and handed to the work as a reference. Without one, the dimmer does
// not appear and the work is not run.
void TFormVeskCompUpdateMissingData::RunDimmed(const std::function<void(VeskCompModelClass&)>& run) {
  VeskCompModelClass* model = compModel();
  if (!model) return;
  ShowDimmer();
  // The destructor takes the dimmer away however the work ends, by a normal return or by an
  // exception, so the form cannot stay covered.
  struct Release {
    TFormVeskCompUpdateMissingData* form;
    ~Release() { form->ReleaseDimmer(); }
  } release{this};
  run(*model);
}

// The number is cast back to VeskLibraryEditorSet, so it must come from that enumeration. The
// frames are refreshed whatever the editor's outcome, as no result is looked at here.
void TFormVeskCompUpdateMissingData::RunLibraryEditor(int which) {
  RunDimmed([this, which](VeskCompModelClass& model) {
    // The store and fix-up of the marks' names are the launcher's bracket.
    RunLibraryEditorOnModel(VeskLibraryEditorSet(which), &model, this);
    RefreshAllFrames();
  });
}

// The lambda may hold the editor by reference because RunDimmed calls it before returning. The
// dialog is deleted when this method ends, after the dimmer has gone; without a model it is
// deleted without having been shown.
void TFormVeskCompUpdateMissingData::RunHeadingsDialog(std::unique_ptr<TFormVeskBaseEditor> editor) {
  RunDimmed([this, &editor](VeskCompModelClass& model) { RunHeadingsDialogOn(model, *editor); });
}

void TFormVeskCompUpdateMissingData::RunHeadingsDialogOn(VeskCompModelClass& model, TFormVeskBaseEditor& dialog) {
  // The names are stored before the dialog is given its data, so they are on record before the
  // user can change a heading.
  model.StoreSaveMaterialData();
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (dialog.exec() != QDialog::Accepted) {
    model.FixUpMaterialData(nullptr);
    return;
  }
  // The library's headings changed: the tab lists what it still lacks.
  if (TFrameVeskCompUpdateMissingLoadDataEditor* f = loadFrame("tsLoadLCHeadings")) f->RefreshData();
  RefreshTabIcons();
}

void TFormVeskCompUpdateMissingData::ActionOKExecute() {
  // Moving the focus takes it from the widget being edited, so an editor that commits its text on
  // losing the focus does so before the model is tested below. A hidden button is left alone.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!p_ReplaceMode) {
    // Only the first missing kind is asked about. If member facia data and load UDL properties are
    // both missing, the facia tab comes to the front and the question names the facia data.
    // Refusing leaves the form open on that tab; agreeing goes on without asking about the rest.
    const int first = FirstMissingLeaf(-1);
    if (first >= 0) {
      ShowLeaf(first);
      if (!ConfirmMissingDataLeft(*this, QLatin1String(CompMissingDataLeaves()[size_t(first)].kind))) return;
    }
  }
  // Reached in both modes, and before accept, so the command is pushed while the form is still
  // open. Once accept has set the result, UndoUnconfirmedChanges no longer restores anything.
  p_Opening.PushOkCommand(veskModel(), veskSystemData());
  accept();
}
