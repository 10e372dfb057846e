/*
 * Takes a distance, a ratio or a number of points for one plan element and turns it into a text of
 * locations along it, kept in p_Locations. Depending on the edit type, the element is previewed in
 * a 2D paint box or in an OpenGL frame whose menu switches display flags. InitialiseControls needs
 * the model, kind, number and edit type set beforehand; it makes the element current and, in 2D,
 * marks its end nodes. OK checks the entry and writes the text, and done drops the text on any
 * other result and takes the marks off again.
 */
#include "VeskBracingNewPointsEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskCalcEdit.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskPaintBoxView.h"
#include "VeskPlanPointLocations.h"
#include "VeskSystemData.h"

namespace {

// The entry's caption and unit turn bold with its focus, as the user's settings ask.
QWidget* EntryPage(QWidget* parent, const QString& caption, QWidget* entry, const QString& unit, QLabel* range,
                   TVeskFocusLabels* focus) {
  // Adding the entry to the layout moves it from the stack to this page as its parent. An empty
  // unit gets no label, and a null range leaves the page without the stretching text at its end.
  auto* page = new QWidget(parent);
  auto* h = new QHBoxLayout(page);
  auto* label = new QLabel(caption, page);
  h->addWidget(label);
  h->addWidget(entry);
  focus->Add(entry, label);
  if (!unit.isEmpty()) {
    auto* unitLabel = new QLabel(unit, page);
    h->addWidget(unitLabel);
    focus->Add(entry, unitLabel);
  }
  if (range) h->addWidget(range, 1);
  return page;
}

// The 3D menu's display flags: of the bracing settings, or (none) of the
// general settings.
struct Flag3D {
  // A row with a caption sets exactly one of the two member pointers. ShowFlag tests the bracing
  // one first and otherwise follows the general one, so a row with neither would be followed
  // through a null pointer.
  const char* caption;
  bool VeskBracingSystemDataSaveDataType::*bracing;
  bool VeskSystemDataSaveDataType::*general;
};
// A null caption is a separator.
const Flag3D kFlags3D[] = {
    {"Show Solid Wall", &VeskBracingSystemDataSaveDataType::ShowSolidWall3D, nullptr},
    {nullptr, nullptr, nullptr},
    {"Show Outside Wall", &VeskBracingSystemDataSaveDataType::ShowOutsideWall3D, nullptr},
    {"Show Inside Wall", &VeskBracingSystemDataSaveDataType::ShowInsideWall3D, nullptr},
    {nullptr, nullptr, nullptr},
    {"Show Drawing Plane", &VeskBracingSystemDataSaveDataType::ShowDrawingPlane3D, nullptr},
    {"Show Nodes", &VeskBracingSystemDataSaveDataType::ShowNode3D, nullptr},
    {"Show Node Numbers", &VeskBracingSystemDataSaveDataType::ShowNodeNumber3D, nullptr},
    {nullptr, nullptr, nullptr},
    {"Show Global Coordinate System", nullptr, &VeskSystemDataSaveDataType::ShowCoordinateSystem},
    {"Show Background", nullptr, &VeskSystemDataSaveDataType::ShowBackground},
};

}  // namespace

