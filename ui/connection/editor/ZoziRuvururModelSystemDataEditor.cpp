#include "ZoziRuvururModelSystemDataEditor.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskModelSettingsCommand.h"
#include "VeskSystemData.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururModelSystemData.h"

TVeskNumberRule ConnectModelEntryRule(TConnectModelEntry entry) {
  switch (entry) {
    case TConnectModelEntry::Axial:
      return TVeskNumberRule::Between(QStringLiteral("Axial"), 0, 1000);
    case TConnectModelEntry::Shear:
      return TVeskNumberRule::Between(QStringLiteral("Shear"), 0, 1000);
    case TConnectModelEntry::Moment:
      return TVeskNumberRule::Between(QStringLiteral("Moment"), 0, 1000);
    case TConnectModelEntry::PryFactor:
      return TVeskNumberRule::Between(QStringLiteral("Pry factor"), 1, 5);
  }
  return {};
}

TFormZoziRuvururModelSystemDataEditor::TFormZoziRuvururModelSystemDataEditor(QWidget* parent)
    : TFormVeskModelSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormZoziRuvururModelSystemDataEditor"));
  setWindowTitle(QStringLiteral("Connect Model system data editor"));
  tsPreferences = new QWidget(pcMain);
  tsPreferences->setObjectName(QStringLiteral("tsPreferences"));
  auto* page = new QVBoxLayout(tsPreferences);
  auto* group = new QGroupBox(QStringLiteral(" Minimum joint actions "), tsPreferences);
  auto* grid = new QGridLayout(group);
  page->addWidget(group);
  auto edit = [this](QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setAlignment(Qt::AlignRight);
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, e] {
      if (const Row* row = RowOf(e)) ColourNumberEntry(e, ConnectModelEntryRule(row->entry), veskSystemData());
    });
    return e;
  };
  const struct {
    const char* box;
    const char* caption;
    const char* edit;
    const char* unit;
    TConnectModelEntry entry;
  } rows[] = {{"chbApplyAxial", "Apply axial", "ebAxial", "(kN)", TConnectModelEntry::Axial},
              {"chbApplyShear", "Apply shear", "ebShear", "(kN)", TConnectModelEntry::Shear},
              {"chbApplyMoment", "Apply moment", "ebMoment", "(kN.m)", TConnectModelEntry::Moment}};
  int r = 0;
  for (const auto& row : rows) {
    auto* box = new QCheckBox(QLatin1String(row.caption), group);
    box->setObjectName(QLatin1String(row.box));
    QLineEdit* e = edit(group, row.edit);
    grid->addWidget(box, r, 0);
    grid->addWidget(e, r, 1);
    grid->addWidget(new QLabel(QLatin1String(row.unit), group), r, 2);
    p_Rows.push_back({e, box, row.entry});
    ++r;
  }
  chbApplyAxial = p_Rows[0].box;
  chbApplyShear = p_Rows[1].box;
  chbApplyMoment = p_Rows[2].box;
  ebAxial = p_Rows[0].edit;
  ebShear = p_Rows[1].edit;
  ebMoment = p_Rows[2].edit;
  auto* pry = new QGridLayout;
  ebPryFactor = edit(tsPreferences, "ebPryFactor");
  pry->addWidget(new QLabel(QStringLiteral("Pry factor"), tsPreferences), 0, 0);
  pry->addWidget(ebPryFactor, 0, 1);
  page->addLayout(pry);
  page->addStretch(1);
  p_Rows.push_back({ebPryFactor, nullptr, TConnectModelEntry::PryFactor});
  pcMain->addTab(tsPreferences, QStringLiteral("Preferences"));
  for (size_t i = 0; i < 3; ++i)
    connect(p_Rows[i].box, &QCheckBox::clicked, this, [this, i](bool on) {
      SetRecalculateAll();
      SetFlag(p_Rows[i], on);
      // The box keeps its value while its flag is off.
      p_Rows[i].edit->setEnabled(on);
    });
}

TFormZoziRuvururModelSystemDataEditor::~TFormZoziRuvururModelSystemDataEditor() = default;

void TFormZoziRuvururModelSystemDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskModelSystemDataEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  auto* connect = job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
  p_ConnectModelSystemData =
      connect ? dynamic_cast<ZoziRuvururModelSystemDataClass*>(connect->modelSystemData()) : nullptr;
  p_CommonModelSystemData = p_ConnectModelSystemData;
}

void TFormZoziRuvururModelSystemDataEditor::InitialiseControls() {
  // Taken before the base's own snapshot, so the connection settings are
  // whole as the dialog found them, with the job's options.
  p_Snapshot = std::make_unique<VeskModelSettingsCommand>(veskModel());
  p_Snapshot->SetUndoValue(veskModel());
  TFormVeskModelSystemDataEditor::InitialiseControls();
  ShowRows();
}

