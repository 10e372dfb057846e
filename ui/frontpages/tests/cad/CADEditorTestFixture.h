#pragma once
// The CAD file editor opened on a file as a caller opens it, for a 1920 x
// 1080 screen, in a window of 1000 x 700, its messages heard and cleared.
#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "VeskMessages.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCADImageEditor.h"

class CADEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  static std::unique_ptr<TFormZuviVeduvCADImageEditor> Open(const QString& file) {
    auto e = std::make_unique<TFormZuviVeduvCADImageEditor>();
    e->fileName = file;
    e->screenSize = QSize(1920, 1080);
    e->InitialiseData(nullptr, nullptr, nullptr);
    e->resize(1000, 700);
    e->show();
    return e;
  }
  QTemporaryDir dir;
};
