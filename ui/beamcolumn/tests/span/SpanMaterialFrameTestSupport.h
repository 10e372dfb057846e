#pragma once
// The span material frame on the window test job with the default
// libraries: marks built in memory, the frame initialised on the job and
// shown, the window's undo controller emptied between tests.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanMaterialEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "MemberSpanTimberData.h"

namespace span_material_test {

// Chooses the item of that text as a user does.
inline void Choose(QComboBox* box, const QString& text) {
  const int i = box->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
}
// Moves the focus into an edit, as a click on it does.
inline void Enter(QWidget* w) {
  w->window()->activateWindow();
  // A loaded machine may take seconds to activate a window under Xvfb, and
  // another test's window on the same display may take the focus back: the
  // application is then told which window is active, as a click would.
  if (!WaitActive(w->window())) QApplication::setActiveWindow(w->window());
  w->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString();
}
// Moves the focus from an edit of the frame on to its material type panel.
inline void LeaveFor(TFrameVeskCompMemberSpanMaterialEditor& frame, QWidget* w) {
  frame.MaterialTypePanel->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_FALSE(w->hasFocus()) << w->objectName().toStdString();
}

class SpanMaterialFrameFixture : public comp_window_test::CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), libraries.path(), Settings());
    Settings()->systemData.NumberOfUndoRedoCopies = 20;
    Settings()->systemData.ShowPreferredDimensions = false;
    Settings()->systemData.Draw2D = true;
    // New spans take 290 x 45 F27 seasoned softwood, steel spans 410UB59.7.
    VeskMaterialSystemDataClass* defaults = Settings()->materialSystemData();
    defaults->setDefaultSpanMaterialType(smt_Timber);
    defaults->setTimberMaterialName(QStringLiteral("Seasoned Softwood"));
    defaults->setTimberGradeName(QStringLiteral("F27"));
    defaults->setDepthDimensionName(QStringLiteral("290"));
    defaults->setWidthDimensionName(QStringLiteral("45"));
    defaults->setSteelMaterialName(QStringLiteral("Universal Beams"));
    defaults->setSteelMaterialSizeName(QStringLiteral("410UB59.7"));
    defaults->setSteelMaterialGradeName(QStringLiteral("300"));
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    frame.reset();
    VeskModuleUndoController().Clear();
    CompWindowFixture::TearDown();
  }
  // The frame on the job, shown; the events counted.
  TFrameVeskCompMemberSpanMaterialEditor& Frame() {
    if (!frame) {
      frame = std::make_unique<TFrameVeskCompMemberSpanMaterialEditor>();
      frame->onValidateAndRefresh = [this](TFrameVeskCompMemberSpanMaterialEditor*) { ++validations; };
      frame->InitialiseData(road->job(), road->model(), Settings());
      frame->resize(230, 560);
      frame->show();
      QApplication::processEvents();
    }
    return *frame;
  }
  VeskMaterialCollectionClass& Libraries() { return *road->model()->materialLibraries(); }
  // A mark of one span of that length (mm), with the settings' default
  // materials; the first mark stays current.
  VeskCompMemberClass* AddSpanMark(const QString& mark, const QString& spans = QStringLiteral("4200")) {
    VeskCompMemberClass* m = Add(mark);
    m->compData.BM_lengthXAxis = spans;
    m->RecalculateSpans(lat_XAxis);
    m->compData.ApplyMaterialToAllSpans = false;
    for (int i = 1; i <= m->numberOfMemberSpans(); ++i) m->GetMemberSpan(i)->CreateMaterialData();
    m->UpdateDefaultMaterialData(Settings());
    m->setCurrentMemberSpan(m->GetMemberSpan(1));
    return m;
  }
  MemberSpanTimberDataClass* TimberOf(VeskCompMemberClass* m, int span = 1) {
    return m->GetMemberSpan(span)->materialData()->timberData();
  }
  // Moves the focus on to the material type panel.
  void Leave(QWidget* w) { LeaveFor(*frame, w); }
  // The controls the user edits on the shown page and beside it.
  QList<QWidget*> PageEdits() {
    QList<QWidget*> edits;
    for (QWidget* w : frame->pcMain->currentWidget()->findChildren<QWidget*>())
      if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
        edits << w;
    return edits;
  }
  int Undos() const { return VeskModuleUndoController().undoCount(); }
  void Undo() {
    VeskModuleUndoController().Undo(road->model());
    frame->RefreshData();
  }
  void Redo() {
    VeskModuleUndoController().Redo(road->model());
    frame->RefreshData();
  }
  // Waits out the 50 ms refresh timer.
  void Settle() {
    EXPECT_TRUE(WaitUntil([&] { return !(frame && frame->Timer1->isActive()); }));
    QApplication::processEvents();
  }

  QTemporaryDir libraries;
  std::unique_ptr<TFrameVeskCompMemberSpanMaterialEditor> frame;
  int validations = 0;
};

}  // namespace span_material_test
