/*
 * Builds a whole GIF in memory and then writes it in one go. WriteGif first turns the pixels into
 * palette indexes, then emits header, palette, optional transparency block and the 9-bit codes
 * packed by BitWriter. An image with too many colours is refused before the file is opened, so an
 * existing file survives that failure.
 */
#include "GifWriter.h"

#include <QFile>
#include <vector>

namespace {

class BitWriter {
  public:
    // Packs codes with the lowest bit first. Fewer than 8 bits are left over between calls, so a
    // 9-bit code fits easily. Put(256, 9) emits 0x00 and keeps a single 1 bit; Put(5, 9) then
    // emits 0x0B and keeps two zero bits.
    void Put(unsigned code, int width) {
        acc_ |= code << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(char(acc_ & 0xFF));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray Finish() {
        // Flushes the last partial byte, with zeros in its unused high bits.
        if (bits_ > 0) bytes_.push_back(char(acc_ & 0xFF));
        return QByteArray(bytes_.data(), qsizetype(bytes_.size()));
    }

  private:
    std::vector<char> bytes_;
    unsigned acc_ = 0;
    int bits_ = 0;
};

void PutWord(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

}  // namespace

bool WriteGif(const QImage& source, const QString& path, QRgb transparent) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> palette;
    std::vector<unsigned char> indexes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque so that colours compare by RGB alone.
            const QRgb rgb = image.pixel(x, y) | 0xFF000000;
            size_t i = 0;
            while (i < palette.size() && palette[i] != rgb) ++i;
            if (i == palette.size()) {
                // An index must fit in one byte, so a 257th colour ends the attempt.
                if (palette.size() == 256) return false;
                palette.push_back(rgb);
            }
            indexes.push_back((unsigned char)i);
        }

    QByteArray out("GIF89a");
    PutWord(out, image.width());
    PutWord(out, image.height());
    out.append(char(0xF7));  // global table of 256 entries, 8 bits of colour
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    int clearIndex = -1;
    for (size_t i = 0; i < palette.size(); ++i)
        if ((palette[i] & 0xFFFFFF) == (transparent & 0xFFFFFF)) clearIndex = int(i);
    if (clearIndex >= 0) {  // a graphic control extension naming the see-through entry
        out.append(char(0x21));
        out.append(char(0xF9));
        out.append(char(4));
        out.append(char(1));
        PutWord(out, 0);
        out.append(char(clearIndex));
        out.append(char(0));
    }
    out.append(',');
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, image.width());
    PutWord(out, image.height());
    out.append(char(0));
    out.append(char(8));  // minimum code size

    // Every code a literal: a clear code before the table would need a
    // tenth bit keeps the width at nine.
    constexpr unsigned kClear = 256, kEnd = 257;
    BitWriter bits;
    bits.Put(kClear, 9);
    int sinceClear = 0;
    for (unsigned char index : indexes) {
        // After a clear, 253 literals make a reader add 252 table entries, 258 to 509, which stays
        // below 512 where codes would widen.
        if (sinceClear == 253) {
            bits.Put(kClear, 9);
            sinceClear = 0;
        }
        bits.Put(index, 9);
        ++sinceClear;
    }
    bits.Put(kEnd, 9);
    const QByteArray data = bits.Finish();
    // A block's length is one byte, hence at most 255 bytes of data each; the zero byte after the
    // loop ends the list.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(out) == out.size();
}
