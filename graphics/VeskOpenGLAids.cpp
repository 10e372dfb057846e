/*
 * Immediate-mode drawing aids for a 3D view: colours, normals, extruded texts turned to the
 * camera, textures, boxes and picture capture. Texts work through a cache. DrawFacingText looks up
 * each character's measures, has MakePartialFont and BuildGlyph compile a display list where a
 * measure is still zero, then calls the lists one after another. ClearFontLists zeroes the
 * measures, which makes the next text compile its glyphs again. The TVeskOpenGL drawing and upload
 * methods do nothing when no OpenGL functions are available.
 */
#include "VeskOpenGLAids.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QOpenGLFunctions_2_1>
#include <QPainterPath>

#include <GL/glu.h>

#include "VeskMaths.h"
#include "VeskMessages.h"
#include "VeskOpenGL.h"

namespace {

// Glyph outlines are taken at this pixel size and scaled to an em of 1.
constexpr double kGlyphPixels = 1000.0;
// Depth of the extruded glyphs, in ems.
constexpr double kGlyphExtrusion = 0.4;
constexpr double kTinyDistance = 1.175494351e-36;

// Corners count as distinct by distance, so only practically coincident points are merged when a
// quad's normal is chosen.
bool Distinct(const TPoint3D& a, const TPoint3D& b) { return Distance3D(a, b) > kTinyDistance; }

}  // namespace

// ---------------------------------------------------------------------------
// Free helpers

