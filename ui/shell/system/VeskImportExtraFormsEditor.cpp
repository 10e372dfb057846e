/*
 * Shows the forms of one module beside those of another and lets the user copy, rename or delete
 * them directly in the destination collection, so a change takes effect at once and not on
 * acceptance. Both collections are looked up through collectionOf at each use; no pointer to them
 * is kept in a member. InitialiseControls needs reportType set beforehand: it saves the
 * destination into p_Snapshot, which UndoUnconfirmedChanges restores unless the dialog was
 * accepted. The actions work on the current row of a grid through RowPage, and UpdateActions
 * enables the buttons to match.
 */
#include "VeskImportExtraFormsEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskCommonDataCollection.h"
#include "VeskCommonModel.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

namespace {
// One row ties a report type to the name shown for it and to the job module holding its forms.
// rt_STD is the row paired with jm_Front, whose forms come from the front model instead of a
// module model.
struct ExtraFormsModule {
  ReportTypeSet type;
  const char* name;
  VeskJobModuleSet module;
};
// The source list's order.
const ExtraFormsModule kExtraFormsModules[] = {
    {rt_Didudi, "ZUDOvevezo", jm_Didudi}, {rt_Bracing, "VESKbracing", jm_Bracing},
    {rt_Comp, "VESKcomp", jm_Comp},       {rt_Connect, "ZOZIruvurur", jm_Connect},
    {rt_Foot, "DODEdizu", jm_Foot},       {rt_STD, "ZUVIveduv", jm_Front},
    {rt_Load, "VESKload", jm_Load},       {rt_Wind, "VIVIdavi", jm_Wind},
};
// In pixels; the name column stretches over the remaining width.
constexpr int kExtraFormsNumberWidth = 20;

const ExtraFormsModule* FindExtraFormsModule(ReportTypeSet type) {
  for (const ExtraFormsModule& m : kExtraFormsModules)
    if (m.type == type) return &m;
  return nullptr;
}

// The module's own forms, or for the front-page module (and any other type)
// the front-page library.
IVeskPageCollection* JobModelForms(IVeskJobModel* jobModel, ReportTypeSet type) {
  // The cast also gives null for a null job model, so one test covers both cases.
  auto* model = dynamic_cast<VeskModelClass*>(jobModel);
  if (!model) return nullptr;
  const ExtraFormsModule* m = FindExtraFormsModule(type);
  if (!m || m->module == jm_Front) {
    VeskCommonBaseModelClass* front = model->frontModel();
    return front ? dynamic_cast<IVeskPageCollection*>(front->commonDataCollection()) : nullptr;
  }
  // A module model that is null or of another class ends as null here, which FillGrid shows as an
  // empty list.
  auto* module = dynamic_cast<VeskCommonModelClass*>(model->moduleModel(m->module));
  return module ? dynamic_cast<IVeskPageCollection*>(module->pageCollection()) : nullptr;
}

QString ExtraFormsAsk(QWidget* parent, VeskSystemDataClass* settings, const IVeskPageCollection& destination,
                      const QString& proposed, const IVeskPage* except) {
  // The lambda is the acceptance test for a typed name: it shows the refusal itself and returns
  // true only when ExtraFormNameError has nothing to object. Rename passes the page itself as
  // except, while a copy passes null because its page is not in the destination yet.
  return AskForName(parent, QStringLiteral("Rename current form"), QStringLiteral("Form new name"), proposed,
                    settings, [&destination, except](const QString& name) {
                      const QString error = ExtraFormNameError(destination, name, except);
                      if (!error.isEmpty()) ShowMessageNoDimmer(error);
                      return error.isEmpty();
                    });
}
}  // namespace

QString ExtraFormsModuleName(ReportTypeSet type) {
  const ExtraFormsModule* m = FindExtraFormsModule(type);
  return m ? QString::fromLatin1(m->name) : QString();
}

// For rt_Wind this gives the seven other types in table order; a type without a row in the table
// gives all eight.
QList<ReportTypeSet> ExtraFormsSources(ReportTypeSet destination) {
  QList<ReportTypeSet> sources;
  for (const ExtraFormsModule& m : kExtraFormsModules)
    if (m.type != destination) sources << m.type;
  return sources;
}

QString ExtraFormNameError(const IVeskPageCollection& destination, const QString& name, const IVeskPage* except) {
  // Trimming serves this test only, so three spaces are refused as empty, while the duplicate
  // check below gets the name as typed.
  if (name.trimmed().isEmpty()) return QStringLiteral("No form name has been entered");
  if (destination.PageNameAlreadyExists(name, except))
    return QStringLiteral("The form name '") + name + QStringLiteral("' already exists.");
  return QString();
}

