/*
 * Edits a plane normal by type buttons and number boxes and draws a small 3D picture of it. Each
 * accepted edit is written to the normal first; the boxes are then refilled from it, the picture
 * is repainted and onDataChanged is called, so the vector and the angles on show come from the
 * same object. RuleOf gives the limits both for the colour while typing and for the check on
 * leaving a box, and a derived frame can override it for boxes of its own. The picture is
 * optional: oglMain stays null where there is no OpenGL, and editing works without it.
 * setPlaneNormal just stores the pointer, so RefreshControls must follow it.
 */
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

#include "VeskColor.h"
#include "VeskCoordinateSystem.h"
#include "VeskEditControls.h"
#include "VeskMaths.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {
// The position in both tables is the button's index and is cast to VectorType, so their order must
// stay that of the enumeration.
const char* const NormalTypeCaptions[] = {"X", "Y", "Z", "XYZ", "a,b"};
const char* const NormalTypeHints[] = {"Along the X axis", "Along the Y axis", "Along the Z axis", "User vector",
                                 "Spherical angles"};
// A vector component: any finite number (the length is checked apart).
TVeskNumberRule AnyVectorComponent() {
  TVeskNumberRule r;
  // The lowest number is minus max(); min() would be the smallest positive normal number and shut
  // out 0 and all negatives.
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
  // Each pair holds the address of a member pointer, so one pass makes the box, names it (ebX for
  // X) and stores it in the member.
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

  // Runs after the panels are in the layout, so the picture lands below them and takes the spare
  // height.
  MakeView();
  p_Axes = std::make_unique<VeskCoordinateSystemClass>(nullptr);
  p_Axes->setCentreLines(true);
  p_Arrow = std::make_unique<VeskSolidLineClass>(nullptr);
  p_Arrow->setLineType(slt_RightArrow);
  // Orange, apart from the red, blue and teal axes.
  p_Arrow->setColor(0x0080FF);

  // The setting is read each time the function is called, since the system data is not yet known
  // while the frame is being built.
  p_FocusLabels = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  p_FocusLabels->Add(ebA, lblADeg);
  p_FocusLabels->Add(ebB, lblBDeg);
}

TFrameVeskPlaneNormalEditor::~TFrameVeskPlaneNormalEditor() = default;

// Does nothing if the view already exists. Where it makes none, oglMain remains null, which is why
// DoOnShow and UpdateView test it.
void TFrameVeskPlaneNormalEditor::MakeView() {
  // Only where the platform has OpenGL.
  if (oglMain || !VeskOpenGLContextsAvailable()) return;
  oglMain = new TVeskOpenGLWidget(this);
  oglMain->setObjectName(QStringLiteral("oglMain"));
  oglMain->setMinimumSize(160, 120);
  TVeskOpenGL& gl = oglMain->view();
  gl.setDrawSolid(true);
  gl.setHiddenSurfaceRemoval(true);
  // The three pieces draw themselves in the model event.
  gl.setNumberOfLists(0);
  GLCameraClass& camera = gl.Camera();
  camera.Projection = pPerspective;
  camera.setViewAngle(30.0);
  camera.TimerInterval = 10;
  // Brighter than the axis cross: the plate is seen from both faces.
  UseSmallViewLight(gl, 0.4f, 0.3f);
  gl.OnMakeModel = [this](int mode, int& listStart, int& numberOfLists) {
    oglMainMakeModel(mode, listStart, numberOfLists);
  };
  p_Layout->addWidget(oglMain, 1);
}

void TFrameVeskPlaneNormalEditor::DoOnShow() {
  TFrameVeskBaseEmptyEditor::DoOnShow();
  if (!oglMain) return;
  TVeskVolumeF box;
  box.Create(-2, 2, 2, 2, -2, -2);
  oglMain->view().SetViewingPositionForVolume(box);
  oglMain->view().Camera().setMoveMode(mSpin);
  oglMain->update();
}

// The normal is the plate's thin direction, x before turning. With a = 90 and b = 0 the point (1,
// 0, 0) goes to (0, 1, 0); with a = 0 and b = 90 it goes to (0, 0, -1). The nesting of the loops
// fixes the corner numbers, with z changing fastest, and the face table in oglMainMakeModel
// depends on that order.
std::array<TPoint3Dd, 8> TFrameVeskPlaneNormalEditor::PlateCorners(const SphericalType& rotation) {
  const double ca = CosDeg(rotation.A), sa = SinDeg(rotation.A);
  const double cb = CosDeg(rotation.B), sb = SinDeg(rotation.B);
  std::array<TPoint3Dd, 8> corners{};
  int k = 0;
  for (double x : {-0.005, 0.005})
    for (double y : {-1.5, 1.5})
      for (double z : {-1.5, 1.5}) {
        // About Z by a, then about Y by b: (1, 0, 0) goes to the normal.
        const double x1 = x * ca - y * sa, y1 = x * sa + y * ca;
        corners[size_t(k++)] = TPoint3Dd{x1 * cb + z * sb, y1, -x1 * sb + z * cb};
      }
  return corners;
}