const TFormZoziRuvururModelSystemDataEditor::Row* TFormZoziRuvururModelSystemDataEditor::RowOf(const QObject* o) const {
  for (const Row& r : p_Rows)
    if (r.edit == o) return &r;
  return nullptr;
}

double TFormZoziRuvururModelSystemDataEditor::Stored(TConnectModelEntry entry) const {
  const ZoziRuvururModelSystemDataClass* d = p_ConnectModelSystemData;
  if (!d) return 0;
  switch (entry) {
    case TConnectModelEntry::Axial: return d->axial();
    case TConnectModelEntry::Shear: return d->shear();
    case TConnectModelEntry::Moment: return d->moment();
    case TConnectModelEntry::PryFactor: return d->pryFactor();
  }
  return 0;
}

void TFormZoziRuvururModelSystemDataEditor::Store(TConnectModelEntry entry, double value) {
  ZoziRuvururModelSystemDataClass* d = p_ConnectModelSystemData;
  if (!d) return;
  switch (entry) {
    case TConnectModelEntry::Axial: d->setAxial(value); return;
    case TConnectModelEntry::Shear: d->setShear(value); return;
    case TConnectModelEntry::Moment: d->setMoment(value); return;
    case TConnectModelEntry::PryFactor: d->setPryFactor(value); return;
  }
}

bool TFormZoziRuvururModelSystemDataEditor::Flag(const Row& row) const {
  const ZoziRuvururModelSystemDataClass* d = p_ConnectModelSystemData;
  if (!d || !row.box) return true;
  switch (row.entry) {
    case TConnectModelEntry::Axial: return d->applyAxial();
    case TConnectModelEntry::Shear: return d->applyShear();
    case TConnectModelEntry::Moment: return d->applyMoment();
    default: return true;
  }
}

void TFormZoziRuvururModelSystemDataEditor::SetFlag(const Row& row, bool on) {
  ZoziRuvururModelSystemDataClass* d = p_ConnectModelSystemData;
  if (!d) return;
  if (row.entry == TConnectModelEntry::Axial) d->setApplyAxial(on);
  if (row.entry == TConnectModelEntry::Shear) d->setApplyShear(on);
  if (row.entry == TConnectModelEntry::Moment) d->setApplyMoment(on);
}

void TFormZoziRuvururModelSystemDataEditor::ShowRows() {
  tsPreferences->setEnabled(p_ConnectModelSystemData != nullptr);
  for (const Row& row : p_Rows) {
    if (row.box) {
      const QSignalBlocker quiet(row.box);
      row.box->setChecked(Flag(row));
    }
    row.edit->setEnabled(Flag(row));
    row.edit->setText(QString::number(Stored(row.entry), 'f', 2));
    ShowEditErrorState(row.edit, false, veskSystemData());
  }
}

void TFormZoziRuvururModelSystemDataEditor::SetRecalculateAll() {
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.RecalculateAll = true;
}

bool TFormZoziRuvururModelSystemDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (RowOf(watched) && event->type() == QEvent::FocusOut) ebExit(watched);
  return TFormVeskModelSystemDataEditor::eventFilter(watched, event);
}

void TFormZoziRuvururModelSystemDataEditor::ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) {
  if (const Row* row = RowOf(edit)) {
    valid = ConnectModelEntryRule(row->entry).Accepts(text);
    return;
  }
  TFormVeskModelSystemDataEditor::ebValueValidate(edit, text, valid);
}

void TFormZoziRuvururModelSystemDataEditor::ebExit(QObject* sender) {
  const Row* row = RowOf(sender);
  if (!row) {
    TFormVeskModelSystemDataEditor::ebExit(sender);
    return;
  }
  if (!p_ConnectModelSystemData) return;
  const double stored = Stored(row->entry);
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  double value = 0;
  if (LeaveNumberEntry(row->edit, ConnectModelEntryRule(row->entry), stored, QString::number(stored, 'f', 2), teller,
                       value) == TVeskNumberRule::Exit::Accepted) {
    Store(row->entry, value);
    SetRecalculateAll();
  }
  row->edit->setText(QString::number(Stored(row->entry), 'f', 2));
}

void TFormZoziRuvururModelSystemDataEditor::done(int result) {
  if (result == QDialog::Accepted && p_Snapshot) {
    p_Snapshot->SetRedoValue(veskModel());
    if (p_Snapshot->changed()) VeskModuleUndoController().DoCommand(std::move(p_Snapshot), undoLimit());
  } else if (p_Snapshot) {
    p_Snapshot->PutBack(veskModel());
  }
  p_Snapshot.reset();
  TFormVeskModelSystemDataEditor::done(result);
}
