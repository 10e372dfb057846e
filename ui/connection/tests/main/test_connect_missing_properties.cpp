// The window's "Update missing properties..." and "Replace material
// properties..." entries: enabled by what the marks name, opening the
// connection's repair form in its mode, Cancel leaving the marks as they
// were.
#include <QApplication>
#include <QTimer>

#include "ConnectWindowTestSupport.h"
#include "VeskConnectUpdateDataEditor.h"
#include "VeskStream.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururJointEntryEditors.h"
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

// Replace mode: a column size swapped in the form and Cancel. The form puts
// the members back from its snapshot, so the joints the window showed are
// new objects: the window takes them again before it designs every mark,
// and shows the restored joint.
TEST_F(ConnectMissingPropertiesTest, CancelInReplaceModeTakesTheRestoredJointsBeforeDesigning) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  FlangeJoint(c1, ct_EndPlate);
  TFormZoziRuvururMain& w = Window();
  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  e.CalculateMember();
  const QString size = c1->GetColumnSizeString();
  const QByteArray before = MembersBytes();
  bool swapped = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TFormZoziRuvururUpdateMissingData*>(QApplication::activeModalWidget());
    ASSERT_TRUE(form);
    TFrameVeskConnectUpdateDataEditor* column = form->frame(0);
    column->ticks[0]->click();
    auto pick = [](QComboBox* box, const QString& text) {
      const int i = box->findText(text);
      ASSERT_GE(i, 0) << text.toStdString();
      box->setCurrentIndex(i);
      emit box->activated(i);
    };
    pick(column->lists[1], QStringLiteral("310UC118"));
    column->lists[2]->setCurrentIndex(0);
    emit column->lists[2]->activated(0);
    column->btnUpdate->click();
    swapped = connect->GetMember(1)->GetColumnSizeString() == QLatin1String("310UC118");
    form->btnCancel->click();
  });
  w.ConnectAction(QStringLiteral("ActionReplaceMaterialProperties"))->trigger();
  EXPECT_TRUE(swapped) << "the form swapped the size before Cancel";
  EXPECT_EQ(MembersBytes(), before) << "Cancel puts the members back";
  ZoziRuvururMemberClass* shown = static_cast<ZoziRuvururMemberClass*>(connect->currentMember());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetColumnSizeString(), size);
  ASSERT_NE(shown->currentConnectJoint(), nullptr);
  EXPECT_TRUE(shown->calculated()) << "every mark designed after the form";
  // The window goes on with the restored joint: an entry and a design.
  e.pcMain->setCurrentWidget(e.tsJointDesign);
  e.FrameZoziRuvururAdditionalLoadsEditor->ebAddGravityForce->setText(QStringLiteral("140"));
  emit e.FrameZoziRuvururAdditionalLoadsEditor->ebAddGravityForce->editingFinished();
  EXPECT_DOUBLE_EQ(shown->currentConnectJoint()->addGravityForce(), 140);
  EXPECT_TRUE(shown->calculated());
}

}  // namespace
