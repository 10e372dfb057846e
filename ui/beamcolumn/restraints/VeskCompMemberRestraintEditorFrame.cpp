/*
 * Builds one tab from a points grid, the span layout frames its subclass adds and the member-wide
 * settings, and keeps the three in step. Settings edits go to the session's setters, while the
 * grid and the span frames edit through their own rules and reach the session through the
 * beforeEdit hook. A change in a span frame returns through onRecalculate, which lays out that
 * frame's list again, refills the grid and asks the owner to redraw. The list number has to be set
 * before InitialiseData, which passes it on to the grid.
 */
#include "VeskCompMemberRestraintEditorFrame.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "CompMemberRestraintSession.h"
#include "MemberRestraintData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskNumberEntry.h"

TFrameVeskCompMemberRestraintEditor::TFrameVeskCompMemberRestraintEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  // The points and the member's settings in one column, the restraint
  // panels beside them: side by side, the three were wider than a
  // 1280-pixel screen and the bottom panel was cut.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 4, 4, 4);
  auto* left = new QVBoxLayout;
  row->addLayout(left, 4);
  frPoints = new TFrameVeskCompMemberRestraintPointsEditor(this);
  frPoints->setMinimumWidth(420);
  left->addWidget(frPoints, 1);
  // Starts empty: AddSpanFrame fills it from left to right in the order of its calls. The factors
  // 4 and 6 share the width between the left column and these panels.
  p_Frames = new QHBoxLayout;
  row->addLayout(p_Frames, 6);
  auto* settings = new QWidget(this);
  settings->setObjectName(QStringLiteral("pnSettings"));
  auto* form = new QFormLayout(settings);
  form->setContentsMargins(0, 0, 0, 0);
  ebBattenDepth = new QLineEdit(settings);
  ebBattenWidth = new QLineEdit(settings);
  cbSpans = new QComboBox(settings);
  chbOptimalDesign = new QCheckBox(QStringLiteral("Use optimal design (applies to timber only)"), settings);
  chbContraflexure = new QCheckBox(QStringLiteral("Assume restraints at points of Contraflexure"), settings);
  chbPrintToComps = new QCheckBox(QStringLiteral("Print ALL restraint details in computations"), settings);
  chbPrintToSched = new QCheckBox(QStringLiteral("Show ALL restraint details on schedule"), settings);
  form->addRow(QStringLiteral("Batten depth"), ebBattenDepth);
  form->addRow(QStringLiteral("Batten width"), ebBattenWidth);
  form->addRow(QStringLiteral("Spans"), cbSpans);
  for (QCheckBox* box : {chbOptimalDesign, chbContraflexure, chbPrintToComps, chbPrintToSched}) form->addRow(box);
  left->addWidget(settings);

  connect(ebBattenDepth, &QLineEdit::editingFinished, this, [this] { BattenExit(true); });
  connect(ebBattenWidth, &QLineEdit::editingFinished, this, [this] { BattenExit(false); });
  // The four boxes differ only in the session setter, so it is passed as a member pointer.
  // FillSettings afterwards shows what the member now holds, and updates the contraflexure box
  // when optimal design changes.
  auto flag = [this](QCheckBox* box, void (CompMemberRestraintSession::*set)(bool)) {
    connect(box, &QCheckBox::clicked, this, [this, box, set] {
      if (MuteChangeEvents || !session) return;
      (session->*set)(box->isChecked());
      FillSettings();
    });
  };
  flag(chbOptimalDesign, &CompMemberRestraintSession::SetOptimalDesign);
  flag(chbContraflexure, &CompMemberRestraintSession::SetRestraintsAtPointsOfCF);
  flag(chbPrintToComps, &CompMemberRestraintSession::SetPrintToComps);
  flag(chbPrintToSched, &CompMemberRestraintSession::SetPrintToSched);
  // The combo counts from 0 and the member's spans from 1, so index 0 makes span 1 current. The
  // span frames are then refreshed to follow the new choice.
  connect(cbSpans, &QComboBox::activated, this, [this](int index) {
    if (MuteChangeEvents || !p_Member) return;
    p_Member->SetCurrentMemberXYSpan(spansOnX(), p_Member->GetMemberXYSpan(spansOnX(), index + 1));
    FillSettings();
    RefreshDrawing();
    for (TFrameVeskCompSpanRestraintEditor* f : p_SpanFrames) f->RefreshRestraintData();
  });
}

void TFrameVeskCompMemberRestraintEditor::setVeskCompMember(VeskCompMemberClass* member) {
  p_Member = member;
  frPoints->setVeskCompMember(member);
  for (TFrameVeskCompSpanRestraintEditor* f : p_SpanFrames) f->setVeskCompMember(member);
}

// Lists 1 and 3 work on the X spans, 2 and 4 on the Y spans. When the member applies the same span
// to both axes, the Y lists use the X spans too, so list 4 gives true there.
bool TFrameVeskCompMemberRestraintEditor::spansOnX() const {
  return (p_Member && p_Member->applySameSpan()) || p_ListIndex == 1 || p_ListIndex == 3;
}

