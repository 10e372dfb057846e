#include "VeskBracingWallEdgeEditor.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskEditControls.h"
#include "VeskSystemData.h"
#include "VeskWallEdgeRules.h"

// ---- the height spin ----

TVeskWallHeightSpin::TVeskWallHeightSpin(QWidget* parent) : QSpinBox(parent) {
  setKeyboardTracking(false);
  setSingleStep(100);
  setSuffix(QString());
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    const VeskSystemDataClass* settings = p_Teller ? p_Teller().settings : nullptr;
    ColourNumberEntry(lineEdit(), p_Rule, settings);
  });
}

void TVeskWallHeightSpin::setRule(const TVeskNumberRule& rule) {
  p_Rule = rule;
  setRange(int(rule.low), int(rule.high));
}

void TVeskWallHeightSpin::setBlank(bool blank) {
  p_Blank = blank;
  if (blank)
    lineEdit()->clear();
  else
    lineEdit()->setText(textFromValue(value()));
}

QValidator::State TVeskWallHeightSpin::validate(QString& text, int&) const {
  // Anything may be typed; only a number of the field is taken.
  return p_Rule.Accepts(text.trimmed()) ? QValidator::Acceptable : QValidator::Intermediate;
}

int TVeskWallHeightSpin::valueFromText(const QString& text) const {
  double v = value();
  return p_Rule.Read(text.trimmed(), v) ? int(v) : value();
}

// Blank stays blank when the spin shows itself again.
QString TVeskWallHeightSpin::textFromValue(int v) const { return p_Blank ? QString() : QString::number(v); }

void TVeskWallHeightSpin::fixup(QString&) const {}

bool TVeskWallHeightSpin::CommitTyped() {
  if (p_Blank && lineEdit()->text().isEmpty()) return true;
  TVeskEntryTeller teller = p_Teller ? p_Teller() : TVeskEntryTeller{};
  if (!teller.owner) teller.owner = window();
  double v = value();
  if (LeaveNumberEntry(lineEdit(), p_Rule, value(), textFromValue(value()), teller, v) ==
      TVeskNumberRule::Exit::Refused)
    return false;
  p_Blank = false;
  setValue(int(v));
  return true;
}

void TVeskWallHeightSpin::focusOutEvent(QFocusEvent* event) {
  const bool taken = CommitTyped();
  QSpinBox::focusOutEvent(event);
  if (taken && onLeave) onLeave();
}

void TVeskWallHeightSpin::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (CommitTyped()) {
      if (onReturn) onReturn();
      if (onLeave) onLeave();
    }
    event->accept();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

// ---- the edge frame ----

TFrameVeskBracingWallEdgeEditor::TFrameVeskBracingWallEdgeEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskBracingWallEdgeEditor"));
  auto* g = new QGridLayout(this);
  g->setContentsMargins(4, 4, 4, 4);
  sebLeftHeight = new TVeskWallHeightSpin(this);
  sebLeftHeight->setObjectName(QStringLiteral("sebLeftHeight"));
  sebRightHeight = new TVeskWallHeightSpin(this);
  sebRightHeight->setObjectName(QStringLiteral("sebRightHeight"));
  lbLeftUnit = new QLabel(QStringLiteral("mm"), this);
  lbRightUnit = new QLabel(QStringLiteral("mm"), this);
  btnPoints = new QPushButton(QStringLiteral("points"), this);
  btnPoints->setObjectName(QStringLiteral("btnPoints"));
  g->addWidget(new QLabel(QStringLiteral("Left height"), this), 0, 0);
  g->addWidget(sebLeftHeight, 0, 1);
  g->addWidget(lbLeftUnit, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Right height"), this), 1, 0);
  g->addWidget(sebRightHeight, 1, 1);
  g->addWidget(lbRightUnit, 1, 2);
  g->addWidget(btnPoints, 0, 3, 2, 1);
  g->setColumnStretch(4, 1);
  p_FocusLabels = new TVeskFocusLabels(this, [this] {
    return veskSystemData() && veskSystemData()->systemData.ShowFocusColor;
  });
  p_FocusLabels->Add(sebLeftHeight, lbLeftUnit);
  p_FocusLabels->Add(sebRightHeight, lbRightUnit);
  for (TVeskWallHeightSpin* spin : {sebLeftHeight, sebRightHeight}) {
    const bool start = spin == sebRightHeight;
    spin->setTeller([this] {
      TVeskEntryTeller t;
      t.owner = window();
      t.settings = veskSystemData();
      t.helpKeyword = helpKeyword;
      t.silent = ignoreValidate;
      return t;
    });
    spin->onLeave = [this, start] { HeightLeft(start); };
    // An arrow click is a change as leaving is.
    connect(spin, &QSpinBox::valueChanged, this, [this, start, spin] {
      if (!MuteChangeEvents && !spin->hasFocus()) HeightLeft(start);
    });
  }
  connect(btnPoints, &QPushButton::clicked, this, [this] { PointsClicked(); });
}

TFrameVeskBracingWallEdgeEditor::~TFrameVeskBracingWallEdgeEditor() = default;

void TFrameVeskBracingWallEdgeEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  MuteChangeEvents = true;
  const TVeskNumberRule rule = WallEdgeHeightRule(p_IsTopEdge);
  sebLeftHeight->setRule(rule);
  sebRightHeight->setRule(rule);
  if (p_Edge) {
    sebLeftHeight->setValue(p_Edge->endHeight());
    sebRightHeight->setValue(p_Edge->startHeight());
  }
  // Heights go to the other walls edited together; the points stay each wall's own.
  setEnabled(p_Edge != nullptr);
  btnPoints->setEnabled(p_Edge && !p_DoMultiple);
  MuteChangeEvents = false;
}

void TFrameVeskBracingWallEdgeEditor::HeightLeft(bool start) {
  if (!p_Wall || !p_Edge || MuteChangeEvents) return;
  TVeskWallHeightSpin* spin = start ? sebRightHeight : sebLeftHeight;
  const bool changed = SetWallEdgeHeight(*p_Wall, *p_Edge, start, spin->value(), p_DoMultiple);
  // With several walls, a blank height left untouched sets nothing; one
  // typed or stepped goes to every wall, also when it equals this wall's.
  if (p_DoMultiple && (changed || !spin->blank())) {
    if (spin->blank()) spin->setBlank(false);
    if (onHeightSet) onHeightSet(start);
  }
  if (changed && onDataChanged) onDataChanged();
}

void TFrameVeskBracingWallEdgeEditor::PointsClicked() {
  if (!p_Edge || !openPoints) return;
  if (!openPoints(p_Edge, p_IsTopEdge)) return;
  if (p_Wall) p_Wall->SetDraftLines(p_Wall->drawingPlane());
  if (onDataChanged) onDataChanged();
}
