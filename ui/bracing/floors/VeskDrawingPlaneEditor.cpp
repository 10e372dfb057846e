#include "VeskDrawingPlaneEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingPrintSettingsFrame.h"
#include "VeskCalcEdit.h"  // kVeskCalcLimit
#include "VeskCheckedNameEntry.h"
#include "VeskDrawingPlaneRules.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskPlane.h"
#include "VeskPlaneNormalEditor.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"

namespace {

QString Decimals(double v) { return QString::number(v + 0.0, 'f', 2); }

}  // namespace

TFormVeskDrawingPlaneEditor::TFormVeskDrawingPlaneEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDrawingPlaneEditor"));
  setWindowTitle(QStringLiteral("Drawing plane editor"));
  auto* v = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  v->addWidget(pcMain);

  auto* design = new QWidget(pcMain);
  auto* dv = new QVBoxLayout(design);
  auto* top = new QFormLayout;
  cbDrawingPlaneType = new QComboBox(design);
  cbDrawingPlaneType->setObjectName(QStringLiteral("cbDrawingPlaneType"));
  for (int t = dpt_FloorPlane; t <= dpt_UserDefinedItem; ++t)
    cbDrawingPlaneType->addItem(VeskDrawingPlaneRules::TypeName(DrawingPlaneTypeSet(t)), t);
  ebPlaneName = new QLineEdit(design);
  ebPlaneName->setObjectName(QStringLiteral("ebPlaneName"));
  ebPlaneName->setToolTip(QStringLiteral("Plane name"));
  top->addRow(QStringLiteral("Plane type"), cbDrawingPlaneType);
  top->addRow(QStringLiteral("Plane name"), ebPlaneName);
  dv->addLayout(top);
  auto* origin = new QGroupBox(QStringLiteral(" Origin coorinates "), design);
  auto* of = new QFormLayout(origin);
  const auto box = [&](const char* name) {
    auto* e = new QLineEdit(origin);
    e->setObjectName(QLatin1String(name));
    return e;
  };
  ebOriginX = box("ebOriginX");
  ebOriginY = box("ebOriginY");
  ebOriginZ = box("ebOriginZ");
  cbFloorLevel = new QComboBox(origin);
  cbFloorLevel->setObjectName(QStringLiteral("cbFloorLevel"));
  auto* y = new QHBoxLayout;
  y->addWidget(ebOriginY);
  y->addWidget(cbFloorLevel);
  of->addRow(QStringLiteral("X (mm)"), ebOriginX);
  of->addRow(QStringLiteral("Y (mm)"), y);
  of->addRow(QStringLiteral("Z (mm)"), ebOriginZ);
  dv->addWidget(origin);
  gbPlaneNormal = new QGroupBox(QStringLiteral(" Plane normal "), design);
  auto* nl = new QVBoxLayout(gbPlaneNormal);
  FramePlaneNormalEditor = new TFrameVeskPlaneNormalEditor(gbPlaneNormal);
  nl->addWidget(FramePlaneNormalEditor);
  dv->addWidget(gbPlaneNormal);
  dv->addStretch(1);
  pcMain->addTab(design, QStringLiteral("Design"));
  FramePrint = new TFrameVeskBracingPrintSettings(pcMain);
  FramePrint->chbPrintToLayout->setToolTip(QStringLiteral("Prints the current plane to the layout"));
  FramePrint->chbPrintLandscape->setToolTip(QStringLiteral("Prints the current plane as Landscape"));
  pcMain->addTab(FramePrint, QStringLiteral("Print"));

  connect(cbDrawingPlaneType, &QComboBox::activated, this, [this](int index) { TypeChosen(index); });
  connect(cbFloorLevel, &QComboBox::activated, this, [this](int index) {
    VeskDrawingPlaneClass* plane = p_Plane.get();
    if (!plane || index < 0) return;
    TPoint3D o = plane->origin();
    o.Y = float(cbFloorLevel->itemData(index).toDouble());
    plane->setOrigin(o);
    ebOriginY->setText(Decimals(o.Y));
  });
  connect(ebOriginX, &QLineEdit::editingFinished, this, [this] { LeaveOrigin(ebOriginX, 0); });
  connect(ebOriginY, &QLineEdit::editingFinished, this, [this] { LeaveOrigin(ebOriginY, 1); });
  connect(ebOriginZ, &QLineEdit::editingFinished, this, [this] { LeaveOrigin(ebOriginZ, 2); });
  connect(ebPlaneName, &QLineEdit::editingFinished, this, [this] { LeaveName(); });
  resize(560, 560);
}

TFormVeskDrawingPlaneEditor::~TFormVeskDrawingPlaneEditor() = default;

VeskBracingModelClass* TFormVeskDrawingPlaneEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

void TFormVeskDrawingPlaneEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskBracingModelClass* m = model();
  if (!m) return;
  // Every plane as it was, for Cancel.
  auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
  auto* command =
      undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, urest_DrawingPlanes), undoLimit());
  command->SetUndoValue(job);
  cbFloorLevel->clear();
  for (int i = 1; i <= m->numberOfFloorData(); ++i)
    cbFloorLevel->addItem(QString::number(m->GetFloorData(i)->floorLevel()), double(m->GetFloorData(i)->floorLevel()));
  VeskDrawingPlaneClass* source = p_Plane.get();
  if (p_Editing != cet_Edit) {
    const DrawingPlaneTypeSet type = p_Editing == cet_Copy && source ? source->planType() : dpt_FloorPlane;
    VeskDrawingPlaneClass* added = m->CreateAndAddDrawingPlane(type);
    if (p_Editing == cet_Copy && source) source->PastePropertiesTo(added, false);
    added->setName(m->GetNextDrawingPlaneName(added->planType()));
    p_Plane = added;
  }
  VeskDrawingPlaneClass* plane = p_Plane.get();
  if (!plane) return;
  m->setCurrentDrawingPlane(plane);
  p_WasType = plane->planType();
  p_WasY = plane->origin().Y;
  ShowPlane();
  const VeskSystemDataClass* s = veskSystemData();
  const VeskPrintSettingsAccess a = PrintSettingsAccessOf<VeskDrawingPlaneClass>(&p_Plane);
  FramePrint->Show(a, s ? s->GetParent<VeskSystemDataCollectionClass>() : nullptr, p_CurrentPrinter);
}

void TFormVeskDrawingPlaneEditor::ShowPlane() {
  VeskDrawingPlaneClass* plane = p_Plane.get();
  if (!plane) return;
  cbDrawingPlaneType->setCurrentIndex(cbDrawingPlaneType->findData(int(plane->planType())));
  ebPlaneName->setText(plane->name());
  const TPoint3D o = plane->origin();
  ebOriginX->setText(Decimals(o.X));
  ebOriginY->setText(Decimals(o.Y));
  ebOriginZ->setText(Decimals(o.Z));
  // A floor plane's height is a floor's level; none of them matching leaves no choice.
  cbFloorLevel->setCurrentIndex(cbFloorLevel->findData(double(std::lround(o.Y))));
  FollowType();
}

void TFormVeskDrawingPlaneEditor::FollowType() {
  VeskDrawingPlaneClass* plane = p_Plane.get();
  if (!plane) return;
  const bool floor = plane->planType() == dpt_FloorPlane;
  cbFloorLevel->setVisible(floor);
  ebOriginY->setVisible(!floor);
  const bool user = plane->planeNormal() &&
                    (plane->planType() == dpt_UserDefined || plane->planType() == dpt_UserDefinedItem);
  gbPlaneNormal->setVisible(user);
  if (user) {
    FramePlaneNormalEditor->setPlaneNormal(plane->planeNormal());
    FramePlaneNormalEditor->InitialiseData(veskJob(), veskModel(), veskSystemData());
    FramePlaneNormalEditor->ShowFrame();
  }
}

void TFormVeskDrawingPlaneEditor::TypeChosen(int index) {
  VeskDrawingPlaneClass* plane = p_Plane.get();
  VeskBracingModelClass* m = model();
  if (!plane || !m || index < 0) return;
  const auto type = DrawingPlaneTypeSet(cbDrawingPlaneType->itemData(index).toInt());
  if (type == plane->planType()) return;
  plane->setPlanType(type);
  // Every change of type names the plane anew, a name of the user's too.
  plane->setName(QString());
  plane->setName(m->GetNextDrawingPlaneName(type));
  ShowPlane();
}

void TFormVeskDrawingPlaneEditor::LeaveOrigin(QLineEdit* edit, int axis) {
  VeskDrawingPlaneClass* plane = p_Plane.get();
  if (!plane) return;
  TPoint3D o = plane->origin();
  float& coordinate = axis == 0 ? o.X : axis == 1 ? o.Y : o.Z;
  const QString field = axis == 0 ? QStringLiteral("X") : axis == 1 ? QStringLiteral("Y") : QStringLiteral("Z");
  // Any finite place a millimetre count reaches.
  const TVeskNumberRule rule = TVeskNumberRule::Between(field, -kVeskCalcLimit, kVeskCalcLimit);
  double value = coordinate;
  if (rule.Read(edit->text(), value)) {
    coordinate = float(value);
    plane->setOrigin(o);
  } else if (!ignoreValidate) {
    ShowErrorMessage(rule.message);
  }
  edit->setText(Decimals(coordinate));
}

void TFormVeskDrawingPlaneEditor::LeaveName() {
  VeskDrawingPlaneClass* plane = p_Plane.get();
  const VeskBracingModelClass* m = model();
  if (!plane || !m) return;
  LeaveCheckedName(ebPlaneName, VeskDrawingPlaneRules::CheckName(*m, plane, ebPlaneName->text()), plane->name(),
                   [plane](const QString& name) { plane->setName(name); });
}

void TFormVeskDrawingPlaneEditor::ActionOKExecute() {
  VeskDrawingPlaneClass* plane = p_Plane.get();
  const VeskBracingModelClass* m = model();
  if (plane && m) {
    const QString refused =
        VeskDrawingPlaneRules::CheckFloorPlaneKept(*m, p_WasType, p_WasY, plane->planType(), plane->origin().Y);
    if (!refused.isEmpty()) {
      ShowErrorMessage(refused);
      ignoreValidate = false;
      cbDrawingPlaneType->setFocus();
      return;
    }
    plane->UpdateProperties();
  }
  TFormVeskBaseEditor::ActionOKExecute();
}
