// The concrete spreadsheet dialogs from the concrete material editor: a
// precast material exported through "E&xport" comes back through "&Import"
// with its sizes, and a new material may take its first sizes from the file
// through "&Import data", then its first grade as a new size does.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ConcreteEditorTestSupport.h"
#include "VeskConcreteMaterialExportEditor.h"
#include "VeskConcreteMaterialImportEditor.h"
#include "VeskTextUtils.h"

namespace {

class ConcreteImportTest : public ConcreteMaterialEditorTest {
 protected:
  void SetUp() override {
    ConcreteMaterialEditorTest::SetUp();
    ASSERT_TRUE(csvFolder.isValid());
    csv = QDir(csvFolder.path()).filePath(QStringLiteral("precast.csv"));
  }
  // The export of the editor's material into csv.
  void Export(TFormVeskConcreteMaterialEditor& d) {
    WhenDialogAppears<TFormVeskConcreteMaterialExportEditor>([this](TFormVeskConcreteMaterialExportEditor* e) {
      EXPECT_EQ(e->ebSectionCode->text(), QStringLiteral("MCF"));
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Export Concrete Data - 'Precast'"));
      EXPECT_TRUE(e->SaveToFile(csv));
      e->btnOK->click();
    });
    d.btnExport->click();
  }
  // The file, "Auto", "&Import" and OK, the linkage not saved.
  void AnswerImport(int expectedRows) {
    WhenDialogAppears<TFormVeskConcreteMaterialImportEditor>([=, this](TFormVeskConcreteMaterialImportEditor* i) {
      EXPECT_EQ(i->windowTitle().left(23), QStringLiteral("Import Concrete Data - "));
      EXPECT_FALSE(i->rbGrade[0]->isVisibleTo(i)) << "concrete sizes have no grade slots";
      EXPECT_TRUE(i->OpenSourceFile(csv));
      i->btnAuto->click();
      i->btnImportData->click();
      EXPECT_EQ(i->preview().size(), expectedRows);
      VeskHeadlessMessages().queueAnswer(false);
      i->btnOK->click();
      EXPECT_EQ(i->result(), QDialog::Accepted) << VeskHeadlessMessages().errors().join(u'\n').toStdString();
    });
  }
  QTemporaryDir csvFolder;
  QString csv;
};

TEST_F(ConcreteImportTest, AnExportedMaterialComesBackWithItsSizes) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  auto d = Open(holder, true);
  d->show();
  d->SelectMaterial(holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast")));
  AnswerSize(QStringLiteral("900x300"), QStringLiteral("N50"), 50, CancelAt::Nothing);
  ASSERT_TRUE(d->OpenCreateSizeDialog(VeskNewSizeMode::fem_Create));
  Rectangle(*d, 900, 300);
  ASSERT_TRUE(d->btnExport->isEnabled());
  ASSERT_TRUE(d->btnImport->isEnabled());
  Export(*d);
  // Into a new material of the same kind: its first sizes from the file.
  WhenDialogAppears<TFormVeskCreateNewMaterial>([this](TFormVeskCreateNewMaterial* m) {
    m->ebMaterialName->setText(QStringLiteral("Precast again"));
    m->cbMaterialType->setCurrentIndex(m->cbMaterialType->findData(int(ct_MSF)));
    WhenDialogAppears<TFormVeskCreateNewConcreteMaterialSize>([this](TFormVeskCreateNewConcreteMaterialSize* s) {
      EXPECT_TRUE(s->btnImport->isVisibleTo(s));
      AnswerImport(2);
      AnswerGrade(QStringLiteral("N40"), 40);
      s->btnImport->click();
    });
    m->btnOK->click();
  });
  d->AddMaterial();
  ASSERT_TRUE(d->material);
  EXPECT_EQ(d->material->name(), QStringLiteral("Precast again"));
  ASSERT_EQ(SizeNames(d->material), (QStringList{QStringLiteral("600x300"), QStringLiteral("900x300")}));
  // The first imported size is asked its first grade.
  EXPECT_EQ(GradeNames(d->material->GetSize(1)), QStringList{QStringLiteral("N40")});
  const ConcreteMaterialSizeClass* big = d->material->GetSizeByName(QStringLiteral("900x300"));
  // 300 x 900: A = 270,000 mm2; Ixx = 300 x 900^3 / 12 = 18,225 x 10^6 mm4;
  // mass = 2400 x 270,000 / 10^6 = 648 kg/m.
  EXPECT_NEAR(big->csa(), 270000, 1e-6);
  EXPECT_NEAR(big->Ixx(), 18225, 0.005);
  EXPECT_NEAR(big->mass(), 648, 0.005);
  // Imported again into the material it came from: the same sizes, no more.
  d->SelectMaterial(holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast")));
  AnswerImport(2);
  d->btnImport->click();
  EXPECT_EQ(SizeNames(d->material), (QStringList{QStringLiteral("600x300"), QStringLiteral("900x300")}));
  EXPECT_EQ(GradeNames(d->material->GetSizeByName(QStringLiteral("900x300"))), QStringList{QStringLiteral("N50")});
  d->btnCancel->click();
}

// A value the size editor's field refuses is refused at OK with its line
// and column, and the material is as it was.
TEST_F(ConcreteImportTest, AValueTheSizeFieldRefusesIsRefusedAtOk) {
  VeskMaterialCollectionClass* holder = TwoMaterials();
  auto d = Open(holder, true);
  d->show();
  d->SelectMaterial(holder->concreteCollection()->GetMaterialByName(QStringLiteral("Precast")));
  {
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Member Size,Mass (kg/m)\r\nBAD1,-40\r\n");
  }
  const QByteArray xml = XmlOf(holder->concreteCollection());
  WhenDialogAppears<TFormVeskConcreteMaterialImportEditor>([=, this](TFormVeskConcreteMaterialImportEditor* i) {
    ASSERT_TRUE(i->OpenSourceFile(csv));
    i->AutoLink();
    i->ImportData();
    ASSERT_EQ(i->preview().size(), 1);
    VeskHeadlessMessages().clear();
    i->btnOK->click();
    EXPECT_NE(i->result(), QDialog::Accepted);
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QStringLiteral("Line 2, column 'Mass (kg/m)': '-40.00': ")))
        << VeskHeadlessMessages().errors()[0].toStdString();
    i->btnCancel->click();
  });
  d->btnImport->click();
  EXPECT_EQ(XmlOf(holder->concreteCollection()), xml);
  d->btnCancel->click();
}

}  // namespace
