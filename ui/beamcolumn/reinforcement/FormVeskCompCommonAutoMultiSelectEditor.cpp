/*
 * Searches for a passing size in each ticked library material and collects the results as
 * candidates for a derived dialog to show and apply. InitialiseControls fixes the material kind,
 * which then decides the list of materials, the visible settings tabs and the candidate list in
 * use. Calculate borrows the mark itself for the searches, copies each passing size into
 * p_Candidates through RecordCandidate, and restores the mark between runs and at the end.
 * Candidates are addressed by their 1-based position, which sorting changes, so SortBy rebuilds
 * the rows through the virtual RefreshCandidates. UpdateOK asks the derived dialog whether a
 * candidate is chosen.
 */
#include "FormVeskCompCommonAutoMultiSelectEditor.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ConcreteMaterial.h"
#include "FormVeskCompAutoSelectEditor.h"
#include "MemberSpanAutoConcreteData.h"
#include "MemberSpanAutoSteelData.h"
#include "MemberSpanAutoTimberData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompAutoSizeSearch.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"

namespace {

// The hourglass for the length of a scope.
struct BusyCursor {
  // Override cursors stack in Qt, so each set needs its own restore; the destructor gives it on
  // early returns as well.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// The position in this array is also the index of the caption, the frame and the tab. The three
// timber kinds must stay first, with steel at 3 and concrete at 4, because InitialiseControls
// relies on those numbers.
const AutoSelectTypeSet kFrameKinds[5] = {ast_Timber, ast_ITimber, ast_RoundTimber, ast_Steel, ast_Concrete};
const char* const kFrameCaptions[5] = {"Timber", "Timber IB", "Timber R", "Steel", "Concrete"};

QString KindCaption(SpanMaterialTypeSet kind) {
  switch (kind) {
    case smt_Timber: return QStringLiteral("Timber");
    case smt_Steel: return QStringLiteral("Steel");
    case smt_Concrete: return QStringLiteral("Concrete");
  }
  return QString();
}

// Returns null when the model is null or not a VeskModelClass, or when its collection is of
// another type; FillMaterials then leaves the list empty.
VeskMaterialCollectionClass* LibrariesOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<VeskMaterialCollectionClass*>(job->materialCollection()) : nullptr;
}

}  // namespace