void GLColorFromRGB(IVeskOpenGL& gl, TColor colour) {
  // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128/255 (about 0.5) and blue 1.
  // Bits above the lowest 24 are ignored.
  gl.Color((colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

// The alpha is handed on as it comes, as a fraction beside the 0..1 colour parts, not as a byte.
void GLColorFromRGBAlpha(IVeskOpenGL& gl, TColor colour, double alpha) {
  gl.Color((colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0, alpha);
}

std::array<float, 3> TriangleNormal(const std::array<float, 3>& a, const std::array<float, 3>& b,
                                    const std::array<float, 3>& c) {
  // Corner order decides the direction: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1), so a triangle
  // that runs counter-clockwise towards the viewer has its normal towards the viewer.
  const float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
  const float vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
  std::array<float, 3> n{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
  const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  if (length != 0.0f && std::isfinite(length)) {
    for (float& v : n) v /= length;
  } else if (length == 0.0f) {
    // The length can be 0 while the parts are not, because the squares of very small floats
    // underflow: 1e-30 squared is 0 in a float. Clearing the vector keeps such leftovers from
    // passing as a normal.
    n = {0.0f, 0.0f, 0.0f};
  }
  return n;
}

TPoint3D TriangleNormal(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c) {
  const auto n = TriangleNormal(std::array<float, 3>{a.X, a.Y, a.Z}, std::array<float, 3>{b.X, b.Y, b.Z},
                                std::array<float, 3>{c.X, c.Y, c.Z});
  return TPoint3D{n[0], n[1], n[2]};
}

void GLQuadWithNormal(IVeskOpenGL& gl, const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3,
                      const TPoint3D& p4) {
  const std::array<TPoint3D, 4> corners{p1, p2, p3, p4};
  // When p2 coincides with p1, the triangle starts with p1 and p3, and only p4 is left as its
  // third corner.
  const std::size_t second = Distinct(p2, p1) ? 1 : 2;
  TPoint3D normal{};
  for (std::size_t third = second + 1; third < corners.size(); ++third) {
    // If p3 lies on p2, the loop goes on to p4, so a quad collapsed to a triangle along that edge
    // still gets its normal. If no third corner is found, the normal stays zero.
    if (Distinct(corners[third], corners[second])) {
      normal = TriangleNormal(p1, corners[second], corners[third]);
      break;
    }
  }
  gl.Normal(normal.X, normal.Y, normal.Z);
  for (const TPoint3D& p : corners) gl.Vertex(p.X, p.Y, p.Z);
}

// ---------------------------------------------------------------------------
// Texts facing the camera

double TVeskOpenGL::StringWidth(const QString& str) const {
  double width = 0.0;
  for (const QChar ch : str) width += FontWidth(ch.unicode());
  return width;
}

// The tallest character decides, whereas the widths add up; an empty string measures 0 both ways.
double TVeskOpenGL::StringHeight(const QString& str) const {
  double height = 0.0;
  for (const QChar ch : str) height = std::max(height, FontHeight(ch.unicode()));
  return height;
}

// Zero marks a glyph as not built. The compiled lists are not deleted here; they are replaced when
// BuildGlyph compiles the same list number again. Call this when the font changes, because the
// tables do not record which font a glyph was built with.
void TVeskOpenGL::ClearFontLists() {
  fontWidth.fill(0.0);
  fontHeight.fill(0.0);
}

// Compiles one character as a solid: a front face at z 0, a back face at -kGlyphExtrusion and a
// quad along every outline edge. The font must already have a pixel size of kGlyphPixels, since
// all measures are divided by it. The code indexes the measure tables directly, so it must lie in
// 0..255, which MakePartialFont ensures.
void TVeskOpenGL::BuildGlyph(QOpenGLFunctions_2_1& gl, int code, const QFont& font) {
  const QString text(QChar(static_cast<char16_t>(code)));
  QPainterPath path;
  path.addText(0.0, 0.0, font, text);
  // Outlines in ems, y upward, baseline at 0.
  QList<QList<TPoint3Dd>> contours;
  // Twice the signed area of all contours together. Holes run against their outer outline and
  // subtract from it, so the sign of the sum tells which way the outer outlines run.
  double area = 0.0;
  for (const QPolygonF& polygon : path.toSubpathPolygons()) {
    QList<TPoint3Dd> contour;
    for (const QPointF& p : polygon) contour.append(TPoint3Dd{p.x() / kGlyphPixels, -p.y() / kGlyphPixels, 0.0});
    // A closed subpath repeats its first point at the end. Left in, it would add an edge of no
    // length.
    if (contour.size() > 1 && contour.front() == contour.back()) contour.removeLast();
    if (contour.size() < 3) continue;
    for (qsizetype i = 0; i < contour.size(); ++i) {
      const TPoint3Dd& a = contour[i];
      const TPoint3Dd& b = contour[(i + 1) % contour.size()];
      area += a.X * b.Y - b.X * a.Y;
    }
    contours.append(contour);
  }
  // Outer outlines counter-clockwise seen from the front, whichever way the
  // font runs them, so that the sides face outward.
  if (area < 0.0) {
    // All contours are turned together, so holes keep running opposite to the outlines and their
    // side walls face into the hole.
    for (QList<TPoint3Dd>& contour : contours) std::reverse(contour.begin(), contour.end());
  }
  const QFontMetricsF metrics(font);
  const double advance = metrics.horizontalAdvance(text) / kGlyphPixels;

  const auto begin = [&gl](VeskGLPrimitive p) {
    switch (p) {
      case VeskGLPrimitive::TriangleFan: gl.glBegin(GL_TRIANGLE_FAN); break;
      case VeskGLPrimitive::TriangleStrip: gl.glBegin(GL_TRIANGLE_STRIP); break;
      case VeskGLPrimitive::LineStrip: gl.glBegin(GL_LINE_STRIP); break;
      case VeskGLPrimitive::LineLoop: gl.glBegin(GL_LINE_LOOP); break;
      case VeskGLPrimitive::Triangles: gl.glBegin(GL_TRIANGLES); break;
    }
  };
  const auto end = [&gl] { gl.glEnd(); };

  // Compiling under an existing number replaces the old list. OpenGL allows no nested list
  // compilation, so this must not run while another list is open.
  gl.glNewList(VeskGlyphListBase + static_cast<GLuint>(code), GL_COMPILE);
  gl.glNormal3d(0.0, 0.0, 1.0);
  VeskTessellate(contours, false, TPoint3Dd{0.0, 0.0, 1.0}, begin,
                 [&gl](const TPoint3Dd& p) { gl.glVertex3d(p.X, p.Y, 0.0); }, end);
  // The back face uses the same contours with the opposite normal, so that it faces away from the
  // front.
  gl.glNormal3d(0.0, 0.0, -1.0);
  VeskTessellate(contours, false, TPoint3Dd{0.0, 0.0, -1.0}, begin,
                 [&gl](const TPoint3Dd& p) { gl.glVertex3d(p.X, p.Y, -kGlyphExtrusion); }, end);
  gl.glBegin(GL_QUADS);
  for (const QList<TPoint3Dd>& contour : contours) {
    for (qsizetype i = 0; i < contour.size(); ++i) {
      const TPoint3Dd& a = contour[i];
      const TPoint3Dd& b = contour[(i + 1) % contour.size()];
      const double ex = b.X - a.X, ey = b.Y - a.Y;
      const double length = std::hypot(ex, ey);
      if (length <= 0.0) continue;
      // For a counter-clockwise outline the outside lies to the right of each edge. A bottom edge
      // from (0,0) to (1,0) gives (0,-1), pointing down and out of the glyph.
      gl.glNormal3d(ey / length, -ex / length, 0.0);
      gl.glVertex3d(a.X, a.Y, 0.0);
      gl.glVertex3d(a.X, a.Y, -kGlyphExtrusion);
      gl.glVertex3d(b.X, b.Y, -kGlyphExtrusion);
      gl.glVertex3d(b.X, b.Y, 0.0);
    }
  }
  gl.glEnd();
  // Each glyph moves the drawing position on by its advance.
  gl.glTranslated(advance, 0.0, 0.0);
  gl.glEndList();

  // Storing non-zero measures is what marks the glyph as built for DrawFacingText.
  fontWidth[static_cast<std::size_t>(code)] = advance;
  fontHeight[static_cast<std::size_t>(code)] = metrics.boundingRect(QChar(static_cast<char16_t>(code))).height() /
                                               kGlyphPixels;
}

// Builds the glyphs of start..start + count - 1 that fall within 0..255: start 250 with count 10
// builds 250 to 255. Without a font, plain Arial is used. Any weight is reduced to normal or bold.
void TVeskOpenGL::MakePartialFont(int start, int count, const QFont* fnt) {
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl) return;
  QFont font = fnt ? *fnt : QFont(QStringLiteral("Arial"));
  font.setFamily(font.family().left(31));
  font.setWeight(fnt && fnt->bold() ? QFont::Bold : QFont::Normal);
  if (!fnt) {
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
  }
  // Replaces the caller's font size; the size of the text comes from the scaling in DrawFacingText
  // instead.
  font.setPixelSize(static_cast<int>(kGlyphPixels));
  const int first = std::max(start, 0);
  const int last = std::min(start + std::min(count, 256) - 1, 255);
  for (int code = first; code <= last; ++code) BuildGlyph(*gl, code, font);
}

void TVeskOpenGL::DrawFacingText(const QString& str, const QFont* fnt, double size) {
  QOpenGLFunctions_2_1* gl = Funcs();
  // Glyph lists called in the selection pass crash Mesa's llvmpipe; texts
  // are not picked.
  if (!gl || p_picking) return;
  // Codes above 255 have no glyph table entry and are left out.
  for (const QChar ch : str) {
    const int code = ch.unicode();
    // Missing glyphs are compiled before anything is drawn, because centring the text needs their
    // measures. A glyph already in the table is used as it is, whatever fnt says.
    if (code < 256 && (fontWidth[code] == 0.0 || fontHeight[code] == 0.0)) MakePartialFont(code, 1, fnt);
  }
  const GLCameraClass& c = *p_camera;
  const double dx = c.Eye.x() - c.ViewPoint.x();
  const double dy = c.Eye.y() - c.ViewPoint.y();
  const double dz = c.Eye.z() - c.ViewPoint.z();
  constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
  gl->glPushMatrix();
  // Turns the text's +Z side towards the eye around the vertical axis: an eye straight along +Z
  // gives 0 degrees, one along +X gives 90. The tilt that follows is the eye's elevation, negated
  // because a positive turn about X would tip the front downwards.
  gl->glRotated(90.0 - std::atan2(dz, dx) * kRadToDeg, 0.0, 1.0, 0.0);
  gl->glRotated((c.UpsideDown ? 180.0 : 0.0) - std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * kRadToDeg, 1.0, 0.0,
                0.0);
  // With the 180 degrees added to the tilt, this half turn amounts to a rotation within the text's
  // own plane: the text still faces the eye but stands the other way up.
  if (c.UpsideDown) gl->glRotated(180.0, 0.0, 1.0, 0.0);
  // One em becomes size units, while the depth is flattened to a twentieth: at size 10 the 0.4 em
  // extrusion is 0.2 deep.
  gl->glScalef(static_cast<float>(size), static_cast<float>(size), static_cast<float>(size * 0.05));
  // Comes after the scaling, so the offsets are in ems like the measures.
  gl->glTranslatef(static_cast<float>(-StringWidth(str) / 2.0), static_cast<float>(-StringHeight(str) / 2.0), 0.0f);
  for (const QChar ch : str) {
    const int code = ch.unicode();
    // Each list ends by moving on by its advance, which places the next character; glPopMatrix
    // takes back the accumulated shift.
    if (code < 256) gl->glCallList(VeskGlyphListBase + static_cast<GLuint>(code));
  }
  gl->glPopMatrix();
}

// ---------------------------------------------------------------------------
// Textures

bool TVeskOpenGL::LoadTexture(const QString& fileName, std::uint32_t& texture, bool /*LoadFromRes*/) {
  QImage picture(fileName);
  if (picture.isNull()) {
    VeskMessages().showError(QStringLiteral("Couldn't load JPG - \"%1\"").arg(fileName));
    return false;
  }
  return UploadTexture(picture, texture);
}

// Creates a new texture name, which the caller then owns and must delete. The texture stays bound
// on return, and the output is left untouched on failure.
bool TVeskOpenGL::UploadTexture(const QImage& picture, std::uint32_t& texture) {
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl || picture.isNull()) return false;
  // RGBA bytes, alpha 255, bottom row first.
  const QImage pixels = picture.convertToFormat(QImage::Format_RGBX8888).mirrored(false, true);
  GLuint name = 0;
  gl->glGenTextures(1, &name);
  gl->glBindTexture(GL_TEXTURE_2D, name);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Four bytes per pixel make every row a multiple of 4, matching this alignment.
  gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gluBuild2DMipmaps(GL_TEXTURE_2D, 3, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.constBits());
  // For an RGB texture, decal mode puts the texture colour in place of the fragment's colour. This
  // is state of the texture unit, not of the texture.
  gl->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  texture = name;
  return true;
}

bool TVeskOpenGL::BindTexture2D(const QImage& image) {
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl) return false;
  if (p_BoundTexture) {
    const GLuint old = p_BoundTexture;
    gl->glDeleteTextures(1, &old);
    // Cleared before the upload, so that a picture that fails to upload leaves 0 here rather than
    // the name of a deleted texture.
    p_BoundTexture = 0;
  }
  return UploadTexture(image, p_BoundTexture);
}

void TVeskOpenGL::SetTexturing(bool on) {
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl) return;
  if (on)
    gl->glEnable(GL_TEXTURE_2D);
  else
    gl->glDisable(GL_TEXTURE_2D);
}

// ---------------------------------------------------------------------------
// Boxes

void TVeskOpenGL::MakeCuboid(double width, double height, double depth) {
  // Draws only the four walls around the Z axis, centred on the origin, and leaves the ends at -d
  // and +d open. Corners run counter-clockwise seen from outside, which back-face culling relies
  // on.
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl) return;
  const float w = static_cast<float>(width / 2.0), h = static_cast<float>(height / 2.0);
  const float d = static_cast<float>(depth / 2.0);
  gl->glBegin(GL_QUADS);
  gl->glNormal3f(0.0f, 1.0f, 0.0f);
  gl->glVertex3f(-w, h, -d);
  gl->glVertex3f(-w, h, d);
  gl->glVertex3f(w, h, d);
  gl->glVertex3f(w, h, -d);
  gl->glNormal3f(-1.0f, 0.0f, 0.0f);
  gl->glVertex3f(-w, -h, -d);
  gl->glVertex3f(-w, -h, d);
  gl->glVertex3f(-w, h, d);
  gl->glVertex3f(-w, h, -d);
  gl->glNormal3f(0.0f, -1.0f, 0.0f);
  gl->glVertex3f(-w, -h, -d);
  gl->glVertex3f(w, -h, -d);
  gl->glVertex3f(w, -h, d);
  gl->glVertex3f(-w, -h, d);
  gl->glNormal3f(1.0f, 0.0f, 0.0f);
  gl->glVertex3f(w, -h, -d);
  gl->glVertex3f(w, h, -d);
  gl->glVertex3f(w, h, d);
  gl->glVertex3f(w, -h, d);
  gl->glEnd();
}

