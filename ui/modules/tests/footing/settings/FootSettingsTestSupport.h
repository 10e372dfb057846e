#pragma once
// The footing settings dialogs over settings of their own: no settings file
// is written (the settings belong to no collection), and the settings can
// be taken down as they would be stored, to compare before and after.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "DodeDizuSystemData.h"
#include "VeskStream.h"
#include "VeskMessages.h"
#include "VeskModuleSettingsRegistration.h"
#include "VeskSettingsRegistration.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace foot_settings_test {

class FootSettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterSettingsClasses();
    RegisterModuleSettingsClasses();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }

  DodeDizuSystemDataClass* Foot() const { return settings->footSystemData(); }
  DodeDizuSystemDataSaveDataType& FootData() const { return Foot()->footData; }
  bool& Recalculate() const { return settings->systemData.RecalculateAll; }

  // The whole settings as the snapshot stream and the file would hold them.
  QByteArray Stored() const {
    VeskMemoryStream stream;
    settings->SaveIt(stream);
    settings->SaveItObjects(stream);
    VeskXMLWriter xml;
    settings->SaveToXML(xml);
    return stream.data() + xml.text().toUtf8();
  }

  // Types into an edit as a user does and leaves it with Return.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // The focus leaving a control (the offscreen platform moves none itself).
  static void Leave(QWidget* control) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &out);
  }

  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
};

}  // namespace foot_settings_test
