#include "VeskCompModelSystemDataEditor.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

#include "VeskCommonBaseModel.h"
#include "VeskCompModelSystemData.h"
#include "VeskInputEditorCore.h"
#include "VeskModelSettingsCommand.h"
#include "VeskSystemData.h"

struct TFormVeskCompModelSystemDataEditor::LimitRow {
  QCheckBox* box;
  QLineEdit* edit;
  QLabel* unit;
  TVeskNumberRule rule;
  bool (VeskCompModelSystemDataClass::*flag)() const;
  void (VeskCompModelSystemDataClass::*setFlag)(bool);
  std::int32_t (VeskCompModelSystemDataClass::*limit)() const;
  void (VeskCompModelSystemDataClass::*setLimit)(std::int32_t);
};

TFormVeskCompModelSystemDataEditor::TFormVeskCompModelSystemDataEditor(QWidget* parent)
    : TFormVeskModelSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompModelSystemDataEditor"));
  tsPreferences = new QWidget(pcMain);
  tsPreferences->setObjectName(QStringLiteral("tsPreferences"));
  pcMain->addTab(tsPreferences, QStringLiteral("Preferences"));
  auto* grid = new QGridLayout(tsPreferences);
  using C = VeskCompModelSystemDataClass;
  const struct {
    QCheckBox** box;
    QLineEdit** edit;
    const char* name;
    const char* caption;
    const char* material;
    const char* hint;
    const char* limitHint;
    bool (C::*flag)() const;
    void (C::*setFlag)(bool);
    std::int32_t (C::*limit)() const;
    void (C::*setLimit)(std::int32_t);
  } rows[] = {
      {&chbLiveLoadDeflectionOnly, &ebDeflectionSpanLimit, "DeflectionSpanLimit", "Live load deflection only ",
       "mixed",
       "For members with spans of different materials, this option will display the LL deflection independently "
       "of the DL for all spans.",
       "The span entered is the limit above which the allowable deflection is increased.", &C::liveLoadDeflectionOnly,
       &C::setLiveLoadDeflectionOnly, &C::deflectionSpanLimit, &C::setDeflectionSpanLimit},
      {&chbLiveLoadDeflectionOnlyT, &ebDeflectionSpanLimitT, "DeflectionSpanLimitT",
       "Live load deflection only (timber)", "timber",
       "For timber only, this option will display the LL deflection independently of the DL",
       "The span entered is the limit above which the allowable deflection is increased", &C::liveLoadDeflectionOnlyT,
       &C::setLiveLoadDeflectionOnlyT, &C::deflectionSpanLimitT, &C::setDeflectionSpanLimitT},
      {&chbLiveLoadDeflectionOnlyS, &ebDeflectionSpanLimitS, "DeflectionSpanLimitS",
       "Live load deflection only (steel)", "steel",
       "For steel only, this option will display the LL deflection independently of the DL",
       "The span entered is the limit above which the allowable deflection is increased", &C::liveLoadDeflectionOnlyS,
       &C::setLiveLoadDeflectionOnlyS, &C::deflectionSpanLimitS, &C::setDeflectionSpanLimitS},
      {&chbLiveLoadDeflectionOnlyC, &ebDeflectionSpanLimitC, "DeflectionSpanLimitC",
       "Live load deflection only (concrete)", "concrete",
       "For concrete only, this option will display the LL deflection independently of the DL",
       "The span entered is the limit above which the allowable deflection is increased", &C::liveLoadDeflectionOnlyC,
       &C::setLiveLoadDeflectionOnlyC, &C::deflectionSpanLimitC, &C::setDeflectionSpanLimitC},
  };
  int line = 0;
  for (const auto& r : rows) {
    auto* box = new QCheckBox(QString::fromLatin1(r.caption), tsPreferences);
    box->setObjectName(QStringLiteral("chb") + QString::fromLatin1(r.name));
    box->setToolTip(QString::fromLatin1(r.hint));
    auto* edit = new QLineEdit(tsPreferences);
    edit->setObjectName(QStringLiteral("eb") + QString::fromLatin1(r.name));
    edit->setToolTip(QString::fromLatin1(r.limitHint));
    edit->installEventFilter(this);
    auto* unit = new QLabel(QStringLiteral("(mm)"), tsPreferences);
    grid->addWidget(box, line, 0);
    grid->addWidget(new QLabel(QStringLiteral("Span Limit"), tsPreferences), line, 1);
    grid->addWidget(edit, line, 2);
    grid->addWidget(unit, line, 3);
    ++line;
    *r.box = box;
    *r.edit = edit;
    // Spans are whole millimetres up to 200 m.
    const QString quantity = QStringLiteral("Live load deflection limit (") + QString::fromLatin1(r.material) + u')';
    p_Limits.push_back({box, edit, unit, TVeskNumberRule::Between(quantity, 0, 200000, true), r.flag, r.setFlag,
                        r.limit, r.setLimit});
    connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
      const LimitRow* row = RowOf(box);
      if (!row || !p_CompModelSystemData) return;
      (p_CompModelSystemData->*row->setFlag)(on);
      SetRecalculateAll();
    });
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (const LimitRow* row = RowOf(edit)) ColourNumberEntry(edit, row->rule, veskSystemData());
    });
  }
  chbApplyLoadSharing = new QCheckBox(QStringLiteral("Apply load sharing"), tsPreferences);
  chbApplyLoadSharing->setObjectName(QStringLiteral("chbApplyLoadSharing"));
  grid->addWidget(chbApplyLoadSharing, line, 0, 1, 4);
  grid->setRowStretch(line + 1, 1);
  connect(chbApplyLoadSharing, &QCheckBox::clicked, this, [this](bool on) {
    if (!p_CompModelSystemData) return;
    p_CompModelSystemData->setApplyLoadSharing(on);
    SetRecalculateAll();
  });
  resize(520, 300);
}

