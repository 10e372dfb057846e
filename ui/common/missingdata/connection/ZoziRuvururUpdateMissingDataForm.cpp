/*
 * Builds the dialog that repairs missing names in a connection model, or replaces names in it,
 * with one tab per kind of connection part. A static table describes the tabs, and its row number
 * also indexes the sheets and the frames, so the three must stay in step. The constructor makes
 * empty sheets; InitialiseControls records the opening state and then puts a frame on each sheet
 * for the current mode. Tab marks and the check on OK both ask the model through TabMissing, so
 * they agree. Library dialogs run behind a dimmer, after which marks and frames are read again. OK
 * pushes one command for the session, while an unconfirmed close can restore the recorded state.
 */
#include "ZoziRuvururUpdateMissingDataForm.h"

#include <QApplication>
#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "VeskBoltCollection.h"
#include "VeskConnectUpdateDataEditor.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskMissingDataTabRows.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskUpdateMissingDataForm.h"
#include "VeskWeldCollection.h"
#include "ZoziRuvururModel.h"

namespace connect_missing_data_form {

// Takes a kind only to fit the table's function pointer type, and ignores it: the member column
// has a single descriptor.
const VeskConnectUpdateDescriptor& MemberColumn(JointElementTypeSet) { return ConnectMemberMaterialUpdateDescriptor(); }

// Steel tabs are recognised by the address of their descriptor function. The member column goes
// through its own adapter, which that comparison would not match, so its flag is tested as well.
bool IsMaterialTab(const VeskConnectMissingDataTab& t) {
  return t.memberColumn || t.descriptor == &ConnectJointMaterialUpdateDescriptor;
}
// Matches four tabs: top, bottom, column cap plate and rafter cap plate bolts, which share one
// descriptor function and differ by kind.
bool IsBoltTab(const VeskConnectMissingDataTab& t) { return t.descriptor == &ConnectJointBoltUpdateDescriptor; }
bool AnyTab(const VeskConnectMissingDataTab&) { return true; }

}  // namespace connect_missing_data_form

