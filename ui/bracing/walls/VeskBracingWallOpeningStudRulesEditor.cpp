#include "VeskBracingWallOpeningStudRulesEditor.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "VeskBracingNoggingRulesEditor.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskBracingWallOpeningStudRules.h"
#include "VeskNumberEntry.h"
#include "VeskStudRuleRules.h"
#include "VeskStudRulesEditorParts.h"
#include "VeskSystemData.h"
#include "VeskWallEditRules.h"

namespace {
using Rules = VeskBracingWallOpeningStudRulesClass;
}  // namespace

TFormVeskBracingWallOpeningStudRulesEditor::TFormVeskBracingWallOpeningStudRulesEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  // Cancel takes no focus: a field it would leave tells nothing.
  btnCancel->setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("FormVeskBracingWallOpeningStudRulesEditor"));
  auto* v = new QVBoxLayout(PanelMain);
  pcRules = new QTabWidget(PanelMain);
  v->addWidget(pcRules, 1);
  auto* general = new QWidget(pcRules);
  auto* g = new QGridLayout(general);
  chbApply = new QCheckBox(QStringLiteral("Apply studs"), general);
  chbApply->setObjectName(QStringLiteral("chbApply"));
  ebSpacing = new QLineEdit(general);
  ebSpacing->setObjectName(QStringLiteral("ebSpacing"));
  lbSpacingUnit = new QLabel(QStringLiteral("(mm)"), general);
  QGroupBox* number = NewNumberOfBox(general, rbFillIn, rbUser, sebNumberOf);
  gbNumberOf = number;
  sebNumberOf->setValue(10);
  chbEqualSpacing = new QCheckBox(QStringLiteral("Equal spacing"), general);
  chbApplyTopJack = new QCheckBox(QStringLiteral("Apply top jack"), general);
  chbApplyBottomJack = new QCheckBox(QStringLiteral("Apply bottom jack"), general);
  chbApplyHead = new QCheckBox(QStringLiteral("Apply head"), general);
  chbApplySill = new QCheckBox(QStringLiteral("Apply sill"), general);
  chbApplyLintel = new QCheckBox(QStringLiteral("Apply lintel"), general);
  chbApplyLintel->setObjectName(QStringLiteral("chbApplyLintel"));
  auto* relative = new QGroupBox(QStringLiteral(" Lintel relative to "), general);
  p_RelativeTo = relative;
  auto* rh = new QHBoxLayout(relative);
  rbHead = new QRadioButton(QStringLiteral("Head"), relative);
  rbTopPlate = new QRadioButton(QStringLiteral("Top plate"), relative);
  rh->addWidget(rbHead);
  rh->addWidget(rbTopPlate);
  ebLintelDistance = new QLineEdit(general);
  ebLintelDistance->setObjectName(QStringLiteral("ebLintelDistance"));
  lbLintelDistanceUnit = new QLabel(QStringLiteral("(mm)"), general);
  chbExtendLintelLeft = new QCheckBox(QStringLiteral("Extend lintel left"), general);
  chbExtendLintelRight = new QCheckBox(QStringLiteral("Extend lintel right"), general);
  int r = 0;
  g->addWidget(chbApply, r++, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Spacing"), general), r, 0);
  g->addWidget(ebSpacing, r, 1);
  g->addWidget(lbSpacingUnit, r++, 2);
  g->addWidget(number, r++, 0, 1, 3);
  for (QCheckBox* c : {chbEqualSpacing, chbApplyTopJack, chbApplyBottomJack, chbApplyHead, chbApplySill, chbApplyLintel})
    g->addWidget(c, r++, 0, 1, 3);
  g->addWidget(relative, r++, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Distance"), general), r, 0);
  g->addWidget(ebLintelDistance, r, 1);
  g->addWidget(lbLintelDistanceUnit, r++, 2);
  g->addWidget(chbExtendLintelLeft, r++, 0, 1, 3);
  g->addWidget(chbExtendLintelRight, r++, 0, 1, 3);
  g->setRowStretch(r, 1);
  pcRules->addTab(general, QStringLiteral("General "));
  FrameTopNogging = new TFrameVeskBracingNoggingRulesEditor(pcRules);
  FrameTopNogging->setObjectName(QStringLiteral("FrameTopNogging"));
  pcRules->addTab(FrameTopNogging, QStringLiteral("Top nogging "));
  FrameBottomNogging = new TFrameVeskBracingNoggingRulesEditor(pcRules);
  FrameBottomNogging->setObjectName(QStringLiteral("FrameBottomNogging"));
  pcRules->addTab(FrameBottomNogging, QStringLiteral("Bottom nogging "));
  auto* row = new QHBoxLayout;
  btnCopyTo = new QPushButton(QStringLiteral("Copy to"), PanelMain);
  btnCopyTo->setObjectName(QStringLiteral("btnCopyTo"));
  btnCopyTo->setAutoDefault(false);
  row->addWidget(btnCopyTo);
  row->addStretch(1);
  v->addLayout(row);
  ppmCopyTo = NewCopyToMenu(this, [this](WallPlaneTypeSet face) { CopyTo(face); });

  auto check = [this](QCheckBox* box, void (Rules::*set)(bool), bool enables) {
    BindRuleCheck<Rules>(box, [this] { return p_Rules; }, set, [this] { return Initialising; },
                         enables ? std::function<void()>([this] { EnableControls(); }) : std::function<void()>());
  };
  check(chbApply, &Rules::setApply, true);
  check(chbEqualSpacing, &Rules::setEqualSpacing, false);
  check(chbApplyTopJack, &Rules::setApplyTopJack, true);
  check(chbApplyBottomJack, &Rules::setApplyBottomJack, true);
  check(chbApplyHead, &Rules::setApplyHead, false);
  check(chbApplySill, &Rules::setApplySill, false);
  check(chbApplyLintel, &Rules::setApplyLintel, true);
  check(chbExtendLintelLeft, &Rules::setExtendLintelLeft, false);
  check(chbExtendLintelRight, &Rules::setExtendLintelRight, false);
  connect(rbFillIn, &QRadioButton::toggled, this, [this](bool on) {
    if (Initialising || !p_Rules) return;
    p_Rules->setFillIn(on);
    EnableControls();
  });
  connect(rbHead, &QRadioButton::toggled, this, [this](bool on) {
    if (!Initialising && p_Rules) p_Rules->setRelativeToHead(on);
  });
  connect(sebNumberOf, &QSpinBox::editingFinished, this, [this] {
    if (p_Rules) p_Rules->setNumberOf(sebNumberOf->value());
  });
  connect(ebSpacing, &QLineEdit::editingFinished, this, [this] { LeaveWhole(ebSpacing, true); });
  connect(ebLintelDistance, &QLineEdit::editingFinished, this, [this] { LeaveWhole(ebLintelDistance, false); });
  connect(ebSpacing, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebSpacing, StudSpacingRule(), veskSystemData()); });
  connect(ebLintelDistance, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebLintelDistance, LintelDistanceRule(), veskSystemData()); });
  connect(btnCopyTo, &QPushButton::clicked, this, [this] { ppmCopyTo->popup(QCursor::pos()); });
  resize(520, 600);
}