TFormVeskCompCommonAutoMultiSelectEditor::TFormVeskCompCommonAutoMultiSelectEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompCommonAutoMultiSelectEditor"));
  setWindowTitle(QStringLiteral("Auto multi select editor"));
  helpKeyword.clear();
  auto* main = new QGridLayout(PanelMain);
  lblMaterials = new QLabel(PanelMain);
  lblMaterials->setObjectName(QStringLiteral("lblMaterials"));
  main->addWidget(lblMaterials, 0, 0);
  clbMaterials = new QListWidget(PanelMain);
  clbMaterials->setObjectName(QStringLiteral("clbMaterials"));
  main->addWidget(clbMaterials, 1, 0);
  auto* listButtons = new QHBoxLayout;
  btnSelectAllMaterials = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnSelectAllMaterials->setObjectName(QStringLiteral("btnSelectAllMaterials"));
  btnUnselectAllMaterials = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnUnselectAllMaterials->setObjectName(QStringLiteral("btnUnselectAllMaterials"));
  listButtons->addWidget(btnSelectAllMaterials);
  listButtons->addWidget(btnUnselectAllMaterials);
  main->addLayout(listButtons, 2, 0);

  lblSettings = new QLabel(PanelMain);
  lblSettings->setObjectName(QStringLiteral("lblSettings"));
  main->addWidget(lblSettings, 0, 1);
  pcSettings = new QTabWidget(PanelMain);
  pcSettings->setObjectName(QStringLiteral("pcSettings"));
  for (int i = 0; i < 5; ++i) {
    settingsFrames[i] = new TFrameVeskCompAutoSelectEditor(pcSettings);
    settingsFrames[i]->setObjectName(QStringLiteral("FrameAutoSelect%1").arg(i + 1));
    pcSettings->addTab(settingsFrames[i], QString::fromLatin1(kFrameCaptions[i]));
  }
  main->addWidget(pcSettings, 1, 1, 2, 1);

  auto* sortBox = new QGroupBox(QStringLiteral(" Sort by "), PanelMain);
  auto* sortRow = new QHBoxLayout(sortBox);
  // Shown in this order; each carries its sort key.
  const std::pair<int, const char*> sorts[5] = {{0, "Depth"}, {1, "Width"}, {3, "Number of"}, {2, "Grade"}, {4, "Price"}};
  for (const auto& [order, caption] : sorts) {
    // The buttons are stored by sort key, not by place on screen: "Number of" is shown third but
    // is rbSort[3], and "Grade", shown fourth, is rbSort[2].
    rbSort[order] = new QRadioButton(QString::fromLatin1(caption), sortBox);
    rbSort[order]->setObjectName(QStringLiteral("rbSort%1").arg(order));
    sortRow->addWidget(rbSort[order]);
    // The key is copied into the lambda because the loop variable is gone by the time of the
    // click. The clicked signal comes from the user and not from setChecked, so SortBy can check a
    // button without calling itself again.
    connect(rbSort[order], &QRadioButton::clicked, this, [this, order = order] { SortBy(order); });
  }
  rbSort[0]->setChecked(true);
  main->addWidget(sortBox, 3, 0, 1, 2);
  auto* calcRow = new QHBoxLayout;
  btnCalculate = new QPushButton(QStringLiteral("Calculate"), PanelMain);
  btnCalculate->setObjectName(QStringLiteral("btnCalculate"));
  // Keeps Enter from pressing Calculate through the dialog's auto-default handling.
  btnCalculate->setAutoDefault(false);
  ProgressBar = new QProgressBar(PanelMain);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setRange(0, 100);
  ProgressBar->setTextVisible(false);
  calcRow->addWidget(btnCalculate);
  calcRow->addWidget(ProgressBar, 1);
  main->addLayout(calcRow, 4, 0, 1, 2);
  CandidateGrid = new TVeskCellGrid(PanelMain);
  CandidateGrid->setObjectName(QStringLiteral("CandidateGrid"));
  CandidateGrid->SetColumns(3);
  CandidateGrid->SetHeading(gc_Size, QStringLiteral("Size"));
  CandidateGrid->SetHeading(gc_Select, QStringLiteral("Select"));
  CandidateGrid->SetColumnWidthPx(gc_Number, 20);
  CandidateGrid->SetColumnWidthPx(gc_Select, 40);
  CandidateGrid->SetStretchColumn(gc_Size);
  main->addWidget(CandidateGrid, 5, 0, 1, 2);

  const auto tickAll = [this](bool on) {
    for (int i = 0; i < clbMaterials->count(); ++i) clbMaterials->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  };
  connect(btnSelectAllMaterials, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
  connect(btnUnselectAllMaterials, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
  // Ticking a material raises itemChanged, and so does each tick set by the two select buttons, so
  // Calculate is enabled or disabled without further calls.
  connect(clbMaterials, &QListWidget::itemChanged, this, [this] { UpdateOK(); });
  connect(btnCalculate, &QPushButton::clicked, this, [this] { Calculate(); });
  resize(640, 620);
}

TFormVeskCompCommonAutoMultiSelectEditor::~TFormVeskCompCommonAutoMultiSelectEditor() = default;

void TFormVeskCompCommonAutoMultiSelectEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  const VeskCompAutoSelectTarget target = VeskCompAutoSelectTarget::Of(model);
  p_CompModel = target.model;
  p_Library = target.library;
  p_Member = target.member;
}

