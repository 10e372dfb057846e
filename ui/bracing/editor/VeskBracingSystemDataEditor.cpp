/*
 * Puts three pages, for design values, the default wall and two pens, in front of the general
 * options dialog's tabs. Numbers and the wall name wait in p_Entries and the combo box:
 * InitialiseControls loads them, ebExit admits a typed number into its entry, and StoreControls
 * copies them to the settings. The pens go another way, since their frames work on the settings'
 * own pen objects; copies are taken at opening, and UndoUnconfirmedChanges restores them unless
 * the dialog was accepted. The model and the settings have to be set before InitialiseControls.
 */
#include "VeskBracingSystemDataEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskModel.h"
#include "VeskPen.h"
#include "VeskPenEditor.h"
#include "VeskSystemData.h"

namespace {
const QString kBracingDesignTopic = QStringLiteral("Set_Bracing_Design_Options");
}  // namespace

TFormVeskBracingSystemDataEditor::TFormVeskBracingSystemDataEditor(QWidget* parent)
    : TFormVeskSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingSystemDataEditor"));
  helpKeyword = kBracingDesignTopic;
  // The plan has no mark schedule.
  if (tsSchedule) pcMain->removeTab(pcMain->indexOf(tsSchedule));

  tsBracingDesign = new QWidget(pcMain);
  tsBracingDesign->setObjectName(QStringLiteral("tsBracingDesign"));
  pcMain->insertTab(0, tsBracingDesign, QStringLiteral("Design"));
  auto* grid = new QGridLayout(tsBracingDesign);
  // The order of these rows becomes the index into p_Entries that InitialiseControls and
  // StoreControls rely on: 0 and 1 are the capacities, 2 the fastener offset, 3 the item length.
  // Each row points at the member that receives the new edit.
  const struct {
    QLineEdit** edit;
    const char* name;
    const char* caption;
    const char* unit;
    double low, high;
    bool whole;
  } entries[] = {
      {&ebBracingCapacityOneSide, "ebBracingCapacityOneSide", "Bracing capacity - sheeted one side", "kN/m", 0, 100,
       false},
      {&ebBracingCapacityTwoSides, "ebBracingCapacityTwoSides", "Bracing capacity - sheeted two sides", "kN/m", 0, 100,
       false},
      {&sebEndFastenerOffset, "sebEndFastenerOffset", "End fastener offset distance", "mm", 50, 300, true},
      {&sebMinimumItemLength, "sebMinimumItemLength", "Minimum item length to delete", "mm", 50, 300, true},
  };
  int row = 0;
  for (const auto& e : entries) {
    *e.edit = new QLineEdit(tsBracingDesign);
    (*e.edit)->setObjectName(QLatin1String(e.name));
    (*e.edit)->setMaximumWidth(90);
    grid->addWidget(new QLabel(QLatin1String(e.caption), tsBracingDesign), row, 0);
    grid->addWidget(*e.edit, row, 1);
    grid->addWidget(new QLabel(QLatin1String(e.unit), tsBracingDesign), row, 2);
    // Whole-number entries show no decimals and the others two, so 100 reads "100" as an offset
    // and "100.00" as a capacity.
    p_Entries.push_back({*e.edit, TVeskNumberRule::Between(QLatin1String(e.caption), e.low, e.high, e.whole),
                         e.whole ? 0 : 2});
    // The lambdas outlive the loop and its local table, so they capture the edit pointer by value.
    QLineEdit* edit = *e.edit;
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ebExit(edit); });
    // textEdited is raised by the user's typing and not by setText, so filling the box from code
    // does not run this.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (const Entry* en = EntryOf(edit)) ColourNumberEntry(edit, en->rule, veskSystemData());
    });
    ++row;
  }
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(row, 1);

  tsWallData = new QWidget(pcMain);
  tsWallData->setObjectName(QStringLiteral("tsWallData"));
  pcMain->insertTab(1, tsWallData, QStringLiteral("Wall data"));
  auto* wall = new QGridLayout(tsWallData);
  cbWallDefinitions = new QComboBox(tsWallData);
  cbWallDefinitions->setObjectName(QStringLiteral("cbWallDefinitions"));
  cbWallDefinitions->setMinimumWidth(200);
  wall->addWidget(new QLabel(QStringLiteral("Default wall definition"), tsWallData), 0, 0);
  wall->addWidget(cbWallDefinitions, 0, 1);
  wall->setColumnStretch(2, 1);
  wall->setRowStretch(1, 1);

  tsLines = new QWidget(pcMain);
  tsLines->setObjectName(QStringLiteral("tsLines"));
  pcMain->insertTab(2, tsLines, QStringLiteral("Lines"));
  auto* lines = new QVBoxLayout(tsLines);
  auto pen = [&](const char* caption, const char* name) {
    auto* group = new QGroupBox(QLatin1String(caption), tsLines);
    auto* v = new QVBoxLayout(group);
    auto* frame = new TFrameVeskPenEditor(group);
    frame->setObjectName(QLatin1String(name));
    v->addWidget(frame);
    lines->addWidget(group);
    return frame;
  };
  FrameVeskConstructionLinePenEditor = pen(" Construction line pen properties", "FrameVeskConstructionLinePenEditor");
  FrameVeskPipePenEditor = pen(" Pipe pen properties", "FrameVeskPipePenEditor");
  lines->addStretch(1);
  connect(pcMain, &QTabWidget::currentChanged, this, [this] {
    if (pcMain->currentWidget() == tsBracingDesign) helpKeyword = kBracingDesignTopic;
  });
}