// Row order is tab order, and also the order in which FirstMissingTab searches, so moving a row
// changes which tab opens first. A new row needs a unique sheet name, because tabIndex returns the
// first match.
const std::vector<VeskConnectMissingDataTab>& ConnectMissingDataTabs() {
  namespace f = connect_missing_data_form;
  const auto material = &ConnectJointMaterialUpdateDescriptor;
  const auto bolt = &ConnectJointBoltUpdateDescriptor;
  const auto weld = &ConnectJointWeldUpdateDescriptor;
  // The two column weld rows use this descriptor but keep memberColumn false, so their missing
  // state is asked by kind like that of the joint rows.
  const auto memberWeld = &ConnectMemberWeldUpdateDescriptor;
  // Holds function addresses, not descriptors: a descriptor is fetched only when
  // InitialiseControls makes the frame. Being static, the table lets callers keep references to
  // its rows.
  static const std::vector<VeskConnectMissingDataTab> tabs = {
      {"tsMemberColumnData", "Member column", "FrameZoziRuvururUpdateMemberColumnMaterialDataEditor", true,
       jet_ColumnWeld, "member column material data", &f::MemberColumn},
      {"tsJointColumnHaunchData", "Joint column haunch", "FrameZoziRuvururUpdateColumnHaunchMaterialDataEditor", false,
       jet_ColumnHaunch, "joint column haunch material data", material},
      {"tsJointRafterData", "Joint rafter", "FrameZoziRuvururUpdateMemberRafterMaterialDataEditor", false, jet_Rafter,
       "member rafter material data", material},
      {"tsJointRafterHaunchData", "Joint rafter haunch", "FrameZoziRuvururUpdateRafterHaunchMaterialDataEditor", false,
       jet_RafterHaunch, "member haunch material data", material},
      {"tsJointCleatData", "Joint cleat", "FrameZoziRuvururUpdateMemberCleatMaterialDataEditor", false, jet_Cleat,
       "member cleat material data", material},
      {"tsJointBoltTopData", "Joint bolt top", "FrameZoziRuvururUpdateMemberBoltTopDataEditor", false,
       jet_JointTopBolt, "member bolt top data", bolt},
      {"tsJointBoltBottomData", "Joint bolt bottom", "FrameZoziRuvururUpdateMemberBoltBottomDataEditor", false,
       jet_JointBottomBolt, "member bolt bottom data", bolt},
      {"tsJointColumnEndPlateFlangeWeld", "Column flange weld", "FrameZoziRuvururUpdateMemberFlangeWeldDataEditor",
       false, jet_ColumnFlangeWeld, "joint column end plate flange weld data", memberWeld},
      {"tsJointColumnEndPlateWebWeld", "Column web weld", "FrameZoziRuvururUpdateMemberWebWeldDataEditor", false,
       jet_ColumnWebWeld, "joint column end plate web weld data", memberWeld},
      {"tsJointRafterEndPlateFlangeWeld", "Rafter flange weld", "FrameZoziRuvururUpdateJointRafterFlangeWeldDataEditor",
       false, jet_RafterFlangeWeld, "joint rafter end plate flange weld data", weld},
      {"tsJointRafterEndPlateWebWeld", "Rafter web weld", "FrameZoziRuvururUpdateJointRafterWebWeldDataEditor", false,
       jet_RafterWebWeld, "joint rafter end plate web weld data", weld},
      {"tsJointCleatColumnWeld", "Cleat column weld", "FrameZoziRuvururUpdateJointCleatColumnWeldDataEditor", false,
       jet_CleatColumnWeld, "joint cleat column weld data", weld},
      {"tsJointCleatRafterWeld", "Cleat rafter weld", "FrameZoziRuvururUpdateJointCleatRafterWeldDataEditor", false,
       jet_CleatRafterWeld, "joint cleat rafter weld data", weld},
      {"tsJointStiffenerWeld", "Stiffener weld", "FrameZoziRuvururUpdateJointStiffenerWeldDataEditor", false,
       jet_StiffenerWeld, "joint stiffener weld data", weld},
      {"tsJointColumnCapPlateWeld", "Column cap plate weld", "FrameZoziRuvururUpdateJointColumnCapPlateWeldDataEditor",
       false, jet_ColumnCapPlateWeld, "joint column cap plate weld data", weld},
      {"tsJointRafterCapPlateWeld", "Rafter cap plate weld", "FrameZoziRuvururUpdateJointRafterCapPlateWeldDataEditor",
       false, jet_RafterCapPlateWeld, "joint rafter cap plate weld data", weld},
      {"tsJointColumnCapPlateBolt", "Column cap plate bolt", "FrameZoziRuvururUpdateJointColumnCapPlateBoltDataEditor",
       false, jet_ColumnCapPlateBolt, "joint column cap plate bolt data", bolt},
      {"tsJointRafterCapPlateBolt", "Rafter cap plate bolt", "FrameZoziRuvururUpdateJointRafterCapPlateBoltDataEditor",
       false, jet_RafterCapPlateBolt, "joint rafter cap plate bolt data", bolt},
  };
  return tabs;
}