TFormVeskImportExtraFormsEditor::TFormVeskImportExtraFormsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Vesk import extra forms editor"));
  // The job model is asked for at each call and not here, so it may be set after construction.
  collectionOf = [this](ReportTypeSet type) { return JobModelForms(veskModel(), type); };
  auto* layout = new QGridLayout(PanelMain);
  cbSourceApplication = new QComboBox(PanelMain);
  cbSourceApplication->setObjectName(QStringLiteral("cbSourceApplication"));
  ebDestinationApplication = new QLineEdit(PanelMain);
  ebDestinationApplication->setReadOnly(true);
  layout->addWidget(new QLabel(QStringLiteral("Destination application"), PanelMain), 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Source application"), PanelMain), 0, 2);
  layout->addWidget(ebDestinationApplication, 1, 0);
  layout->addWidget(cbSourceApplication, 1, 2);
  auto grid = [this](const char* name) {
    auto* g = new QTableWidget(1, 2, PanelMain);
    g->setObjectName(QString::fromLatin1(name));
    g->setHorizontalHeaderLabels({QString(), QStringLiteral("Form name")});
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setColumnWidth(0, kExtraFormsNumberWidth);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return g;
  };
  StringGridDest = grid("StringGridDest");
  StringGridSour = grid("StringGridSour");
  layout->addWidget(StringGridDest, 2, 0);
  layout->addWidget(StringGridSour, 2, 2);
  auto* middle = new QVBoxLayout;
  // Each call appends to the middle column, so the order of the calls below is the order on
  // screen.
  auto button = [&](const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), PanelMain);
    // Otherwise Qt could let Enter press one of these buttons while it has the focus.
    b->setAutoDefault(false);
    middle->addWidget(b);
    return b;
  };
  btnCopyForm = button("< Copy");
  btnCopyAllForms = button("<< Copy all");
  btnRenameForm = button("&Rename");
  btnDeleteForm = button("&Delete");
  middle->addStretch(1);
  layout->addLayout(middle, 2, 1);
  connect(btnCopyForm, &QPushButton::clicked, this, [this] { ActionCopyFormExecute(); });
  connect(btnCopyAllForms, &QPushButton::clicked, this, [this] { ActionCopyAllFormsExecute(); });
  connect(btnRenameForm, &QPushButton::clicked, this, [this] { ActionRenameFormExecute(); });
  connect(btnDeleteForm, &QPushButton::clicked, this, [this] { ActionDeleteFormExecute(); });
  connect(cbSourceApplication, &QComboBox::currentIndexChanged, this, [this] {
    FillGrid(StringGridSour, source());
    UpdateActions();
  });
  for (QTableWidget* g : {StringGridDest, StringGridSour})
    connect(g, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  resize(620, 420);
}

IVeskPageCollection* TFormVeskImportExtraFormsEditor::destination() const {
  return collectionOf ? collectionOf(reportType) : nullptr;
}

IVeskPageCollection* TFormVeskImportExtraFormsEditor::source() const {
  const QVariant type = cbSourceApplication->currentData();
  // With nothing selected the combo box returns an invalid QVariant; without this test it would
  // convert to 0 and be taken for a report type.
  return collectionOf && type.isValid() ? collectionOf(ReportTypeSet(type.toInt())) : nullptr;
}

void TFormVeskImportExtraFormsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Snapshot = VeskMemoryStream();
  p_HasSnapshot = false;
  // A destination that is not a VeskObjectClass cannot be saved; p_HasSnapshot then stays false
  // and cancelling restores nothing.
  if (auto* object = dynamic_cast<VeskObjectClass*>(destination())) {
    object->SaveIt(p_Snapshot);
    p_HasSnapshot = true;
  }
  ebDestinationApplication->setText(ExtraFormsModuleName(reportType));
  FillGrid(StringGridDest, destination());
  // Clearing and filling the list would raise currentIndexChanged and refill the source grid
  // midway. The blocker lasts to the end of the method, so the last two calls do the handler's
  // work once.
  const QSignalBlocker blocker(cbSourceApplication);
  cbSourceApplication->clear();
  for (ReportTypeSet type : ExtraFormsSources(reportType))
    cbSourceApplication->addItem(ExtraFormsModuleName(type), int(type));
  cbSourceApplication->setCurrentIndex(0);
  FillGrid(StringGridSour, source());
  UpdateActions();
}

