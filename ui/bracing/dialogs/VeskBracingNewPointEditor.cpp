/*
 * Lets the user enter a distance or ratio along one plan element and turns it into a point.
 * InitialiseControls loads the element into the placement object, which supplies the range text,
 * the end positions for the preview and the check on OK. The setters for model, kind, number and
 * plane therefore have to run before it. The virtual methods let a derived dialog choose another
 * kind of entry, add pages or keep the result elsewhere, while the OK sequence stays the one here.
 */
#include "VeskBracingNewPointEditor.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskBracingModel.h"
#include "VeskCalcEdit.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"

TFormVeskBracingNewPointEditor::TFormVeskBracingNewPointEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingNewPointEditor"));
  setWindowTitle(QStringLiteral("Define new point"));
  helpKeyword = QStringLiteral("Define new point");
  auto* v = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  auto* from = new QGroupBox(QStringLiteral(" Offset from point "), PanelMain);
  auto* fl = new QVBoxLayout(from);
  // The two pairs of radio buttons exclude each other by their parent, so Red and Blue need a
  // group box separate from Distance and Ratio.
  rbRed = new QRadioButton(QStringLiteral("Red"), from);
  rbRed->setObjectName(QStringLiteral("rbRed"));
  rbBlue = new QRadioButton(QStringLiteral("Blue"), from);
  rbBlue->setObjectName(QStringLiteral("rbBlue"));
  rbRed->setChecked(true);
  fl->addWidget(rbRed);
  fl->addWidget(rbBlue);
  auto* using_ = new QGroupBox(QStringLiteral(" Offset using"), PanelMain);
  p_UsingGroup = using_;
  auto* ul = new QVBoxLayout(using_);
  rbDistance = new QRadioButton(QStringLiteral("Distance"), using_);
  rbDistance->setObjectName(QStringLiteral("rbDistance"));
  rbRatio = new QRadioButton(QStringLiteral("Ratio"), using_);
  rbRatio->setObjectName(QStringLiteral("rbRatio"));
  rbDistance->setChecked(true);
  ul->addWidget(rbDistance);
  ul->addWidget(rbRatio);
  top->addWidget(from);
  top->addWidget(using_);
  v->addLayout(top);

  // This class adds a single page; the stack is there for derived dialogs to add their own through
  // p_Pages.
  auto* pages = new QStackedWidget(PanelMain);
  p_Pages = pages;
  PageDistance = new QWidget(pages);
  auto* dl = new QHBoxLayout(PageDistance);
  lbDistance = new QLabel(QStringLiteral("Distance"), PageDistance);
  lbDistance->setObjectName(QStringLiteral("lbDistance"));
  ebDistance = new TVeskCalcEdit(PageDistance);
  ebDistance->setObjectName(QStringLiteral("ebDistance"));
  lbUnit = new QLabel(QStringLiteral("(mm)"), PageDistance);
  lbUnit->setObjectName(QStringLiteral("lbUnit"));
  // The entry's label and unit turn bold while it has the focus, as the user's settings ask.
  auto* focus = new TVeskFocusLabels(this, [this] {
    // Read when the labels ask, not when the dialog is built, since the settings may not be set
    // yet in the constructor.
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  focus->Add(ebDistance, lbDistance);
  focus->Add(ebDistance, lbUnit);
  lbRange = new QLabel(PageDistance);
  lbRange->setObjectName(QStringLiteral("lbRange"));
  dl->addWidget(lbDistance);
  dl->addWidget(ebDistance);
  dl->addWidget(lbUnit);
  dl->addWidget(lbRange, 1);
  pages->addWidget(PageDistance);
  v->addWidget(pages);

  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(360, 240);
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    // Fitted to the plane at the view's size of now.
    if (VeskBracingModelClass* m = model(); m && p_Plane) {
      // The fit to the plane comes first because the world rectangle set below replaces it for an
      // element that has a length. Without a length this fit stays.
      m->SetPaintBoxOnPlane(*box, p_Plane.get());
      // The new-point dialog shows its element, with a margin round it.
      if (dialogKind() == VeskPlanPointPlacement::Dialog::NewPoint && p_Place.length() > 0) {
        const TPointF a = p_Plane->GlobalToLocal(p_Place.red()), b = p_Plane->GlobalToLocal(p_Place.blue());
        // A tenth of the length plus 200 mm: an element from (0, 0) to (3000, 0) gets a margin of
        // 500 and is shown from -500 to 3500 across and from 500 down to -500.
        const float margin = float(p_Place.length()) * 0.1f + 200.0f;
        box->setWorldRect(TVeskRectF{std::min(a.X, b.X) - margin, std::max(a.Y, b.Y) + margin,
                                     std::max(a.X, b.X) + margin, std::min(a.Y, b.Y) - margin});
      }
      m->DrawOnPlane(*box, veskSystemData(), nullptr, p_Plane.get());
    }
    box->UpdateScreen();
  };
  v->addWidget(pbMain, 1);

  // toggled also fires for the button being switched off, so just the one switched on sets the
  // entry. The buttons were checked before these connections, which leaves the first ShowEntry to
  // InitialiseControls.
  connect(rbDistance, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ShowEntry(VeskPlanPointPlacement::Using::Distance);
  });
  connect(rbRatio, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ShowEntry(VeskPlanPointPlacement::Using::Ratio);
  });
  resize(520, 460);
}