void TVeskOpenGL::MakeSolidCuboid(double width, double height, double depth) {
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl) return;
  // Supplies the walls in a glBegin/glEnd pair of its own, so it has to come before the pair for
  // the two end faces.
  MakeCuboid(width, height, depth);
  const float w = static_cast<float>(width / 2.0), h = static_cast<float>(height / 2.0);
  const float d = static_cast<float>(depth / 2.0);
  gl->glBegin(GL_QUADS);
  gl->glNormal3f(0.0f, 0.0f, -1.0f);
  gl->glVertex3f(-w, -h, -d);
  gl->glVertex3f(-w, h, -d);
  gl->glVertex3f(w, h, -d);
  gl->glVertex3f(w, -h, -d);
  gl->glNormal3f(0.0f, 0.0f, 1.0f);
  gl->glVertex3f(-w, -h, d);
  gl->glVertex3f(w, -h, d);
  gl->glVertex3f(w, h, d);
  gl->glVertex3f(-w, h, d);
  gl->glEnd();
}

// ---------------------------------------------------------------------------
// Picture capture

QRect TVeskOpenGL::CaptureRect() const {
  // The whole view, unless a selection frame is set, which is then cut to the view. In a view 800
  // wide, a frame at x -10 with width 100 gives left 0 and width 90. A frame wholly outside ends
  // up empty rather than negative.
  int left = 0, top = 0, right = p_width, bottom = p_height;
  if (SelectionBevel) {
    const QRect bevel = SelectionBevel();
    left = std::max(bevel.x(), 0);
    top = std::max(bevel.y(), 0);
    right = std::min(bevel.x() + bevel.width(), p_width);
    bottom = std::min(bevel.y() + bevel.height(), p_height);
  }
  return QRect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

bool TVeskOpenGL::DumpToBitmap(QImage& bitmap) {
  const QRect rect = CaptureRect();
  // Checked before the context is made current, so neither early return needs DoneCurrent.
  if (rect.isEmpty()) return false;
  QOpenGLFunctions_2_1* gl = MakeCurrent();
  if (!gl) return false;
  gl->glFinish();
  QImage pixels(rect.width(), rect.height(), QImage::Format_RGBA8888);
  // Rows of 4-byte pixels without padding match the layout of the RGBA8888 image, and the zero
  // settings undo any sub-rectangle packing set elsewhere. The read also flips y: in a view 600
  // high, a rectangle at y 100 with height 200 starts at GL row 300.
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  gl->glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  gl->glPixelStorei(GL_PACK_SKIP_ROWS, 0);
  gl->glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
  // GL rows run from the bottom of the view.
  gl->glReadPixels(rect.x(), p_height - (rect.y() + rect.height()), rect.width(), rect.height(), GL_RGBA,
                   GL_UNSIGNED_BYTE, pixels.bits());
  DoneCurrent();
  // The first row read is the lowest one, so the picture is turned over to put the top row first.
  bitmap = pixels.mirrored(false, true);
  return true;
}
