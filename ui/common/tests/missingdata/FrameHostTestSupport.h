#pragma once
// A repair frame in a test host on any of the hand-made jobs, and a list
// choice made as a user makes it.
#include <QApplication>
#include <QComboBox>

#include <memory>

#include "VeskCompUpdateMaterialDataEditor.h"
#include "WidgetTestApp.h"

namespace update_material_test {

template <class Job>
class FrameHostTest : public Job {
 protected:
  TFrameVeskCompUpdateMaterialDataEditor& Frame(const VeskCompUpdateMaterialDescriptor& d, bool replace) {
    WidgetTestApp();
    frame = std::make_unique<TFrameVeskCompUpdateMaterialDataEditor>(d, replace);
    frame->onRefreshTabIcon = [this](TFrameVeskCompUpdateMaterialDataEditor*) { ++tabIcons; };
    frame->InitialiseData(nullptr, this->job.get(), &this->settings);
    frame->resize(900, 420);
    frame->show();
    QApplication::processEvents();
    return *frame;
  }
  static void Pick(QComboBox* box, const char* text) {
    const int i = box->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  void TearDown() override {
    frame.reset();
    Job::TearDown();
  }
  std::unique_ptr<TFrameVeskCompUpdateMaterialDataEditor> frame;
  int tabIcons = 0;
};

}  // namespace update_material_test