void TFormVeskImportExtraFormsEditor::FillGrid(QTableWidget* grid, IVeskPageCollection* pages) {
  const int count = pages ? pages->numberOfPages() : 0;
  // Needed before the row count is set, because rows that remain keep their items: a collection
  // that became empty would still show its old first form.
  grid->clearContents();
  // An empty collection shows one empty row.
  grid->setRowCount(std::max(1, count));
  for (int i = 1; i <= count; ++i) {
    IVeskPage* page = pages->GetPage(i);
    grid->setItem(i - 1, 0, new QTableWidgetItem(QString::number(i)));
    grid->setItem(i - 1, 1, new QTableWidgetItem(page ? page->pageName() : QString()));
  }
}

IVeskPage* TFormVeskImportExtraFormsEditor::RowPage(QTableWidget* grid, IVeskPageCollection* pages) const {
  const int row = grid->currentRow();
  // Pages count from 1 and rows from 0, so row 2 is page 3. The upper bound also rejects the blank
  // row of an empty collection, where row 0 is not below 0 pages.
  if (!pages || row < 0 || row >= pages->numberOfPages()) return nullptr;
  return pages->GetPage(row + 1);
}

void TFormVeskImportExtraFormsEditor::UpdateActions() {
  IVeskPageCollection* from = source();
  IVeskPageCollection* to = destination();
  btnCopyForm->setEnabled(to && RowPage(StringGridSour, from));
  btnCopyAllForms->setEnabled(to && from && from->numberOfPages() > 0);
  btnRenameForm->setEnabled(RowPage(StringGridDest, to) != nullptr);
  btnDeleteForm->setEnabled(RowPage(StringGridDest, to) != nullptr);
}

void TFormVeskImportExtraFormsEditor::CopyPage(IVeskPage* page) {
  IVeskPageCollection* to = destination();
  if (!page || !to) return;
  QString name = page->pageName();
  // The name is settled before a page is created, so cancelling the question leaves no blank form
  // behind.
  if (to->PageNameAlreadyExists(name, nullptr)) {
    ShowDimmer();
    name = ExtraFormsAsk(this, veskSystemData(), *to, name, nullptr);
    ReleaseDimmer();
    // Cancel skips this page.
    if (name.isEmpty()) return;
  }
  IVeskPage* copy = to->CreateAndAddPage();
  if (!copy) return;
  page->PastePageTo(copy);
  // Name and type are set after the paste so that the chosen name and the destination's type
  // stand, whatever the paste wrote.
  copy->setPageName(name);
  copy->setReportType(reportType);
  FillGrid(StringGridDest, to);
}

void TFormVeskImportExtraFormsEditor::ActionCopyFormExecute() {
  CopyPage(RowPage(StringGridSour, source()));
  UpdateActions();
}

void TFormVeskImportExtraFormsEditor::ActionCopyAllFormsExecute() {
  IVeskPageCollection* from = source();
  if (!from) return;
  // Copying into the source itself cannot happen: the list never offers it.
  const int count = from->numberOfPages();
  // Each clashing name is asked about separately. If the second of three is cancelled, the first
  // and third are still copied.
  for (int i = 1; i <= count; ++i) CopyPage(from->GetPage(i));
  UpdateActions();
}

void TFormVeskImportExtraFormsEditor::ActionRenameFormExecute() {
  IVeskPageCollection* to = destination();
  IVeskPage* page = RowPage(StringGridDest, to);
  if (!page) return;
  ShowDimmer();
  const QString name = ExtraFormsAsk(this, veskSystemData(), *to, page->pageName(), page);
  ReleaseDimmer();
  if (name.isEmpty()) return;
  page->setPageName(name);
  // Only the one cell changes, so the grid needs no refill and the current row stays selected.
  if (QTableWidgetItem* cell = StringGridDest->item(StringGridDest->currentRow(), 1)) cell->setText(name);
}

void TFormVeskImportExtraFormsEditor::ActionDeleteFormExecute() {
  IVeskPageCollection* to = destination();
  IVeskPage* page = RowPage(StringGridDest, to);
  if (!page) return;
  VeskSystemDataClass* s = veskSystemData();
  // Without settings, or with ConfirmToDelete off, the form is removed without a question.
  if (s && s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("selected form?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return;
  }
  to->RemovePage(page);
  FillGrid(StringGridDest, to);
  // Called directly because the buttons must follow the new count even if the refill raises no
  // currentCellChanged.
  UpdateActions();
}

void TFormVeskImportExtraFormsEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  if (result() == QDialog::Accepted || !p_HasSnapshot) return;
  // The destination is looked up again, so reportType must still be the one InitialiseControls
  // saved; otherwise another module would receive these forms.
  if (auto* object = dynamic_cast<VeskObjectClass*>(destination())) object->RestoreItUndoRedo(p_Snapshot);
}