TFormVeskBracingNewPointEditor::~TFormVeskBracingNewPointEditor() = default;

VeskBracingModelClass* TFormVeskBracingNewPointEditor::model() const {
  // A model set directly wins over the one found through the job. The result may be null, and the
  // callers test for it.
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

VeskPlanPointPlacement::Using TFormVeskBracingNewPointEditor::chosenEntry() const {
  return rbRatio->isChecked() ? VeskPlanPointPlacement::Using::Ratio : VeskPlanPointPlacement::Using::Distance;
}

void TFormVeskBracingNewPointEditor::ShowEntry(VeskPlanPointPlacement::Using entry) {
  const bool ratio = entry == VeskPlanPointPlacement::Using::Ratio;
  lbDistance->setText(ratio ? QStringLiteral("Ratio") : QStringLiteral("Distance"));
  lbUnit->setText(ratio ? QStringLiteral("(%)") : QStringLiteral("(mm)"));
  lbRange->setText(p_Place.RangeText(entry));
  ebDistance->setDecimals(ratio ? 2 : 0);
  // The old number is dropped on a change of entry because its meaning changes: 1500 as a distance
  // is no ratio.
  ebDistance->SetValueSilently(0);
  p_Pages->setCurrentWidget(PageDistance);
}

void TFormVeskBracingNewPointEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  setWindowTitle(QStringLiteral("Define point location"));
  if (VeskBracingModelClass* m = model()) {
    // Has to come before measurable() and ShowEntry below, which read the element loaded here.
    p_Place.SetElement(*m, p_Kind, p_Number);
  }
  if (const VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
  // An element of no length has nothing at a distance or ratio along it.
  rbDistance->setEnabled(p_Place.measurable());
  rbRatio->setEnabled(p_Place.measurable());
  ShowEntry(VeskPlanPointPlacement::Using::Distance);
}

void TFormVeskBracingNewPointEditor::ActionOKExecute() {
  const VeskPlanPointPlacement::Using entry = chosenEntry();
  double value = ebDistance->value();
  // The Points entry does not use the edit, so a bad text left in it must not block OK.
  if (entry != VeskPlanPointPlacement::Using::Points) {
    // A text in error is no value: refused with the range message below.
    if (!ebDistance->Evaluate()) value = std::nan("");
    else value = ebDistance->value();
  }
  TPoint3D point{};
  // An empty text means accepted, and point is then filled. Otherwise the method returns before
  // the base class handles OK, so the dialog stays open with the faulty entry selected.
  const QString refused = p_Place.Accept(dialogKind(), entry, rbRed->isChecked(), value, checkedPoints(), point);
  if (!refused.isEmpty()) {
    ShowErrorMessage(refused);
    ebDistance->setFocus();
    ebDistance->selectAll();
    return;
  }
  // Stored before the base class handles OK, so that the point is there for whoever reads it once
  // the dialog ends.
  StoreResult(point);
  TFormVeskBaseEditor::ActionOKExecute();
}
