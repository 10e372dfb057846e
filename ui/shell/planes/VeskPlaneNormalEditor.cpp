#include "VeskPlaneNormalEditor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "VeskEditControls.h"
#include "VeskSystemData.h"

namespace {
const char* const NormalTypeCaptions[] = {"X", "Y", "Z", "XYZ", "a,b"};
const char* const NormalTypeHints[] = {"Along the X axis", "Along the Y axis", "Along the Z axis", "User vector",
                                 "Spherical angles"};
// A vector component: any finite number (the length is checked apart).
TVeskNumberRule AnyVectorComponent() {
  TVeskNumberRule r;
  r.low = -std::numeric_limits<double>::max();
  r.high = std::numeric_limits<double>::max();
  return r;
}
}  // namespace

TFrameVeskPlaneNormalEditor::TFrameVeskPlaneNormalEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskPlaneNormalEditor"));
  p_Layout = new QVBoxLayout(this);
  auto* types = new QHBoxLayout;
  p_Types = new QButtonGroup(this);
  p_Types->setExclusive(true);
  for (int i = 0; i < 5; ++i) {
    btnType[i] = new QToolButton(this);
    btnType[i]->setObjectName(QStringLiteral("btnType%1").arg(i));
    btnType[i]->setText(QLatin1String(NormalTypeCaptions[i]));
    btnType[i]->setToolTip(QLatin1String(NormalTypeHints[i]));
    btnType[i]->setCheckable(true);
    p_Types->addButton(btnType[i], i);
    types->addWidget(btnType[i]);
    connect(btnType[i], &QToolButton::clicked, this, [this, i] { btnTypeClick(VectorType(i)); });
  }
  types->addStretch(1);
  p_Layout->addLayout(types);

  PanelXYZ = new QFrame(this);
  PanelXYZ->setObjectName(QStringLiteral("PanelXYZ"));
  auto* xyz = new QHBoxLayout(PanelXYZ);
  xyz->setContentsMargins(0, 0, 0, 0);
  for (auto [box, name] : {std::pair{&ebX, "X"}, std::pair{&ebY, "Y"}, std::pair{&ebZ, "Z"}}) {
    xyz->addWidget(new QLabel(QLatin1String(name), PanelXYZ));
    *box = MakeBox(QStringLiteral("eb%1").arg(QLatin1String(name)), PanelXYZ);
    (*box)->setText(QStringLiteral("0.00"));
    xyz->addWidget(*box);
  }
  p_Layout->addWidget(PanelXYZ);

  PanelAngles = new QFrame(this);
  PanelAngles->setObjectName(QStringLiteral("PanelAngles"));
  auto* angles = new QHBoxLayout(PanelAngles);
  angles->setContentsMargins(0, 0, 0, 0);
  const QString hint = QStringLiteral("Cutting angle across width of section (as described in Material properties)");
  for (auto [box, label, name] : {std::tuple{&ebA, &lblADeg, "a"}, std::tuple{&ebB, &lblBDeg, "b"}}) {
    angles->addWidget(new QLabel(QLatin1String(name), PanelAngles));
    *box = MakeBox(QStringLiteral("eb%1").arg(QString::fromLatin1(name).toUpper()), PanelAngles);
    (*box)->setToolTip(hint);
    angles->addWidget(*box);
    *label = new QLabel(QStringLiteral("deg"), PanelAngles);
    angles->addWidget(*label);
  }
  p_Layout->addWidget(PanelAngles);
  p_FocusLabels = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  p_FocusLabels->Add(ebA, lblADeg);
  p_FocusLabels->Add(ebB, lblBDeg);
}

TFrameVeskPlaneNormalEditor::~TFrameVeskPlaneNormalEditor() = default;

QLineEdit* TFrameVeskPlaneNormalEditor::MakeBox(const QString& name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(80);
  connect(e, &QLineEdit::textEdited, this, [this, e] { ColourNumberEntry(e, RuleOf(e), veskSystemData()); });
  connect(e, &QLineEdit::editingFinished, this, [this, e] {
    if (e->isModified()) ebExit(e);
  });
  return e;
}

TVeskNumberRule TFrameVeskPlaneNormalEditor::RuleOf(QLineEdit* edit) const {
  if (edit == ebA) return TVeskNumberRule::Between(QStringLiteral("first Angle"), AngleALow, AngleAHigh);
  if (edit == ebB) return TVeskNumberRule::Between(QStringLiteral("second Angle"), AngleBLow, AngleBHigh);
  // Text and non-finite numbers are refused without a message, as while
  // typing.
  return AnyVectorComponent();
}