// Only asks for a repaint. The normal itself is read when the model event draws the picture, so
// this is to be called after the normal has changed.
void TFrameVeskPlaneNormalEditor::UpdateView() {
  if (!oglMain) return;
  if (const VeskSystemDataClass* s = veskSystemData()) oglMain->view().setBackgroundColour(s->systemData.BackgroundColour);
  oglMain->update();
}

// Called by the view that MakeView creates, so oglMain is not null here.
void TFrameVeskPlaneNormalEditor::oglMainMakeModel(int, int&, int&) {
  TVeskOpenGL& gl = oglMain->view();
  const VeskSystemDataClass* s = veskSystemData();
  gl.setBackgroundColour(s ? s->systemData.BackgroundColour : TColor(0xFFFFFF));
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(s);
  const double dot = gl.GetDotSize();
  p_Axes->setDiameter(std::int32_t(std::lround(dot * 1000)));
  for (int axis = 0; axis < 3; ++axis) {
    const auto length = std::int32_t(4000 + p_Axes->diameter());
    axis == 0 ? p_Axes->setLengthX(length) : axis == 1 ? p_Axes->setLengthY(length) : p_Axes->setLengthZ(length);
  }
  p_Axes->BuildOpenGL(gl, settings);
  // Without a normal the picture consists of the axes alone.
  if (!p_Normal) return;
  const SphericalType r = p_Normal->rotation();
  p_Arrow->setDiameter(std::int32_t(std::lround(dot * 3000)));
  p_Arrow->setLength(2000);
  // The same angles as the plate gets: none about X, b for Y and a for Z, so the arrow stands
  // square on the plate.
  p_Arrow->setAngles(MakePoint3D(0, float(r.B), float(r.A)));
  p_Arrow->BuildOpenGL(gl, settings);
  // The plate, lit from both faces.
  const std::array<TPoint3Dd, 8> c = PlateCorners(r);
  const QColor colour = TColorToQColor(PlateColour);
  // With colour material on, the colour set below becomes the material that the lighting uses.
  gl.Enable(VeskGLCapability::ColorMaterial);
  gl.ColorMaterialFrontAmbientAndDiffuse();
  gl.PolygonModeFillFrontAndBack();
  // Culling is off so that the plate stays visible when it is spun round to its back.
  gl.Disable(VeskGLCapability::CullFace);
  gl.Color(colour.redF(), colour.greenF(), colour.blueF());
  // Corner k: x from bit 2, y from bit 1, z from bit 0.
  static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  // Corners 0 and 4 differ in x alone, so the line between them runs along the plate's normal. All
  // six faces use it, the thin edges included.
  const TPoint3Dd n = {c[4].X - c[0].X, c[4].Y - c[0].Y, c[4].Z - c[0].Z};
  gl.Begin(VeskGLPrimitive::Triangles);
  for (const auto& f : faces) {
    gl.Normal(n.X, n.Y, n.Z);
    // Splits each face into two triangles along its first diagonal: 0, 1, 3, 2 becomes 0, 1, 3 and
    // 0, 3, 2.
    for (int v : {f[0], f[1], f[2], f[0], f[2], f[3]}) gl.Vertex(c[size_t(v)].X, c[size_t(v)].Y, c[size_t(v)].Z);
  }
  gl.End();
}