TFormVeskBracingWallOpeningStudRulesEditor::~TFormVeskBracingWallOpeningStudRulesEditor() = default;

void TFormVeskBracingWallOpeningStudRulesEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Snapshot = std::make_unique<VeskStudRulesSnapshot>(p_Opening);
  p_Copied = false;
  FillControls();
  pcRules->setCurrentIndex(0);
}

void TFormVeskBracingWallOpeningStudRulesEditor::FillControls() {
  const bool was = Initialising;
  Initialising = true;
  const WallPlaneTypeSet face = p_Rules ? p_Rules->wallPlaneType() : wpt_FrontOut;
  setWindowTitle(QStringLiteral("Wall opening stud rules editor (") + WallFaceName(face) + QStringLiteral(")"));
  if (p_Rules) {
    chbApply->setChecked(p_Rules->apply());
    chbEqualSpacing->setChecked(p_Rules->equalSpacing());
    chbApplyTopJack->setChecked(p_Rules->applyTopJack());
    chbApplyBottomJack->setChecked(p_Rules->applyBottomJack());
    chbApplyHead->setChecked(p_Rules->applyHead());
    chbApplySill->setChecked(p_Rules->applySill());
    chbApplyLintel->setChecked(p_Rules->applyLintel());
    chbExtendLintelLeft->setChecked(p_Rules->extendLintelLeft());
    chbExtendLintelRight->setChecked(p_Rules->extendLintelRight());
    rbFillIn->setChecked(p_Rules->fillIn());
    rbUser->setChecked(!p_Rules->fillIn());
    rbHead->setChecked(p_Rules->relativeToHead());
    rbTopPlate->setChecked(!p_Rules->relativeToHead());
    ebSpacing->setText(QString::number(p_Rules->spacing()));
    ebLintelDistance->setText(QString::number(p_Rules->lintelDistance()));
    sebNumberOf->setValue(p_Rules->numberOf());
  }
  ShowCopyToFaces(ppmCopyTo, p_Wall, face);
  FrameTopNogging->setNoggingRules(p_Rules ? p_Rules->topNoggingRules() : nullptr);
  FrameBottomNogging->setNoggingRules(p_Rules ? p_Rules->bottomNoggingRules() : nullptr);
  FrameTopNogging->InitialiseData(veskJob(), veskModel(), veskSystemData());
  FrameBottomNogging->InitialiseData(veskJob(), veskModel(), veskSystemData());
  EnableControls();
  Initialising = was;
}

