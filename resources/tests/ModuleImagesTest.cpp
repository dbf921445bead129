/*
 * Decodes the embedded module images with Qt and checks their pixels against the tables that
 * describe them: toolbar strips against button lists, glyph pictures against their entries' sizes.
 * The pixel tests go through Decode, which makes sure a Qt application exists and hands back one
 * fixed pixel format, so plain colour comparisons hold. Two further tests leave pixels aside and
 * compare the embedded bytes with files on disk, and resource URLs with the paths they resolve to.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <fstream>
#include <iterator>
#include <map>

#include "resources/GlyphTable.h"
#include "resources/ModuleImages.h"
#include "resources/Toolbars.h"

using namespace resources;

namespace {

// The statics make this take effect once per process. QGuiApplication keeps referring to argc and
// argv, so both must live as long as it does. A platform already set in the environment wins over
// offscreen, which needs no display.
void EnsureApp() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "resources_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// A name without an image gives empty bytes and so a null QImage of size 0 x 0, not a failure
// here; the callers' size or isNull checks catch it.
QImage Decode(std::string_view name) {
    EnsureApp();
    const auto bytes = ModuleImage(name);
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()))
        .convertToFormat(QImage::Format_ARGB32);
}

// `index` counts pictures in the strip, not toolbar items: at an imageWidth of 17, picture 2
// starts at x = 34.
QImage Button(const QImage& strip, const ToolbarResource& t, int index) {
    return strip.copy(index * t.imageWidth, 0, t.imageWidth, t.imageHeight);
}

std::string GlyphName(const GlyphEntry& e) {
    return e.imageUrl.substr(e.imageUrl.rfind('/') + 1);
}

}  // namespace

// Each command has one picture of its own: drawn (not blank), different from
// every other command's, and the same on every toolbar that shows it.
TEST(ModuleImages, EveryButtonHasItsOwnPicture) {
    // Keyed by command across all toolbars; the first picture met becomes the reference for later
    // ones.
    std::map<unsigned, QImage> seen;
    for (const ToolbarResource& t : AllToolbars()) {
        const QImage strip = Decode(t.ImageName());
        ASSERT_EQ(strip.width(), t.ButtonCount() * t.imageWidth) << t.id;
        ASSERT_EQ(strip.height(), t.imageHeight) << t.id;
        int index = 0;
        for (unsigned id : t.items) {
            if (id == kSeparator) continue;
            // Only items with a picture advance index, because separators take no room in the
            // strip.
            const QImage button = Button(strip, t, index++);
            // The mask drops alpha, so the colour alone decides whether a pixel counts as drawn.
            int drawn = 0;
            for (int y = 0; y < button.height(); ++y)
                for (int x = 0; x < button.width(); ++x)
                    drawn += (button.pixel(x, y) & 0xFFFFFF) != kTransparentColour;
            EXPECT_GE(drawn, 5) << "command " << id << " is nearly blank";
            auto [it, fresh] = seen.emplace(id, button);
            if (!fresh) {
                EXPECT_EQ(it->second, button) << "command " << id << " differs on " << t.id;
            }
        }
    }
    // Visits each pair once. Pictures of different sizes are unequal anyway, so they are passed
    // over.
    for (auto a = seen.begin(); a != seen.end(); ++a)
        for (auto b = std::next(a); b != seen.end(); ++b)
            if (a->second.size() == b->second.size()) {
                EXPECT_NE(a->second, b->second) << a->first << " and " << b->first << " look alike";
            }
}

TEST(ModuleImages, GlyphsAreGifsOfTheirEntrysSize) {
    for (const GlyphEntry& e : GlyphEntries()) {
        const std::string name = GlyphName(e);
        const auto bytes = ModuleImage(name);
        // Guarantees that the six signature bytes read below lie inside the data.
        ASSERT_GT(bytes.size(), 6u) << name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 6), "GIF89a");
        const QImage image = Decode(name);
        EXPECT_EQ(image.width(), e.width) << name;
        EXPECT_EQ(image.height(), e.height) << name;
        // The canvas colour around a flag's point is see-through, so the page
        // shows there rather than a grey corner.
        int clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                clear += qAlpha(p) == 0;
                EXPECT_FALSE(qAlpha(p) == 255 && (p & 0xFFFFFF) == kTransparentColour)
                    << name << " shows light grey at " << x << "," << y;
            }
        if (name.find("bgn") != std::string::npos || name.find("end") != std::string::npos) {
            EXPECT_GT(clear, 0) << name;
        }
    }
}

TEST(ModuleImages, WaveIsRedOnClear) {
    const QImage wave = Decode("bwave.png");
    ASSERT_FALSE(wave.isNull());
    int red = 0, clear = 0;
    for (int y = 0; y < wave.height(); ++y)
        for (int x = 0; x < wave.width(); ++x) {
            const QRgb p = wave.pixel(x, y);
            // Alpha is compared too, so a half-transparent red pixel counts as neither red nor
            // clear.
            red += p == 0xFFFF0000;
            clear += qAlpha(p) == 0;
        }
    EXPECT_EQ(red, wave.width());  // one red pixel per column: a line, not a band
    // The two counts cannot overlap, so filling the area rules out other colours: a 10 x 4 picture
    // needs 10 red and 30 clear pixels.
    EXPECT_EQ(red + clear, wave.width() * wave.height());
}

TEST(ModuleImages, ShippedFilesAreTheCompiledInOnes) {
    for (std::string_view name : ModuleImageNames()) {
        // The name is appended directly, so CURAT_MODULE_DIR has to end in a separator. Binary
        // mode keeps line-break translation from altering the bytes.
        std::ifstream in(std::string(CURAT_MODULE_DIR) + std::string(name), std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string file((std::istreambuf_iterator<char>(in)), {});
        const auto bytes = ModuleImage(name);
        EXPECT_EQ(file, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
            << name;
    }
    EXPECT_TRUE(ModuleImage("nothing.png").empty());
}

TEST(ModuleImages, GlyphUrlsResolveOnlyToTheModulesOwnFiles) {
    // Scheme, module and folder match in any letter case, the file name only exactly. A refused
    // URL gives an empty path, and bwave.png is refused under GIFS although it is a module image.
    struct Case {
        const char* url;
        const char* path;
    } cases[] = {
        {"res://curat.dll/GIFS/pbgn.gif", "/m/pbgn.gif"},
        {"RES://Curat.DLL/gifs/spanend.gif", "/m/spanend.gif"},
        {"res://curat.dll/GIFS/PBGN.GIF", ""},  // names are the files' own
        {"res://curat.dll/GIFS/../../etc/passwd", ""},
        {"res://curat.dll/GIFS/", ""},
        {"res://curat.dll/GIFS/bwave.png", ""},
        {"res://other.dll/GIFS/pbgn.gif", ""},
        {"file:///m/pbgn.gif", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveResourceUrl(c.url, "/m/"), c.path) << c.url;
}
