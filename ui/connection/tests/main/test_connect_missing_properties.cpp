// The window's "Update missing properties..." and "Replace material
// properties..." entries: enabled by what the marks name, opening the
// connection's repair form in its mode, Cancel leaving the marks as they
// were.
#include <QApplication>
#include <QTimer>

#include "ConnectWindowTestSupport.h"
#include "VeskStream.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururUpdateMissingDataForm.h"

namespace {

using namespace connect_window_test;

class ConnectMissingPropertiesTest : public ConnectWindowFixture {
 protected:
  QByteArray MembersBytes() const {
    VeskMemoryStream s;
    connect->SaveItUndoRedoMembers(s);
    return s.data();
  }
  // Answers the form when it shows: its caption, then Cancel.
  void CancelTheFormWhenShown() {
    QTimer::singleShot(0, [this] {
      auto* form = qobject_cast<TFormZoziRuvururUpdateMissingData*>(QApplication::activeModalWidget());
      ASSERT_TRUE(form);
      shownTitle = form->windowTitle();
      form->btnCancel->click();
    });
  }
  QString shownTitle;
};

TEST_F(ConnectMissingPropertiesTest, TheEntriesOpenTheRepairFormInTheirModes) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = c1->CreateAndAddConnectJoint();
  j->setName(QStringLiteral("Connection joint 1"));
  j->setJointType(jt_Flange);
  j->setConnectionType(ct_EndPlate);
  j->setPositionType(pt_Top);
  j->UpdateDefaultMaterialData(Settings());
  TFormZoziRuvururMain& w = Window();
  w.UpdateConnectMenuItems();
  QAction* update = w.ConnectAction(QStringLiteral("ActionUpdateMissingProperties"));
  QAction* replace = w.ConnectAction(QStringLiteral("ActionReplaceMaterialProperties"));
  EXPECT_FALSE(update->isEnabled()) << "nothing missing";
  EXPECT_TRUE(replace->isEnabled());

  // The weld a joint names is not in the library.
  WeldDataClass* weld = j->rafterSteelData()->flangeWeldData();
  weld->weldData.WeldName.Assign(QStringLiteral("E70XX SP"));
  weld->missingWeldData()->setWeldName(QString());
  weld->FixUp();
  connect->FixUp();
  connect->SetToRedraw();
  ASSERT_TRUE(connect->hasMissingData());
  w.UpdateConnectMenuItems();
  ASSERT_TRUE(update->isEnabled());
  const QByteArray before = MembersBytes();
  CancelTheFormWhenShown();
  update->trigger();
  EXPECT_EQ(shownTitle, QStringLiteral("Update Connect missing properties"));
  EXPECT_EQ(MembersBytes(), before);
  EXPECT_TRUE(update->isEnabled()) << "still missing after Cancel";

  shownTitle.clear();
  CancelTheFormWhenShown();
  replace->trigger();
  EXPECT_EQ(shownTitle, QStringLiteral("Replace joint properties"));
}

}  // namespace