// Leaves the sheets without frames, since the mode and the model are not known yet;
// InitialiseControls supplies both the frames and the final title.
TFormZoziRuvururUpdateMissingData::TFormZoziRuvururUpdateMissingData(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormZoziRuvururUpdateMissingData"));
  setWindowTitle(QStringLiteral("Update Connect missing properties"));
  helpKeyword.clear();
  setFixedSize(829, 553);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  QFont tabFont(QStringLiteral("Arial"));
  tabFont.setPixelSize(11);
  pcMain->setFont(QFont(QStringLiteral("Arial")));
  pcMain->tabBar()->setFont(tabFont);
  // Eighteen tabs in several rows, all in sight.
  p_TabRows = new TVeskMissingDataTabRows(pcMain, PanelMain);
  layout->setSpacing(0);
  layout->addWidget(p_TabRows);
  layout->addWidget(pcMain);
  for (const VeskConnectMissingDataTab& tab : ConnectMissingDataTabs()) {
    auto* sheet = new QWidget(pcMain);
    sheet->setObjectName(QLatin1String(tab.sheet));
    auto* l = new QVBoxLayout(sheet);
    l->setContentsMargins(0, 0, 0, 0);
    pcMain->addTab(sheet, QLatin1String(tab.caption));
    // The tab just added is the last one, hence count() - 1. The same text later completes the
    // question asked on OK.
    pcMain->setTabToolTip(pcMain->count() - 1, QLatin1String(tab.question));
    p_Sheets.push_back(sheet);
  }
  // One null entry per sheet lets RefreshFrames skip frames not made yet and makes the first
  // delete in InitialiseControls harmless.
  p_Frames.assign(p_Sheets.size(), nullptr);
  // The tab in front when nothing is missing.
  pcMain->setCurrentIndex(tabIndex("tsJointRafterData"));

  QBoxLayout* row = MissingDataButtonRow(*this);
  int place = 0;
  // A library dialog not registered yet leaves its button disabled.
  auto make = [&](const char* name, const char* caption, VeskLibraryEditorSet editor) {
    auto* b = new QPushButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    // Keeps Enter in the dialog from pressing one of these buttons merely because it has the
    // focus.
    b->setAutoDefault(false);
    b->setEnabled(HasLibraryEditor(editor));
    // Counting up from 0 puts the four buttons ahead of whatever the row already holds, in the
    // order they are made. Without a row the button still exists as a child of the form.
    if (row) row->insertWidget(place++, b);
    return b;
  };
  using E = VeskLibraryEditorSet;
  btnSteelProperties = make("btnSteelProperties", "Steel properties", E::SteelMaterialProperties);
  btnBoltProperties = make("btnBoltProperties", "Bolt properties", E::BoltGroups);
  btnImportMaterials = make("btnImportMaterials", "Import materials", E::ImportMaterials);
  btnImportBolts = make("btnImportBolts", "Import bolts", E::ImportBolts);
  connect(btnSteelProperties, &QPushButton::clicked, this, [this] { RunSteelProperties(); });
  connect(btnBoltProperties, &QPushButton::clicked, this, [this] { RunBoltProperties(); });
  connect(btnImportMaterials, &QPushButton::clicked, this, [this] { RunImportMaterials(); });
  connect(btnImportBolts, &QPushButton::clicked, this, [this] { RunImportBolts(); });

  const VeskMissingDataStatusBar status = AddMissingDataStatusBar(*this);
  StatusBar = status.bar;
  StatusPath = status.path;
  StatusReference = status.reference;
  StatusPath->setMinimumWidth(430);
}

TFormZoziRuvururUpdateMissingData::~TFormZoziRuvururUpdateMissingData() = default;

// Compares the text of the names, not their addresses. For example "tsJointRafterData" is the
// third row and gives 2; an unknown name gives -1.
int TFormZoziRuvururUpdateMissingData::tabIndex(const char* sheet) {
  const auto& tabs = ConnectMissingDataTabs();
  for (int i = 0; i < int(tabs.size()); ++i)
    if (qstrcmp(tabs[size_t(i)].sheet, sheet) == 0) return i;
  return -1;
}

// Null when there is no job model or its connection model is of another class. Callers must expect
// that.
ZoziRuvururModelClass* TFormZoziRuvururUpdateMissingData::connectModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
}

void TFormZoziRuvururUpdateMissingData::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Has to come before the frames exist, so that what is recorded predates any change made through
  // them.
  TakeOpeningState();
  UpdateStatusBar();
  // The frames, made for the mode now known.
  for (size_t i = 0; i < p_Sheets.size(); ++i) {
    const VeskConnectMissingDataTab& tab = ConnectMissingDataTabs()[i];
    // On a repeated call this removes the earlier frame, and Qt takes a deleted widget out of its
    // layout, so a sheet never shows two.
    delete p_Frames[i];
    auto* frame = new TFrameVeskConnectUpdateDataEditor(tab.descriptor(tab.kind), p_ReplaceMode, p_Sheets[i]);
    frame->setObjectName(QLatin1String(tab.frame));
    p_Sheets[i]->layout()->addWidget(frame);
    // The handler reads the model and the sheets, not p_Frames, so it can run while later frames
    // are still to be made.
    frame->onRefreshTabIcon = [this](TFrameVeskConnectUpdateDataEditor*) { RefreshTabIcons(); };
    frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
    p_Frames[i] = frame;
  }
  if (p_ReplaceMode) {
    setWindowTitle(QStringLiteral("Replace joint properties"));
    for (QWidget* sheet : p_Sheets) ClearMissingDataTabImage(pcMain, sheet);
    p_TabRows->update();
    pcMain->setCurrentIndex(0);
  } else {
    setWindowTitle(QStringLiteral("Update Connect missing properties"));
    RefreshTabIcons();
    // 0 is a valid answer, the member column tab, so the test is for >= 0. With nothing missing
    // the current tab stays as it was.
    if (const int first = FirstMissingTab(); first >= 0) pcMain->setCurrentIndex(first);
  }
}