void TFormVeskCompCommonAutoMultiSelectEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Must come before the settings frames are bound below, since they edit the library's own
  // objects.
  PushCompLibrarySnapshot(*this);
  // The first span's material: the mark's own when it has one material on
  // all spans.
  const VeskCompMemberSpanClass* first = p_Member ? p_Member->GetMemberSpan(1) : nullptr;
  // The mark's own data is used when one material applies to all spans or when there is no first
  // span; otherwise the first span's data is used. With no mark there is no data, and the kind
  // falls back to timber.
  const VeskCompMaterialDataClass* firstData =
      p_Member && (p_Member->compData.ApplyMaterialToAllSpans || !first) ? p_Member->materialData()
      : first                                                             ? first->materialData()
                                                                          : nullptr;
  p_Kind = firstData ? firstData->spanMaterialType() : smt_Timber;
  // A separate material data object owns the candidates, so collecting and sorting them leaves the
  // mark's own material data alone.
  p_Candidates = p_Member ? std::make_unique<VeskCompMaterialDataClass>(p_Member) : nullptr;
  if (p_Candidates) p_Candidates->SetAutoDataList(p_Kind);
  const int most = CompAutoSelectMaxNumberOf(p_Member);
  for (int i = 0; i < 5; ++i) {
    const AutoSelectTypeSet kind = kFrameKinds[i];
    // A timber mark shows the first three tabs, because its ticked materials may need different
    // settings; see SelectionKindFor. Steel and concrete show one tab each.
    const bool shown = (p_Kind == smt_Timber && i < 3) || (p_Kind == smt_Steel && kind == ast_Steel) ||
                       (p_Kind == smt_Concrete && kind == ast_Concrete);
    pcSettings->setTabVisible(i, shown);
    settingsFrames[i]->SetSettings(p_Library ? p_Library->GetAutoSelectByType(kind) : nullptr, kind, most);
  }
  // Selects the first visible tab: 0 for timber, 3 for steel, 4 for concrete.
  pcSettings->setCurrentIndex(p_Kind == smt_Steel ? 3 : p_Kind == smt_Concrete ? 4 : 0);
  lblMaterials->setText(KindCaption(p_Kind));
  lblSettings->setText(KindCaption(p_Kind));
  FillMaterials();
  // The candidate holder and the material list must be ready before the rows are rebuilt and the
  // buttons updated.
  RefreshCandidates();
  UpdateOK();
}

// Fills the list from the library of the mark's kind, with nothing ticked, so Calculate stays
// disabled until the user picks a material. Library materials are numbered from 1.
void TFormVeskCompCommonAutoMultiSelectEditor::FillMaterials() {
  clbMaterials->clear();
  VeskMaterialCollectionClass* libraries = LibrariesOf(veskModel());
  if (!libraries) return;
  const auto add = [this](VeskMaterialClass* m) {
    auto* item = new QListWidgetItem(m->name(), clbMaterials);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // The row carries a plain pointer to the library's material and does not own it. It is stored
    // as VeskMaterialClass* because materialAt casts the void pointer back to exactly that type;
    // storing a derived pointer could give a wrong address.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(m)));
  };
  if (p_Kind == smt_Timber && libraries->timberCollection())
    for (int i = 1; i <= libraries->timberCollection()->numberOfMaterials(); ++i) add(libraries->timberCollection()->GetMaterial(i));
  if (p_Kind == smt_Steel && libraries->steelCollection())
    for (int i = 1; i <= libraries->steelCollection()->numberOfMaterials(); ++i) add(libraries->steelCollection()->GetMaterial(i));
  if (p_Kind == smt_Concrete && libraries->concreteCollection())
    for (int i = 1; i <= libraries->concreteCollection()->numberOfMaterials(); ++i)
      add(libraries->concreteCollection()->GetMaterial(i));
  if (clbMaterials->count() > 0) clbMaterials->setCurrentRow(0);
}