TFormVeskBracingSystemDataEditor::~TFormVeskBracingSystemDataEditor() {
  // An entry losing its focus while the dialog goes would reach this part of it.
  for (const Entry& e : p_Entries) e.edit->disconnect(this);
}

// The wall library is reached through the job's bracing model. A null or differently typed model
// at either step ends in a null library, and InitialiseControls then leaves the wall list empty.
void TFormVeskBracingSystemDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskSystemDataEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  const auto* plan = job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
  p_CommonDataCollection = plan ? plan->bracingLibrary() : nullptr;
}

// The bracing part of the settings serves these pages and is also handed on in moduleSystemData.
// Null settings clear both pointers.
void TFormVeskBracingSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  p_VeskBracingSystemData = settings ? settings->bracingSystemData() : nullptr;
  moduleSystemData = p_VeskBracingSystemData;
}

// Null means that the sender is not one of the design boxes, which ebExit takes as the sign to
// pass it to the base. The result points into p_Entries, which grows only in the constructor.
TFormVeskBracingSystemDataEditor::Entry* TFormVeskBracingSystemDataEditor::EntryOf(const QObject* edit) {
  for (Entry& e : p_Entries)
    if (e.edit == edit) return &e;
  return nullptr;
}

double TFormVeskBracingSystemDataEditor::EntryValue(const QLineEdit* edit) const {
  for (const Entry& e : p_Entries)
    if (e.edit == edit) return e.value;
  return 0;
}

QString TFormVeskBracingSystemDataEditor::Text(const Entry& e, double value) const {
  return QString::number(value, 'f', e.decimals);
}