// Records the connection model together with the steel, bolt and weld tables, because the dialogs
// opened from here can change the libraries as well as the members. Without a job model the list
// of tables stays empty.
void TFormZoziRuvururUpdateMissingData::TakeOpeningState() {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  std::vector<VeskMissingDataOpeningState::Table> tables;
  if (job) {
    using S = VeskMissingDataOpeningState;
    auto* materials = dynamic_cast<VeskMaterialCollectionClass*>(job->materialCollection());
    tables = {S::TableOf(materials ? materials->steelCollection() : nullptr),
              S::TableOf(dynamic_cast<VeskBoltCollectionClass*>(job->boltCollection())),
              S::TableOf(dynamic_cast<VeskWeldCollectionClass*>(job->weldCollection()))};
  }
  // The connection members whatever window opened the form: from the
  // suite's print the job model's module in use is another one.
  p_Opening.Take(connectModel(), veskModel(), std::move(tables));
}

void TFormZoziRuvururUpdateMissingData::UndoUnconfirmedChanges() {
  // Nothing is restored after OK, when no model was recorded, or when the current connection model
  // is no longer the recorded one, since the old state belongs to that other object.
  if (result() == QDialog::Accepted || !p_Opening.model() || p_Opening.model() != connectModel()) return;
  p_Opening.Restore();
}

// The index must lie within the table; it is not checked. Without a model no tab counts as
// missing, so no tab is marked and OK asks nothing.
bool TFormZoziRuvururUpdateMissingData::TabMissing(int tab) const {
  ZoziRuvururModelClass* c = connectModel();
  if (!c) return false;
  const VeskConnectMissingDataTab& t = ConnectMissingDataTabs()[size_t(tab)];
  // The member column's steel belongs to the members, so it has its own query and the kind in its
  // row is not used here.
  return t.memberColumn ? c->hasMissingMaterialData() : c->HasMissingJointData(t.kind);
}

// With names missing under Joint cleat (row 4) and Column web weld (row 8) this gives 4; with none
// missing, -1.
int TFormZoziRuvururUpdateMissingData::FirstMissingTab() const {
  for (int i = 0; i < int(p_Sheets.size()); ++i)
    if (TabMissing(i)) return i;
  return -1;
}

void TFormZoziRuvururUpdateMissingData::RefreshTabIcons() {
  // In replace mode the images were cleared on opening, and this keeps later refreshes from
  // bringing them back.
  if (p_ReplaceMode) return;
  for (int i = 0; i < int(p_Sheets.size()); ++i) SetMissingDataTabImage(pcMain, p_Sheets[size_t(i)], TabMissing(i));
  // The rows are a widget of their own beside pcMain, so they are asked to repaint once all the
  // images are set.
  p_TabRows->update();
}

int TFormZoziRuvururUpdateMissingData::imageIndexOf(int tab) const {
  // at() throws on an index out of range, and a negative one becomes a huge size_t and throws too.
  return MissingDataTabImage(p_Sheets.at(size_t(tab)));
}

// The filter is a plain function pointer, so it must be a free function or a lambda without
// captures. It sees the table row, not the frame.
void TFormZoziRuvururUpdateMissingData::RefreshFrames(bool (*which)(const VeskConnectMissingDataTab&)) {
  for (size_t i = 0; i < p_Frames.size(); ++i)
    if (p_Frames[i] && which(ConnectMissingDataTabs()[i])) p_Frames[i]->RefreshData();
}

void TFormZoziRuvururUpdateMissingData::RefreshAllFrames() { RefreshFrames(&connect_missing_data_form::AnyTab); }

void TFormZoziRuvururUpdateMissingData::UpdateStatusBar() {
  ShowMissingDataStatus({StatusBar, StatusPath, StatusReference}, veskJob(), veskSystemData());
}

void TFormZoziRuvururUpdateMissingData::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // Takes back one override cursor now that the form is on show; Qt does nothing when none is set.
  QApplication::restoreOverrideCursor();
  UpdateStatusBar();
}

void TFormZoziRuvururUpdateMissingData::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  // The labels are made at the end of the constructor, so the pointer is tested before the status
  // is written.
  if (StatusPath) UpdateStatusBar();
}

