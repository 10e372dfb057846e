#pragma once
// The span material frame on the window test job with the default
// libraries: marks built in memory, the frame initialised on the job and
// shown, the window's undo controller emptied between tests.
#include <QApplication>
#include <QTemporaryDir>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanMaterialEditor.h"
#include "VeskInputEditorCore.h"

namespace span_material_test {

class SpanMaterialFrameFixture : public comp_window_test::CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_example::AddExampleLibraries(*road->model(), libraries.path(), Settings());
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
  // Waits out the 50 ms refresh timer.
  void Settle() {
    for (int i = 0; i < 20 && frame && frame->Timer1->isActive(); ++i) QTest::qWait(20);
    QApplication::processEvents();
  }

  QTemporaryDir libraries;
  std::unique_ptr<TFrameVeskCompMemberSpanMaterialEditor> frame;
  int validations = 0;
};

}  // namespace span_material_test
