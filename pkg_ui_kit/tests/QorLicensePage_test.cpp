/*
 * Checks the licence page and the registry behind the licence texts. Both work on paragraphs, a
 * text with an indent where -1 marks a heading. The page tests build a page from hand-written
 * paragraphs and find its widgets by object name to measure wrapping, margins and font weight. The
 * registry tests run a plain text through the parser and check the packages and entries of this
 * build.
 */
#include "qor/ui_kit/controls/QorText.h"
#include "qor/ui_kit/pages/QorLicensePage.h"
#include "qor/ui_kit/pages/QorLicenseRegistry.h"
#include "support/ShellFixture.h"

#include <QFrame>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace qor;

namespace {

TEST(QorLicensePageTest, LongParagraphsWrapAndShowEveryLine)
{
    const QString sentence =
        QStringLiteral("The licensor grants you a worldwide, royalty-free, non-exclusive licence. ");
    const std::vector<QorLicenseParagraph> paragraphs{
        {QStringLiteral("Heading"), -1}, {sentence.repeated(4), 0}, {QStringLiteral("End"), 0}};
    auto* page = new QorLicensePage(QorLicenseDetail{QStringLiteral("Example"), paragraphs});
    std::unique_ptr<QWidget> window(qor::test::provideShellModels(page, nullptr));
    window->resize(455, 665);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // A zero wait lets the event loop run once more, so layout work posted while showing is done
    // before sizes are read.
    QTest::qWait(0);

    const auto texts =
        page->findChild<QWidget*>(QStringLiteral("license.paragraphs"))->findChildren<QorText*>();
    ASSERT_EQ(texts.size(), 3);
    QorText* body = texts[1];
    EXPECT_LE(body->width(), window->width());
    // A height below heightForWidth would cut off the last lines. The next check rules out a body
    // that never wrapped: the four sentences must stand taller than three headings.
    EXPECT_GE(body->height(), body->heightForWidth(body->width()));
    EXPECT_GT(body->height(), 3 * texts[0]->height());
}

TEST(QorLicensePageTest, LaysOutHeadingsIndentsAndSeparators)
{
    const std::vector<QorLicenseParagraph> paragraphs{{QStringLiteral("Heading"), -1},
                                                      {QStringLiteral("Body"), 0},
                                                      {QStringLiteral("Indented"), 2},
                                                      {QStringLiteral("SEP"), 0},
                                                      {QStringLiteral("Second"), 0}};
    QorLicensePage page(QorLicenseDetail{QStringLiteral("Example"), paragraphs});

    const auto items =
        page.findChild<QWidget*>(QStringLiteral("license.paragraphs"))
            ->findChildren<QWidget*>(QStringLiteral("license.paragraph"), Qt::FindDirectChildrenOnly);
    // The divider takes an item of its own, so five paragraphs give five direct children. The loop
    // below pairs items with expectations by index and so relies on their being in paragraph
    // order.
    ASSERT_EQ(items.size(), 5);
    struct Expected
    {
        QString text; // empty for the divider
        bool bold;
        int left;
    };
    // An indent of 2 becomes a left margin of 40, while the heading's -1 and the body's 0 both
    // give 0. The text SEP is not shown as text: its item holds a divider frame and no QorText.
    const std::vector<Expected> expected{{QStringLiteral("Heading"), true, 0},
                                         {QStringLiteral("Body"), false, 0},
                                         {QStringLiteral("Indented"), false, 40},
                                         {QStringLiteral(""), false, 0},
                                         {QStringLiteral("Second"), false, 0}};
    for (int i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const QMargins margins = items[i]->layout()->contentsMargins();
        EXPECT_EQ(margins.left(), expected[i].left);
        EXPECT_EQ(margins.bottom(), 20);
        auto* text = items[i]->findChild<QorText*>();
        if (expected[i].text.isEmpty()) {
            EXPECT_EQ(text, nullptr);
            EXPECT_NE(items[i]->findChild<QFrame*>(QStringLiteral("license.divider")), nullptr);
            continue;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), expected[i].text);
        EXPECT_EQ(text->style()->fontWeight, expected[i].bold ? 700 : 400);
    }
}

TEST(QorLicenseRegistryTest, ParsesParagraphs)
{
    // Blank lines end a paragraph, and several in a row add no empty one. Lines within a paragraph
    // are joined by a space, a leading "# " gives the indent -1, and two leading spaces make one
    // level: the four before "deeper" give 2, the two before "a) item" give 1.
    const auto paragraphs =
        QorLicenseRegistry::parseParagraphs(QStringLiteral("# Title\n\nfirst line\nsecond line\n\n\n"
                                                           "    deeper\n\n  a) item\n"));
    const std::vector<QorLicenseParagraph> expected{{QStringLiteral("Title"), -1},
                                                    {QStringLiteral("first line second line"), 0},
                                                    {QStringLiteral("deeper"), 2},
                                                    {QStringLiteral("a) item"), 1}};
    EXPECT_EQ(paragraphs, expected);
}

TEST(QorLicenseRegistryTest, GroupsEveryLibraryOfTheBuildByPackage)
{
    QStringList names;
    for (const auto& package : QorLicenseRegistry::packages())
        names << package.name;
    // The names are compared in order, and the use of front() below depends on Qt coming first.
    EXPECT_EQ(names,
              QStringList({QStringLiteral("Qt"), QStringLiteral("QCoro"), QStringLiteral("nlohmann_json"),
                           QStringLiteral("yaml-cpp"), QStringLiteral("Geist"), QStringLiteral("Lucide")}));

    const auto qt = QorLicenseRegistry::packages().front();
    EXPECT_EQ(qt.summary, QStringLiteral("Copyright notice, LGPL-3.0"));
    const auto separators = std::count_if(qt.paragraphs.begin(), qt.paragraphs.end(),
                                          [](const auto& paragraph) { return paragraph.isSeparator(); });
    // The summary names two parts, which go with one separator among the paragraphs.
    EXPECT_EQ(separators, 1);
    for (const auto& entry : QorLicenseRegistry::entries())
        EXPECT_GT(entry.paragraphs.size(), 1u) << entry.package.toStdString();
}

} // namespace
