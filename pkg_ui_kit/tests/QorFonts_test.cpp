#include "qor/ui_kit/theme/QorFonts.h"
#include "qor/ui_kit/theme/QorTextStyle.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>
#include <gtest/gtest.h>

using namespace qor;

// First in this file: it needs a process in which only the common faces are registered yet.
TEST(QorFontsTest, AStyleAskingForAnotherFaceHasItRegisteredBeforeItIsMatched)
{
    QorFonts::ensureCommonLoaded();
    if (QFontDatabase::families().contains(QStringLiteral("Geist ExtraBold")))
        GTEST_SKIP() << "all faces were registered before this test";
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Geist SemiBold")));

    const QFont font = QorTextStyle{.fontFamily = QorFonts::sansFamily(), .fontWeight = 800}.applyTo(QFont());
    EXPECT_EQ(int(QFontInfo(font).weight()), 800);
    const QFont italic = QorTextStyle{.fontFamily = QorFonts::monoFamily(), .italic = true}.applyTo(QFont());
    EXPECT_EQ(QFontInfo(italic).style(), QFont::StyleItalic);
}

TEST(QorFontsTest, FamiliesResolveToTheShippedFilesInEveryWeight)
{
    QorFonts::ensureLoaded();
    QorFonts::ensureLoaded();
    for (const QString& family : {QorFonts::sansFamily(), QorFonts::monoFamily()}) {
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
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Geist Sans"))).family(), QorFonts::sansFamily());
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("GeistMono"))).family(), QorFonts::monoFamily());
}

TEST(QorFontsTest, FontFilesAreStoredUncompressedSoTheyAreReadInPlace)
{
    QorFonts::ensureLoaded();
    const QDir dir(QStringLiteral(":/qor/fonts"));
    const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files)
        EXPECT_EQ(QResource(dir.filePath(file)).compressionAlgorithm(), QResource::NoCompression)
            << file.toStdString();
}
