// The one rule by which a model's name becomes a file in the default-model
// folder, and the file steps that answer whether they worked.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskDefaultModelFiles.h"
#include "VeskMemberModel.h"

namespace {

// InvalidModelNameCharacter and ModelFile must give one answer: a name with a refused character
// has no file path, and any other name in the table has one.
TEST(DefaultModelFiles, ANameIsOneFileNameInTheFolder) {
  QTemporaryDir dir;
  // The folder is handed over with its trailing slash, and the path expected for "Beam 1" is that
  // folder followed directly by the name and the ending.
  const VeskDefaultModelFiles files(dir.path() + u'/', QStringLiteral(".3NBM"));
  struct Case {
    QString name;
    QChar refused;  // null: passes
  } cases[] = {
      {QStringLiteral("Beam 1"), QChar()},
      {QStringLiteral("A|B"), u'|'},
      {QStringLiteral("A\"B"), u'"'},
      {QStringLiteral("Tab\there"), u'\t'},
      {QStringLiteral("C:drive"), u':'},
      {QStringLiteral("Träger ü"), QChar()},     // beyond code 127
      {QStringLiteral("梁 1"), QChar()},          // beyond code 255
      {QStringLiteral("..\\up"), u'\\'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InvalidModelNameCharacter(c.name), c.refused) << c.name.toStdString();
    // For "A|B" the first call gives '|' and the path is empty; for "Träger ü" the first call
    // gives a null QChar and the path is filled.
    EXPECT_EQ(files.ModelFile(c.name).isEmpty(), !c.refused.isNull()) << c.name.toStdString();
  }
  // These are refused as whole names, and blanks around the two dots do not make them acceptable.
  for (const char* whole : {".", "..", " .. "}) EXPECT_TRUE(files.ModelFile(QLatin1String(whole)).isEmpty()) << whole;
  EXPECT_EQ(files.ModelFile(QStringLiteral("Beam 1")), dir.path() + QStringLiteral("/Beam 1.3NBM"));
}

TEST(DefaultModelFiles, AReplacedModelsFileGoesUnlessItIsTheNewOne) {
  QTemporaryDir dir;
  const VeskDefaultModelFiles files(dir.path() + u'/', QStringLiteral(".3NBM"));
  // Two files that differ only in case need a folder that tells case apart. Each QFile closes when
  // its turn of the loop ends, and an empty file is enough here.
  for (const char* name : {"Beam 1.3NBM", "BEAM 1.3NBM"}) {
    QFile f(dir.filePath(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QString problem;
  // The replaced name comes first and the new name second: "BEAM 1" loses its file and "Beam 1"
  // keeps its own.
  EXPECT_TRUE(files.DeleteReplacedModelFile(QStringLiteral("BEAM 1"), QStringLiteral("Beam 1"), problem));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Beam 1.3NBM"}));
  // A folder that ignores case shows one file under both spellings.
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("Beam 1.3NBM")), dir.filePath(QStringLiteral("BEAM 1.3NBM"))));
  // The link makes the old spelling lead to the new model's file, and the call must still report
  // success.
  EXPECT_TRUE(files.DeleteReplacedModelFile(QStringLiteral("BEAM 1"), QStringLiteral("Beam 1"), problem));
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Beam 1.3NBM")))) << "the new model's file stays";
}

TEST(DefaultModelFiles, ACopiedPictureReplacesTheOldOneOnlyWhenComplete) {
  QTemporaryDir dir, elsewhere;
  // The models folder does not exist yet, so the first successful copy has to make it.
  const VeskDefaultModelFiles files(dir.path() + QStringLiteral("/models/"), QStringLiteral(".3NBM"));
  VeskMemberModelGroupClass group(nullptr);
  VeskMemberModelClass* model = group.CreateAndAddMemberModel();
  // This path serves as a marker: it stays in the model until a copy has really succeeded.
  model->setMemberBitmap(QStringLiteral("/kept.bmp"));
  QString problem;
  EXPECT_TRUE(files.CopyModelBitmap(*model, elsewhere.filePath(QStringLiteral("missing.bmp")), QStringLiteral("L1"), problem))
      << "a missing source is nothing to copy";
  EXPECT_EQ(model->memberBitmap(), QStringLiteral("/kept.bmp"));
  const QString source = elsewhere.filePath(QStringLiteral("door.bmp"));
  QFile f(source);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("picture");
  // Closing flushes the buffered bytes, so the copies below read a complete source file.
  f.close();
  // The '?' makes the target name unusable although the source is fine, and the problem text must
  // name the source.
  EXPECT_FALSE(files.CopyModelBitmap(*model, source, QStringLiteral("L?1"), problem));
  EXPECT_TRUE(problem.contains(QStringLiteral("door.bmp")));
  EXPECT_EQ(model->memberBitmap(), QStringLiteral("/kept.bmp")) << "a failed copy keeps the old path";
  ASSERT_TRUE(files.CopyModelBitmap(*model, source, QStringLiteral("L1"), problem));
  // The copy is named after the model, not after its source: door.bmp saved for L1 becomes L1.bmp,
  // and the model now points to it.
  EXPECT_EQ(model->memberBitmap(), dir.path() + QStringLiteral("/models/L1.bmp"));
  EXPECT_EQ(QDir(dir.path() + QStringLiteral("/models")).entryList(QDir::Files), QStringList({"L1.bmp"}))
      << "no part file left";
}

}  // namespace