void TFormVeskBracingWallOpeningStudRulesEditor::EnableControls() {
  const OpeningStudRuleEnables e = OpeningStudEnables(p_Rules);
  for (QWidget* w : std::initializer_list<QWidget*>{ebSpacing, lbSpacingUnit, gbNumberOf, chbEqualSpacing,
                                                    chbApplyTopJack, chbApplyBottomJack, chbApplyHead, chbApplySill,
                                                    chbApplyLintel})
    w->setEnabled(e.general);
  sebNumberOf->setEnabled(e.general && e.numberOf);
  for (QWidget* w : std::initializer_list<QWidget*>{p_RelativeTo, rbHead, rbTopPlate, ebLintelDistance,
                                                    lbLintelDistanceUnit, chbExtendLintelLeft, chbExtendLintelRight})
    w->setEnabled(e.lintel);
  FrameTopNogging->setEditState(e.topNogging);
  FrameBottomNogging->setEditState(e.bottomNogging);
}

void TFormVeskBracingWallOpeningStudRulesEditor::LeaveWhole(QLineEdit* edit, bool spacing) {
  if (!p_Rules) return;
  const std::int32_t stored = spacing ? p_Rules->spacing() : p_Rules->lintelDistance();
  std::int32_t value = 0;
  if (!LeaveRuleField(*this, edit, spacing ? StudSpacingRule() : LintelDistanceRule(), stored, value)) return;
  if (spacing)
    p_Rules->setSpacing(value);
  else
    p_Rules->setLintelDistance(value);
}

void TFormVeskBracingWallOpeningStudRulesEditor::CopyTo(WallPlaneTypeSet face) {
  if (!p_Wall || !p_Opening || !p_Rules) return;
  if (!StudRulesCopyFaces(p_Wall->wallType(), p_Rules->wallPlaneType()).contains(face)) return;
  if (CopyOpeningStudRule(*p_Opening, p_Rules->wallPlaneType(), face)) p_Copied = true;
}

void TFormVeskBracingWallOpeningStudRulesEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FrameTopNogging->ShowFrame();
  FrameBottomNogging->ShowFrame();
}

void TFormVeskBracingWallOpeningStudRulesEditor::done(int result) {
  ignoreValidate = true;
  if (result != QDialog::Accepted) {
    if (p_Snapshot) p_Snapshot->Restore();
    p_Copied = false;
  }
  p_Snapshot.reset();
  TFormVeskBaseEditor::done(result);
}
