// Every drawing written is read back: drawings with a fill, with long texts
// and of a subnormal size, saved in every format, read again by the
// program's own reader where it reads the format and by a reader not
// written here (ezdxf for DXF, hp2xx for HP-GL/2, poppler for PDF, Qt for
// SVG and PNG, the tests' own record readers for CGM, SWF, EMF and WMF).
// They were not: DXF 2004 and 2007 refused every drawing holding a fill
// (its HATCH head lacked "100 AcDbEntity"), a text of more than 1,021
// characters was one TEXT line the program's reader refused as damaged, and
// a line to (1e-310, 0) made the PDF, SVG, PNG and SWF writers cast inf or
// NaN to int.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "EzdxfReadBack.h"
#include "GeometryTestSupport.h"
#include "VectorFileReadBack.h"
#include "VeskCADData.h"
#include "VeskDXFVersions.h"
#include "VeskPDFDocument.h"
#include "VeskVectorFiles.h"

namespace export_read_back {

using geometry_test::ReadFileBytes;
using geometry_test::WriteFileBytes;

// A DXF of one paragraph text, its raw string in chunks of 250.
QByteArray MTextDxf(const QByteArray& raw) {
  QByteArray dxf = "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n10\n";
  qsizetype at = 0;
  for (; raw.size() - at > 250; at += 250) dxf += "3\n" + raw.mid(at, 250) + '\n';
  return dxf + "1\n" + raw.mid(at) + "\n0\nENDSEC\n0\nEOF\n";
}

QString Texts(const TVeskCADDrawing& d) {
  QStringList texts;
  for (const auto& e : d.layouts.front()->Entities)
    if (e->Kind == cek_Text) texts << e->Text;
  return texts.join(u'|');
}

struct Drawing {
  const char* name;
  std::function<bool(const QString& path)> write;  // the file read in
  const char* file;
  QString texts;  // what its texts read, joined by "|"
  bool fill = false;
};

struct Format {
  CADExportTypeSet format;
  TVeskDXFVersion version;
  const char* name;
};

class CADExportReadBack : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(geometry_test::GuiApplication());
    ASSERT_TRUE(dir.isValid());
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(CADExportReadBack, EveryFormatIsReadBackFromFillsLongTextsAndASubnormalDrawing) {
  const QString letters1250(1250, u'C'), label2000(2000, u'A'), text1500(1500, u'B'), text250(250, u'D');
  // 100 times "a\b{c}é" (700 characters): a paragraph text's own escapes
  // and one beyond ASCII, every chunk boundary of the file written among
  // them.
  QByteArray escapedRaw;
  QString escaped;
  for (int i = 0; i < 100; ++i) {
    escapedRaw += "a\\\\b\\{c\\}\\U+00E9";
    escaped += QStringLiteral("a\\b{c}\u00e9");
  }
  const std::vector<Drawing> drawings = {
      {"a filled SOLID",
       [](const QString& p) {
         return WriteFileBytes(p, "0\nSECTION\n2\nENTITIES\n0\nSOLID\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n12\n0\n22\n10\n13\n10\n23\n"
                         "10\n0\nENDSEC\n0\nEOF\n");
       },
       "fill.dxf", QString(), true},
      {"an MTEXT of 1250 letters", [&](const QString& p) { return WriteFileBytes(p, MTextDxf(letters1250.toLatin1())); },
       "mtext.dxf", letters1250},
      {"an MTEXT of escapes", [&](const QString& p) { return WriteFileBytes(p, MTextDxf(escapedRaw)); }, "escapes.dxf", escaped},
      {"a TEXT of 250 letters",
       [&](const QString& p) {
         return WriteFileBytes(p, "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n5\n20\n5\n40\n2.5\n1\n" + text250.toLatin1() +
                             "\n0\nENDSEC\n0\nEOF\n");
       },
       "text250.dxf", text250},
      {"an HP-GL/2 label of 2000 letters",
       [&](const QString& p) { return WriteFileBytes(p, "IN;SP1;PA0,0;LB" + label2000.toLatin1() + "\x03"); }, "label.plt",
       label2000},
      {"a CGM text of 1500 letters",
       [&](const QString& p) {
         SaveVectorPageToFile(geometry_test::OneTextPage(text1500), TVeskVectorFormat::CGM, 1, p);
         return true;
       },
       "text.cgm", text1500},
      {"a line to (1e-310, 0)",
       [](const QString& p) {
         return WriteFileBytes(p, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1e-310\n21\n0\n0\nENDSEC\n0\nEOF\n");
       },
       "tiny.dxf", QString()},
  };
  const Format formats[] = {
      {cet_DXF, TVeskDXFVersion::R2000, "2000.dxf"}, {cet_DXF, TVeskDXFVersion::R2004, "2004.dxf"},
      {cet_DXF, TVeskDXFVersion::R2007, "2007.dxf"}, {cet_HPGL, TVeskDXFVersion::R2000, "out.plt"},
      {cet_CGM, TVeskDXFVersion::R2000, "out.cgm"},  {cet_SVG, TVeskDXFVersion::R2000, "out.svg"},
      {cet_PDF, TVeskDXFVersion::R2000, "out.pdf"},  {cet_PNG, TVeskDXFVersion::R2000, "out.png"},
      {cet_SWF, TVeskDXFVersion::R2000, "out.swf"},  {cet_EMF, TVeskDXFVersion::R2000, "out.emf"},
      {cet_WMF, TVeskDXFVersion::R2000, "out.wmf"},
  };
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.name);
    const QString source = Path(QLatin1String(drawing.file));
    ASSERT_TRUE(drawing.write(source));
    auto image = LoadCADImageFile(source);
    ASSERT_TRUE(image && image->LoadFromFile(source));
    ASSERT_EQ(Texts(image->drawing()), drawing.texts);
    for (const Format& f : formats) {
      SCOPED_TRACE(f.name);
      const QString file = Path(QLatin1String(f.name));
      QFile::remove(file);
      ASSERT_NO_THROW(SaveCADImageToFile(*image, f.format, file, f.version));
      const QByteArray bytes = ReadFileBytes(file);
      ASSERT_FALSE(bytes.isEmpty());
      if (f.format == cet_DXF || f.format == cet_HPGL || f.format == cet_CGM) {
        auto back = LoadCADImageFile(file);
        ASSERT_TRUE(back);
        ASSERT_NO_THROW(EXPECT_TRUE(back->LoadFromFile(file)));
        // The texts come back whole; a plot's file keeps Latin-1.
        if (f.format == cet_DXF) EXPECT_EQ(Texts(back->drawing()), drawing.texts);
      }
      switch (f.format) {
        case cet_DXF: {
          const ezdxf_readback::Read read = ezdxf_readback::EzdxfRead(file);
          ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
          EXPECT_EQ(read.version, QString::fromLatin1(DXFVersionCode(f.version)));
          EXPECT_EQ(read.texts.join(u'|'), drawing.texts);
          if (drawing.fill) EXPECT_TRUE(read.entities.contains(QStringLiteral("HATCH 0"))) << read.entities.join(u',').toStdString();
          if (f.version != TVeskDXFVersion::R2000) {
            EXPECT_EQ(read.fixes, 0) << read.fixed.join(u'|').toStdString();
            EXPECT_EQ(read.errors, 0);
          }
          // No line longer than a chunk's 250 characters and its group code.
          qsizetype longest = 0;
          for (const QByteArray& line : bytes.split('\n')) longest = std::max(longest, line.size());
          EXPECT_LE(longest, 256);
          break;
        }
        case cet_HPGL: {
          const vector_readback::Hp2xxPlot plot = vector_readback::Hp2xxStrokes(file, dir.path());
          EXPECT_TRUE(plot.error.isEmpty()) << plot.error.toStdString();
          break;
        }
        case cet_CGM: {
          const auto elements = vector_readback::CgmElements(bytes);
          ASSERT_FALSE(elements.empty());
          EXPECT_EQ(elements.front(), std::pair(0, 1)) << "BEGIN METAFILE";
          EXPECT_EQ(elements.back(), std::pair(0, 2)) << "END METAFILE";
          EXPECT_TRUE(vector_readback::ReadCgmOutlines(bytes).ok);
          break;
        }
        case cet_SVG: {
          QSvgRenderer svg(bytes);
          EXPECT_TRUE(svg.isValid());
          EXPECT_GE(svg.defaultSize().width(), 16);
          auto back = LoadCADImageFile(file);
          ASSERT_TRUE(back && back->LoadFromFile(file));
          break;
        }
        case cet_PDF: {
          TVeskPDFDocument pdf;
          ASSERT_TRUE(pdf.LoadFromFile(file));
          EXPECT_EQ(pdf.pageCount(), 1);
          break;
        }
        case cet_PNG: {
          QImage png;
          ASSERT_TRUE(png.loadFromData(bytes, "PNG"));
          EXPECT_GE(std::min(png.width(), png.height()), 16);
          break;
        }
        case cet_SWF: EXPECT_TRUE(vector_readback::ReadSwf(bytes).ok); break;
        case cet_EMF: EXPECT_TRUE(vector_readback::ReadEmf(bytes).ok); break;
        case cet_WMF: EXPECT_TRUE(vector_readback::ReadWmf(bytes).ok); break;
        default: break;
      }
    }
  }
}

}  // namespace export_read_back
