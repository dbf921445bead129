// Icons from files: the size nearest the one asked for out of an icon file's
// several, and the system's message texts for failure codes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/IconFile.h"
#include "platform/ui/MessageTable.h"

namespace {

// One icon file holding a square image of each size, each filled with its colour.
QByteArray IconFile(const std::vector<std::pair<int, QRgb>>& images) {
    std::vector<QByteArray> singles;
    for (auto [size, colour] : images) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, "ICO"));
        singles.push_back(bytes);
    }
    // Each single file: a 6-byte header, one 16-byte entry, its data.
    auto put32 = [](QByteArray& b, qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    QByteArray out("\0\0\1\0", 4);
    out.append(static_cast<char>(singles.size()));
    out.append('\0');
    quint32 offset = static_cast<quint32>(6 + 16 * singles.size());
    QByteArray data;
    for (const QByteArray& single : singles) {
        QByteArray entry = single.mid(6, 16);
        QByteArray body = single.mid(22);
        put32(entry, 8, static_cast<quint32>(body.size()));
        put32(entry, 12, offset + static_cast<quint32>(data.size()));
        out.append(entry);
        data.append(body);
    }
    return out + data;
}

TEST(IconFile, TheImageNearestTheSizeAskedForIsTaken) {
    QTemporaryDir dir;
    const QRgb red = qRgb(200, 0, 0), green = qRgb(0, 150, 0), blue = qRgb(0, 0, 200);
    struct Case {
        std::vector<std::pair<int, QRgb>> images;
        QRgb expected;
    } cases[] = {
        {{{48, blue}, {16, green}, {32, red}}, green},  // the exact size
        {{{48, blue}, {32, red}}, red},                 // else the smallest larger one
        {{{8, blue}, {4, red}}, blue},                  // else the largest
    };
    int n = 0;
    for (const Case& c : cases) {
        QString path = dir.filePath(QString("icon%1.ico").arg(n++));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(IconFile(c.images));
        f.close();
        QImage icon = ui::LoadIconFile(path.toStdString(), QSize(16, 16));
        ASSERT_EQ(icon.size(), QSize(16, 16)) << n;
        EXPECT_EQ(icon.pixel(8, 8), c.expected) << n;
    }
}

TEST(MessageTable, TheUsualCodesHaveTheirTextsAndOthersNone) {
    const std::pair<uint32_t, const char*> known[] = {
        {0x80020006, "Unknown name.\r\n"},
        {0x80020009, "Exception occurred.\r\n"},
        {0x80020003, "Member not found.\r\n"},
        {0x80004005, "Unspecified error\r\n"},
        {0x80070057, "The parameter is incorrect.\r\n"},
    };
    for (auto [code, text] : known) EXPECT_EQ(ui::SystemMessageText(code), text) << code;
    for (uint32_t code : {0x80040100u, 0x80041234u, 0x12345678u})
        EXPECT_FALSE(ui::SystemMessageText(code)) << code;
}

}  // namespace