TFormVeskBracingNewPointsEditor::TFormVeskBracingNewPointsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingNewPointsEditor"));
  setWindowTitle(QStringLiteral("Define new point(s)"));
  helpKeyword = QStringLiteral("Define new point(s)");
  auto* v = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  auto* using_ = new QGroupBox(QStringLiteral(" Offset using"), PanelMain);
  auto* ul = new QVBoxLayout(using_);
  rbDistance = new QRadioButton(QStringLiteral("Distance"), using_);
  rbDistance->setObjectName(QStringLiteral("rbDistance"));
  rbRatio = new QRadioButton(QStringLiteral("Ratio"), using_);
  rbRatio->setObjectName(QStringLiteral("rbRatio"));
  rbNumberOf = new QRadioButton(QStringLiteral("Number of points"), using_);
  rbNumberOf->setObjectName(QStringLiteral("rbNumberOf"));
  rbDistance->setChecked(true);
  // The buttons share one group box and so exclude each other; Red and Blue need their own box to
  // be chosen independently.
  for (QRadioButton* rb : {rbDistance, rbRatio, rbNumberOf}) ul->addWidget(rb);
  auto* from = new QGroupBox(QStringLiteral(" Offset from point "), PanelMain);
  auto* fl = new QVBoxLayout(from);
  rbRed = new QRadioButton(QStringLiteral("Red"), from);
  rbRed->setObjectName(QStringLiteral("rbRed"));
  rbBlue = new QRadioButton(QStringLiteral("Blue"), from);
  rbBlue->setObjectName(QStringLiteral("rbBlue"));
  rbRed->setChecked(true);
  fl->addWidget(rbRed);
  fl->addWidget(rbBlue);
  top->addWidget(using_);
  top->addWidget(from);
  v->addLayout(top);

  pcOffset = new QStackedWidget(PanelMain);
  pcOffset->setObjectName(QStringLiteral("pcOffset"));
  ebDistance = new TVeskCalcEdit(pcOffset);
  ebDistance->setObjectName(QStringLiteral("ebDistance"));
  ebDistance->setDecimals(0);
  lbDistanceRange = new QLabel(pcOffset);
  ebRatio = new TVeskCalcEdit(pcOffset);
  ebRatio->setObjectName(QStringLiteral("ebRatio"));
  ebRatio->setDecimals(2);
  lbRatioRange = new QLabel(QStringLiteral("(0 <= Ratio <= 1)"), pcOffset);
  sebNumberOf = new QSpinBox(pcOffset);
  sebNumberOf->setObjectName(QStringLiteral("sebNumberOf"));
  // The spin box itself keeps the count within 1 to 10, so OK has no text to evaluate for it.
  sebNumberOf->setRange(1, 10);
  auto* focus = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  // The order of the three pages is fixed by the indices used below: distance 0, ratio 1, number
  // of points 2.
  pcOffset->addWidget(
      EntryPage(pcOffset, QStringLiteral("Distance"), ebDistance, QStringLiteral("(mm)"), lbDistanceRange, focus));
  pcOffset->addWidget(EntryPage(pcOffset, QStringLiteral("Ratio"), ebRatio, QString(), lbRatioRange, focus));
  pcOffset->addWidget(EntryPage(pcOffset, QStringLiteral("Number of points"), sebNumberOf, QString(), nullptr, focus));
  v->addWidget(pcOffset);
  for (QRadioButton* rb : {rbDistance, rbRatio, rbNumberOf})
    connect(rb, &QRadioButton::toggled, this, [this, rb](bool on) {
      // Both buttons of a change send toggled; the one going off is ignored. Each page has its own
      // entry, so a number typed on one page is still there on coming back to it.
      if (on) pcOffset->setCurrentIndex(rb == rbDistance ? 0 : rb == rbRatio ? 1 : 2);
    });

  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(360, 220);
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (VeskBracingModelClass* m = model(); m && p_Plane && p_Place.length() >= 0) {
      const TPointF a = p_Plane->GlobalToLocal(p_Place.red()), b = p_Plane->GlobalToLocal(p_Place.blue());
      // The fixed 200 mm keeps the rectangle from collapsing for an element of no length: it is
      // then shown in a square 400 mm wide. A length of 3000 gives a margin of 500.
      const float margin = float(p_Place.length()) * 0.1f + 200.0f;
      box->setWorldRect(TVeskRectF{std::min(a.X, b.X) - margin, std::max(a.Y, b.Y) + margin,
                                   std::max(a.X, b.X) + margin, std::min(a.Y, b.Y) - margin});
      m->DrawOnPlanePT(*box, veskSystemData(), p_Plane.get());
    }
    box->UpdateScreen();
  };
  v->addWidget(pbMain, 1);
  FrameOpenGLViewer = new TFrameVeskOpenGLViewer(PanelMain);
  FrameOpenGLViewer->setObjectName(QStringLiteral("FrameOpenGLViewer"));
  FrameOpenGLViewer->setMinimumSize(360, 220);
  FrameOpenGLViewer->hide();
  v->addWidget(FrameOpenGLViewer, 1);
  Build3DMenu();
  resize(520, 460);
}