// Each library dialog runs between the store and the fix-up of the marks'
// names (the launcher's bracket), behind the dimmer.
namespace connect_missing_data_form {
// True only when the library dialog was accepted. Without a model no dialog opens and the answer
// is false, which also lets callers use their model pointer unchecked after a true result.
bool RunDimmed(TFormVeskBaseEmptyEditor& form, VeskLibraryEditorSet which, ZoziRuvururModelClass* model) {
  if (!model) return false;
  form.ShowDimmer();
  // The destructor lifts the dimmer on every way out, exceptions included. It runs after the
  // return expression is evaluated, so the form stays dimmed for as long as the dialog is open.
  struct Release {
    TFormVeskBaseEmptyEditor& form;
    ~Release() { form.ReleaseDimmer(); }
  } release{form};
  return RunLibraryEditorOnModel(which, model, &form) == QDialog::Accepted;
}
}  // namespace connect_missing_data_form

// After any close the frames are filled again (a Cancel puts the library
// back as new objects) and the tab images follow the relinked names: an
// item made or imported under a missing name is found by the relink.
void TFormZoziRuvururUpdateMissingData::RunSteelProperties() {
  ZoziRuvururModelClass* c = connectModel();
  // Sections just made under a missing name are found now.
  if (connect_missing_data_form::RunDimmed(*this, VeskLibraryEditorSet::SteelMaterialProperties, c))
    c->FixUpMissingMaterialData(mds_SteelData);
  RefreshTabIcons();
  RefreshFrames(&connect_missing_data_form::IsMaterialTab);
}

void TFormZoziRuvururUpdateMissingData::RunBoltProperties() {
  ZoziRuvururModelClass* c = connectModel();
  // The fix-up must precede the two refreshes, which would otherwise show names as missing that it
  // has just resolved.
  if (connect_missing_data_form::RunDimmed(*this, VeskLibraryEditorSet::BoltGroups, c)) c->FixUpMissingData();
  RefreshTabIcons();
  RefreshFrames(&connect_missing_data_form::IsBoltTab);
}

void TFormZoziRuvururUpdateMissingData::RunImportMaterials() {
  connect_missing_data_form::RunDimmed(*this, VeskLibraryEditorSet::ImportMaterials, connectModel());
  RefreshTabIcons();
  RefreshFrames(&connect_missing_data_form::IsMaterialTab);
}

void TFormZoziRuvururUpdateMissingData::RunImportBolts() {
  connect_missing_data_form::RunDimmed(*this, VeskLibraryEditorSet::ImportBolts, connectModel());
  RefreshTabIcons();
  // Refills the steel and weld frames too, where RunBoltProperties refills only the bolt ones.
  RefreshAllFrames();
}

void TFormZoziRuvururUpdateMissingData::ActionOKExecute() {
  // Moving the focus to OK makes a field that commits its text on losing focus do so before the
  // model is checked.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  // In either mode: the model must not be left missing names unasked.
  if (const int first = FirstMissingTab(); first >= 0) {
    pcMain->setCurrentIndex(first);
    // Only the first tab with missing names is asked about, even if several have them. On refusal
    // the form stays open at that tab and no command is pushed.
    if (!ConfirmMissingDataLeft(*this, QLatin1String(ConnectMissingDataTabs()[size_t(first)].question))) return;
  }
  p_Opening.PushOkCommand(veskModel(), veskSystemData());
  // Sets the result to Accepted, which is what stops UndoUnconfirmedChanges from restoring the
  // opening state.
  accept();
}

// Registers a factory for the Connect module: each call makes a new form and hands its ownership
// to the caller. The replace mode is not set here.
void RegisterConnectMissingDataForm() {
  RegisterMissingDataForm(jm_Connect, [](QWidget* owner) -> std::unique_ptr<TFormVeskBaseEmptyEditor> {
    return std::make_unique<TFormZoziRuvururUpdateMissingData>(owner);
  });
}

bool RunConnectUpdateMissingData(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                 VeskSystemDataClass* settings, bool replaceMode) {
  TFormZoziRuvururUpdateMissingData form(owner);
  // The mode has to be set before the data is given, because InitialiseControls reads it when it
  // makes the frames and picks the title and first tab.
  form.setReplaceMode(replaceMode);
  form.InitialiseData(job, model, settings);
  // Blocks until the dialog closes, and true means OK. The form is a local object, so its frames
  // and recorded state go with it on return.
  return form.exec() == QDialog::Accepted;
}
