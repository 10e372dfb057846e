// The window's "Update missing properties..." and "Replace material
// properties..." entries: enabled by what the marks name, opening the
// connection's repair form in its mode, Cancel leaving the marks as they
// were; and the repair offered when a job with missing names opens.
#include <QApplication>
#include <QTimer>

#include "ConnectWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskLibraryServices.h"
#include "VeskModuleLauncher.h"
#include "VeskUpdateMissingDataForm.h"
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
  // Designed as the window shows it (what a refused joint derives is then
  // worked out on its linked parts).
  Editor().CalculateMember();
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

// The job opened into the window from the suite: a joint's top bolts name a
// group the database lacks. The window offers the repair sequence, whose OK
// opens the connection form on the bolt tab; the group chosen there repairs
// the joint, and no save is asked for the window's own model.
TEST_F(ConnectMissingPropertiesTest, AJobOpenedWithAMissingBoltGroupOffersTheRepair) {
  RegisterZoziRuvururWindow();
  // The sequence and its forms as the program installs them.
  VeskLibraryDialogs::InstallLibraryServices();
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  ZoziRuvururJointClass* j = FlangeJoint(c1, ct_EndPlate);
  BoltDataClass* top = j->boltTopData();
  top->boltData.BoltGroupName.Assign(QStringLiteral("Imported 8.8/S"));
  top->missingBoltData()->setBoltGroupName(QString());
  connect->FixUp();
  connect->SetToRedraw();
  ASSERT_TRUE(top->hasMissingData());
  struct Seen {
    QStringList dialogs;
    int tab = -1;
    bool repaired = false, idle = false;
    QStringList before;
  } seen;
  WhenDialogAppears<TFormVeskUpdateMissingData>([&](TFormVeskUpdateMissingData* d) {
    seen.dialogs << d->windowTitle();
    seen.before = VeskHeadlessMessages().dialogs();
    d->btnOK->click();
  });
  WhenDialogAppears<TFormZoziRuvururUpdateMissingData>([&](TFormZoziRuvururUpdateMissingData* f) {
    seen.dialogs << f->windowTitle();
    seen.tab = f->pcMain->currentIndex();
    TFrameVeskConnectUpdateDataEditor* frame = f->frame(seen.tab);
    for (int level = 0; level < 3; ++level) {
      QComboBox* box = frame->lists[level];
      const int i = box->findText(level == 0 ? QStringLiteral("8.8/S") : level == 1 ? QStringLiteral("M20")
                                                                                    : QStringLiteral("60"));
      box->setCurrentIndex(i);
      emit box->activated(i);
    }
    frame->btnUpdate->click();
    f->btnOK->click();
  });
  module_test::WhenModuleWindowIdle<TFormZoziRuvururMain>(
      [&] { return seen.dialogs.size() == 2; },
      [&](TFormZoziRuvururMain& w) {
        seen.idle = true;
        ZoziRuvururJointClass* shown = static_cast<ZoziRuvururMemberClass*>(connect->GetMember(1))->GetConnectJoint(1);
        seen.repaired = !shown->boltTopData()->hasMissingData() &&
                        shown->boltTopData()->boltGBLName() == QStringLiteral("8.8/S, M20, 60");
        w.CloseDown = true;
        w.close();
      });
  launcher->show();
  RunModule(*launcher, QStringLiteral("ZOZIruvurur"));
  EXPECT_EQ(seen.dialogs, (QStringList{QStringLiteral("Update missing Data"),
                                       QStringLiteral("Update Connect missing properties")}));
  EXPECT_EQ(seen.tab, TFormZoziRuvururUpdateMissingData::tabIndex("tsJointBoltTopData"));
  EXPECT_TRUE(seen.idle);
  EXPECT_EQ(seen.before, QStringList{});
  EXPECT_TRUE(seen.repaired);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << VeskHeadlessMessages().dialogs().join(" / ").toStdString();
  RegisterModuleWindow(QStringLiteral("ZOZIruvurur"), nullptr);
}