void TFormVeskBracingNewPointsEditor::Build3DMenu() {
  ppm3D = new QMenu(this);
  ppm3D->setObjectName(QStringLiteral("ppm3D"));
  for (const Flag3D& f : kFlags3D) {
    if (!f.caption) {
      ppm3D->addSeparator();
      continue;
    }
    QAction* a = ppm3D->addAction(QLatin1String(f.caption));
    // The index in the table, separators counted, so "Show Outside Wall" carries 2. The loop
    // variable has to stay a reference, as the subtraction needs the address of the table's own
    // row.
    a->setData(int(&f - kFlags3D));
    connect(a, &QAction::triggered, this, [this, a] { ShowFlag(a, true); });
  }
  p_Rebuild3D = new QTimer(this);
  p_Rebuild3D->setSingleShot(true);
  // Starting the timer again while it runs restarts it, so several flags switched within 10 ms
  // lead to one rebuild.
  p_Rebuild3D->setInterval(10);
  connect(p_Rebuild3D, &QTimer::timeout, this, [this] {
    // The model is reset before the frame refreshes, as in the model viewer, and false is passed
    // so that the view is not treated as a first display.
    if (VeskBracingModelClass* m = model()) m->ResetOpenGL();
    ++p_Rebuilds3D;
    FrameOpenGLViewer->Refresh3DView(false);
  });
}

// With flip the flag is inverted and a rebuild started; without it just the caption is brought
// into line with the flag, which is how the menu is prepared on opening.
void TFormVeskBracingNewPointsEditor::ShowFlag(QAction* item, bool flip) {
  VeskSystemDataClass* s = veskSystemData();
  const int index = item->data().toInt();
  if (!s || index < 0 || index >= int(std::size(kFlags3D))) return;
  const Flag3D& f = kFlags3D[index];
  // A display setting: changed directly, never recorded.
  bool& flag = f.bracing ? s->bracingSystemData()->bracingData.*(f.bracing) : s->systemData.*(f.general);
  if (flip) flag = !flag;
  // The caption names what a click will do: with the flag on, "Show Nodes" becomes "Hide Nodes".
  // Running it again for the same state changes nothing, because the word to replace is no longer
  // there.
  QString caption = item->text();
  if (flag)
    caption.replace(QLatin1String("Show"), QLatin1String("Hide"), Qt::CaseInsensitive);
  else
    caption.replace(QLatin1String("Hide"), QLatin1String("Show"), Qt::CaseInsensitive);
  item->setText(caption);
  if (flip) p_Rebuild3D->start();
}

TFormVeskBracingNewPointsEditor::~TFormVeskBracingNewPointsEditor() = default;

void TFormVeskBracingNewPointsEditor::setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }

VeskBracingModelClass* TFormVeskBracingNewPointsEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

// Looked up anew on each call from kind and number, and null for an unhandled kind or without a
// model.
VeskObjectClass* TFormVeskBracingNewPointsEditor::Element() const {
  const VeskBracingModelClass* m = model();
  if (!m) return nullptr;
  switch (p_Kind) {
    case det_Wall: return m->GetWallData(p_Number);
    case det_ConstructionSpan: return m->GetConstructionSpan(p_Number);
    case det_DraftSpan: return m->GetDraftSpan(p_Number);
    case det_Line: return m->GetDraftLine(p_Number);
    // The number counts within the current wall, so the result depends on which wall is current at
    // the time of the call.
    case det_WallLine: return m->currentWallData() ? m->currentWallData()->GetDraftLine(p_Number) : nullptr;
    default: return nullptr;
  }
}

// Sets or clears the state of the element's two end nodes. Since the element is looked up again,
// kind and number must be the same when the marks are cleared as when they were set.
void TFormVeskBracingNewPointsEditor::SetEndMarks(bool on) {
  VeskNodeClass *i = nullptr, *j = nullptr;
  VeskObjectClass* element = Element();
  // Walls and spans offer their end nodes through unrelated calls, hence a cast for each. An
  // element that is neither, or null, leaves both nodes null and nothing is marked.
  if (auto* w = dynamic_cast<VeskBracingWallDataClass*>(element)) i = w->INode(), j = w->JNode();
  if (auto* s = dynamic_cast<VeskCommonSpanClass*>(element)) i = s->INode(), j = s->JNode();
  if (i) i->setNodeState(on ? nst_INode : nst_None);
  if (j) j->setNodeState(on ? nst_JNode : nst_None);
}

void TFormVeskBracingNewPointsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  setWindowTitle(QStringLiteral("Define point location"));
  VeskBracingModelClass* m = model();
  // Without a model the element, preview and entries stay as they are.
  if (!m) return;
  // Loaded first: the range text, the measurable() tests and the 2D preview below all read it.
  p_Place.SetElement(*m, p_Kind, p_Number);
  // The element drawn for picking: the plan's current drawing item, or the current wall.
  if (p_Kind == det_Wall) m->setCurrentWallData(m->GetWallData(p_Number));
  else m->setCurrentDrawingItem(Element());
  const bool in3D = p_EditType != npet_Span;
  pbMain->setVisible(!in3D);
  FrameOpenGLViewer->setVisible(in3D);
  if (in3D) {
    // The current wall or the whole plan; the end marks are the 2D view's.
    FrameOpenGLViewer->setVeskSystemData(veskSystemData());
    // The casts give both branches one type, which the conditional operator needs here.
    FrameOpenGLViewer->setDrawingObject(p_EditType == npet_Wall ? static_cast<VeskObjectClass*>(m->currentWallData())
                                                               : static_cast<VeskObjectClass*>(m));
    // The flags live in the settings and may have changed since the menu was built, so the
    // captions are matched to them on each opening. Nothing is flipped or rebuilt by this.
    for (QAction* a : ppm3D->actions())
      if (!a->isSeparator()) ShowFlag(a, false);
    FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) | OpenGLModeBit(mt_InOut) |
                                            OpenGLModeBit(mt_Translate) | OpenGLModeBit(mt_Reset) |
                                            OpenGLModeBit(mt_SelectWindow));
    FrameOpenGLViewer->setCameraMoveType(mSpin);
    FrameOpenGLViewer->SetOpenGLPopUpMenu(ppm3D);
    FrameOpenGLViewer->Refresh3DView(true);
  } else {
    // Undone in done under the same condition, the npet_Span edit type.
    SetEndMarks(true);
  }
  lbDistanceRange->setText(p_Place.RangeText(VeskPlanPointPlacement::Using::Distance));
  ebDistance->SetValueSilently(0);
  ebRatio->SetValueSilently(0);
  sebNumberOf->setValue(1);
  // An element of no length has nothing at a distance or ratio along it.
  rbDistance->setEnabled(p_Place.measurable());
  rbRatio->setEnabled(p_Place.measurable());
  // The number of points is the one choice left when the others are disabled. Checking its button
  // also turns the stack to its page through toggled.
  if (!p_Place.measurable()) rbNumberOf->setChecked(true);
  if (const VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
}

void TFormVeskBracingNewPointsEditor::ActionOKExecute() {
  using L = VeskPlanPointLocations::Offset;
  // The radio buttons decide, not the page shown, and Distance is what remains when neither of the
  // others is checked.
  const L offset = rbNumberOf->isChecked() ? L::NumberOfPoints : rbRatio->isChecked() ? L::Ratio : L::Distance;
  TVeskCalcEdit* entry = offset == L::Ratio ? ebRatio : ebDistance;
  double value = 0;
  // A text in error is no value: refused below.
  if (offset != L::NumberOfPoints) value = entry->Evaluate() ? entry->value() : std::nan("");
  // An empty result means the entry was refused: the dialog stays open and p_Locations keeps what
  // it had. The length is passed along because a distance has to be related to it, while a ratio
  // stands for itself.
  const auto ratios = VeskPlanPointLocations::Ratios(offset, rbRed->isChecked(), value, sebNumberOf->value(),
                                                     p_Place.length());
  if (!ratios) {
    ShowErrorMessage(offset == L::Ratio ? QStringLiteral("Value entered for Ratio is not valid")
                                        : QStringLiteral("Value entered for Distance is not valid"));
    entry->setFocus();
    entry->selectAll();
    return;
  }
  // Written before the base class handles OK, so the text is complete by the time the dialog ends.
  p_Locations = VeskPlanPointLocations::Write(*ratios);
  TFormVeskBaseEditor::ActionOKExecute();
}

void TFormVeskBracingNewPointsEditor::done(int result) {
  // Cleared before the base call, since QDialog sends its finished signal from there and a slot
  // reading the locations after a cancel must find none.
  if (result != QDialog::Accepted) p_Locations.clear();
  TFormVeskBaseEditor::done(result);
  // Done for every result, so the end marks do not outlast the dialog on OK or on cancel. The 3D
  // views set none, so there is nothing to clear for them.
  if (p_EditType == npet_Span) SetEndMarks(false);
}
