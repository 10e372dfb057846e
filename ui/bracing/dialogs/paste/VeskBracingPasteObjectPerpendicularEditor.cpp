/*
 * Takes a count and two distances for copies out of or into the screen and keeps them in the
 * bracing settings. InitialiseControls loads p_Origin, p_Offset and p_Number and fills the boxes,
 * Leave and LeaveNumber hand the members to the shared entry helpers, and done writes them back.
 * The object and the plane must be set before InitialiseControls. No move is worked out here, so
 * the preview shows only the object as it stands.
 */
#include "VeskBracingPasteObjectPerpendicularEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskBracingSystemData.h"
#include "VeskCalcEdit.h"
#include "VeskDrawingPlane.h"
#include "VeskNumberEntry.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskPasteEntryBoxes.h"
#include "VeskSystemData.h"

namespace {

// Bounds the stored count on loading and is also passed on for the typed one, so both uses should
// stay on this constant. A stored 1500 loads as 1000 and a stored 0 as 1.
constexpr int kMostCopies = 1000;

// Sets the caller's x and y pointers through the references. The stem ebJCurrent gives the object
// names ebJCurrentX and ebJCurrentY.
QGroupBox* CurrentGroup(QWidget* parent, const char* name, QLineEdit*& x, QLineEdit*& y, const QString& stem) {
  auto* g = new QGroupBox(QStringLiteral(" Current position "), parent);
  g->setObjectName(QLatin1String(name));
  auto* l = new QGridLayout(g);
  x = new QLineEdit(g);
  x->setObjectName(stem + QStringLiteral("X"));
  x->setReadOnly(true);
  y = new QLineEdit(g);
  y->setObjectName(stem + QStringLiteral("Y"));
  y->setReadOnly(true);
  l->addWidget(new QLabel(QStringLiteral("X"), g), 0, 0);
  l->addWidget(x, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Y"), g), 1, 0);
  l->addWidget(y, 1, 1);
  return g;
}

}  // namespace

TFormVeskBracingPasteObjectPerpendicularEditor::TFormVeskBracingPasteObjectPerpendicularEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingPasteObjectPerpendicularEditor"));
  setWindowTitle(QStringLiteral("Paste object perpendicular"));
  helpKeyword = QStringLiteral("Paste object perpendicular");
  auto* h = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  h->addLayout(left);
  auto* current = new QHBoxLayout;
  current->addWidget(CurrentGroup(PanelMain, "gbICurrent", ebICurrentX, ebICurrentY, QStringLiteral("ebICurrent")));
  current->addWidget(CurrentGroup(PanelMain, "gbJCurrent", ebJCurrentX, ebJCurrentY, QStringLiteral("ebJCurrent")));
  left->addLayout(current);
  auto* g = new QGridLayout;
  sebNumberOf = new QLineEdit(PanelMain);
  sebNumberOf->setObjectName(QStringLiteral("sebNumberOf"));
  sebNumberOf->setToolTip(QStringLiteral("Total number of elements (including selected)"));
  ebOriginDistance = new TVeskCalcEdit(PanelMain);
  ebOriginDistance->setObjectName(QStringLiteral("ebOriginDistance"));
  ebOriginDistance->setToolTip(QStringLiteral("Initial offset distance (+ve out of screen)"));
  ebOffsetDistance = new TVeskCalcEdit(PanelMain);
  ebOffsetDistance->setObjectName(QStringLiteral("ebOffsetDistance"));
  ebOffsetDistance->setToolTip(QStringLiteral("+ve = out of screen, -ve into screen"));
  g->addWidget(new QLabel(QStringLiteral("Number of"), PanelMain), 0, 0);
  g->addWidget(sebNumberOf, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Origin distance"), PanelMain), 1, 0);
  g->addWidget(ebOriginDistance, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("(mm)"), PanelMain), 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Offset distance"), PanelMain), 2, 0);
  g->addWidget(ebOffsetDistance, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("(mm)"), PanelMain), 2, 2);
  left->addLayout(g);
  left->addStretch(1);
  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(320, 260);
  pbMain->box().setDoubleBuffer(true);
  // The two nulls stand where the paste object editor passes the new ends, since this dialog
  // computes none. Until p_HasEnds is true the box is only cleared.
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (p_HasEnds) DrawPastePreview(*box, p_Start, p_End, nullptr, nullptr);
    box->UpdateScreen();
  };
  h->addWidget(pbMain, 1);
  connect(ebOriginDistance, &QLineEdit::editingFinished, this,
          [this] { Leave(ebOriginDistance, QStringLiteral("Origin distance"), p_Origin); });
  connect(ebOffsetDistance, &QLineEdit::editingFinished, this,
          [this] { Leave(ebOffsetDistance, QStringLiteral("Offset distance"), p_Offset); });
  connect(sebNumberOf, &QLineEdit::editingFinished, this, [this] { LeaveNumber(); });
  resize(680, 360);
}