TVeskEntryTeller TFrameVeskPlaneNormalEditor::Teller() const {
  TVeskEntryTeller t;
  t.owner = const_cast<TFrameVeskPlaneNormalEditor*>(this);
  t.settings = veskSystemData();
  t.helpKeyword = helpKeyword;
  t.silent = ignoreValidate;
  return t;
}

void TFrameVeskPlaneNormalEditor::SetBox(QLineEdit* edit, double value, int decimals) {
  const bool blocked = edit->blockSignals(true);
  edit->setText(QString::number(value, 'f', decimals));
  edit->setModified(false);
  edit->blockSignals(blocked);
  ShowEditErrorState(edit, false, veskSystemData());
}

void TFrameVeskPlaneNormalEditor::FillBoxes() {
  const TPoint3D p = p_Normal ? p_Normal->normalPoint() : TPoint3D{};
  const SphericalType s = p_Normal ? p_Normal->normalSpherical() : SphericalType{};
  SetBox(ebX, p.X, 2);
  SetBox(ebY, p.Y, 2);
  SetBox(ebZ, p.Z, 2);
  SetBox(ebA, s.A, 2);
  SetBox(ebB, s.B, 2);
}

void TFrameVeskPlaneNormalEditor::ShowVisibility() {
  const VectorType t = p_Normal ? p_Normal->normalType() : _vtUnknown;
  PanelXYZ->setVisible(t <= _vtUserXYZ);
  PanelAngles->setVisible(t == _vtSpherical);
  for (QLineEdit* e : {ebX, ebY, ebZ}) e->setEnabled(t == _vtUserXYZ);
  for (QLineEdit* e : {ebA, ebB}) e->setEnabled(t == _vtSpherical);
}

void TFrameVeskPlaneNormalEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  MuteChangeEvents = true;
  p_Types->setExclusive(false);
  for (int i = 0; i < 5; ++i) {
    btnType[i]->setChecked(p_Normal && int(p_Normal->normalType()) == i);
    btnType[i]->setEnabled(p_Normal && (vectorTypes & TypeBit(VectorType(i))));
  }
  p_Types->setExclusive(true);
  FillBoxes();
  ShowVisibility();
  MuteChangeEvents = false;
}

void TFrameVeskPlaneNormalEditor::DataChanged() {
  if (onDataChanged) onDataChanged();
}

void TFrameVeskPlaneNormalEditor::btnTypeClick(VectorType type) {
  if (!p_Normal || !(vectorTypes & TypeBit(type))) return;
  p_Normal->setNormalType(type);
  FillBoxes();
  ShowVisibility();
  DataChanged();
}

void TFrameVeskPlaneNormalEditor::ebExit(QLineEdit* edit) {
  edit->setModified(false);
  if (!p_Normal) return;
  const bool vector = edit == ebX || edit == ebY || edit == ebZ;
  if (!vector && edit != ebA && edit != ebB) return;
  const TPoint3D p = p_Normal->normalPoint();
  const SphericalType s = p_Normal->normalSpherical();
  const double stored = edit == ebX ? p.X : edit == ebY ? p.Y : edit == ebZ ? p.Z : edit == ebA ? s.A : s.B;
  double value = stored;
  const TVeskNumberRule::Exit exit =
      LeaveNumberEntry(edit, RuleOf(edit), stored, QString::number(stored, 'f', 2), Teller(), value);
  if (exit != TVeskNumberRule::Exit::Accepted) return;
  if (vector) {
    TPoint3D q = p;
    (edit == ebX ? q.X : edit == ebY ? q.Y : q.Z) = value;
    // A vector without length has no direction: its angles would divide
    // by zero.
    const double length = std::hypot(q.X, q.Y, q.Z);
    if (!(length > 0) || !std::isfinite(length)) {
      SetBox(edit, stored, 2);
      if (length == 0) Teller().Tell(QStringLiteral("The values for X, Y and Z can not all be 0."));
      return;
    }
    p_Normal->setNormalPoint(q);
    FillBoxes();
  } else {
    SphericalType n{s.A, s.B, 1};
    (edit == ebA ? n.A : n.B) = value;
    p_Normal->setNormalSpherical(n);
    FillBoxes();
  }
  DataChanged();
}