// Gives null for a row outside the list, as QListWidget::item does.
VeskMaterialClass* TFormVeskCompCommonAutoMultiSelectEditor::materialAt(int row) const {
  QListWidgetItem* item = clbMaterials->item(row);
  return item ? static_cast<VeskMaterialClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Chooses which settings tab governs a material's search. For timber the manufactured test comes
// first, so a manufactured material gets ast_ITimber even if its type is RT; whatever is neither,
// or is not a timber material, gets ast_Timber.
AutoSelectTypeSet TFormVeskCompCommonAutoMultiSelectEditor::SelectionKindFor(VeskMaterialClass* material) const {
  if (p_Kind == smt_Steel) return ast_Steel;
  if (p_Kind == smt_Concrete) return ast_Concrete;
  auto* t = dynamic_cast<TimberMaterialClass*>(material);
  if (t && t->manufactured()) return ast_ITimber;
  if (t && t->typeOfTimber() == RT) return ast_RoundTimber;
  return ast_Timber;
}

int TFormVeskCompCommonAutoMultiSelectEditor::numberOfCandidates() const {
  if (!p_Candidates) return 0;
  switch (p_Kind) {
    case smt_Timber: return p_Candidates->numberOfAutoTimberData();
    case smt_Steel: return p_Candidates->numberOfAutoSteelData();
    case smt_Concrete: return p_Candidates->numberOfAutoConcreteData();
  }
  return 0;
}

VeskObjectClass* TFormVeskCompCommonAutoMultiSelectEditor::GetCandidate(int i) const {
  if (!p_Candidates) return nullptr;
  switch (p_Kind) {
    case smt_Timber: return p_Candidates->GetAutoTimberData(i);
    case smt_Steel: return p_Candidates->GetAutoSteelData(i);
    case smt_Concrete: return p_Candidates->GetAutoConcreteData(i);
  }
  return nullptr;
}

QString TFormVeskCompCommonAutoMultiSelectEditor::candidateText(int i) const {
  if (!p_Candidates) return QString();
  switch (p_Kind) {
    case smt_Timber: return p_Candidates->GetAutoTimberData(i) ? p_Candidates->GetAutoTimberData(i)->fullSizeString() : QString();
    case smt_Steel: return p_Candidates->GetAutoSteelData(i) ? p_Candidates->GetAutoSteelData(i)->fullSizeString() : QString();
    case smt_Concrete:
      return p_Candidates->GetAutoConcreteData(i) ? p_Candidates->GetAutoConcreteData(i)->fullSizeString() : QString();
  }
  return QString();
}

// The order is used as an index into rbSort, so it must be from 0 to 4. It is remembered, so the
// next Calculate sorts its results by the same key.
void TFormVeskCompCommonAutoMultiSelectEditor::SortBy(int order) {
  p_SortOrder = order;
  if (rbSort[order] && !rbSort[order]->isChecked()) rbSort[order]->setChecked(true);
  if (p_Candidates) {
    p_Candidates->SortAutoTimberData(order);
    p_Candidates->SortAutoSteelData(order);
    p_Candidates->SortAutoConcreteData(order);
  }
  // After the sort a candidate number may stand for another size, so the rows have to be rebuilt
  // before OK is judged again.
  RefreshCandidates();
  UpdateOK();
}

// Copies the size just found on the mark into a new candidate. It must run straight after a
// passing search and before the next PutBack, which takes that size off the mark again. Calculate
// has already checked that the mark and the candidate holder exist.
void TFormVeskCompCommonAutoMultiSelectEditor::RecordCandidate() {
  VeskCompMaterialDataClass* d = p_Member->materialData();
  const VeskCompMemberSpanClass* first = p_Member->GetMemberSpan(1);
  // The text and the cost are read from the mark now, while it still holds the passing size;
  // without a first span the text is empty.
  const QString size = first ? first->GetSizeString() : QString();
  const double cost = p_Member->materialCost();
  const auto record = [&](auto* candidate, auto* source) {
    if (!candidate || !source) return;
    source->PastePropertiesTo(candidate, true);
    candidate->FixUp();
    // Set after the paste and FixUp, so the values taken from the mark are the ones that remain.
    candidate->setSizeDescription(size);
    candidate->setMaterialCost(cost);
  };
  switch (p_Kind) {
    case smt_Timber: record(p_Candidates->CreateAndAddAutoTimberData(), d->timberData()); break;
    case smt_Steel: record(p_Candidates->CreateAndAddAutoSteelData(), d->steelData()); break;
    case smt_Concrete: record(p_Candidates->CreateAndAddAutoConcreteData(), d->concreteData()); break;
  }
  // The candidate just added is taken to be the last, so the count is its number. Its row appears
  // at once, in the order found; sorting waits for the end of Calculate.
  AddCandidateRow(numberOfCandidates());
}

void TFormVeskCompCommonAutoMultiSelectEditor::Calculate() {
  if (!p_Member || !p_Library || !p_Candidates) return;
  BusyCursor busy;
  // The list is set up afresh and the grid rebuilt before the first search, so rows added during
  // the run belong to this run.
  p_Candidates->SetAutoDataList(p_Kind);
  RefreshCandidates();
  // The mark as it stands: every material starts from it, and it comes
  // back after the last.
  VeskCompMemberKeep keep(veskModel());
  const auto step = [this] {
    QCoreApplication::processEvents();
    ProgressBar->setValue(ProgressBar->value() >= ProgressBar->maximum() ? 0 : ProgressBar->value() + 1);
  };
  for (int row = 0; row < clbMaterials->count(); ++row) {
    if (clbMaterials->item(row)->checkState() != Qt::Checked) continue;
    VeskMaterialClass* material = materialAt(row);
    // Without this, the second material would start from the size the first search left on the
    // mark.
    keep.PutBack();
    // Fetched again after each PutBack instead of being held across it.
    VeskCompMaterialDataClass* d = p_Member->materialData();
    if (!d || !material) continue;
    if (p_Kind == smt_Timber && d->timberData()) d->timberData()->setMaterial(dynamic_cast<TimberMaterialClass*>(material));
    if (p_Kind == smt_Steel && d->steelData()) d->steelData()->setMaterial(dynamic_cast<SteelMaterialClass*>(material));
    if (p_Kind == smt_Concrete && d->concreteData())
      d->concreteData()->setMaterial(dynamic_cast<ConcreteMaterialClass*>(material));
    // The settings follow the material, not just the mark's kind: on one timber mark, a
    // manufactured material and a round one are searched with different settings.
    const VeskCompAutoSelectClass* setup = p_Library->GetAutoSelectByType(SelectionKindFor(material));
    VeskCompAutoSizeSearch search(p_CompModel, p_Member, setup, veskSystemData(), this);
    search.onStep = step;
    // A material gives at most one candidate. With three ticked and one finding no passing size,
    // two candidates are listed.
    if (search.Run() == VeskCompAutoSizeSearch::aso_Passed) RecordCandidate();
  }
  // The loop restores the mark before a search, not after it, so the last material's changes are
  // undone here.
  keep.PutBack();
  SortBy(p_SortOrder);
  ProgressBar->setValue(0);
}

// Works on the mark passed in, not on p_Member, so the caller decides which mark receives the
// size. A number without a candidate pastes nothing, though SetToCalculate is still called.
void TFormVeskCompCommonAutoMultiSelectEditor::ApplyCandidate(int i, VeskCompMemberClass& member) const {
  VeskCompMaterialDataClass* d = member.materialData();
  if (!d || !p_Candidates) return;
  const auto paste = [](auto* candidate, auto* target) {
    if (!candidate || !target) return;
    candidate->PastePropertiesTo(target, true);
    // FixUp follows the paste here just as in RecordCandidate, and SetToCalculate comes after
    // both, when the new properties are in place.
    target->FixUp();
  };
  switch (p_Kind) {
    case smt_Timber: paste(p_Candidates->GetAutoTimberData(i), d->timberData()); break;
    case smt_Steel: paste(p_Candidates->GetAutoSteelData(i), d->steelData()); break;
    case smt_Concrete: paste(p_Candidates->GetAutoConcreteData(i), d->concreteData()); break;
  }
  member.SetToCalculate();
}

// The two buttons are judged separately: Calculate needs a ticked material and a library, while OK
// needs a chosen candidate. Candidates already found can therefore still be accepted after the
// materials are unticked.
void TFormVeskCompCommonAutoMultiSelectEditor::UpdateOK() {
  bool ticked = false;
  for (int i = 0; i < clbMaterials->count() && !ticked; ++i) ticked = clbMaterials->item(i)->checkState() == Qt::Checked;
  btnCalculate->setEnabled(ticked && p_Library);
  btnOK->setEnabled(HasChosenCandidate());
}
