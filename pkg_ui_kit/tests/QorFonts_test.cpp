/*
 * Checks that the fonts shipped as resources are registered with Qt and are the ones actually
 * matched. The tests ask QFontInfo, which reports the face Qt found and not the one requested, so
 * a missing file shows up as a wrong family, weight or style. Registration lasts for the whole
 * process, which is why the test of loading on demand has to come first.
 */
#include "qor/ui_kit/theme/QorFonts.h"
#include "qor/ui_kit/theme/QorTextStyle.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>
#include <gtest/gtest.h>

using namespace qor;

// First in this file: it needs a process in which only the common faces are registered yet. The
// first style it applies is the one that shows the rule; each later one registers nothing new.
TEST(QorFontsTest, AStyleAskingForAnotherFaceHasItRegisteredBeforeItIsMatched)
{
    QorFonts::ensureCommonLoaded();
    // If this face is already there, everything was loaded earlier and loading on demand can no
    // longer be observed, so the test is skipped instead of failing.
    if (QFontDatabase::families().contains(QStringLiteral("Geist ExtraBold")))
        GTEST_SKIP() << "all faces were registered before this test";
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Geist SemiBold")));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Geist Mono")));
    // The mono comes in 400 and 700 first; its 500 and 600 wait.
    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Geist Mono Medium")));

    // The weight and slant expected from the matched font. The family must be set in each style,
    // since the failure message dereferences it.
    struct Case
    {
        QorTextStyle style;
        int weight;
        QFont::Style fontStyle;
    };
    const Case cases[] = {
        {{.fontFamily = QorFonts::monoFamily(), .fontWeight = 500}, 500, QFont::StyleNormal},
        {{.fontFamily = QStringLiteral("GeistMono"), .fontWeight = 600}, 600, QFont::StyleNormal},
        {{.fontFamily = QorFonts::sansFamily(), .fontWeight = 800}, 800, QFont::StyleNormal},
        {{.fontFamily = QorFonts::monoFamily(), .italic = true}, 400, QFont::StyleItalic},
    };
    for (const Case& c : cases) {
        // applyTo has to register the missing face before the font is matched; otherwise Qt would
        // settle for the nearest weight it knows, such as 400 for 500.
        const QFontInfo info(c.style.applyTo(QFont()));
        EXPECT_EQ(int(info.weight()), c.weight) << c.style.fontFamily->toStdString();
        EXPECT_EQ(info.style(), c.fontStyle) << c.weight;
    }
}

TEST(QorFontsTest, FamiliesResolveToTheShippedFilesInEveryWeight)
{
    QorFonts::ensureLoaded();
    // The second call must be harmless, as callers may ask for the fonts more than once.
    QorFonts::ensureLoaded();
    for (const QString& family : {QorFonts::sansFamily(), QorFonts::monoFamily()}) {
        // Nine weights for each of the two families, each needing an exact match.
        for (int weight = 100; weight <= 900; weight += 100) {
            QFont font(family);
            font.setWeight(QFont::Weight(weight));
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), family) << weight;
            EXPECT_EQ(int(info.weight()), weight) << family.toStdString();
        }
        QFont italic(family);
        italic.setItalic(true);
        EXPECT_EQ(QFontInfo(italic).style(), QFont::StyleItalic) << family.toStdString();
    }
}

TEST(QorFontsTest, AlternativeFamilyNamesMapToGeist)
{
    QorFonts::ensureLoaded();
    // An unknown name would resolve to some fallback family, so getting the shipped one proves the
    // alias.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Geist Sans"))).family(), QorFonts::sansFamily());
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("GeistMono"))).family(), QorFonts::monoFamily());
}

TEST(QorFontsTest, FontFilesAreStoredUncompressedSoTheyAreReadInPlace)
{
    QorFonts::ensureLoaded();
    const QDir dir(QStringLiteral(":/qor/fonts"));
    const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    // Without this, an empty directory would let the loop below pass without checking a single
    // file.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        EXPECT_EQ(QResource(dir.filePath(file)).compressionAlgorithm(), QResource::NoCompression)
            << file.toStdString();
}
