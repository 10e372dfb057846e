#pragma once
// A beam/column job whose current mark is a new, empty B4 (no span text yet),
// and what the span geometry tests read: span lengths, support kinds and the
// module's undo stack.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "CompWindowTestSupport.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskInputEditorCore.h"
#include "VeskMaterialSystemData.h"

namespace span_geometry_test {

using namespace comp_window_test;

class SpanGeometryFixture : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    VeskModuleUndoController().Clear();
    // A family other than the one a new choice starts with, so that the
    // default reaching the spans is seen.
    Settings()->materialSystemData()->materialData.DefaultSpanMaterialType = smt_Steel;
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    CompWindowFixture::TearDown();
  }
  static TController& Undo() { return VeskModuleUndoController(); }
  // B4 as the new-mark form leaves it: named, no spans.
  VeskCompMemberClass* AddEmptyB4() {
    VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
    m->setMarkName(QStringLiteral("B4"));
    model->setCurrentMember(m);
    return m;
  }
};

inline std::vector<double> Spans(const VeskCompMemberClass& m, bool x = true) {
  std::vector<double> lengths;
  for (int i = 1; i <= m.GetNumberOfMemberXYSpans(x); ++i) lengths.push_back(m.GetMemberXYSpan(x, i)->spanLength());
  return lengths;
}
inline std::vector<MemberSupportTypeSet> Supports(const VeskCompMemberClass& m, bool x = true) {
  std::vector<MemberSupportTypeSet> kinds;
  for (int i = 1; i <= m.GetNumberOfMemberXYSupports(x); ++i) kinds.push_back(m.GetMemberXYSupport(x, i)->supportType());
  return kinds;
}
// Focus moves as a click or Tab moves it: the box left runs its exit.
inline void FocusOn(QWidget* w) {
  w->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  if (!w->hasFocus()) {
    // Another test's window on the shared display may hold the focus: tell
    // the application which window is active.
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(w->hasFocus()) << w->objectName().toStdString();
}
inline void TypeInto(QLineEdit* box, const QString& text) {
  FocusOn(box);
  box->selectAll();
  QTest::keyClicks(box, text);
}
inline std::vector<const TCommand*> UndoStack() {
  std::vector<const TCommand*> stack;
  for (int i = 0; i < VeskModuleUndoController().undoCount(); ++i) stack.push_back(VeskModuleUndoController().UndoItem(i));
  return stack;
}

}  // namespace span_geometry_test