// Derived frames make their boxes here too. The handlers call RuleOf and ebExit when the signal
// arrives, so the overrides of a derived frame apply to them.
QLineEdit* TFrameVeskPlaneNormalEditor::MakeBox(const QString& name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(80);
  // textEdited is sent for the user's typing and not for setText, so numbers filled in by SetBox
  // are not checked here.
  connect(e, &QLineEdit::textEdited, this, [this, e] { ColourNumberEntry(e, RuleOf(e), veskSystemData()); });
  connect(e, &QLineEdit::editingFinished, this, [this, e] {
    // Leaving a box that was not typed in also ends editing; the test keeps its rounded text from
    // replacing the stored value.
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
  // The method is const but the teller needs a changeable owner, hence the cast.
  t.owner = const_cast<TFrameVeskPlaneNormalEditor*>(this);
  t.settings = veskSystemData();
  t.helpKeyword = helpKeyword;
  t.silent = ignoreValidate;
  return t;
}

// Puts in a number that comes from the data and not from the user. Signals are held back, the
// modified mark is cleared so that leaving the box does not run ebExit, and the error colouring of
// an earlier entry is removed.
void TFrameVeskPlaneNormalEditor::SetBox(QLineEdit* edit, double value, int decimals) {
  const bool blocked = edit->blockSignals(true);
  edit->setText(QString::number(value, 'f', decimals));
  edit->setModified(false);
  edit->blockSignals(blocked);
  ShowEditErrorState(edit, false, veskSystemData());
}

// Both sets are filled whatever the type, so a panel that becomes visible later already holds
// current numbers.
void TFrameVeskPlaneNormalEditor::FillBoxes() {
  const TPoint3D p = p_Normal ? p_Normal->normalPoint() : TPoint3D{};
  const SphericalType s = p_Normal ? p_Normal->normalSpherical() : SphericalType{};
  SetBox(ebX, p.X, 2);
  SetBox(ebY, p.Y, 2);
  SetBox(ebZ, p.Z, 2);
  SetBox(ebA, s.A, 2);
  SetBox(ebB, s.B, 2);
}

// For the three axis types the vector is shown but locked. The comparison relies on these types
// coming before _vtUserXYZ in the enumeration.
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
  // An exclusive group does not let its checked button be unchecked, so without this the old
  // button would stay down when the normal is null.
  p_Types->setExclusive(false);
  for (int i = 0; i < 5; ++i) {
    btnType[i]->setChecked(p_Normal && int(p_Normal->normalType()) == i);
    // A button needs both a normal and its bit. A mask of 0x19, bits 0, 3 and 4, leaves X, XYZ and
    // a,b enabled.
    btnType[i]->setEnabled(p_Normal && (vectorTypes & TypeBit(VectorType(i))));
  }
  p_Types->setExclusive(true);
  FillBoxes();
  ShowVisibility();
  UpdateView();
  MuteChangeEvents = false;
}

void TFrameVeskPlaneNormalEditor::DataChanged() {
  if (onDataChanged) onDataChanged();
}

void TFrameVeskPlaneNormalEditor::btnTypeClick(VectorType type) {
  // This can also be called directly, without a button that might be disabled, so the mask is
  // tested again.
  if (!p_Normal || !(vectorTypes & TypeBit(type))) return;
  p_Normal->setNormalType(type);
  FillBoxes();
  ShowVisibility();
  UpdateView();
  DataChanged();
}

void TFrameVeskPlaneNormalEditor::ebExit(QLineEdit* edit) {
  edit->setModified(false);
  if (!p_Normal) return;
  const bool vector = edit == ebX || edit == ebY || edit == ebZ;
  // A box that this frame does not know changes nothing.
  if (!vector && edit != ebA && edit != ebB) return;
  const TPoint3D p = p_Normal->normalPoint();
  const SphericalType s = p_Normal->normalSpherical();
  const double stored = edit == ebX ? p.X : edit == ebY ? p.Y : edit == ebZ ? p.Z : edit == ebA ? s.A : s.B;
  // Starts from the stored value, and is used further only if the entry is accepted.
  double value = stored;
  const TVeskNumberRule::Exit exit =
      LeaveNumberEntry(edit, RuleOf(edit), stored, QString::number(stored, 'f', 2), Teller(), value);
  if (exit != TVeskNumberRule::Exit::Accepted) return;
  if (vector) {
    // The new component is tried on a copy, so the normal is untouched until the whole vector
    // passes. With (0, 0, 1) stored, entering 0 for Z gives length 0: the box returns to 1.00 and
    // the message appears.
    TPoint3D q = p;
    (edit == ebX ? q.X : edit == ebY ? q.Y : q.Z) = value;
    // A vector without length has no direction: its angles would divide
    // by zero.
    const double length = std::hypot(q.X, q.Y, q.Z);
    // Written as a negation so that a length that is not a number fails too. An infinite length is
    // refused as well, but without a message.
    if (!(length > 0) || !std::isfinite(length)) {
      SetBox(edit, stored, 2);
      if (length == 0) Teller().Tell(QStringLiteral("The values for X, Y and Z can not all be 0."));
      return;
    }
    p_Normal->setNormalPoint(q);
    // The angles follow from the vector and the other way round, so all five boxes are refilled
    // and not just the edited one.
    FillBoxes();
  } else {
    // The angle that was not edited is passed on from the stored pair and not from its box, whose
    // text is rounded to two decimals.
    SphericalType n{s.A, s.B, 1};
    (edit == ebA ? n.A : n.B) = value;
    p_Normal->setNormalSpherical(n);
    FillBoxes();
  }
  UpdateView();
  DataChanged();
}
