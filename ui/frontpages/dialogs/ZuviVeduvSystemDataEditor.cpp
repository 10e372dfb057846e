#include "ZuviVeduvSystemDataEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskSystemData.h"

using FrontData = ZuviVeduvSystemDataSaveDataType;

TFormZuviVeduvSystemDataEditor::TFormZuviVeduvSystemDataEditor(QWidget* parent) : TFormVeskSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormZuviVeduvSystemDataEditor"));
  // Front pages are not rounded and have no schedules.
  for (QWidget* page : {tsRounding, tsSchedule}) pcMain->removeTab(pcMain->indexOf(page));
  tsRounding->hide();
  tsSchedule->hide();

  tsUserDefaults = new QWidget(pcMain);
  tsUserDefaults->setObjectName(QStringLiteral("tsUserDefaults"));
  pcMain->addTab(tsUserDefaults, QStringLiteral("User defaults"));
  auto* page = new QVBoxLayout(tsUserDefaults);
  auto* group = new QGroupBox(QStringLiteral(" Grid defaults "), tsUserDefaults);
  auto* grid = new QGridLayout(group);
  const struct {
    QLineEdit** edit;
    const char* caption;
    const char* name;
    std::int32_t FrontData::*field;
    bool mm;
  } sizes[] = {
      {&ebColumns, "Columns", "ebColumns", &FrontData::ColumnCount, false},
      {&ebRows, "Rows", "ebRows", &FrontData::RowCount, false},
      {&ebColumnWidth, "Column width", "ebColumnWidth", &FrontData::ColumnWidth, true},
      {&ebRowHeight, "Row heignt", "ebRowHeight", &FrontData::RowHeight, true},
  };
  for (int row = 0; const auto& s : sizes) {
    *s.edit = new QLineEdit(group);
    (*s.edit)->setObjectName(QLatin1String(s.name));
    grid->addWidget(new QLabel(QLatin1String(s.caption), group), row, 0);
    grid->addWidget(*s.edit, row, 1);
    if (s.mm) grid->addWidget(new QLabel(QStringLiteral("mm"), group), row, 2);
    // The caption names the field in the refusal; the range is the one
    // the grid item takes.
    p_Sizes.push_back({*s.edit, s.field, TVeskNumberRule::Between(QLatin1String(s.caption), 1, 1000, true), 0});
    ++row;
  }
  grid->setColumnStretch(3, 1);
  page->addWidget(group);
  page->addStretch(1);
  for (SizeEdit& s : p_Sizes) {
    QLineEdit* edit = s.edit;
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ebExit(edit); });
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (const TVeskNumberRule* rule = RuleOf(edit)) ColourNumberEntry(edit, *rule, veskSystemData());
    });
  }
}

TFormZuviVeduvSystemDataEditor::~TFormZuviVeduvSystemDataEditor() = default;

void TFormZuviVeduvSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  p_Front = settings ? settings->frontSystemData() : nullptr;
  moduleSystemData = p_Front;
}

TFormZuviVeduvSystemDataEditor::SizeEdit* TFormZuviVeduvSystemDataEditor::SizeEditOf(const QObject* edit) {
  for (SizeEdit& s : p_Sizes)
    if (s.edit == edit) return &s;
  return nullptr;
}

const TVeskNumberRule* TFormZuviVeduvSystemDataEditor::RuleOf(const QObject* edit) const {
  for (const SizeEdit& s : p_Sizes)
    if (s.edit == edit) return &s.rule;
  return nullptr;
}

void TFormZuviVeduvSystemDataEditor::InitialiseControls() {
  TFormVeskSystemDataEditor::InitialiseControls();
  if (!p_Front) return;
  for (SizeEdit& s : p_Sizes) {
    s.value = p_Front->frontData.*s.field;
    s.edit->setText(QString::number(s.value));
  }
}

void TFormZuviVeduvSystemDataEditor::ebExit(QObject* sender) {
  SizeEdit* s = SizeEditOf(sender);
  if (!s) {
    TFormVeskSystemDataEditor::ebExit(sender);
    return;
  }
  double value = s->value;
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  if (LeaveNumberEntry(s->edit, s->rule, s->value, QString::number(s->value), teller, value) ==
      TVeskNumberRule::Exit::Accepted) {
    s->value = std::int32_t(value);
    s->edit->setText(QString::number(s->value));
  }
}

void TFormZuviVeduvSystemDataEditor::ActionOKExecute() {
  // The entry being left counts before the options are stored.
  if (QWidget* focus = focusWidget(); focus && SizeEditOf(focus)) ebExit(focus);
  TFormVeskSystemDataEditor::ActionOKExecute();
}

void TFormZuviVeduvSystemDataEditor::StoreControls() {
  TFormVeskSystemDataEditor::StoreControls();
  if (!p_Front) return;
  bool changed = false;
  for (const SizeEdit& s : p_Sizes) {
    changed = changed || p_Front->frontData.*s.field != s.value;
    p_Front->frontData.*s.field = s.value;
  }
  if (changed) p_Front->SetModified();
}