void TFrameVeskCompMemberRestraintEditor::AddSpanFrame(TFrameVeskCompSpanRestraintEditor* frame, int list) {
  // InitialiseData may run more than once. A frame already held is not added a second time, but
  // its list number, member and callback are set again.
  if (std::find(p_SpanFrames.begin(), p_SpanFrames.end(), frame) == p_SpanFrames.end()) {
    p_SpanFrames.push_back(frame);
    p_Frames->addWidget(frame);
  }
  frame->setListIndex(list);
  frame->setVeskCompMember(p_Member);
  frame->onRecalculate = [this](TFrameVeskCompSpanRestraintEditor* sender) { RecalculateRestraints(sender); };
}

void TFrameVeskCompMemberRestraintEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                         VeskSystemDataClass* settings) {
  frPoints->setListIndex(p_ListIndex);
  frPoints->onRefreshDrawing = [this] { RefreshDrawing(); };
  // The session is looked up when an edit happens, not here, so it may be assigned after this
  // call. Without a session the edit goes ahead with no undo step taken.
  auto edit = [this] {
    if (session) session->BeforeEdit();
  };
  frPoints->rules.beforeEdit = edit;
  frPoints->InitialiseData(job, model, settings);
  for (TFrameVeskCompSpanRestraintEditor* f : p_SpanFrames) {
    f->rules.beforeEdit = edit;
    f->InitialiseData(job, model, settings);
  }
  TFrameVeskBaseEmptyEditor::InitialiseData(job, model, settings);
}

void TFrameVeskCompMemberRestraintEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  MuteChangeEvents = true;
  cbSpans->clear();
  if (p_Member) {
    const bool x = spansOnX();
    // A member with no current span on this axis gets its first one, so that the loop below finds
    // an entry to select.
    if (!p_Member->GetCurrentMemberXYSpan(x) && p_Member->GetNumberOfMemberXYSpans(x) > 0)
      p_Member->SetCurrentMemberXYSpan(x, p_Member->GetMemberXYSpan(x, 1));
    for (int i = 1; i <= p_Member->GetNumberOfMemberXYSpans(x); ++i) {
      cbSpans->addItem(p_Member->GetMemberXYSpan(x, i)->name());
      if (p_Member->GetMemberXYSpan(x, i) == p_Member->GetCurrentMemberXYSpan(x)) cbSpans->setCurrentIndex(i - 1);
    }
  }
  FillSettings();
  frPoints->RefreshControls();
  for (TFrameVeskCompSpanRestraintEditor* f : p_SpanFrames) f->RefreshControls();
  MuteChangeEvents = false;
}

void TFrameVeskCompMemberRestraintEditor::FillSettings() {
  const MemberRestraintDataClass* data = p_Member ? p_Member->restraintData() : nullptr;
  if (!data) return;
  // The earlier state is put back at the end rather than false, because RefreshControls calls this
  // while muted and still has controls to fill.
  const bool mute = MuteChangeEvents;
  MuteChangeEvents = true;
  ebBattenDepth->setText(QString::number(data->battenDepth(), 'f', 2));
  ebBattenWidth->setText(QString::number(std::llround(data->battenWidth())));
  chbOptimalDesign->setChecked(data->optimalDesign());
  chbContraflexure->setChecked(data->retraintsAtPointsOfCF());
  // The contraflexure choice is open only with optimal design; its stored tick stays visible while
  // the box is disabled.
  chbContraflexure->setEnabled(data->optimalDesign());
  chbPrintToComps->setChecked(data->printToComps());
  chbPrintToSched->setChecked(data->printToSched());
  MuteChangeEvents = mute;
}

void TFrameVeskCompMemberRestraintEditor::ShowFrame() {
  frPoints->ShowFrame();
  for (TFrameVeskCompSpanRestraintEditor* f : p_SpanFrames) f->ShowFrame();
}

// Handles both batten fields, true for the depth and false for the width. Text that does not read
// as a number is replaced by the stored value: with 38 stored, the setter receives 38 and the
// field returns to 38.00.
void TFrameVeskCompMemberRestraintEditor::BattenExit(bool depth) {
  if (MuteChangeEvents || !session || !p_Member) return;
  QLineEdit* edit = depth ? ebBattenDepth : ebBattenWidth;
  double value = 0;
  const bool number = ReadVeskNumber(edit->text(), value);
  const double stored = depth ? p_Member->restraintData()->battenDepth() : p_Member->restraintData()->battenWidth();
  QString message;
  const bool ok = depth ? session->SetBattenDepth(number ? value : stored, message)
                        : session->SetBattenWidth(number ? value : stored, message);
  // ignoreValidate silences the message only; a refused value is still dropped, and FillSettings
  // restores the stored one.
  if (!ok && !ignoreValidate) ShowMessageNoDimmer(message, QStringLiteral("Restraints"));
  FillSettings();
  if (ok) RecalculateRestraints(nullptr);
}

void TFrameVeskCompMemberRestraintEditor::RecalculateRestraints(TFrameVeskCompSpanRestraintEditor* sender) {
  // The list is laid out before the grid is refilled, or the grid would show the old points. A
  // batten change passes no sender, so it refills and redraws without a new layout.
  if (sender && p_Member) p_Member->RecalculateRestraintsList(sender->listIndex());
  frPoints->RefreshControls();
  RefreshDrawing();
}

void TFrameVeskCompMemberRestraintEditor::RefreshDrawing() {
  if (onRefreshDrawing) onRefreshDrawing();
}