void TFormVeskBracingSystemDataEditor::InitialiseControls() {
  TFormVeskSystemDataEditor::InitialiseControls();
  pcMain->setCurrentWidget(tsBracingDesign);
  if (!p_VeskBracingSystemData) return;
  const auto& d = p_VeskBracingSystemData->bracingData;
  // Same order as the constructor's table. The loop below reads one value for every entry, so a
  // new entry needs its value here too.
  const double values[] = {d.BracingCapacityOneSide, d.BracingCapacityTwoSides, double(d.EndFastenerOffset),
                           double(d.MinimumItemLength)};
  for (size_t i = 0; i < p_Entries.size(); ++i) {
    p_Entries[i].value = values[i];
    p_Entries[i].edit->setText(Text(p_Entries[i], values[i]));
  }
  // Emptied first, so a second call does not list the names twice. The library numbers its
  // definitions from 1.
  cbWallDefinitions->clear();
  if (p_CommonDataCollection)
    for (int i = 1; i <= p_CommonDataCollection->numberOfWallDefinitions(); ++i)
      cbWallDefinitions->addItem(p_CommonDataCollection->GetWallDefinition(i)->name());
  // A name the library no longer holds shows no selection.
  cbWallDefinitions->setCurrentIndex(cbWallDefinitions->findText(d.WallDefinitionName.ToString()));
  // Cleared first, so a pen that is absent now leaves a stream of size 0, which
  // UndoUnconfirmedChanges takes as nothing to restore. The copies have to be made before the
  // frames below are given the live pens.
  p_ConstructionPen.Clear();
  p_PipePen.Clear();
  if (VeskPenClass* p = p_VeskBracingSystemData->constructionLinePen()) p->SaveIt(p_ConstructionPen);
  if (VeskPenClass* p = p_VeskBracingSystemData->pipePen()) p->SaveIt(p_PipePen);
  FrameVeskConstructionLinePenEditor->linePen = p_VeskBracingSystemData->constructionLinePen();
  FrameVeskPipePenEditor->linePen = p_VeskBracingSystemData->pipePen();
  FrameVeskConstructionLinePenEditor->DoOnShow();
  FrameVeskPipePenEditor->DoOnShow();
}

// Only an Accepted exit moves the typed number into the entry. The box is then rewritten from the
// entry in either case, so a refused text gives way to the last accepted value: with a capacity of
// 5 held and 250 refused, it reads "5.00" again.
void TFormVeskBracingSystemDataEditor::ebExit(QObject* sender) {
  Entry* e = EntryOf(sender);
  if (!e) {
    TFormVeskSystemDataEditor::ebExit(sender);
    return;
  }
  double value = e->value;
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  if (LeaveNumberEntry(e->edit, e->rule, e->value, Text(*e, e->value), teller, value) ==
      TVeskNumberRule::Exit::Accepted)
    e->value = value;
  e->edit->setText(Text(*e, e->value));
}

void TFormVeskBracingSystemDataEditor::ActionOKExecute() {
  // The entry being left counts before the options are stored.
  if (QWidget* focus = focusWidget(); focus && EntryOf(focus)) ebExit(focus);
  TFormVeskSystemDataEditor::ActionOKExecute();
}

// The numbers come from p_Entries and not from the boxes, so text that was not accepted does not
// reach the settings. The settings are marked modified at each store, whether or not a value
// differs.
void TFormVeskBracingSystemDataEditor::StoreControls() {
  TFormVeskSystemDataEditor::StoreControls();
  if (!p_VeskBracingSystemData) return;
  auto& d = p_VeskBracingSystemData->bracingData;
  d.BracingCapacityOneSide = p_Entries[0].value;
  d.BracingCapacityTwoSides = p_Entries[1].value;
  // The entry holds a double and the setting an integer. Both rows carry the whole-number flag in
  // the constructor's table; the cast itself would cut off a fraction.
  d.EndFastenerOffset = std::int32_t(p_Entries[2].value);
  d.MinimumItemLength = std::int32_t(p_Entries[3].value);
  // An index of -1, no selection, is stored as an empty name.
  VeskStoreText(d.WallDefinitionName, cbWallDefinitions->currentIndex() < 0 ? QString() : cbWallDefinitions->currentText());
  p_VeskBracingSystemData->SetModified();
}

// Of these pages only the pens need undoing, because the other values reach the settings in
// StoreControls alone. An accepted result keeps the pens as edited.
void TFormVeskBracingSystemDataEditor::UndoUnconfirmedChanges() {
  TFormVeskSystemDataEditor::UndoUnconfirmedChanges();
  if (result() == QDialog::Accepted || !p_VeskBracingSystemData) return;
  if (VeskPenClass* p = p_VeskBracingSystemData->constructionLinePen(); p && p_ConstructionPen.size() > 0)
    p->RestoreItAsTaken(p_ConstructionPen);
  if (VeskPenClass* p = p_VeskBracingSystemData->pipePen(); p && p_PipePen.size() > 0) p->RestoreItAsTaken(p_PipePen);
}
