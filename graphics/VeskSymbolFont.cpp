#include "VeskSymbolFont.h"

#include <iterator>

namespace {

// The Symbol font's characters 0x20..0x7E; 0 keeps the ASCII character.
constexpr char16_t kSymbolGlyphs[] = {
    0,      0,      0x2200, 0,      0x2203, 0,      0,      0x220B,  // space ! " # $ % & '
    0,      0,      0x2217, 0,      0,      0x2212, 0,      0,       // ( ) * + , - . /
    0,      0,      0,      0,      0,      0,      0,      0,       // 0..7
    0,      0,      0,      0,      0,      0,      0,      0,       // 8 9 : ; < = > ?
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,  // @ A B C D E F G
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,  // H I J K L M N O
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,  // P Q R S T U V W
    0x039E, 0x03A8, 0x0396, 0,      0x2234, 0,      0x22A5, 0,       // X Y Z [ \ ] ^ _
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,  // ` a b c d e f g
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,  // h i j k l m n o
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,  // p q r s t u v w
    0x03BE, 0x03C8, 0x03B6, 0,      0,      0,      0x223C,          // x y z { | } ~
};
static_assert(std::size(kSymbolGlyphs) == 0x7F - 0x20);

}  // namespace

bool IsSymbolFontName(const QString& fontName) {
  return fontName.trimmed().compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0;
}

QString SymbolFontToUnicode(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u > 0x7E) continue;
    const char16_t g = kSymbolGlyphs[u - 0x20];
    if (g != 0) c = QChar(g);
  }
  return out;
}