TFormVeskCompModelSystemDataEditor::~TFormVeskCompModelSystemDataEditor() = default;

const TFormVeskCompModelSystemDataEditor::LimitRow* TFormVeskCompModelSystemDataEditor::RowOf(
    const QObject* control) const {
  for (const LimitRow& row : p_Limits)
    if (row.edit == control || row.box == control) return &row;
  return nullptr;
}

void TFormVeskCompModelSystemDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskModelSystemDataEditor::setVeskModel(model);
  p_CompModelSystemData = dynamic_cast<VeskCompModelSystemDataClass*>(p_CommonModelSystemData);
}

void TFormVeskCompModelSystemDataEditor::InitialiseControls() {
  // The preferences are taken before the General tab's snapshot, so the
  // settings are whole as the dialog found them.
  p_Snapshot = std::make_unique<VeskModelSettingsCommand>(veskModel());
  p_Snapshot->SetUndoValue(veskModel());
  TFormVeskModelSystemDataEditor::InitialiseControls();
  ShowPreferences();
}

void TFormVeskCompModelSystemDataEditor::ShowPreferences() {
  tsPreferences->setEnabled(p_CompModelSystemData != nullptr);
  for (const LimitRow& row : p_Limits) {
    const QSignalBlocker quiet(row.box);
    row.box->setChecked(p_CompModelSystemData && (p_CompModelSystemData->*row.flag)());
    ShowLimit(row);
  }
  const QSignalBlocker quiet(chbApplyLoadSharing);
  chbApplyLoadSharing->setChecked(p_CompModelSystemData && p_CompModelSystemData->applyLoadSharing());
}

void TFormVeskCompModelSystemDataEditor::ShowLimit(const LimitRow& row) {
  row.edit->setText(p_CompModelSystemData ? QString::number((p_CompModelSystemData->*row.limit)()) : QString());
  ShowEditErrorState(row.edit, false, veskSystemData());
}

void TFormVeskCompModelSystemDataEditor::SetRecalculateAll() {
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.RecalculateAll = true;
}

bool TFormVeskCompModelSystemDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (RowOf(watched)) {
    if (event->type() == QEvent::FocusIn) ebEnter(watched);
    if (event->type() == QEvent::FocusOut) ebExit(watched);
  }
  return TFormVeskModelSystemDataEditor::eventFilter(watched, event);
}

void TFormVeskCompModelSystemDataEditor::ebEnter(QObject* sender) {
  TFormVeskModelSystemDataEditor::ebEnter(sender);
  const LimitRow* row = RowOf(sender);
  const VeskSystemDataClass* s = veskSystemData();
  if (row && s && s->systemData.ShowFocusLabel) row->unit->setStyleSheet(QStringLiteral("font-weight: bold"));
}

void TFormVeskCompModelSystemDataEditor::ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) {
  if (const LimitRow* row = RowOf(edit)) {
    valid = row->rule.Accepts(text);
    return;
  }
  TFormVeskModelSystemDataEditor::ebValueValidate(edit, text, valid);
}

void TFormVeskCompModelSystemDataEditor::ebExit(QObject* sender) {
  const LimitRow* row = RowOf(sender);
  if (!row) {
    TFormVeskModelSystemDataEditor::ebExit(sender);
    // Leaving any box of the dialog asks for the whole model again.
    if (sender == ebStressRatio) SetRecalculateAll();
    return;
  }
  row->unit->setStyleSheet(QString());
  SetRecalculateAll();
  if (!p_CompModelSystemData) return;
  const double stored = (p_CompModelSystemData->*row->limit)();
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  double value = 0;
  if (LeaveNumberEntry(row->edit, row->rule, stored, QString::number(stored, 'f', 0), teller, value) ==
      TVeskNumberRule::Exit::Accepted)
    (p_CompModelSystemData->*row->setLimit)(std::int32_t(std::lround(value)));
  ShowLimit(*row);
}

void TFormVeskCompModelSystemDataEditor::done(int result) {
  if (result == QDialog::Accepted && p_Snapshot) {
    p_Snapshot->SetRedoValue(veskModel());
    // One step of what OK kept, when it kept anything.
    if (p_Snapshot->changed()) VeskModuleUndoController().DoCommand(std::move(p_Snapshot), undoLimit());
  } else if (p_Snapshot) {
    p_Snapshot->PutBack(veskModel());
  }
  p_Snapshot.reset();
  // The General tab's own snapshot goes back with the base on Cancel.
  TFormVeskModelSystemDataEditor::done(result);
}