TFormVeskBracingPasteObjectPerpendicularEditor::~TFormVeskBracingPasteObjectPerpendicularEditor() = default;

void TFormVeskBracingPasteObjectPerpendicularEditor::setVeskObject(VeskObjectClass* item) { p_Object = item; }
void TFormVeskBracingPasteObjectPerpendicularEditor::setDrawingPlane(VeskDrawingPlaneClass* plane) {
  p_Plane = plane;
}

// The members are loaded before the boxes, which are filled from them at the end whether or not
// there were settings to read.
void TFormVeskBracingPasteObjectPerpendicularEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskObjectClass* item = p_Object.get();
  if (!item) return;
  item->setSelected(false);
  setWindowTitle(PastePerpendicularCaption(item));
  // Without a plane PasteObjectEnds is not called, the position boxes are left as they are and the
  // preview stays blank.
  p_HasEnds = p_Plane && PasteObjectEnds(item, *p_Plane, p_Start, p_End);
  // Matched by the call with false in done; a change to one needs the same change to the other.
  MarkPasteObjectEnds(item, true);
  if (p_HasEnds) {
    ebICurrentX->setText(PasteWholeText(p_Start.X));
    ebICurrentY->setText(PasteWholeText(p_Start.Y));
    ebJCurrentX->setText(PasteWholeText(p_End.X));
    ebJCurrentY->setText(PasteWholeText(p_End.Y));
  }
  // Without system data the members keep the values they had, and done then has nowhere to write
  // them.
  if (VeskSystemDataClass* s = veskSystemData()) {
    const auto& b = s->bracingSystemData()->bracingData;
    p_Origin = b.OriginDistancePerp;
    p_Offset = b.OffsetDistancePerp;
    // Never stored yet reads 0: one is the least the count can be.
    p_Number = std::clamp(int(b.NumberOffPerp), 1, kMostCopies);
    pbMain->box().setColor(s->systemData.BackgroundColour);
  }
  // The distances go in unrounded, unlike the X and Y values of the paste object editor.
  ebOriginDistance->SetValueSilently(p_Origin);
  ebOffsetDistance->SetValueSilently(p_Offset);
  sebNumberOf->setText(QString::number(p_Number));
  pbMain->update();
}

// The connection decides whether stored is p_Origin or p_Offset. No recalculation follows, because
// neither the preview nor the position boxes depend on the distances.
void TFormVeskBracingPasteObjectPerpendicularEditor::Leave(TVeskCalcEdit* edit, const QString& field, double& stored) {
  LeavePasteCalcBox({this, veskSystemData(), helpKeyword, ignoreValidate}, edit, field, stored);
}

void TFormVeskBracingPasteObjectPerpendicularEditor::LeaveNumber() {
  LeavePasteNumberBox({this, veskSystemData(), helpKeyword, ignoreValidate}, sebNumberOf, kMostCopies, p_Number);
}

void TFormVeskBracingPasteObjectPerpendicularEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  // Remembered however the dialog closes.
  if (VeskSystemDataClass* s = veskSystemData(); s && s->bracingSystemData()) {
    // Taken by reference so that the assignments change the settings themselves; a copy would lose
    // them.
    auto& b = s->bracingSystemData()->bracingData;
    b.NumberOffPerp = p_Number;
    b.OriginDistancePerp = p_Origin;
    b.OffsetDistancePerp = p_Offset;
  }
  // The link is asked again here, so no raw pointer has to be kept from InitialiseControls while
  // the dialog is open.
  MarkPasteObjectEnds(p_Object.get(), false);
}
